// The Julia set's picture loader, LoadPcxPicture, on a freshly set graphics
// mode for each input, as the demonstration calls it. It must draw nothing
// below the screen and leave the graphics controller replacing whole bytes.
#include <cstdint>
#include <cstdlib>

#include "fractals/pcx_loader.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/startup.h"
#include "scratch_dir.h"
#include "untouched_planes.h"

namespace {
constexpr const char kPictureFile[] = "mandel00.pcx";
// 350 rows of 80 bytes.
constexpr uint32_t kScreenBytes = 350 * 80;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MakeScratchDirectory();
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  runtime::StartRuntime();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteScratchFile(kPictureFile, data, size);
  pc::SetVideoMode(pc::kEgaHighMode);
  fuzz::InScratchDirectory([] { return fractals::LoadPcxPicture(kPictureFile); });
  // Later drawing replaces bytes through the full bit mask.
  const pc::Adapter& adapter = pc::TheMachine().adapter;
  if (adapter.GraphicsRegisterValue(pc::kDataRotate) != 0 || adapter.GraphicsRegisterValue(pc::kBitMask) != 0xFF) {
    std::abort();
  }
  if (!fuzz::PlanesClearFrom(kScreenBytes)) std::abort();
  return 0;
}

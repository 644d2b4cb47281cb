// The kit's ShowPicture on a freshly set graphics mode for each input. Two
// header bytes the picture format leaves unused choose the set-up: byte 64
// the kit mode (each row layout, and a mode in which nothing is shown), and
// byte 127 the free far heap, 1 to 9 KiB, so that the line block, the
// whole-data block, the halved blocks and the byte-at-a-time reads all
// occur, and a line block stays small enough for fast runs. All blocks are
// released, and nothing is drawn past the last row of page 0.
#include <cstdint>
#include <cstdlib>

#include "gkit/kit_modes.h"
#include "gkit/kit_state.h"
#include "gkit/picture.h"
#include "gkit/planar_routines.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/heap.h"
#include "platform/runtime/startup.h"
#include "scratch_dir.h"
#include "untouched_planes.h"

namespace {
constexpr const char kPictureFile[] = "erthmn00.pcx";
struct KitMode {
  int16_t mode;
  uint32_t page_bytes;  // of the planes on page 0; 0 where the page is not planar
};
constexpr KitMode kModes[] = {{16, 350 * 80}, {14, 200 * 80}, {18, 480 * 80}, {13, 200 * 40}, {17, 480 * 80},
                              {4, 0},         {19, 0},        {20, 0},        {15, 0}};
constexpr size_t kModeByte = 64;
constexpr size_t kHeapByte = 127;

uint8_t HeaderByte(const uint8_t* data, size_t size, size_t offset) { return size > offset ? data[offset] : 0; }

const KitMode& ModeFor(const uint8_t* data, size_t size) {
  return kModes[HeaderByte(data, size, kModeByte) % (sizeof(kModes) / sizeof(kModes[0]))];
}

uint32_t FreeFarHeapFor(const uint8_t* data, size_t size) { return 1024 + 32u * HeaderByte(data, size, kHeapByte); }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MakeScratchDirectory();
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  runtime::StartRuntime();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteScratchFile(kPictureFile, data, size);
  pc::TheMachine().settings.free_far_heap = FreeFarHeapFor(data, size);
  pc::SetVideoMode(pc::kEgaHighMode);
  gkit::Kit() = gkit::KitState{};
  gkit::InstallPlanarRoutines();
  const KitMode& mode = ModeFor(data, size);
  gkit::DeclareKitMode(mode.mode, 0, 0);
  fuzz::InScratchDirectory([] { return gkit::ShowPicture(kPictureFile); });
  if (runtime::FarHeapBytesInUse() != 0) std::abort();
  if (mode.page_bytes != 0 && !fuzz::PlanesClearFrom(mode.page_bytes)) std::abort();
  return 0;
}

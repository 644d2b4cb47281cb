#include "platform/fpu/package.h"

#include <cstring>

#include "platform/fpu/policy.h"
#include "platform/fpu/site.h"
#include "platform/pc/machine.h"

namespace fpu {

int16_t CoprocessorKind = -1;

namespace detail {
bool emulator_calls_fix_up = false;
}  // namespace detail

namespace {

FixupRecorder fixup_recorder = nullptr;

// The probe finds an 80387, unless the virtual PC has no coprocessor.
int16_t ProbeCoprocessor() { return pc::TheMachine().settings.coprocessor ? 3 : 0; }

// fninit (DB E3), reached like every floating-point instruction through an
// emulator call.
constexpr SiteCode kResetCode = EmulatorCall(3, 0xE3);
Site<void()> reset_site{&Native::Reset, &Emulated::Reset, kResetCode};

}  // namespace

void StartPackage(char** environment, FixupRecorder recorder) {
  fixup_recorder = recorder;
  std::memcpy(reset_site.Code(), kResetCode.bytes, sizeof kResetCode.bytes);  // as loaded
  CoprocessorKind = -1;
  // Matching entries add up: "87=N" alone gives 0, which selects emulation without a probe, "87=Y"
  // gives 1, and two "87=Y" entries give 3.
  for (char** entry = environment; entry && *entry; ++entry) {
    const char* text = *entry;
    if (text[0] != '8' || text[1] != '7' || text[2] != '=') continue;
    ++CoprocessorKind;
    if (text[3] == 'Y' || text[3] == 'y') ++CoprocessorKind;
  }
  InitialisePackage();
}

void InitialisePackage() {
  if (CoprocessorKind == -1) CoprocessorKind = ProbeCoprocessor();
  // Must be set before the reset below, which is itself an emulator call.
  detail::emulator_calls_fix_up = CoprocessorKind != 0;
  reset_site();
}

void ResetFloatingPoint() { InitialisePackage(); }

bool FixUpSite(uint8_t* code) {
  static constexpr uint8_t kSegmentPrefix[4] = {0x3E, 0x36, 0x2E, 0x26};  // DS, SS, CS, ES
  uint8_t rewritten[3];
  int16_t length = 2;
  const uint8_t vector = code[1];
  if (vector >= 0x34 && vector <= 0x3B) {
    rewritten[0] = 0x9B;
    rewritten[1] = static_cast<uint8_t>(0xD8 + (vector - 0x34));
  } else if (vector == 0x3C && (code[2] & 0x20) == 0) {
    // The top two bits pick the segment prefix, the low three the opcode: 0x85 gives 9B 2E DD.
    const uint8_t b = code[2];
    rewritten[0] = 0x9B;
    rewritten[1] = kSegmentPrefix[b >> 6];
    rewritten[2] = static_cast<uint8_t>(0xD8 + (b & 7));
    length = 3;
  } else if (vector == 0x3D) {
    rewritten[0] = 0x90;
    rewritten[1] = 0x9B;
  } else {
    // Nothing has been written or recorded yet.
    return false;
  }
  // Runs before the copy, so the recorder still sees the old bytes.
  if (fixup_recorder) fixup_recorder(length, code);
  std::memcpy(code, rewritten, static_cast<size_t>(length));
  return true;
}

}  // namespace fpu

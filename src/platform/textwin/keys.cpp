/*
 * Turns BIOS keystrokes into 16-bit key codes. KeyCodeFromStroke passes ordinary characters
 * through and maps extended strokes by scan code: F1 to F10 by arithmetic, others through a table,
 * the rest by a fallback. ReadKey applies it to the next stroke of the virtual PC's queue.
 */
#include "platform/textwin/keys.h"

#include "platform/pc/machine.h"
#include "platform/runtime/key_stroke.h"

namespace textwin {

namespace {
struct KeyNumber {
  uint8_t scan_code;
  KeyCode code;
};

constexpr uint8_t kScanCtrlLeft = 0x73;
constexpr uint8_t kScanCtrlRight = 0x74;
constexpr uint8_t kScanCtrlPgDn = 0x76;
constexpr uint8_t kScanCtrlPgUp = 0x84;
constexpr uint8_t kScanF10 = pc::kScanF1 + 9;

constexpr KeyNumber kKeyNumbers[] = {
    {pc::kScanHome, kKeyHome},
    {pc::kScanLeft, kKeyLeft},
    {pc::kScanEnd, kKeyEnd},
    {pc::kScanUp, kKeyUp},
    {pc::kScanDown, kKeyDown},
    {pc::kScanPgUp, kKeyPgUp},
    {pc::kScanRight, kKeyRight},
    {pc::kScanPgDn, kKeyPgDn},
    {pc::kScanInsert, kKeyInsert},
    {pc::kScanDelete, kKeyDelete},
    {pc::kScanCtrlHome, kKeyCtrlHome},
    {kScanCtrlLeft, kKeyCtrlLeft},
    {pc::kScanCtrlEnd, kKeyCtrlEnd},
    {kScanCtrlPgUp, kKeyCtrlPgUp},
    {kScanCtrlRight, kKeyCtrlRight},
    {kScanCtrlPgDn, kKeyCtrlPgDn},
    {pc::kScanF11, kKeyF11},
    {pc::kScanF12, kKeyF12},
};
}  // namespace

KeyCode KeyCodeFromStroke(pc::KeyStroke stroke) {
  if (!runtime::IsExtendedStroke(stroke)) return stroke.character;
  const uint8_t scan = stroke.scan_code;
  // These scan codes and key numbers both run consecutively, so F3 gives C100h + 2 x 100h = C300h.
  if (scan >= pc::kScanF1 && scan <= kScanF10) return static_cast<KeyCode>(kKeyF1 + (scan - pc::kScanF1) * 0x100);
  for (const KeyNumber& key : kKeyNumbers) {
    if (key.scan_code == scan) return key.code;
  }
  // The mask keeps unlisted keys below 80h, clear of the table's numbers, which start at 8Ah: scan
  // code 94h gives 1400h.
  return static_cast<KeyCode>((scan & 0x7F) << 8);
}

KeyCode ReadKey() { return KeyCodeFromStroke(pc::TheMachine().ReadKey()); }

bool KeyWaiting() { return pc::TheMachine().KeyWaiting(); }

}  // namespace textwin

#pragma once
// The BIOS keyboard queue: (scan code, character) pairs in the order typed.
#include <cstdint>
#include <deque>

namespace pc {

struct KeyStroke {
  uint8_t scan_code = 0;
  uint8_t character = 0;  // 0 for an extended key
};

// Scan codes of the keys the program reads.
enum ScanCode : uint8_t {
  kScanEscape = 0x01,
  kScanBackspace = 0x0E,
  kScanTab = 0x0F,
  kScanEnter = 0x1C,
  kScanSpace = 0x39,
  kScanF1 = 0x3B,  // F1-F10 are 3Bh-44h
  kScanHome = 0x47,
  kScanUp = 0x48,
  kScanPgUp = 0x49,
  kScanLeft = 0x4B,
  kScanRight = 0x4D,
  kScanEnd = 0x4F,
  kScanDown = 0x50,
  kScanPgDn = 0x51,
  kScanInsert = 0x52,
  kScanDelete = 0x53,
  kScanCtrlEnd = 0x75,
  kScanCtrlHome = 0x77,
  kScanF11 = 0x85,
  kScanF12 = 0x86,
};

class Keyboard {
 public:
  void Push(KeyStroke key) { queue_.push_back(key); }
  bool Empty() const { return queue_.empty(); }
  const KeyStroke& Front() const { return queue_.front(); }
  KeyStroke Pop() {
    KeyStroke key = queue_.front();
    queue_.pop_front();
    return key;
  }
  void Clear() { queue_.clear(); }

 private:
  std::deque<KeyStroke> queue_;
};

// The scan code and character that a PC keyboard gives for a printable
// character typed on a US layout (0 scan code when there is none).
KeyStroke KeyForCharacter(uint8_t character);

}  // namespace pc

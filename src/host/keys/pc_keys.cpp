#include "host/keys/pc_keys.h"

#include <charconv>

namespace host {

namespace {
pc::KeyStroke Extended(uint8_t scan) { return {scan, 0}; }

constexpr std::optional<PcKey> kKeypad[] = {PcKey::kInsert, PcKey::kEnd,   PcKey::kDown,   PcKey::kPageDown,
                                            PcKey::kLeft,   std::nullopt,  PcKey::kRight,  PcKey::kHome,
                                            PcKey::kUp,     PcKey::kPageUp, PcKey::kDelete};
}  // namespace

std::optional<PcKey> FunctionKeyNamed(std::string_view name) {
  if (!name.starts_with('F')) return std::nullopt;
  int number = 0;
  const char* end = name.data() + name.size();
  const auto [last, error] = std::from_chars(name.data() + 1, end, number);
  if (error != std::errc() || last != end || number < 1 || number > 12) return std::nullopt;
  return FunctionKey(number);
}

pc::KeyStroke KeyStrokeFor(PcKey key, bool ctrl) {
  switch (key) {
    case PcKey::kEnter: return {pc::kScanEnter, 13};
    case PcKey::kEscape: return {pc::kScanEscape, 27};
    case PcKey::kBackspace: return {pc::kScanBackspace, 8};
    case PcKey::kTab: return {pc::kScanTab, 9};
    case PcKey::kHome: return Extended(ctrl ? pc::kScanCtrlHome : pc::kScanHome);
    case PcKey::kEnd: return Extended(ctrl ? pc::kScanCtrlEnd : pc::kScanEnd);
    case PcKey::kUp: return Extended(pc::kScanUp);
    case PcKey::kDown: return Extended(pc::kScanDown);
    case PcKey::kLeft: return Extended(pc::kScanLeft);
    case PcKey::kRight: return Extended(pc::kScanRight);
    case PcKey::kPageUp: return Extended(pc::kScanPgUp);
    case PcKey::kPageDown: return Extended(pc::kScanPgDn);
    case PcKey::kInsert: return Extended(pc::kScanInsert);
    case PcKey::kDelete: return Extended(pc::kScanDelete);
    default: break;
  }
  // F11 and F12 came later than the others and have scan codes apart.
  if (key == FunctionKey(11)) return Extended(pc::kScanF11);
  if (key == FunctionKey(12)) return Extended(pc::kScanF12);
  return Extended(static_cast<uint8_t>(pc::kScanF1 + (static_cast<int>(key) - static_cast<int>(PcKey::kF1))));
}

std::optional<PcKey> KeypadNavigationKey(int digit_or_point) {
  if (digit_or_point < 0 || digit_or_point > kKeypadPoint) return std::nullopt;
  return kKeypad[digit_or_point];
}

std::optional<HostCommand> HostCommandFor(PcKey key, bool ctrl, bool alt) {
  if (alt && key == PcKey::kEnter) return HostCommand::kFullScreen;
  if (!ctrl) return std::nullopt;
  if (key == FunctionKey(5)) return HostCommand::kScreenshot;
  if (key == FunctionKey(11)) return HostCommand::kSlowerMachine;
  if (key == FunctionKey(12)) return HostCommand::kFasterMachine;
  return std::nullopt;
}

}  // namespace host

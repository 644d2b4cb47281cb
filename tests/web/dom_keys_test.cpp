#include "host/web/dom_keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using host::DomKey;

// Scan codes of the IBM PC keyboard, with the characters its BIOS gives.
struct DomKeyCase {
  const char* name;
  DomKey key;
  std::optional<pc::KeyStroke> stroke;
};

void PrintTo(const DomKeyCase& c, std::ostream* out) { *out << c.name; }

class DomKeys : public ::testing::TestWithParam<DomKeyCase> {};

TEST_P(DomKeys, GiveThePcKeystroke) {
  const std::optional<pc::KeyStroke> stroke = host::KeyStrokeForDomKey(GetParam().key);
  ASSERT_EQ(stroke.has_value(), GetParam().stroke.has_value());
  if (!stroke) return;
  EXPECT_EQ(stroke->scan_code, GetParam().stroke->scan_code);
  EXPECT_EQ(stroke->character, GetParam().stroke->character);
}

constexpr uint32_t kShift = host::kDomShift, kCtrl = host::kDomCtrl, kAlt = host::kDomAlt, kMeta = host::kDomMeta;
constexpr uint32_t kAltGraph = host::kDomAltGraph, kNumLock = host::kDomNumLock;

INSTANTIATE_TEST_SUITE_P(
    Keys, DomKeys,
    ::testing::Values(
        DomKeyCase{"Enter", {"Enter", "Enter"}, pc::KeyStroke{0x1C, 13}},
        DomKeyCase{"KeypadEnter", {"NumpadEnter", "Enter", kNumLock}, pc::KeyStroke{0x1C, 13}},
        DomKeyCase{"Escape", {"Escape", "Escape"}, pc::KeyStroke{0x01, 27}},
        DomKeyCase{"Backspace", {"Backspace", "Backspace"}, pc::KeyStroke{0x0E, 8}},
        DomKeyCase{"Tab", {"Tab", "Tab"}, pc::KeyStroke{0x0F, 9}},
        DomKeyCase{"Space", {"Space", " "}, pc::KeyStroke{0x39, ' '}},
        DomKeyCase{"Home", {"Home", "Home"}, pc::KeyStroke{0x47, 0}},
        DomKeyCase{"CtrlHome", {"Home", "Home", kCtrl}, pc::KeyStroke{0x77, 0}},
        DomKeyCase{"CtrlEnd", {"End", "End", kCtrl}, pc::KeyStroke{0x75, 0}},
        DomKeyCase{"Up", {"ArrowUp", "ArrowUp"}, pc::KeyStroke{0x48, 0}},
        DomKeyCase{"AltLeftIsStillLeft", {"ArrowLeft", "ArrowLeft", kAlt}, pc::KeyStroke{0x4B, 0}},
        DomKeyCase{"MetaLeftIsTheBrowsers", {"ArrowLeft", "ArrowLeft", kMeta}, std::nullopt},
        DomKeyCase{"PageDown", {"PageDown", "PageDown"}, pc::KeyStroke{0x51, 0}},
        DomKeyCase{"Delete", {"Delete", "Delete"}, pc::KeyStroke{0x53, 0}},
        DomKeyCase{"F1", {"F1", "F1"}, pc::KeyStroke{0x3B, 0}},
        DomKeyCase{"F10", {"F10", "F10"}, pc::KeyStroke{0x44, 0}},
        DomKeyCase{"F11", {"F11", "F11"}, pc::KeyStroke{0x85, 0}},
        DomKeyCase{"F12", {"F12", "F12"}, pc::KeyStroke{0x86, 0}},
        DomKeyCase{"F13IsNotOnThePc", {"F13", "F13"}, std::nullopt},
        DomKeyCase{"KeypadHomeWithoutNumLock", {"Numpad7", "Home"}, pc::KeyStroke{0x47, 0}},
        DomKeyCase{"KeypadCtrlEndWithoutNumLock", {"Numpad1", "End", kCtrl}, pc::KeyStroke{0x75, 0}},
        DomKeyCase{"KeypadInsertWithoutNumLock", {"Numpad0", "Insert"}, pc::KeyStroke{0x52, 0}},
        DomKeyCase{"KeypadPointWithoutNumLock", {"NumpadDecimal", "Delete"}, pc::KeyStroke{0x53, 0}},
        DomKeyCase{"KeypadFiveWithoutNumLock", {"Numpad5", "Clear"}, std::nullopt},
        DomKeyCase{"KeypadDigitWithNumLock", {"Numpad7", "7", kNumLock}, pc::KeyStroke{0x08, '7'}},
        DomKeyCase{"Letter", {"KeyA", "a"}, pc::KeyStroke{0x1E, 'a'}},
        DomKeyCase{"CapitalLetter", {"KeyA", "A", kShift}, pc::KeyStroke{0x1E, 'A'}},
        DomKeyCase{"LetterOfTheLayout", {"KeyZ", "y"}, pc::KeyStroke{0x15, 'y'}},
        DomKeyCase{"ShiftedDigit", {"Digit2", "@", kShift}, pc::KeyStroke{0x03, '@'}},
        DomKeyCase{"AltGraphCharacter", {"KeyQ", "@", kCtrl | kAlt | kAltGraph}, pc::KeyStroke{0x03, '@'}},
        DomKeyCase{"Cp437LetterOffTheUsLayout", {"Digit7", "\xC3\xA8"}, pc::KeyStroke{0, 0x8A}},
        DomKeyCase{"CtrlLetterIsAShortcut", {"KeyC", "c", kCtrl}, std::nullopt},
        DomKeyCase{"AltLetterIsAShortcut", {"KeyF", "f", kAlt}, std::nullopt},
        DomKeyCase{"CharacterOutsideCp437", {"KeyE", "\xE2\x82\xAC"}, std::nullopt},
        DomKeyCase{"FourByteCharacter", {"KeyE", "\xF0\x9F\x98\x80"}, std::nullopt},
        DomKeyCase{"DeadKey", {"Backquote", "Dead"}, std::nullopt},
        DomKeyCase{"Modifier", {"ShiftLeft", "Shift", kShift}, std::nullopt},
        DomKeyCase{"PauseIsNotAPcKeystroke", {"Pause", "Pause"}, std::nullopt},
        DomKeyCase{"TwoCharactersAtOnce", {"KeyA", "ab"}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct CommandCase {
  const char* name;
  DomKey key;
  std::optional<host::HostCommand> command;
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class DomHostKeys : public ::testing::TestWithParam<CommandCase> {};

TEST_P(DomHostKeys, GiveTheHostsCommand) { EXPECT_EQ(host::HostCommandForDomKey(GetParam().key), GetParam().command); }

using host::HostCommand;

INSTANTIATE_TEST_SUITE_P(
    Keys, DomHostKeys,
    ::testing::Values(CommandCase{"Pause", {"Pause", "Pause"}, HostCommand::kPause},
                      CommandCase{"CtrlPauseIsCancel", {"Pause", "Cancel", kCtrl}, HostCommand::kPause},
                      CommandCase{"AltPause", {"Pause", "Pause", kAlt}, HostCommand::kPause},
                      CommandCase{"AltEnter", {"Enter", "Enter", kAlt}, HostCommand::kFullScreen},
                      CommandCase{"AltKeypadEnter", {"NumpadEnter", "Enter", kAlt}, HostCommand::kFullScreen},
                      CommandCase{"CtrlF5", {"F5", "F5", kCtrl}, HostCommand::kScreenshot},
                      CommandCase{"CtrlF11", {"F11", "F11", kCtrl}, HostCommand::kSlowerMachine},
                      CommandCase{"CtrlF12", {"F12", "F12", kCtrl}, HostCommand::kFasterMachine},
                      CommandCase{"F12IsThePrograms", {"F12", "F12"}, std::nullopt},
                      CommandCase{"EnterIsThePrograms", {"Enter", "Enter"}, std::nullopt},
                      CommandCase{"CtrlEnterIsThePrograms", {"Enter", "Enter", kCtrl}, std::nullopt},
                      CommandCase{"MetaCtrlF12IsTheBrowsers", {"F12", "F12", kCtrl | kMeta}, std::nullopt},
                      CommandCase{"Letter", {"KeyP", "p"}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks how the text of a key script becomes a list of tokens. Parameterised cases cover single
 * keys with the scan code and character they type, and tokens that must be refused; plain tests
 * cover whole scripts with their order, separators and amounts. The parser reports failure through
 * its return value and an error text, which the tests print when a script is refused unexpectedly.
 */
#include "host/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

// One token and the keystroke expected from it. A character of 0 marks a key that is known by its
// scan code alone.
struct KeyCase {
  const char* token;
  uint8_t scan_code;
  uint8_t character;
};

class KeyTokenTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTokenTest, TypesThePcKeystroke) {
  std::vector<ScriptToken> tokens;
  std::string error;
  ASSERT_TRUE(ParseKeyScript(GetParam().token, tokens, error)) << error;
  // Asserted, since the checks below index the first token.
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0].kind, ScriptToken::Kind::kKey);
  EXPECT_EQ(tokens[0].key.scan_code, GetParam().scan_code);
  EXPECT_EQ(tokens[0].key.character, GetParam().character);
}

// E and e share scan code 0x12 and differ only in the character. F11 does not follow on from F10,
// whose code is 0x44, but has 0x85. The last case is one character of two UTF-8 bytes, typed
// without a scan code.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTokenTest,
    testing::Values(KeyCase{"E", 0x12, 'E'}, KeyCase{"e", 0x12, 'e'}, KeyCase{"7", 0x08, '7'},
                    KeyCase{"~", 0x29, '~'}, KeyCase{"Enter", 0x1C, 13}, KeyCase{"Esc", 0x01, 27},
                    KeyCase{"Space", 0x39, ' '}, KeyCase{"Tab", 0x0F, 9}, KeyCase{"Backspace", 0x0E, 8},
                    KeyCase{"Up", 0x48, 0}, KeyCase{"Down", 0x50, 0}, KeyCase{"Left", 0x4B, 0},
                    KeyCase{"Right", 0x4D, 0}, KeyCase{"Home", 0x47, 0}, KeyCase{"End", 0x4F, 0},
                    KeyCase{"PgUp", 0x49, 0}, KeyCase{"PgDn", 0x51, 0}, KeyCase{"C-Home", 0x77, 0},
                    KeyCase{"C-End", 0x75, 0}, KeyCase{"F1", 0x3B, 0}, KeyCase{"F10", 0x44, 0},
                    KeyCase{"F11", 0x85, 0}, KeyCase{"F12", 0x86, 0},
                    KeyCase{"\xC3\xBC", 0, 0x81}));  // u with diaeresis, code page 437 81h

TEST(KeyScriptTest, ReadsTokensInOrderWithTheirAmounts) {
  std::vector<ScriptToken> tokens;
  std::string error;
  // Leading and doubled spaces, a tab and a newline all separate tokens without making empty ones.
  ASSERT_TRUE(ParseKeyScript("  snap E\tpoll:25  delay:1500 snap-now\nEsc page:7", tokens, error)) << error;
  ASSERT_EQ(tokens.size(), 7u);
  EXPECT_EQ(tokens[0].kind, ScriptToken::Kind::kSnap);
  EXPECT_EQ(tokens[1].key.character, 'E');
  EXPECT_EQ(tokens[2].kind, ScriptToken::Kind::kPoll);
  EXPECT_EQ(tokens[2].amount, 25u);
  EXPECT_EQ(tokens[3].kind, ScriptToken::Kind::kDelay);
  EXPECT_EQ(tokens[3].amount, 1500u);
  EXPECT_EQ(tokens[4].kind, ScriptToken::Kind::kSnapNow);
  EXPECT_EQ(tokens[5].key.character, 27);
  EXPECT_EQ(tokens[6].kind, ScriptToken::Kind::kPage);
  EXPECT_EQ(tokens[6].amount, 7u);
}

TEST(KeyScriptTest, EmptyScriptHasNoTokens) {
  // Starting with a token in the list shows that the parser clears what it is given.
  std::vector<ScriptToken> tokens{ScriptToken{}};
  std::string error;
  EXPECT_TRUE(ParseKeyScript("   ", tokens, error));
  EXPECT_TRUE(tokens.empty());
}

class BadTokenTest : public testing::TestWithParam<const char*> {};

TEST_P(BadTokenTest, IsRefusedByName) {
  std::vector<ScriptToken> tokens;
  std::string error;
  // The bad token stands between two good ones, so the error has to name the culprit and not just
  // the script.
  EXPECT_FALSE(ParseKeyScript(std::string("E ") + GetParam() + " Esc", tokens, error));
  EXPECT_NE(error.find(GetParam()), std::string::npos) << error;
}

// Key names are case-sensitive, function keys run from F1 to F12, and an amount must be present,
// numeric and not negative.
INSTANTIATE_TEST_SUITE_P(Tokens, BadTokenTest,
                         testing::Values("Foo", "enter", "ab", "F0", "F13", "poll:", "poll:x", "delay:-5", "page:",
                                         "snap-later", "C-PgUp", "\xE2\x82\xAC"));  // the euro sign is not in CP437

}  // namespace
}  // namespace host

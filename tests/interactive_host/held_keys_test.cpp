#include "host/interactive/held_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

pc::KeyStroke Key(char c) { return pc::KeyForCharacter(static_cast<uint8_t>(c)); }

std::string Typed(pc::Keyboard& keyboard) {
  std::string typed;
  while (!keyboard.Empty()) typed += static_cast<char>(keyboard.Pop().character);
  return typed;
}

TEST(HeldKeys, ReleasesEachKeyAtItsMomentInTheOrderTyped) {
  host::HeldKeys held;
  pc::Keyboard keyboard;
  held.Add(100, Key('a'));
  held.Add(100, Key('b'));
  held.Add(250, Key('c'));
  held.ReleaseDue(99, keyboard);
  EXPECT_EQ(Typed(keyboard), "");
  EXPECT_EQ(held.NextMoment(), 100);
  held.ReleaseDue(100, keyboard);
  EXPECT_EQ(Typed(keyboard), "ab");
  EXPECT_EQ(held.NextMoment(), 250);
  held.ReleaseDue(1'000, keyboard);
  EXPECT_EQ(Typed(keyboard), "c");
  EXPECT_EQ(held.NextMoment(), std::nullopt);
}

TEST(HeldKeys, AnEarlierMomentNeverOvertakesAKeyTypedBefore) {
  host::HeldKeys held;
  pc::Keyboard keyboard;
  held.Add(500, Key('x'));
  held.Add(200, Key('y'));
  held.ReleaseDue(300, keyboard);
  EXPECT_EQ(Typed(keyboard), "");
  held.ReleaseDue(500, keyboard);
  EXPECT_EQ(Typed(keyboard), "xy");
}

TEST(HeldKeys, ReleaseAllHandsOverEveryKey) {
  host::HeldKeys held;
  pc::Keyboard keyboard;
  held.Add(1'000'000, Key('p'));
  held.Add(2'000'000, Key('q'));
  held.ReleaseAll(keyboard);
  EXPECT_EQ(Typed(keyboard), "pq");
  EXPECT_EQ(held.NextMoment(), std::nullopt);
}

}  // namespace

// Damaged start-up and language files: every parse ends with one of the
// loader results and stays inside the file's buffer. The number of damaged
// files per kind is FPDEMO_MALFORMED_RUNS (default 20000), so a sanitizer
// build can be given a long run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "frame/language_file.h"
#include "frame/load_result.h"
#include "frame/startup_file.h"
#include "platform/pc/machine.h"
#include "platform/runtime/heap.h"
#include "support/fixture_files.h"

namespace frame {
namespace {

int Runs() {
  const char* text = std::getenv("FPDEMO_MALFORMED_RUNS");
  return text ? std::atoi(text) : 20000;
}

// Flips, drops, duplicates and inserts bytes, favouring the ones the format
// cares about.
std::string Damage(std::string text, std::mt19937& random) {
  static constexpr char kInteresting[] = {'~', '\r', '\n', '\0', ' ', '-', '9', 'x'};
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits && !text.empty(); ++e) {
    const std::size_t at = random() % text.size();
    switch (random() % 5) {
      case 0: text[at] = static_cast<char>(random()); break;
      case 1: text[at] = kInteresting[random() % sizeof kInteresting]; break;
      case 2: text.erase(at, 1 + random() % 8); break;
      case 3: text.insert(at, 1, kInteresting[random() % sizeof kInteresting]); break;
      default: text.resize(at); break;
    }
  }
  return text;
}

// The text in a heap block exactly as long as the file, as the loaders hold it.
struct ExactBuffer {
  explicit ExactBuffer(const std::string& text) : data(new char[text.size()]), size(text.size()) {
    std::memcpy(data.get(), text.data(), text.size());
  }
  std::unique_ptr<char[]> data;
  std::size_t size;
};

class MalformedFilesTest : public testing::Test {
 protected:
  void SetUp() override { pc::ResetMachine(pc::MachineSettings{}, nullptr); }
  std::mt19937 random_{20240601};
};

TEST_F(MalformedFilesTest, StartupFilesGiveALoaderResult) {
  const std::string valid = fpdemo_test::StartupFile(
      {{"E", "ENGLISH.TXT", "E = English"}, {"D", "DEUTSCH.TXT", "D = Deutsch"}, {"F", "F.TXT", "F"}});
  const std::size_t held = runtime::FarHeapBytesInUse();
  int loaded = 0;
  for (int run = 0; run < Runs(); ++run) {
    const ExactBuffer buffer(Damage(valid, random_));
    TokenCursor cursor = StartTokens(buffer.data.get(), buffer.size);
    const int16_t result = ParseStartupText(cursor);
    ASSERT_TRUE(result == kLoaded || result == kNotValid || result == kNoMemory) << result;
    if (result == kLoaded) {
      ++loaded;
      for (int16_t k = 0; k < LanguageCount; ++k) {
        ASSERT_LE(std::strlen(StartupTable[k].language_file), kMaxLanguageFileName);
        ASSERT_LE(std::strlen(StartupTable[k].description), kMaxDescription);
      }
    }
    FreeStartupTable();
    ASSERT_EQ(runtime::FarHeapBytesInUse(), held);
  }
  EXPECT_GT(loaded, 0) << "some damage leaves a valid file";
}

TEST_F(MalformedFilesTest, LanguageFilesGiveALoaderResult) {
  const std::string valid = fpdemo_test::LanguageFile("ENGLISH.TXT", fpdemo_test::TestMessages());
  for (int run = 0; run < Runs(); ++run) {
    const ExactBuffer buffer(Damage(valid, random_));
    TokenCursor cursor = StartTokens(buffer.data.get(), buffer.size);
    const int16_t result = ParseLanguageText("ENGLISH.TXT", cursor);
    ASSERT_TRUE(result == kLoaded || result == kNotValid || result == kNoMemory) << result;
  }
}

}  // namespace
}  // namespace frame

#include "host/files/screenshot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "support/png_reader.h"
#include "support/temp_dir.h"

namespace host {
namespace {

using fpdemo_test::TempDir;

pc::Frame Stripes() {
  pc::Frame frame;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = (i / 7) % 3 ? 0x0000AA : 0xFFFF55;
  return frame;
}

constexpr std::time_t kMoment = 1'700'000'000;

// fpdemo-YYYYMMDD-HHMMSS.png
bool IsStampedName(const std::string& name) {
  const std::string shape = "fpdemo-99999999-999999.png";
  if (name.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    if (shape[i] == '9' ? !std::isdigit(static_cast<unsigned char>(name[i])) : name[i] != shape[i]) return false;
  }
  return true;
}

TEST(ScreenshotTest, TwoAtOneMomentAreTwoFiles) {
  TempDir dir;
  const pc::Frame frame = Stripes();
  const Screenshot first = WriteScreenshot(frame, dir.path(), kMoment);
  const Screenshot second = WriteScreenshot(frame, dir.path(), kMoment);
  ASSERT_EQ(first.error, "");
  ASSERT_EQ(second.error, "");
  const std::string name = first.path.filename();
  EXPECT_TRUE(IsStampedName(name)) << name;
  EXPECT_EQ(second.path.filename(), name.substr(0, name.size() - 4) + "-2.png");
  for (const Screenshot& shot : {first, second}) {
    EXPECT_EQ(shot.path.parent_path(), dir.path());
    EXPECT_EQ(fpdemo_test::ReadPng(shot.path).pixels, frame.pixels) << shot.path;
  }
}

TEST(ScreenshotTest, FileOfTheSameNameIsKept) {
  TempDir dir;
  const Screenshot first = WriteScreenshot(Stripes(), dir.path(), kMoment);
  ASSERT_EQ(first.error, "");
  std::filesystem::remove(first.path);
  dir.Write(first.path.filename().string(), "someone else's");
  const Screenshot second = WriteScreenshot(Stripes(), dir.path(), kMoment);
  EXPECT_EQ(second.error, "");
  EXPECT_NE(second.path, first.path);
  EXPECT_EQ(fpdemo_test::ReadFile(first.path), "someone else's");
}

TEST(ScreenshotTest, FailureNamesTheFileAndWhy) {
  TempDir dir;
  const std::filesystem::path not_a_directory = dir.Write("file", "");
  const Screenshot shot = WriteScreenshot(Stripes(), not_a_directory, kMoment);
  EXPECT_EQ(shot.error, shot.path.string() + ": Not a directory");
  EXPECT_EQ(shot.path.parent_path(), not_a_directory);
}

// fpdemo runs in its data directory: a relative path would write there.
TEST(ScreenshotTest, StartDirectoryThatWasNotFoundIsRefused) {
  EXPECT_EQ(WriteScreenshot(Stripes(), "", kMoment).error, "the directory fpdemo was started in cannot be found");
  EXPECT_EQ(WriteScreenshot(Stripes(), "shots", kMoment).error, "the directory fpdemo was started in cannot be found");
}

}  // namespace
}  // namespace host

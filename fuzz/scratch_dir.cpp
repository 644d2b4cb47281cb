/*
 * Keeps one scratch directory per process, held both as a path, for removal at exit, and as an
 * open descriptor, through which files are written and the directory is entered.
 * MakeScratchDirectory must run first, since the other functions use that descriptor. A failed
 * system call ends the process.
 */
#include "scratch_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

namespace {
std::filesystem::path g_scratch;
int g_scratch_descriptor = -1;

void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(g_scratch, ignored);
}

std::filesystem::path ScratchParent() {
  std::error_code ignored;
  if (std::filesystem::is_directory("/dev/shm", ignored) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::abort();
}
}  // namespace

void MakeScratchDirectory() {
  std::string pattern = (ScratchParent() / "fpdemo-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real path only from here on.
  if (!mkdtemp(pattern.data())) Fail("mkdtemp");
  g_scratch = pattern;
  g_scratch_descriptor = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (g_scratch_descriptor < 0) Fail(pattern.c_str());
  std::atexit(RemoveScratch);
}

void WriteScratchFile(const char* name, const uint8_t* data, size_t size) {
  // O_TRUNC drops the tail of a longer previous input.
  const int descriptor = openat(g_scratch_descriptor, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) Fail(name);
  size_t done = 0;
  // write may take fewer bytes than asked, so the rest is retried.
  while (done < size) {
    const ssize_t wrote = write(descriptor, data + done, size - done);
    if (wrote <= 0) Fail(name);
    done += static_cast<size_t>(wrote);
  }
  close(descriptor);
}

ScratchDirectoryScope::ScratchDirectoryScope() : previous_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (previous_ < 0 || fchdir(g_scratch_descriptor) != 0) Fail("fchdir");
}

ScratchDirectoryScope::~ScratchDirectoryScope() {
  if (fchdir(previous_) != 0) Fail("fchdir");
  close(previous_);
}

}  // namespace fuzz

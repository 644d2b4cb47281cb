#pragma once
// The loaders read their files by name from the current directory, so each
// fuzz target writes every input into a scratch directory of its own and
// makes that directory current only while the loader runs; libFuzzer's own
// paths (corpus, artifacts) keep their meaning.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Makes a fresh scratch directory (on /dev/shm when there is one, else
// under TMPDIR), removed with its files at exit.
void MakeScratchDirectory();

// Writes `size` bytes as the file `name` of the scratch directory.
void WriteScratchFile(const char* name, const uint8_t* data, size_t size);

// The scratch directory is the current directory while this lives.
class ScratchDirectoryScope {
 public:
  ScratchDirectoryScope();
  ~ScratchDirectoryScope();
  ScratchDirectoryScope(const ScratchDirectoryScope&) = delete;
  ScratchDirectoryScope& operator=(const ScratchDirectoryScope&) = delete;

 private:
  int previous_;
};

// Runs `load` in the scratch directory and gives back its result.
template <typename Load>
auto InScratchDirectory(Load load) {
  ScratchDirectoryScope scope;
  return load();
}

}  // namespace fuzz

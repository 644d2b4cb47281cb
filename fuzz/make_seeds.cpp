// fuzz_seeds OUT: writes the seed corpus of every fuzz target into OUT/<target>/.
#include <cstdio>
#include <exception>

#include "seed_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds OUT\n");
    return 2;
  }
  try {
    seeds::WriteTextSeeds(argv[1]);
    seeds::WritePictureSeeds(argv[1]);
    seeds::WriteFontSeeds(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", error.what());
    return 1;
  }
  return 0;
}

#!/usr/bin/env bash
# The whole test suite of a build without an x87 (FPDEMO_X87=OFF), as for a
# computer that has none: the coprocessor path runs on the emulator's
# arithmetic, and the program holds no x87 instruction.
#   scripts/test-nox87.sh [extra ctest arguments]
# BUILD_DIR (default build-nox87) and JOBS (default: all cores) may be set.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build-nox87}"
jobs="${JOBS:-$(nproc)}"

"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFPDEMO_X87=OFF -DFPDEMO_BENCH=OFF \
  -DFPDEMO_TESTS=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"

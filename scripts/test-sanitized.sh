#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Any report ends the test that made it; leaks are reported at each exit.
#   scripts/test-sanitized.sh [extra ctest arguments]
# BUILD_DIR (default build-sanitize) and JOBS (default: all cores) may be set.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build-sanitize}"
jobs="${JOBS:-$(nproc)}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFPDEMO_SANITIZE=ON -DFPDEMO_BENCH=OFF -DFPDEMO_TESTS=ON
cmake --build "$build" -j "$jobs"

# The leaks not ours: SDL's start-up leaves a D-Bus buffer behind, and its
# X11 window title Xlib's text property, at each change of the title.
suppressions="$build/lsan-suppressions.txt"
printf 'leak:libdbus-1.so\nleak:libX11.so\n' >"$suppressions"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"

#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) in build-fuzz/,
# writes their seed corpora and runs every target for SECONDS (default 5),
# all at once.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. scripts/fuzz.sh 600
# Targets are named as in fuzz/CMakeLists.txt without "_fuzzer"
# (startup_file, kit_picture, font_gen, ...). Corpora grow in
# build-fuzz/corpus/<target> from run to run; a crash, hang or sanitizer
# report leaves its input in build-fuzz/crashes/<target>/ and the log in
# build-fuzz/logs/<target>.log; build-fuzz/fuzz/<target>_fuzzer FILE runs
# one input again. BUILD_DIR may name another build folder.
# Without clang or libFuzzer the script says so and exits 0.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-5}"
shift || true

skip() {
  echo "fuzz: SKIPPED, $1 (Debian: apt-get install clang libclang-rt-14-dev)"
  exit 0
}
command -v clang >/dev/null && command -v clang++ >/dev/null || skip "clang is not installed"
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' \
  >"$probe/probe.cpp"
clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null ||
  skip "clang cannot link libFuzzer"

mkdir -p "$build/logs"
echo "fuzz: building the targets in $build (log: $build/logs/build.log)"
if ! { CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DFPDEMO_FUZZ=ON -DFPDEMO_SANITIZE=ON -DFPDEMO_TESTS=OFF -DFPDEMO_BENCH=OFF &&
       cmake --build "$build" --target fuzz_all; } >"$build/logs/build.log" 2>&1; then
  tail -40 "$build/logs/build.log"
  echo "fuzz: FAILED to build the fuzz targets"
  exit 1
fi

rm -rf "$build/seeds"
"$build/fuzz/fuzz_seeds" "$build/seeds"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for binary in "$build"/fuzz/*_fuzzer; do
    name="$(basename "$binary")"
    targets+=("${name%_fuzzer}")
  done
fi

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/crashes/$target" "$build/seeds/$target"
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target/" "$build/corpus/$target" "$build/seeds/$target" \
    >"$build/logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  log="$build/logs/$target.log"
  if wait "${pids[$i]}"; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
    units="$(find "$build/corpus/$target" -type f | wc -l)"
    printf 'fuzz: %-20s %10s runs %8s/s in %ss, corpus %s\n' "$target" "$runs" "$rate" "$seconds" "$units"
  else
    failed=1
    echo "fuzz: $target FAILED; input in $build/crashes/$target/, log $log:"
    grep -E -A25 '^==[0-9]+==ERROR|runtime error|ALARM|deadly signal|out-of-memory' "$log" | head -60 || tail -40 "$log"
  fi
done
exit "$failed"

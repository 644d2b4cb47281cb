#!/bin/sh
# Every operation of fpcheck on cases that the x87 computed, in every
# rounding mode the operation takes: all must agree, flags included.
# Usage: fpcheck_x87_test.sh FPCHECK X87_CASES COUNT
set -u
fpcheck=$1
x87_cases=$2
count=$3
failures=0

check() {
  operation=$1
  mode=$2
  shift 2
  output=$("$x87_cases" "$operation" "$mode" "$count" | "$fpcheck" "$@" "$operation")
  last=$(printf '%s\n' "$output" | tail -n 1)
  if [ "$last" != "$count cases, 0 mismatches" ]; then
    echo "FAIL: $operation ($mode):"
    printf '%s\n' "$output" | tail -n 6
    failures=$((failures + 1))
  fi
}

for operation in extF80_add extF80_sub extF80_mul extF80_div extF80_sqrt extF80_eq extF80_le extF80_lt \
    extF80_eq_signaling extF80_le_quiet extF80_lt_quiet i32_to_extF80 i64_to_extF80 f32_to_extF80 \
    f64_to_extF80 extF80_to_f32 extF80_to_f64 extF80_to_i32_r_minMag extF80_to_i64_r_minMag; do
  check "$operation" near_even
done
for operation in extF80_roundToInt extF80_to_i32 extF80_to_i64; do
  check "$operation" near_even -exact -rnear_even
  check "$operation" minMag -exact -rminMag
  check "$operation" min -exact -rmin
  check "$operation" max -exact -rmax
done

echo "fpcheck against the x87: $failures failures"
[ "$failures" -eq 0 ]

#!/bin/sh
# Drives fpcheck with cases written as testfloat_gen writes them, including
# SoftFloat's conventions where they differ from the x87's, and with wrong
# cases that it must report.
# Usage: fpcheck_test.sh FPCHECK
set -u
fpcheck=$1
failures=0

# expect MISMATCHES OPERATION [OPTION...] < cases
expect() {
  mismatches=$1
  shift
  cases=$(cat)
  output=$(printf '%s\n' "$cases" | "$fpcheck" "$@")
  status=$?
  count=$(printf '%s\n' "$cases" | grep -c .)
  want_status=0
  [ "$mismatches" -eq 0 ] || want_status=1
  last=$(printf '%s\n' "$output" | tail -n 1)
  if [ "$status" -ne "$want_status" ] || [ "$last" != "$count cases, $mismatches mismatches" ]; then
    echo "FAIL: fpcheck $*: status $status, expected $want_status with $count cases, $mismatches mismatches"
    printf '%s\n' "$output"
    failures=$((failures + 1))
  fi
}

expect 0 extF80_add <<'CASES'
B687801003FFFFFFFFFE C04CFFFFFFFFFFFFBFF7 C04CFFFFFFFFFFFFBFF7 01
7FFEFFFFFFFFFFFFFFFF 7FFEFFFFFFFFFFFFFFFF 7FFF8000000000000000 05
7FFF8000000000000000 FFFF8000000000000000 7FFFC000000000000000 10
00000000000000000001 80000000000000000001 00000000000000000000 00
CASES
expect 0 extF80_mul <<'CASES'
00018000000000000001 3FFE8000000000000000 00004000000000000000 03
CASES
expect 0 extF80_div <<'CASES'
3FFF8000000000000000 4000C000000000000000 3FFDAAAAAAAAAAAAAAAB 01
3FFF8000000000000000 00000000000000000000 7FFF8000000000000000 08
CASES
expect 0 extF80_sqrt <<'CASES'
40008000000000000000 3FFFB504F333F9DE6484 01
BFFF8000000000000000 FFFFC000000000000000 10
CASES
expect 0 extF80_lt <<'CASES'
3FFF8000000000000000 40008000000000000000 1 00
7FFFC000000000000000 3FFF8000000000000000 0 10
CASES
expect 0 extF80_lt_quiet <<'CASES'
7FFFC000000000000000 3FFF8000000000000000 0 00
7FFFA000000000000000 3FFF8000000000000000 0 10
CASES
expect 0 extF80_eq <<'CASES'
00000000000000000000 80000000000000000000 1 00
CASES
expect 0 extF80_roundToInt -rminMag <<'CASES'
4000A000000000000000 40008000000000000000 00
CASES
expect 0 extF80_roundToInt -rminMag -exact <<'CASES'
4000A000000000000000 40008000000000000000 01
CASES
expect 0 extF80_to_i32 <<'CASES'
401E8000000000000000 7FFFFFFF 10
401E8000000000000000 80000000 10
C01E8000000000000000 80000000 00
7FFFC000000000000000 7FFFFFFF 10
4000A000000000000000 00000002 00
CASES
expect 0 i32_to_extF80 <<'CASES'
1FEFFFEF 401BFF7FFF7800000000 00
CASES
expect 0 i64_to_extF80 <<'CASES'
8000000000000000 C03E8000000000000000 00
CASES
expect 0 extF80_to_f32 <<'CASES'
3F7D8000000000000000 00080000 00
3FFF8000008000000000 3F800000 01
CASES
expect 0 extF80_to_f64 <<'CASES'
43FEFFFFFFFFFFFFFFFF 7FF0000000000000 05
CASES
expect 0 f32_to_extF80 <<'CASES'
7F800001 7FFFC000010000000000 10
CASES

# Wrong cases: a result one place off, a wrong flag, a saturated value for a
# conversion that is valid, a non-NaN expected for a NaN, a malformed line.
expect 2 extF80_add <<'CASES'
B687801003FFFFFFFFFE C04CFFFFFFFFFFFFBFF7 C04CFFFFFFFFFFFFBFF8 01
B687801003FFFFFFFFFE C04CFFFFFFFFFFFFBFF7 C04CFFFFFFFFFFFFBFF7 00
CASES
expect 1 extF80_add --results-only <<'CASES'
B687801003FFFFFFFFFE C04CFFFFFFFFFFFFBFF7 C04CFFFFFFFFFFFFBFF8 01
B687801003FFFFFFFFFE C04CFFFFFFFFFFFFBFF7 C04CFFFFFFFFFFFFBFF7 00
CASES
expect 2 extF80_to_i32 <<'CASES'
3FFF8000000000000000 7FFFFFFF 10
C01E8000000000000002 7FFFFFFF 10
CASES
expect 1 extF80_sqrt <<'CASES'
BFFF8000000000000000 7FFF8000000000000000 10
CASES
expect 1 extF80_roundToInt -rminMag -exact <<'CASES'
4000A000000000000000 40008000000000000000 00
CASES
expect 2 extF80_div <<'CASES'
3FFF8000000000000000 4000C000000000000000 01
3FFF8000000000000000 4000C00000000000000 3FFDAAAAAAAAAAAAAAAB 01
CASES

# Usage errors.
for arguments in "" "extF80_fma" "extF80_add -rminMag" "extF80_add -rnear_maxMag"; do
  # shellcheck disable=SC2086
  if "$fpcheck" $arguments < /dev/null > /dev/null 2>&1 || [ $? -ne 2 ]; then
    echo "FAIL: fpcheck $arguments: expected a usage error"
    failures=$((failures + 1))
  fi
done
if ! "$fpcheck" --help | grep -q "integer indefinite"; then
  echo "FAIL: --help does not tell the conventions"
  failures=$((failures + 1))
fi

echo "fpcheck: $failures failures"
[ "$failures" -eq 0 ]

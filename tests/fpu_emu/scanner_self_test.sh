#!/bin/sh
# Proves the scanner: it passes an integer-only object built like the
# emulator and flags every object that uses the floating-point hardware.
# Usage: scanner_self_test.sh SCANNER CLEAN_OBJECT BAD_OBJECT...
set -u
scanner=$1
clean=$2
shift 2

if ! "$scanner" "$clean" > /dev/null; then
  echo "FAIL: the integer-only object $clean was flagged"
  "$scanner" "$clean"
  exit 1
fi
for bad in "$@"; do
  if output=$("$scanner" "$bad"); then
    echo "FAIL: the scanner passed $bad"
    echo "$output"
    exit 1
  fi
  case $output in
    *"hardware floating-point instruction"*) echo "flagged as expected: $bad" ;;
    *) echo "FAIL: no finding reported for $bad"; echo "$output"; exit 1 ;;
  esac
done

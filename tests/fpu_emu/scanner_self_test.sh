#!/bin/sh
# Proves the scanner: it passes the objects after --clean and flags every
# object after --flagged, in the mode given before them (none, or --x87).
# Usage: scanner_self_test.sh SCANNER [--x87] --clean OBJECT... --flagged OBJECT...
set -u
scanner=$1
shift
mode=
if [ "$1" = "--x87" ]; then
  mode=--x87
  shift
fi
[ "$1" = "--clean" ] || { echo "usage: $0 SCANNER [--x87] --clean OBJECT... --flagged OBJECT..."; exit 2; }
shift

flagged=0
checked=0
for object in "$@"; do
  if [ "$object" = "--flagged" ]; then
    flagged=1
    continue
  fi
  checked=$((checked + 1))
  output=$("$scanner" $mode "$object")
  passed=$?
  if [ "$flagged" = 0 ]; then
    if [ "$passed" != 0 ]; then
      echo "FAIL: $object was flagged"
      echo "$output"
      exit 1
    fi
    echo "passed as expected: $object"
  else
    if [ "$passed" = 0 ]; then
      echo "FAIL: the scanner passed $object"
      echo "$output"
      exit 1
    fi
    case $output in
      *"instruction:"*) echo "flagged as expected: $object" ;;
      *) echo "FAIL: no finding reported for $object"; echo "$output"; exit 1 ;;
    esac
  fi
done
[ "$flagged" = 1 ] || { echo "FAIL: no --flagged objects given"; exit 1; }
echo "$checked objects checked"

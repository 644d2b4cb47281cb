#!/bin/sh
# Fails if an object file holds a hardware floating-point instruction: an x87
# instruction, or any use of an MMX, SSE or AVX register.
# Usage: check_no_hardware_fp.sh [--x87] OBJECT_OR_DIRECTORY...
# A directory is searched for the emulator's objects: those built from
# *_emulated_metered.cpp and *_emulated_unmetered.cpp sources and those of
# the fpdemo_fpu_emu library.
# With --x87 only x87 instructions count, as for the program of a build
# without an x87, whose own doubles use SSE.
set -eu

x87_only=0
if [ "${1:-}" = "--x87" ]; then
  x87_only=1
  shift
fi

objects=$(for argument in "$@"; do
  if [ -d "$argument" ]; then
    find "$argument" -type f \( -name '*_emulated_*metered.cpp.o' -o -path '*/fpdemo_fpu_emu.dir/*.o' \)
  else
    echo "$argument"
  fi
done | sort -u)

if [ -z "$objects" ]; then
  echo "no emulator object files found in: $*"
  exit 1
fi

status=0
count=0
for object in $objects; do
  count=$((count + 1))
  if ! listing=$(objdump -d --no-show-raw-insn "$object"); then
    echo "$object: cannot be disassembled"
    status=1
    continue
  fi
  offending=$(printf '%s\n' "$listing" | awk -F '\t' -v x87_only="$x87_only" '
    /^ *[0-9a-f]+:\t/ {
      instruction = $2
      words = split(instruction, word, " ")
      first = 1
      while (first < words && word[first] ~ /^(rep|repz|repnz|repe|repne|lock|notrack|bnd|data16|addr32|cs|ds|es|ss|fs|gs)$/) first++
      x87 = word[first] ~ /^f/ || instruction ~ /%st/
      vector = word[first] ~ /mxcsr|^emms$/ || instruction ~ /%([xyz]mm[0-9]|mm[0-7])/
      if (x87 || (vector && !x87_only)) print "  " instruction
    }')
  if [ -n "$offending" ]; then
    if [ "$x87_only" = 1 ]; then
      echo "$object: x87 instruction:"
    else
      echo "$object: hardware floating-point instruction:"
    fi
    echo "$offending" | head -n 5
    status=1
  fi
done
echo "object files scanned: $count"
exit $status

#!/bin/sh
# Fails if an emulator object file holds a hardware floating-point
# instruction: an x87 instruction, or any use of an MMX, SSE or AVX register.
# Usage: check_no_hardware_fp.sh OBJECT_OR_DIRECTORY...
# A directory is searched for the emulator's objects: those built from
# *_emulated.cpp sources and those of the fpdemo_fpu_emu library.
set -eu

objects=$(for argument in "$@"; do
  if [ -d "$argument" ]; then
    find "$argument" -type f \( -name '*_emulated.cpp.o' -o -path '*/fpdemo_fpu_emu.dir/*.o' \)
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
  offending=$(printf '%s\n' "$listing" | awk -F '\t' '
    /^ *[0-9a-f]+:\t/ {
      instruction = $2
      words = split(instruction, word, " ")
      first = 1
      while (first < words && word[first] ~ /^(rep|repz|repnz|repe|repne|lock|notrack|bnd|data16|addr32|cs|ds|es|ss|fs|gs)$/) first++
      if (word[first] ~ /^f/ || word[first] ~ /mxcsr|^emms$/ || instruction ~ /%([xyz]mm[0-9]|mm[0-7]|st)/) print "  " instruction
    }')
  if [ -n "$offending" ]; then
    echo "$object: hardware floating-point instruction:"
    echo "$offending" | head -n 5
    status=1
  fi
done
echo "$count emulator object files scanned"
exit $status

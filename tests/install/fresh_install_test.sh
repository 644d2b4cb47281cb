#!/usr/bin/env bash
# Installs the build into a fresh prefix, then runs the installed fpdemo
# headless from an unrelated directory without --data: the language key and
# any key at the coprocessor notice reach the main menu, drawn from the
# installed language file. A marker written into the installed copy of that
# file shows that the installed data, not the build tree's, is what is read.
set -euo pipefail
cmake=$1
build=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/some other prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"

fail() {
  echo "FAIL: $*"
  exit 1
}
data="$prefix/share/fpdemo"
for file in bin/fpdemo share/fpdemo/QEXSTART.TXT share/fpdemo/ENGLISH.TXT share/fpdemo/APPLLST.TXT \
            share/fpdemo/mandel00.pcx share/fpdemo/erthmn00.pcx share/man/man6/fpdemo.6; do
  [[ -f "$prefix/$file" ]] || fail "$file is not installed"
done

# Message n of a language file whose single-line fields stand one per line.
message() {
  awk -v number="~$2~" '{ sub(/\r$/, "") } previous == number { gsub(/~/, ""); print; exit } { previous = $0 }' "$1"
}

# Runs the installed binary from a directory of its own; prints its main menu dump.
main_menu() {
  local run="$work/run-$1"
  mkdir -p "$run"
  local status=0
  (cd "$run" && "$prefix/bin/fpdemo" --headless --keys "E Enter snap" >/dev/null 2>"$run/errors") || status=$?
  # Status 3: the key script ran out while the main menu waits for a key.
  [[ $status -eq 3 ]] || fail "fpdemo ended with status $status: $(cat "$run/errors")"
  [[ -f "$run/001.txt" ]] || fail "no snapshot of the main menu"
  cat "$run/001.txt"
}

screen=$(main_menu shipped)
for n in 1 2 3 4 5 6; do
  text=$(message "$data/ENGLISH.TXT" "$n")
  [[ -n "$text" ]] || fail "message $n not found in the installed ENGLISH.TXT"
  grep -qF -- "$text" <<<"$screen" || fail "the main menu does not show message $n \"$text\":"$'\n'"$screen"
done

marker="Heading of the installed copy"
awk -v marker="$marker" '{ line = $0; sub(/\r$/, "", line) }
  previous == "~6~" { $0 = "~" marker "~\r" } { print; previous = line }' "$data/ENGLISH.TXT" >"$work/marked"
cp "$work/marked" "$data/ENGLISH.TXT"
[[ $(message "$data/ENGLISH.TXT" 6) == "$marker" ]] || fail "could not mark the installed ENGLISH.TXT"
grep -qF "$marker" <<<"$(main_menu marked)" || fail "the main menu is not drawn from the installed data"
echo "PASS: installed into '$prefix'; main menu reached from another directory without --data"

#!/usr/bin/env bash
# The stopwatch in a window under Xvfb on the default machine: a run shows
# the headless run's time, hundredths and exact milliseconds alike, and the
# hundredths are the whole hundredths of the milliseconds. The window's
# waits for keys move its clock's phase against the headless one's, so a
# hundredth under way at the start must not count as a whole one.
set -euo pipefail
fpdemo=$1
data=$2
probe=$3
source "$(dirname "$0")/window_session.sh"

# The multiplication table in both modes, then the branching tree.
to_multiplication="E Enter Down Down Down Enter Down Down Down Down Down Down Enter"
to_tree="Enter Up Enter Down Enter Down Enter"
headless_snapshot same_run "$to_multiplication snap $to_tree snap"
[[ -s $work/same_run/002.png ]] || fail "the headless run wrote no snapshot of the tree"

# The headless boxes: every "MM:SS.CC" with the "N.NNN ms" below it.
times=$(paste -d ' ' <(grep -oE '[0-9]{2}:[0-9]{2}\.[0-9]{2}' "$work/same_run/001.txt") \
  <(grep -oE '[0-9]+\.[0-9]{3} ms' "$work/same_run/001.txt"))
echo "headless, the multiplication table's boxes: $(tr '\n' ';' <<<"$times")"
(($(wc -l <<<"$times") == 2)) || fail "the headless boxes do not show two times"
while read -r hundredths exact _; do
  awk -v h="$hundredths" -v e="$exact" 'BEGIN {
    split(h, f, "[:.]"); split(e, m, ".")
    c = f[1] * 6000 + f[2] * 100 + f[3]; us = m[1] * 1000 + m[2]
    exit !(us > 0 && c * 10000 <= us && us <= (c + 1) * 10000)
  }' || fail "headless, $hundredths contradicts $exact"
done <<<"$times"

# Compares the times' region (a crop of the 640 x 350 screen) with the
# headless snapshot until they are the same, which they can only be once the
# run has ended, or until a minute has gone by.
compare_with_headless() {
  local what=$1 snapshot=$2 region=$3 shown=1 deadline=$((SECONDS + 60))
  while ((SECONDS < deadline)) && ! below "$shown" 0.000001; do
    sleep 0.5
    window_picture "$work/$what.png"
    shown=$(difference "$work/$what.png" "$work/same_run/$snapshot.png" "$region")
  done
  echo "$what, the times in the window against the headless run: normalised RMSE $shown"
  below "$shown" 0.000001 || fail "$what: the window shows other times than the headless run"
}

start_display
start_fpdemo
type_keys shift+e Return Down Down Down Return Down Down Down Down Down Down
xdotool key Return
# Text rows 11 to 19, columns 0 to 31: both boxes' modes and times.
compare_with_headless "the multiplication table" 001 256x126+0+154
type_keys Return Up Return Down Return Down
xdotool key Return
compare_with_headless "the branching tree" 002 640x12+0+0

exit $((failures > 0))

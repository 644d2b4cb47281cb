#!/usr/bin/env bash
# Drives fpdemo in a real window under Xvfb as a person would (keys typed with
# xdotool), photographs the window, and checks that the picture is the
# headless snapshot of the same state after scaling, and not that of another.
set -euo pipefail
# Job control: background jobs keep SIGINT, which the Ctrl+C check sends.
set -m
fpdemo=$1
data=$2

for tool in Xvfb xdotool import convert compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (apt-get install xvfb xdotool imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
fpdemo_pid=
cleanup() {
  [[ -n $fpdemo_pid ]] && kill "$fpdemo_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$fpdemo" --data "$data" --frozen-clock >"$work/fpdemo.out" 2>"$work/fpdemo.err" &
fpdemo_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^fpdemo$' | head -n 1)
xdotool windowfocus --sync "$window"

# The language key, any key at the coprocessor notice, then the bar two down.
type_keys() {
  for key in "$@"; do
    xdotool key --window "$window" "$key"
    sleep 0.3
  done
}
type_keys shift+e Return Down Down
sleep 0.5
import -window "$window" "$work/window.png"

"$fpdemo" --headless --data "$data" --frozen-clock --keys "E Enter Down Down snap" --snap-dir "$work/menu" >/dev/null || true
# The nearest other state: the bar two rows higher.
"$fpdemo" --headless --data "$data" --frozen-clock --keys "E Enter snap" --snap-dir "$work/other" >/dev/null || true

difference() {
  convert "$1" -resize 640x350\! "$work/scaled.png"
  { compare -metric RMSE "$work/scaled.png" "$2" null: 2>&1 || true; } | sed -E 's/.*\((.*)\)/\1/'
}
same=$(difference "$work/window.png" "$work/menu/001.png")
other=$(difference "$work/window.png" "$work/other/001.png")
echo "normalised RMSE: same state $same, other state $other"

status=0
awk -v d="$same" 'BEGIN { exit !(d < 0.05) }' || { echo "FAIL: the window does not show the headless picture"; status=1; }
awk -v d="$other" 'BEGIN { exit !(d > 0.05) }' || { echo "FAIL: the comparison cannot tell two menu states apart"; status=1; }

# Ctrl+C in the terminal ends the program at once with status 0.
kill -INT "$fpdemo_pid"
exit_status=0
wait "$fpdemo_pid" || exit_status=$?
fpdemo_pid=
if [[ $exit_status -ne 0 ]]; then
  echo "FAIL: fpdemo ended with status $exit_status after SIGINT"
  status=1
fi
exit $status

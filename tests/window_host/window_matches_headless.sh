#!/usr/bin/env bash
# Drives fpdemo in a real window under Xvfb without a window manager, as a
# person would (keys typed with xdotool), photographs the window, and checks
# that the picture is the headless snapshot of the same state after scaling,
# and not that of another: in the window, full screen after Alt+Enter, and in
# the window again after a second Alt+Enter.
set -euo pipefail
fpdemo=$1
data=$2
probe=$3
source "$(dirname "$0")/window_session.sh"

start_display
start_fpdemo
# The language key, any key at the coprocessor notice, then the bar two down.
type_keys shift+e Return Down Down
sleep 0.5

headless_snapshot menu "E Enter Down Down snap"
# The nearest other state: the bar two rows higher.
headless_snapshot other "E Enter snap"

check_picture() {
  local when=$1 expected_size=$2 same other
  sleep 1
  [[ $(window_size) == "$expected_size" ]] || fail "$when the window is $(window_size), not $expected_size"
  window_picture "$work/shown.png"
  same=$(difference "$work/shown.png" "$work/menu/001.png")
  other=$(difference "$work/shown.png" "$work/other/001.png")
  echo "$when: window $(window_size), normalised RMSE: same state $same, other state $other"
  below "$same" 0.05 || fail "$when the window does not show the headless picture"
  below 0.05 "$other" || fail "$when the comparison cannot tell two menu states apart"
}

check_picture "in the window" 960x720
type_keys alt+Return
check_picture "full screen" 1280x1024
type_keys alt+Return
check_picture "back in the window" 960x720

exit $((failures > 0))

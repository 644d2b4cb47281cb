#!/usr/bin/env bash
# What the window adds to the PC, seen under Xvfb: the emblem as its icon, a
# title naming machine and arithmetic mode, a pointer that hides when idle,
# Ctrl+F11 / Ctrl+F12 to change the machine and Pause to freeze the PC; none
# of these keys reaches the program.
set -euo pipefail
fpdemo=$1
data=$2
probe=$3
today_offered=$4  # 1, or 0 in a build without an x87, whose machines end at the 386
source "$(dirname "$0")/window_session.sh"

# The title must match the pattern `expected` (a glob; titles hold no * ? [).
expect_title() {
  local what=$1 expected=$2 title
  title=$(xdotool getwindowname "$window")
  echo "$what: $title"
  # shellcheck disable=SC2053
  [[ $title == $expected ]] || fail "$what: the title is '$title', not '$expected'"
}

start_display
start_fpdemo

# The icon may be set a moment after the window shows.
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (64 x 64)'; }
retry_for 5 has_icon || fail "the window has no 64 x 64 icon"

xdotool mousemove --window "$window" 200 200
sleep 0.3
[[ $("$probe" pointer) == shown ]] || fail "the pointer is hidden right after it moved"
sleep 2.5
[[ $("$probe" pointer) == hidden ]] || fail "the pointer still shows after two seconds without movement"
xdotool mousemove --window "$window" 300 300
sleep 0.3
[[ $("$probe" pointer) == shown ]] || fail "the pointer does not come back when it moves"

machine="fpdemo - PC/AT 80286 8 MHz with 80287 (modelled speed)"
type_keys shift+e
# The arithmetic mode has no value until the notice has been read.
expect_title "at the coprocessor notice" "$machine"
# Any key would leave the notice: these must not reach the program.
type_keys ctrl+F12
expect_title "after Ctrl+F12" "fpdemo - PC 80386DX 16 MHz with 80387 (modelled speed)"
type_keys ctrl+F12 ctrl+F12
if [[ $today_offered == 1 ]]; then
  expect_title "after Ctrl+F12 twice more" "fpdemo - this computer"
else
  expect_title "after Ctrl+F12 twice more" "fpdemo - PC 80386DX 16 MHz with 80387 (modelled speed)"
fi
type_keys ctrl+F11 ctrl+F11 ctrl+F11 ctrl+F11
expect_title "after Ctrl+F11 four times" "fpdemo - PC/XT 8088 4.77 MHz with 8087 (modelled speed)"
type_keys ctrl+F12
expect_title "back on the AT" "$machine"
headless_snapshot notice "E snap"
window_picture "$work/notice.png"
shown=$(difference "$work/notice.png" "$work/notice/001.png")
echo "the coprocessor notice after the machine keys: normalised RMSE $shown"
below "$shown" 0.05 || fail "the machine keys reached the program: the notice is gone"

# Pause while the Hilbert curve draws, look twice, resume with Escape.
headless_snapshot timed "E Enter Down Enter Enter snap"
headless_snapshot fractal_menu "E Enter Down Enter snap"
type_keys Return
expect_title "at the main menu" "$machine - coprocessor"
type_keys Down Return
xdotool key Return
sleep 0.4
type_keys Pause
# The drawing is timed: the title counts its seconds, and stands still while paused.
expect_title "paused" "$machine - coprocessor - stopwatch 0:0[0-9] - paused, any key resumes"
window_picture "$work/paused1.png"
sleep 1
window_picture "$work/paused2.png"
still=$(difference "$work/paused1.png" "$work/paused2.png")
below "$still" 0.000001 || fail "the drawing went on while paused (normalised RMSE $still)"
type_keys Escape
expect_title "resumed" "$machine - coprocessor - stopwatch 0:0[0-9]"
sleep 0.2
window_picture "$work/resumed.png"
moved=$(difference "$work/paused2.png" "$work/resumed.png")
menu=$(difference "$work/resumed.png" "$work/fractal_menu/001.png")
echo "after resuming: drawing moved by $moved, from the fractal menu $menu"
below 0 "$moved" || fail "the drawing did not go on after the pause"
below 0.05 "$menu" || fail "the key that resumed reached the program: the drawing was stopped"
# The pause took no modelled time: the end screen's time line, hundredths
# and exact time alike, is the headless run's.
"$probe" frames "$window" 60 2000 >/dev/null
window_picture "$work/end.png"
time_line=$(difference "$work/end.png" "$work/timed/001.png" 640x14+0+0)
echo "the time line against the headless run: normalised RMSE $time_line"
below "$time_line" 0.000001 || fail "the time on the end screen is not the modelled time of the headless run"

exit $((failures > 0))

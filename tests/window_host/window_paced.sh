#!/usr/bin/env bash
# A new user's view of the default machine in a window under Xvfb: the
# demonstrations run at the modelled speed of the PC/AT, so that what they
# draw can be watched and the live mode switch can be used by hand.
#   window_paced.sh FPDEMO DATA X11_PROBE flight|tumble|hilbert
set -euo pipefail
fpdemo=$1
data=$2
probe=$3
case_name=$4
source "$(dirname "$0")/window_session.sh"

start_display
start_fpdemo
type_keys shift+e Return

case $case_name in
  flight)
    # The exit entry: the emblem's flight, then the closing screen.
    type_keys End
    xdotool key Return
    frames=$(count_yellow_run 60 0 0 1 1)
    echo "the emblem's flight showed $frames distinct frames"
    ((frames >= 10)) || fail "the emblem's flight showed $frames distinct frames, not at least 10"
    ;;
  tumble)
    # Earth and Moon on the coprocessor; the tumble turns inside the frame.
    type_keys Down Down Return
    xdotool key 1
    poses=$(count_yellow_run 60 0.01 0.08 0.99 0.92)
    echo "the Earth-Moon tumble showed $poses distinct poses"
    ((poses >= 8)) || fail "the Earth-Moon tumble showed $poses distinct poses, not at least 8"
    ;;
  hilbert)
    headless_snapshot timed "E Enter Down Enter Enter snap"
    headless_snapshot switched "E Enter Down Enter Enter poll:20 Enter snap"
    type_keys Down Return
    xdotool key Return
    sleep 0.5
    xdotool key Return
    sleep 0.5
    title=$(xdotool getwindowname "$window")
    [[ $title == *"emulation - stopwatch 0:0"[0-9] ]] ||
      fail "Enter during the drawing did not switch to emulation, or the title does not count its time: '$title'"
    # The end screen waits for a key: the window stays still.
    "$probe" frames "$window" 120 2000 >/dev/null
    title=$(xdotool getwindowname "$window")
    [[ $title == *emulation ]] || fail "the end screen's title still counts a time: '$title'"
    window_picture "$work/end.png"
    top_band=640x14+0+0
    bottom_band=640x14+0+336
    no_time_line=$(difference "$work/end.png" "$work/switched/001.png" $top_band)
    time_line=$(difference "$work/end.png" "$work/timed/001.png" $top_band)
    prompt=$(difference "$work/end.png" "$work/switched/001.png" $bottom_band)
    echo "top band against the switched run $no_time_line, against the timed run $time_line; prompt $prompt"
    below "$prompt" 0.05 || fail "the window does not show the end screen's prompt"
    below "$no_time_line" 0.05 || fail "the end screen's top band is not that of a switched run"
    below 0.05 "$time_line" || fail "the end screen shows a time line: the switch came too late"
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
exit $((failures > 0))

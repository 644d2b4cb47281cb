#!/usr/bin/env bash
# The exit statuses scripts rely on in the window: closing the window ends
# the program with 0, SIGINT and SIGTERM end it at once with 130 and 143, and
# without a display fpdemo says so in one line and ends with 2.
set -euo pipefail
# Job control: background jobs keep SIGINT, which one case sends.
set -m
fpdemo=$1
data=$2
probe=$3
source "$(dirname "$0")/window_session.sh"

no_display() {
  local what=$1 status=0 lines
  shift
  env "$@" "$fpdemo" --data "$data" >"$work/out" 2>"$work/err" </dev/null || status=$?
  lines=$(wc -l <"$work/err")
  echo "$what: status $status, $lines line(s): $(cat "$work/err")"
  ((status == 2)) || fail "$what: status $status, not 2"
  ((lines == 1)) || fail "$what: $lines lines on standard error, not one"
  grep -q -- '--headless' "$work/err" || fail "$what: the message does not point to --headless"
}
no_display "no display named" -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
no_display "a display that is not there" -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4095
# Without XDG_RUNTIME_DIR the Wayland library would print a line of its own.
no_display "a Wayland display that is not there" -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR \
  WAYLAND_DISPLAY=wayland-4095

start_display
ended_with() {
  local what=$1 expected=$2
  await_fpdemo 10
  echo "$what: status $fpdemo_status"
  if ((fpdemo_status != expected)); then
    fail "$what: status $fpdemo_status, not $expected; standard error: $(cat "$work/fpdemo.err")"
    echo "the last text screen:"
    cat "$work/fpdemo.out"
  fi
}

start_fpdemo
type_keys shift+e Return
"$probe" close "$window"
ended_with "the window closed at the main menu" 0

start_fpdemo
type_keys shift+e Return Down Down Down Return Return
# The signal must come while the calculation is timed, as the title shows.
await_title '*stopwatch*' 30 || fail "the calculation did not start: the title is '$(xdotool getwindowname "$window")'"
kill -INT "$fpdemo_pid"
ended_with "SIGINT during a calculation" 130

start_fpdemo
type_keys shift+e
kill -TERM "$fpdemo_pid"
ended_with "SIGTERM at the coprocessor notice" 143

exit $((failures > 0))

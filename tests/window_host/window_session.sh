# Sourced by the window tests: an X server of their own (Xvfb, no window
# manager), fpdemo in a real window on it, keys typed as a person types them,
# and pictures of the window compared with headless snapshots.
# The test sets fpdemo, data and probe (x11_probe) first.

for tool in Xvfb xdotool xwininfo xprop import convert compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (apt-get install xvfb xdotool x11-utils imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
fpdemo_pid=
window=
failures=0
end_session() {
  [[ -n $fpdemo_pid ]] && kill "$fpdemo_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap end_session EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Ends the test at once as failed: what follows cannot run.
abort() {
  echo "FAIL: $*"
  exit 1
}

# Runs `command...` every 0.1 s, up to `seconds` times ten tries, until it
# succeeds; fails when no try succeeded.
retry_for() {
  local tries=$(($1 * 10))
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The server runs with -noreset: by default it resets when its last client
# leaves, and a client that connects meanwhile may lose its display.
start_display() {
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  retry_for 10 test -s "$work/display" || true
  [[ -s $work/display ]] || abort "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(cat "$work/display")"
}

# The id of fpdemo's window once it shows; fails when fpdemo ends first or
# no window shows within 30 s.
await_window() {
  local found=
  retry_for 30 window_shown_or_fpdemo_ended && [[ -n $found ]] && echo "$found"
}

# Whether fpdemo has ended or its window shows, setting `found` to its id.
window_shown_or_fpdemo_ended() {
  kill -0 "$fpdemo_pid" 2>/dev/null || return 0
  found=$(xdotool search --onlyvisible --name '^fpdemo' 2>/dev/null | head -n 1) || true
  [[ -n $found ]]
}

# Starts fpdemo in a window with the given options and waits for the window.
# The session's first connection to the server is tried a second time when
# fpdemo ends for want of a display.
fpdemo_started=0
start_fpdemo() {
  local attempts=1 attempt status
  ((fpdemo_started)) || attempts=2
  fpdemo_started=1
  for ((attempt = 1; attempt <= attempts; ++attempt)); do
    "$fpdemo" --data "$data" "$@" >"$work/fpdemo.out" 2>"$work/fpdemo.err" &
    fpdemo_pid=$!
    if window=$(await_window); then
      xdotool windowfocus --sync "$window"
      return 0
    fi
    status=0
    kill -0 "$fpdemo_pid" 2>/dev/null && kill -KILL "$fpdemo_pid"
    wait "$fpdemo_pid" || status=$?
    fpdemo_pid=
    ((status == 2 && attempt < attempts)) || break
    echo "fpdemo found no display on its first try ($(cat "$work/fpdemo.err")); once more"
    sleep 0.5
  done
  abort "fpdemo showed no window (status $status): $(cat "$work/fpdemo.err")"
}

# Waits up to `seconds` for the window's title to match the glob `pattern`.
await_title() {
  retry_for "$2" title_matches "$1"
}

title_matches() {
  # shellcheck disable=SC2053
  [[ $(xdotool getwindowname "$window" 2>/dev/null) == $1 ]]
}

# Types each key (xdotool names) into the focused window, a moment apart.
type_keys() {
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}

# Waits up to `seconds` for fpdemo to end and sets fpdemo_status to its exit
# status, or to 255 after killing it when it does not end.
await_fpdemo() {
  fpdemo_status=0
  retry_for "$1" fpdemo_ended || true
  if kill -0 "$fpdemo_pid" 2>/dev/null; then
    kill -KILL "$fpdemo_pid"
    wait "$fpdemo_pid" 2>/dev/null || true
    fpdemo_status=255
  else
    wait "$fpdemo_pid" || fpdemo_status=$?
  fi
  fpdemo_pid=
}

fpdemo_ended() { ! kill -0 "$fpdemo_pid" 2>/dev/null; }

# A snapshot of the headless run of `keys` on the same machine: $work/NAME/001.png.
headless_snapshot() {
  local name=$1 keys=$2
  "$fpdemo" --headless --data "$data" --keys "$keys" --snap-dir "$work/$name" >/dev/null || true
  [[ -s $work/$name/001.png ]] || fail "the headless run '$keys' wrote no snapshot"
}

# The 640 x 350 screen as the window shows it: its 4:3 picture, centred in
# the window, scaled back by taking the pixel at each source pixel's centre
# (the window scales sharply, so those are the source pixels themselves).
window_picture() {
  local out=$1 size width height w h
  import -window "$window" "$work/window.png"
  size=$(identify -format '%w %h' "$work/window.png")
  read -r width height <<<"$size"
  w=$width
  h=$((width * 3 / 4))
  if ((h > height)); then
    h=$height
    w=$((height * 4 / 3))
  fi
  convert "$work/window.png" -crop "${w}x${h}+$(((width - w) / 2))+$(((height - h) / 2))" +repage \
    -filter point -resize 640x350\! "$out"
}

# The normalised RMSE of two 640 x 350 pictures, within an optional crop geometry.
difference() {
  local crop=${3:-640x350+0+0}
  convert "$1" -crop "$crop" +repage "$work/first.png"
  convert "$2" -crop "$crop" +repage "$work/second.png"
  { compare -metric RMSE "$work/first.png" "$work/second.png" null: 2>&1 || true; } | sed -E 's/.*\((.*)\)/\1/'
}

below() { awk -v d="$1" -v limit="$2" 'BEGIN { exit !(d < limit) }'; }

# The window's size as WIDTHxHEIGHT.
window_size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# Watches the window for at most `seconds` within the region given by four
# fractions (left top right bottom) and counts the distinct pictures in the
# first run of those that show only yellow lines on black (red and green
# equal, blue a third of them, as EGA yellow and its blends with black are).
# A still window does not end the watch: a slow machine may take seconds to
# set up before the first of those pictures.
count_yellow_run() {
  local seconds=$1 count=0 red green blue pixels
  shift
  while read -r red green blue pixels; do
    if ((red > 0 && red == green && 30 * blue > 9 * red && 30 * blue < 11 * red)); then
      count=$((count + 1))
    elif ((count > 0)); then
      break
    fi
  done < <("$probe" frames "$window" "$seconds" 0 "$@")
  kill $! 2>/dev/null || true
  echo "$count"
}

#!/usr/bin/env bash
# The share of a CPU that fpdemo takes in a window under Xvfb on the default
# machine, from /proc/PID/stat over a span, and the pictures it draws a
# second meanwhile, by the X server's damage reports: waiting at the main
# menu, and while paced demonstrations draw. Figures only, no verdict.
#   bench/window/window_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build=${1:-$root/build}
seconds=${2:-10}
fpdemo=$build/fpdemo
data=$root/data
probe=$build/tests/window_host/x11_probe
source "$root/tests/window_host/window_session.sh"

# The share by the ticks of /proc/PID/stat (user and system time) and by
# the nanoseconds on a CPU of /proc/PID/schedstat.
cpu_share() {
  local label=$1 before after run_before run_after
  read -r -a before <"/proc/$fpdemo_pid/stat"
  read -r run_before _ <"/proc/$fpdemo_pid/schedstat"
  sleep "$seconds"
  read -r -a after <"/proc/$fpdemo_pid/stat"
  read -r run_after _ <"/proc/$fpdemo_pid/schedstat"
  awk -v label="$label" -v ticks=$((after[13] + after[14] - before[13] - before[14])) -v s="$seconds" \
    -v hz="$(getconf CLK_TCK)" -v ns=$((run_after - run_before)) \
    'BEGIN { printf "%-46s stat %5.2f %% (%d ticks)   schedstat %5.2f %%\n", label, 100 * ticks / hz / s, ticks, ns / s / 1e7 }'
}

# Starts fpdemo, types the keys that reach a screen, lets it settle and
# measures its share of a CPU and the pictures a second over the same span.
measure() {
  local label=$1 settle=$2 share pictures
  shift 2
  start_fpdemo
  type_keys shift+e Return "$@"
  sleep "$settle"
  "$probe" pictures "$window" "$seconds" >"$work/pictures" &
  share=$(cpu_share "$label")
  wait $!
  pictures=$(cat "$work/pictures")
  awk -v share="$share" -v n="$pictures" -v s="$seconds" 'BEGIN { printf "%s   %5.1f pictures/s\n", share, n / s }'
  kill "$fpdemo_pid"
  wait "$fpdemo_pid" 2>/dev/null || true
  fpdemo_pid=
}

start_display
echo "fpdemo in a 960 x 720 window, machine at; share of a CPU over $seconds s"
measure "main menu, waiting for a key" 1
measure "twin dragon drawing (coprocessor)" 1 Down Return Down Down Return
measure "Julia set drawing (coprocessor)" 1 Down Return Down Down Down Down Return Return
measure "Hilbert curve switched to emulation" 0.2 Down Return Return Return
measure "compound growth (emulation, then coprocessor)" 0.5 Down Down Down Return Return
measure "Earth-Moon tumble and flight" 0.2 Down Down Return 1

#!/usr/bin/env bash
# What the game costs while it waits for the player: CPU time of the whole
# process and its wake-ups (voluntary context switches of all its threads,
# from /proc) over a stretch of seconds, in the states the player leaves it
# in (tools/idle_state.cpp builds them). Runs under Xvfb when there is no display.
#   tools/idle_measure.sh [build-dir] [seconds] [state...]
# states: start hub question match cuphub cupresults wechsel (the first four when none is given)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
SECS="${2:-10}"
shift $(( $# > 2 ? 2 : $# )) || true
STATES=("$@")
[ ${#STATES[@]} -gt 0 ] || STATES=(start hub question match)

if [ -z "${DISPLAY:-}" ] && [ -z "${FRB_IDLE_INNER:-}" ]; then
  exec env FRB_IDLE_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$BUILD" "$SECS" "${STATES[@]}"
fi
EXE="$BUILD/idle_state"
[ -x "$EXE" ] || { echo "missing $EXE: build first (cmake --build $BUILD --target idle_state)"; exit 1; }

HZ="$(getconf CLK_TCK)"
# utime + stime of the process, in clock ticks (fields 14 and 15 after the name).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
# Voluntary context switches summed over the threads: each is a sleep that
# something later woke.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s + 0}'; }

printf '%-9s %8s %12s   %s\n' state "CPU %" "wake-ups/s" "(${SECS}s each; the screen on top)"
for st in "${STATES[@]}"; do
  log="$(mktemp)"
  "$EXE" "$st" >"$log" 2>/dev/null &
  pid=$!
  for _ in $(seq 900); do grep -q ready "$log" && break; sleep 0.1; done
  if ! grep -q ready "$log"; then
    echo "$st: never got ready"; kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -f "$log"; continue
  fi
  sleep 2  # let the start settle (pictures, the first sounds)
  on_top="$(grep -o 'ready: .*' "$log" | sed 's/ready: //')"
  c0="$(cpu_ticks "$pid")"; s0="$(switches "$pid")"; t0="$(date +%s.%N)"
  sleep "$SECS"
  c1="$(cpu_ticks "$pid")"; s1="$(switches "$pid")"; t1="$(date +%s.%N)"
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -f "$log"
  awk -v st="$st" -v c="$((c1 - c0))" -v s="$((s1 - s0))" -v t0="$t0" -v t1="$t1" -v hz="$HZ" -v top="$on_top" \
    'BEGIN {d = t1 - t0; printf "%-9s %8.2f %12.1f   %s\n", st, 100 * c / hz / d, s / d, top}'
done

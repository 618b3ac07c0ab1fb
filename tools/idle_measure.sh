#!/usr/bin/env bash
# What the game costs while it waits for the player: CPU time of the whole
# process and its wake-ups (voluntary context switches of all its threads,
# from /proc) over a stretch of seconds, in the states the player leaves it
# in (tools/idle_state.cpp builds them), each with the boss key on and off:
# the two run in turn, state by state, so a machine that gets busier
# meanwhile touches both alike. With FRB_IDLE_ROUNDS=n every state is
# measured n times each way and the medians are shown. Runs under Xvfb when
# there is no display.
#   tools/idle_measure.sh [build-dir] [seconds] [state...]
# states: start hub question match cuphub cupresults wechsel tabelle pokalplan cgruppen (all when none is given)
set -euo pipefail
export LC_ALL=C
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
SECS="${2:-10}"
shift $(( $# > 2 ? 2 : $# )) || true
STATES=("$@")
[ ${#STATES[@]} -gt 0 ] || STATES=(start hub question match cuphub cupresults wechsel tabelle pokalplan cgruppen)
ROUNDS="${FRB_IDLE_ROUNDS:-1}"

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

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

measure() {  # state, boss key on|off: prints "<CPU %> <wake-ups/s> <screen on top>"
  local st="$1" boss="$2" log pid on_top c0 s0 t0 c1 s1 t1
  log="$(mktemp)"
  "$EXE" "$st" "$boss" >"$log" 2>/dev/null &
  pid=$!
  for _ in $(seq 900); do grep -q ready "$log" && break; sleep 0.1; done
  if ! grep -q ready "$log"; then
    kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -f "$log"
    echo "NA NA never got ready"; return
  fi
  sleep 2  # let the start settle (pictures, the first sounds)
  on_top="$(grep -o 'ready: .*' "$log" | sed 's/ready: //')"
  c0="$(cpu_ticks "$pid")"; s0="$(switches "$pid")"; t0="$(date +%s.%N)"
  sleep "$SECS"
  c1="$(cpu_ticks "$pid")"; s1="$(switches "$pid")"; t1="$(date +%s.%N)"
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -f "$log"
  awk -v c="$((c1 - c0))" -v s="$((s1 - s0))" -v t0="$t0" -v t1="$t1" -v hz="$HZ" -v top="$on_top" \
    'BEGIN {d = t1 - t0; printf "%.2f %.1f %s\n", 100 * c / hz / d, s / d, top}'
}

printf '%-10s %-8s %8s %12s   %s\n' state "boss key" "CPU %" "wake-ups/s" "(${SECS}s each, median of $ROUNDS; the screen on top)"
for st in "${STATES[@]}"; do
  cpu_on=() wake_on=() cpu_off=() wake_off=() top=""
  for _ in $(seq "$ROUNDS"); do
    for boss in on off; do
      read -r cpu wake on_top < <(measure "$st" "$boss")
      [ "$cpu" = NA ] && { echo "$st ($boss): never got ready"; continue; }
      top="$on_top"
      if [ "$boss" = on ]; then cpu_on+=("$cpu"); wake_on+=("$wake"); else cpu_off+=("$cpu"); wake_off+=("$wake"); fi
    done
  done
  [ ${#cpu_on[@]} -gt 0 ] && printf '%-10s %-8s %8s %12s   %s\n' "$st" on \
    "$(printf '%s\n' "${cpu_on[@]}" | median)" "$(printf '%s\n' "${wake_on[@]}" | median)" "$top"
  [ ${#cpu_off[@]} -gt 0 ] && printf '%-10s %-8s %8s %12s   %s\n' "$st" off \
    "$(printf '%s\n' "${cpu_off[@]}" | median)" "$(printf '%s\n' "${wake_off[@]}" | median)" "$top"
done

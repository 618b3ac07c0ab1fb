#!/usr/bin/env bash
# Start-up time and peak memory of the game up to its start screen, against
# a bare Qt window of the same size. Runs under Xvfb when there is no display
# (or offscreen with --offscreen).
#   tools/startup_bench.sh [build-dir] [runs] [--offscreen]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
RUNS="${2:-9}"
MODE="${3:-}"

if [ "$MODE" != "--offscreen" ] && [ -z "${DISPLAY:-}" ] && [ -z "${FRB_BENCH_INNER:-}" ]; then
  if command -v xvfb-run >/dev/null; then
    exec env FRB_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$BUILD" "$RUNS" xvfb
  fi
  MODE=--offscreen
fi
if [ "$MODE" = "--offscreen" ]; then export QT_QPA_PLATFORM=offscreen; fi

for exe in frb empty_window; do
  [ -x "$BUILD/$exe" ] || { echo "missing $BUILD/$exe: build first (cmake --build $BUILD)"; exit 1; }
done

# The game needs a data folder holding teams.txt; without the real one, run
# a copy of the program beside a scratch folder.
GAME="$BUILD/frb"
SCRATCH=""
if [ ! -f "$ROOT/data/teams.txt" ]; then
  SCRATCH="$(mktemp -d)"
  trap 'rm -rf "$SCRATCH"' EXIT
  mkdir -p "$SCRATCH/data"
  cp "$BUILD/frb" "$SCRATCH/frb"
  : > "$SCRATCH/data/teams.txt"
  [ -d "$ROOT/data/images" ] && ln -s "$ROOT/data/images" "$SCRATCH/data/images"
  GAME="$SCRATCH/frb"
  echo "note: no data/teams.txt yet, using an empty stand-in file"
fi

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

measure() {  # name, command...
  local name="$1"; shift
  local times=() peak=0 out rss
  for _ in $(seq "$RUNS"); do
    out="$( { /usr/bin/time -v "$@" ; } 2>&1 )"
    times+=("$(grep -oE 'shown after [0-9]+ ms' <<<"$out" | grep -oE '[0-9]+')")
    rss="$(grep 'Maximum resident set size' <<<"$out" | grep -oE '[0-9]+')"
    [ "${rss:-0}" -gt "$peak" ] && peak="$rss"
  done
  printf '%-14s median %4s ms to shown  (runs: %s)  peak RSS %6d KiB\n' \
    "$name" "$(printf '%s\n' "${times[@]}" | median)" "${times[*]}" "$peak"
}

echo "platform: ${QT_QPA_PLATFORM:-xcb (Xvfb)}, $RUNS runs each"
FRB_QUIT_WHEN_SHOWN=1 measure "frb" "$GAME"
measure "empty window" "$BUILD/empty_window"

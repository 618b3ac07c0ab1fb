#!/usr/bin/env bash
# Start-up time and peak memory of the game up to the first frame of its
# start screen seen on the screen, against a bare Qt window of the same size
# up to its first frame seen on the screen. Both programs stop at the same
# proof (src/platform/FrameProbe: the screen shows what the window renders),
# and both clocks start when this script launches the process, so loading
# the program and its libraries counts. The two run in turn, so a machine
# that speeds up or slows down meanwhile touches both alike; the ratio is
# taken pair by pair. Runs under Xvfb when there is no display (or offscreen
# with --offscreen).
#   tools/startup_bench.sh [build-dir] [runs] [--offscreen]
set -euo pipefail
export LC_ALL=C  # decimal points in the launch times and the figures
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

run() {  # prints "<ms to first paint> <peak RSS KiB>" for one run of the command
  local out
  # The launch time is taken last, just before the process starts.
  out="$( { FRB_LAUNCHED_AT="$EPOCHREALTIME" /usr/bin/time -v "$@" ; } 2>&1 )"
  printf '%s %s\n' "$(grep -oE 'painted after [0-9.]+ ms' <<<"$out" | grep -oE '[0-9.]+ ms' | grep -oE '[0-9.]+' || echo NA)" \
    "$(grep 'Maximum resident set size' <<<"$out" | grep -oE '[0-9]+')"
}

echo "platform: ${QT_QPA_PLATFORM:-xcb (Xvfb)}, $RUNS runs each, game and empty window in turn"
# One run of each first, not counted: the files are in the cache afterwards.
FRB_QUIT_WHEN_PAINTED=1 run "$GAME" >/dev/null
run "$BUILD/empty_window" >/dev/null
game=() empty=() ratio=() gmem=() emem=() mratio=()
for _ in $(seq "$RUNS"); do
  read -r gt gr < <(FRB_QUIT_WHEN_PAINTED=1 run "$GAME")
  read -r et er < <(run "$BUILD/empty_window")
  [ "$gt" = NA ] || [ "$et" = NA ] && { echo "a run painted nothing (game: $gt, empty: $et)"; exit 1; }
  game+=("$gt"); empty+=("$et")
  ratio+=("$(awk -v a="$gt" -v b="$et" 'BEGIN {printf "%.3f", a / (b > 0 ? b : 1)}')")
  gmem+=("$gr"); emem+=("$er")
  mratio+=("$(awk -v a="$gr" -v b="$er" 'BEGIN {printf "%.3f", a / (b > 0 ? b : 1)}')")
done
printf '%-14s median %6s ms to the first frame on screen, peak RSS %6s KiB  (runs: %s)\n' \
  frb "$(printf '%s\n' "${game[@]}" | median)" "$(printf '%s\n' "${gmem[@]}" | median)" "${game[*]}"
printf '%-14s median %6s ms to the first frame on screen, peak RSS %6s KiB  (runs: %s)\n' \
  "empty window" "$(printf '%s\n' "${empty[@]}" | median)" "$(printf '%s\n' "${emem[@]}" | median)" "${empty[*]}"
printf 'median ratio game / empty window, pair by pair: time %s  (pairs: %s)\n' \
  "$(printf '%s\n' "${ratio[@]}" | median)" "${ratio[*]}"
printf '                                                memory %s\n' "$(printf '%s\n' "${mratio[@]}" | median)"

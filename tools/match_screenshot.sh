#!/usr/bin/env bash
# Builds the game and takes a picture of the match screen in the middle of
# a shot under a virtual X display:  tools/match_screenshot.sh [OUT.png [aim|loading]]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$here/build/match_screenshot.png}")"
cmake -S "$here" -B "$here/build" -G Ninja >/dev/null
cmake --build "$here/build" -j2 --target match_screenshot
QT_QPA_PLATFORM=xcb timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" \
  "$here/build/match_screenshot" "$out" "${2:-shot}"

#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in its data folder.
set -euo pipefail
cd "$(dirname "$0")"
# Before anything slow: without a display there is nothing to start on.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Kein Bildschirm gefunden: DISPLAY ist nicht gesetzt. Das Spiel braucht eine grafische Sitzung (oder: xvfb-run ./play.sh; xvfb-run kommt mit dem Paket xvfb, als root: apt-get install xvfb xauth)." >&2
  exit 1
fi
tools/deps.sh
# A folder of its own with every option stated, so that playing never
# changes what the tests' folder build/ builds or runs.
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFRB_BUILD_TESTS=OFF -DFRB_BUILD_BENCH=OFF -DFRB_BUILD_FUZZ=OFF -DFRB_WERROR=OFF >/dev/null
cmake --build build-play -j"$(nproc)" --target frb
exec build-play/frb "$@"

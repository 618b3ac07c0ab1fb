#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in its data folder.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRB_BUILD_TESTS=OFF -DFRB_BUILD_BENCH=OFF -DFRB_WERROR=OFF >/dev/null
cmake --build build -j"$(nproc)" --target frb
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Kein Bildschirm gefunden: DISPLAY ist nicht gesetzt. Das Spiel braucht eine grafische Sitzung (oder: xvfb-run ./play.sh)." >&2
  exit 1
fi
exec build/frb "$@"

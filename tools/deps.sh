#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
set -euo pipefail
PKGS=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev
      qt6-base-dev qt6-multimedia-dev gstreamer1.0-plugins-good
      xvfb xauth fonts-dejavu-core fonts-liberation)
if [ "${1:-}" = "--fuzz" ]; then PKGS+=(clang libclang-rt-14-dev); fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi

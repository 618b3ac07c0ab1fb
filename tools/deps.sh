#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run; with --tests
# also what the tests need. A user who is not root first sees what is
# missing and what root would run for it; then sudo is tried. Without sudo,
# or when sudo refuses, it installs nothing, says the same again, and stops.
#   tools/deps.sh [--tests]
set -euo pipefail
PKGS=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev zlib1g-dev
      gstreamer1.0-plugins-good fonts-dejavu-core fonts-liberation)
tests=0
if [ "${1:-}" = "--tests" ]; then tests=1; fi
# The tests also fuzz every file reader (clang), check the art (PIL, lame),
# run under a German locale (locales), and the measuring tools use Xvfb.
if [ $tests -eq 1 ]; then
  PKGS+=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev python3-pil lame
         locales xvfb xauth)
fi

missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The screen tests also run under a German desktop locale, whose decimal
# comma must never reach a number the game shows or writes. The game itself
# does not need it.
need_locale=0
if [ $tests -eq 1 ] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then need_locale=1; fi

if [ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ]; then exit 0; fi

# What is missing and what root would run for it, under a heading.
tell_missing() {
  [ ${#missing[@]} -eq 0 ] || echo "Fehlende Debian-Pakete: ${missing[*]}"
  [ $need_locale -eq 0 ] || echo "Fehlendes Locale für die Tests: de_DE.UTF-8"
  echo "$1"
  [ ${#missing[@]} -eq 0 ] || echo "  apt-get update && apt-get install ${missing[*]}"
  [ $need_locale -eq 0 ] || echo "  echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen && locale-gen"
}

# give_up REASON: the list and the root command are the last thing shown.
give_up() {
  {
    echo "$1"
    tell_missing "Bitte als root ausführen (oder von einem Administrator ausführen lassen):"
    echo "Danach das Skript noch einmal starten."
  } >&2
  exit 1
}

# Without root every step goes through sudo. sudo runs without -n: at a
# terminal it asks for the password as the user expects, and without one it
# fails at once by itself (unless the user needs no password). Its own
# complaint stays visible above the list.
if [ "$(id -u)" -eq 0 ]; then
  as_root() { "$@"; }
elif command -v sudo >/dev/null 2>&1; then
  echo "Es fehlt noch etwas; dieses Skript installiert es jetzt über sudo."
  tell_missing "Als root ausgeführt heißt das:"
  as_root() {
    sudo "$@" || give_up "Es fehlt noch etwas, und über sudo ließ es sich nicht installieren (die Meldung steht darüber)."
  }
else
  give_up "Es fehlt noch etwas, und ohne root-Rechte und ohne sudo kann dieses Skript nichts installieren."
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi
if [ $need_locale -eq 1 ]; then
  echo "Generating the locale de_DE.UTF-8"
  as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  if ! grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  fi
  as_root locale-gen
fi

#!/usr/bin/env bash
# How the update check's HTTP layer copes with rough servers: for each case
# one fetch with build/http_fetch (10 s limit, 5 MB cap) against
# tools/rough_server.py, with the time to its end, the wall time and the peak
# memory of the whole process (/usr/bin/time -v).
#   tools/http_measure.sh [build-dir] [case...]
# cases: headers100k headers-slow headers-endless page gzip-page gzip-bomb gzip-endless (all when none is given)
set -euo pipefail
export LC_ALL=C
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
shift $(( $# > 0 ? 1 : 0 )) || true
CASES=("$@")
[ ${#CASES[@]} -gt 0 ] || CASES=(headers100k headers-slow headers-endless page gzip-page gzip-bomb gzip-endless)
EXE="$BUILD/http_fetch"
[ -x "$EXE" ] || { echo "missing $EXE: build first (cmake --build $BUILD --target http_fetch)"; exit 1; }
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian package time)"; exit 1; }

args_of() {
  case "$1" in
    headers100k) echo "headers 100000 0" ;;    # 100,000 header lines at once
    headers-slow) echo "headers 2000 20" ;;    # 2,000 header lines (50 kB) spread over 20 s
    headers-endless) echo "headers-endless" ;;
    page) echo "page 20" ;;                    # 20 MB, the marker at its start
    gzip-page) echo "gzip-page 20" ;;          # the same page, packed
    gzip-bomb) echo "gzip-bomb 2" ;;           # about 2 MB packed, 2 GiB unpacked
    gzip-endless) echo "gzip-endless" ;;
    *) echo "unknown case $1" >&2; exit 1 ;;
  esac
}

WORK="$(mktemp -d)"
SERVER=""
cleanup() { [ -z "$SERVER" ] || kill "$SERVER" 2>/dev/null || true; rm -rf "$WORK"; }
trap cleanup EXIT

printf '%-16s %s\n' case "result"
for c in "${CASES[@]}"; do
  read -r -a a <<<"$(args_of "$c")"
  rm -f "$WORK/port"
  python3 "$ROOT/tools/rough_server.py" "$WORK/port" "${a[@]}" &
  SERVER=$!
  for _ in $(seq 600); do [ -s "$WORK/port" ] && break; sleep 0.1; done
  [ -s "$WORK/port" ] || { echo "$c: the server did not start"; exit 1; }
  url="http://127.0.0.1:$(cat "$WORK/port")/frb/download.php"
  out="$(/usr/bin/time -v -o "$WORK/time" "$EXE" "$url" 10000)"
  wall="$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$WORK/time")"
  rss="$(awk -F': ' '/Maximum resident set size/ {print $2}' "$WORK/time")"
  printf '%-16s %s wall=%s peak_rss_kb=%s\n' "$c" "$out" "$wall" "$rss"
  kill "$SERVER" 2>/dev/null || true
  wait "$SERVER" 2>/dev/null || true
  SERVER=""
done

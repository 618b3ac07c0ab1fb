#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang and runs each for a
# few seconds on its seed corpus. Without clang it says so and succeeds.
#   tools/fuzz-smoke.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
secs="${1:-5}"

if ! command -v clang >/dev/null 2>&1 || ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz-smoke: clang not found, skipping the fuzz targets"
    exit 0
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja \
    -DFRB_BUILD_FUZZ=ON -DFRB_BUILD_TESTS=OFF -DFRB_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fsanitize=fuzzer-no-link" >/dev/null

targets=()
for src in fuzz/*_fuzz.cpp; do
    [ -e "$src" ] || continue
    targets+=("$(basename "$src" .cpp)")
done
if [ ${#targets[@]} -eq 0 ]; then
    echo "fuzz-smoke: no fuzz targets"
    exit 0
fi
cmake --build build-fuzz -j4 --target "${targets[@]}"

status=0
for t in "${targets[@]}"; do
    # libFuzzer adds what it finds to the first corpus folder: work on a copy
    # so the committed seeds stay small. The copy starts afresh each time:
    # libFuzzer runs every input in it before it looks at the time limit, and
    # the finds of earlier runs (whole save games among them) would make each
    # run longer than the last.
    work="build-fuzz/corpus/$t"
    rm -rf "$work"
    mkdir -p "$work"
    if [ -d "fuzz/corpus/$t" ]; then cp "fuzz/corpus/$t"/* "$work"/ 2>/dev/null || true; fi
    # The help reader also starts from the pages the game ships (read only:
    # libFuzzer writes new finds into the first folder alone).
    seeds=()
    if [ "$t" = rtf_fuzz ] && [ -d data/hilfe ]; then seeds+=(data/hilfe); fi
    echo "fuzz-smoke: $t for ${secs}s"
    if ! UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "build-fuzz/$t" -max_total_time="$secs" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$t-" "$work" "${seeds[@]}" 2>"build-fuzz/$t.log"; then
        echo "fuzz-smoke: $t FAILED, see build-fuzz/$t.log"
        tail -n 30 "build-fuzz/$t.log"
        status=1
    else
        grep -E "stat::number_of_executed_units|stat::new_units_added" "build-fuzz/$t.log" | sed "s/^/  /"
    fi
done
exit $status

#!/usr/bin/env bash
# How much of the save reader's consistency checks a run of the save-game
# fuzz target reaches. Fuzzes for the given time from the seeds (the
# committed ones unless a folder is given; on a copy), then replays the
# corpus the run grew twice: in the fuzz build for libFuzzer's edge count per
# function, and in a build with clang's source-based coverage for lines and
# branches per function. 0 seconds measures the corpus of the last run again.
#   tools/fuzz_coverage.sh [seconds] [work-folder] [seed-folder]
# Needs clang with llvm-profdata and llvm-cov of the same version. Not part of
# test.sh: a meaningful run takes minutes.
set -euo pipefail
secs="${1:-600}"
seeds="$(realpath "${3:-$(dirname "$0")/../fuzz/corpus/savegame_fuzz}")"
cd "$(dirname "$0")/.."
out="${2:-build-fuzzcov}"
target=savegame_fuzz
checks='consistencyCheck|leagueCheck|tallyCheck|ownClubCheck|calendarCheck|tiesCheck|drawsCheck|groupsCheck|careerCheck'

major="$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)"
tool() { if command -v "$1-$major" >/dev/null 2>&1; then echo "$1-$major"; else echo "$1"; fi; }
profdata="$(tool llvm-profdata)"
cov="$(tool llvm-cov)"
command -v "$profdata" >/dev/null && command -v "$cov" >/dev/null || {
    echo "fuzz_coverage: llvm-profdata and llvm-cov are needed" >&2
    exit 1
}

build() {  # folder, extra compile flags
    CC=clang CXX=clang++ cmake -S . -B "$1" -G Ninja \
        -DFRB_BUILD_FUZZ=ON -DFRB_BUILD_TESTS=OFF -DFRB_BUILD_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=$2" >/dev/null
    cmake --build "$1" -j4 --target "$target" >/dev/null
}
# The fuzz build is the one tools/fuzz-smoke.sh makes.
build "$out/fuzz" "-fsanitize=address,undefined -fsanitize=fuzzer-no-link"
build "$out/cov" "-fsanitize=fuzzer-no-link -fprofile-instr-generate -fcoverage-mapping"

corpus="$out/corpus"
if [ "$secs" -gt 0 ]; then
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp "$seeds"/* "$corpus"/
    echo "fuzz_coverage: $target for ${secs}s from $(ls "$corpus" | wc -l) seeds"
    UBSAN_OPTIONS=halt_on_error=1 "$out/fuzz/$target" -max_total_time="$secs" -print_final_stats=1 \
        -artifact_prefix="$out/$target-" "$corpus" 2>"$out/fuzz.log" || {
        echo "fuzz_coverage: the run stopped early, see $out/fuzz.log" >&2
    }
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$out/fuzz.log" | sed "s/^/  /"
fi
echo "  corpus: $(ls "$corpus" | wc -l) inputs"

"$out/fuzz/$target" -runs=0 -print_coverage=1 "$corpus" >"$out/edges.txt" 2>&1 || true

rm -f "$out"/cov-*.profraw
LLVM_PROFILE_FILE="$out/cov-%p.profraw" "$out/cov/$target" -runs=0 "$corpus" >/dev/null 2>&1
"$profdata" merge -sparse "$out"/cov-*.profraw -o "$out/cov.profdata"
"$cov" report "$out/cov/$target" -instr-profile="$out/cov.profdata" -show-functions \
    -Xdemangler=c++filt src/state/SaveGame.cpp >"$out/cov.txt"

# One row per check: libFuzzer's edges, then the source coverage's lines and
# branches, each as covered/all.
awk -v checks="$checks" '
    function base(s) { match(s, "(" checks ")\\("); return substr(s, RSTART, RLENGTH - 1) }
    FNR == NR { if ($0 ~ /_FUNC: /) { for (i = 1; i <= NF; ++i) if ($i == "edges:") e = $(i + 1)
                                      n = base($0); if (n != "") edges[n] = e }
                next }
    { n = base($0) }
    n != "" { lines[n] = ($(NF - 5) - $(NF - 4)) "/" $(NF - 5)
              branches[n] = ($(NF - 2) - $(NF - 1)) "/" $(NF - 2) }
    END { printf "%-18s %9s %9s %9s\n", "check", "edges", "lines", "branches"
          k = split(checks, order, "|")
          for (i = 1; i <= k; ++i) { n = order[i]
              printf "%-18s %9s %9s %9s\n", n, edges[n], lines[n], branches[n] } }
' "$out/edges.txt" "$out/cov.txt"

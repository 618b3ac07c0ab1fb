#!/usr/bin/env bash
# Installs what is missing, builds, runs every test, and ends with one line
# that counts the tests of all three runs: "N passed, M failed" (and
# ", K skipped" when some did not run). Exits non-zero when any run failed.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh --tests
# Every option the run relies on is stated: a build/ configured otherwise
# before would keep its old test binaries and test list, and ctest would run
# those without building them anew. Warnings in the project's own code fail
# the build here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFRB_BUILD_TESTS=ON -DFRB_BUILD_BENCH=ON -DFRB_BUILD_FUZZ=OFF -DFRB_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
# A few seconds of fuzzing for every file reader (sanitizer build of its own).
tools/fuzz-smoke.sh
export QT_QPA_PLATFORM=offscreen

reports="$(mktemp -d)"
trap 'rm -rf "$reports"' EXIT
passed=0 failed=0 skipped=0
failed_runs=()

# tally RUN STATUS PASSED FAILED SKIPPED: adds one run's counts. A run that
# ended badly without naming a failed test (a crash before its report, no
# test found) counts as one failure, so the last line never says 0 failed
# while the script fails.
tally() {
  local run="$1" status="$2" p="$3" f="$4" s="$5"
  if [ "$status" -ne 0 ] && [ "$f" -eq 0 ]; then
    echo "test.sh: $run ended with status $status without a report of a failed test; counted as one failure"
    f=1
  fi
  passed=$((passed + p)) failed=$((failed + f)) skipped=$((skipped + s))
  [ "$f" -eq 0 ] || failed_runs+=("$run")
}

# A run that finds no test has tested nothing.
status=0
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)" | tee "$reports/ctest.log" || status=$?
# ctest counts a skipped test among the passed ones and leaves disabled ones
# out of its total; both are listed under "did not run". Only what follows
# ctest's own last summary line counts: the output it shows of a failed test
# may hold another ctest's summary (the scripts' test runs this script).
read -r p f s < <(awk '
  /^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+$/ { failed = $4; total = $NF; skip = 0; disabled = 0; seen = 1 }
  /^The following tests did not run:$/ { list = seen; next }
  list && /^[ \t]*$/ { list = 0 }
  list && /\(Skipped\)$/ { skip++ }
  list && /\(Disabled\)$/ { disabled++ }
  END { if (seen) print total - failed - skip, failed, skip + disabled; else print 0, 0, 0 }' "$reports/ctest.log")
tally ctest "$status" "$p" "$f" "$s"

# ctest gives every test a process of its own; the tests must also hold in
# one process and in any order. The seed is printed to replay a failure:
#   build/<binary> --gtest_shuffle --gtest_random_seed=<seed>
# Tests named DISABLED_ are measurements run by hand, as in ctest's list.
for binary in core_tests screen_tests; do
  seed=$((RANDOM % 99999 + 1))
  echo "test.sh: $binary as one process, shuffled with seed $seed"
  status=0
  "build/$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
    --gtest_filter='-*DISABLED_*' --gtest_output="json:$reports/$binary.json" || status=$?
  # The report's first counts are the whole run's; skipped tests have no
  # count of their own there. A binary that died leaves no report.
  p=0 f=0 s=0
  [ ! -s "$reports/$binary.json" ] || read -r p f s < <(awk '
    /"result": "SKIPPED"/ { skip++ }
    !t && /^ *"tests": / { tests = $2 + 0; t = 1 }
    !f && /^ *"failures": / { failed = $2 + 0; f = 1 }
    !d && /^ *"disabled": / { disabled = $2 + 0; d = 1 }
    END { print tests - failed - disabled - skip, failed, skip + disabled }' "$reports/$binary.json")
  tally "$binary (shuffled, seed $seed)" "$status" "$p" "$f" "$s"
done

[ ${#failed_runs[@]} -eq 0 ] || printf 'test.sh: failures in %s\n' "${failed_runs[@]}"
summary="$passed passed, $failed failed"
[ "$skipped" -eq 0 ] || summary+=", $skipped skipped"
echo "test.sh, all three runs: $summary"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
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
# A run that finds no test has tested nothing.
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
# ctest gives every test a process of its own; the tests must also hold in
# one process and in any order. The seed is printed to replay a failure:
#   build/<binary> --gtest_shuffle --gtest_random_seed=<seed>
for binary in core_tests screen_tests; do
  seed=$((RANDOM % 99999 + 1))
  echo "test.sh: $binary as one process, shuffled with seed $seed"
  "build/$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
done

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh --fuzz
# Warnings in the project's own code fail the build here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRB_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
# A few seconds of fuzzing for every file reader (sanitizer build of its own).
tools/fuzz-smoke.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
# ctest gives every test a process of its own; the tests must also hold in
# one process and in any order. The seed is printed to replay a failure:
#   build/<binary> --gtest_shuffle --gtest_random_seed=<seed>
for binary in core_tests screen_tests; do
  seed=$((RANDOM % 99999 + 1))
  echo "test.sh: $binary as one process, shuffled with seed $seed"
  "build/$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
done

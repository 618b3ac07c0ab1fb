#!/usr/bin/env bash
# Checks the README's two commands and the package step they share, on
# throwaway folders:
#  - play.sh and test.sh, copied into a small CMake project that has the same
#    build options as the game and two small gtest binaries in place of its
#    test binaries, run in the README's order, after a test was made to fail,
#    skip or crash, and against the count test.sh ends with;
#  - tools/deps.sh under stand-in commands (dpkg-query, locale, id, apt-get,
#    sudo, ...) that pretend packages are missing or the user is not root,
#    and record what would have run instead of changing the machine.
#   tools/scripts_test.sh
# The stand-ins' bodies are single-quoted: they expand when they run.
# shellcheck disable=SC2016
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failed=0

fail() {
  echo "FAIL: $*"
  failed=1
}

# run NAME EXPECTED-STATUS CMD...: runs CMD with its output in $WORK/out;
# the checks that follow it print under its name only when they fail.
run() {
  local name="$1" want="$2" got=0
  shift 2
  echo "== $name"
  "$@" >"$WORK/out" 2>&1 || got=$?
  if { [ "$want" = 0 ] && [ "$got" -ne 0 ]; } || { [ "$want" != 0 ] && [ "$got" -eq 0 ]; }; then
    fail "$name: exit status $got, expected $([ "$want" = 0 ] && echo 0 || echo 'not 0')"
    tail -n 15 "$WORK/out" | sed 's/^/    /'
    return 1
  fi
}

output_has() {
  grep -qF -- "$2" "$WORK/out" || { fail "$1: output lacks \"$2\""; tail -n 15 "$WORK/out" | sed 's/^/    /'; }
}

last_line_is() {
  local last
  last="$(tail -n 1 "$WORK/out")"
  [ "$last" = "$2" ] || fail "$1: last line is \"$last\", expected \"$2\""
}

# ---------------------------------------------------------------------------
# play.sh and test.sh on a small project

P="$WORK/project"
mkdir -p "$P/tools" "$P/tests"
cp "$ROOT/play.sh" "$ROOT/test.sh" "$P/"
# The package step and the fuzz smoke have tests of their own or are slow;
# here they only note that they were asked.
printf '#!/bin/sh\necho "deps.sh $*" >>"%s/deps.log"\n' "$P" >"$P/tools/deps.sh"
printf '#!/bin/sh\nexit 0\n' >"$P/tools/fuzz-smoke.sh"
chmod +x "$P/tools/deps.sh" "$P/tools/fuzz-smoke.sh"
cat >"$P/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.22)
project(scripts_fixture LANGUAGES CXX)
option(FRB_BUILD_TESTS "Build the tests" ON)
option(FRB_BUILD_BENCH "Build the benchmarks" ON)
option(FRB_BUILD_FUZZ "Build the fuzz targets (needs clang)" OFF)
option(FRB_WERROR "Warnings are errors" OFF)
add_executable(frb frb.cpp)
if(FRB_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB cases CONFIGURE_DEPENDS tests/*.cpp)
  foreach(c ${cases})
    get_filename_component(n ${c} NAME_WE)
    add_executable(${n} ${c})
    # Like the game's two test binaries: listed test by test, the ones run
    # only by hand left out.
    if(n MATCHES "_tests$")
      target_link_libraries(${n} PRIVATE GTest::gtest_main)
      gtest_discover_tests(${n} TEST_FILTER "-*DISABLED_*")
    else()
      add_test(NAME ${n} COMMAND ${n})
    endif()
  endforeach()
endif()
if(FRB_BUILD_FUZZ)
  # Like the real fuzz targets under g++: a build that cannot succeed.
  add_executable(fuzz_target missing_fuzz.cpp)
endif()
EOF
echo '#include <cstdio>
int main() { std::puts("frb started"); }' >"$P/frb.cpp"
passing='int main() { return 0; }'
failing='int main() { return 1; }'
echo "$passing" >"$P/tests/sample_test.cpp"
# test.sh also runs these two whole, shuffled. Each has a test that passes,
# one run only by hand (it would fail), and one whose body a case chooses.
gtests() {
  printf '%s\n' '#include <cstdlib>' '#include <gtest/gtest.h>' 'TEST(Fixture, Passes) {}' \
    'TEST(Fixture, DISABLED_ByHand) { FAIL(); }' "TEST(Fixture, Chosen) { $1 }" >"$P/tests/$2.cpp"
}
gtests "" core_tests
gtests "" screen_tests

nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
display=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen)

# Without a display play.sh stops before it installs or builds anything.
if run "play.sh without a display" 1 "${nodisplay[@]}" "$P/play.sh"; then
  output_has "play.sh without a display" "Kein Bildschirm gefunden"
  output_has "play.sh without a display" "apt-get install xvfb"
  [ ! -e "$P/deps.log" ] || fail "play.sh without a display asked for packages first"
  if [ -e "$P/build-play" ] || [ -e "$P/build" ]; then fail "play.sh without a display configured a build"; fi
fi

if run "play.sh with a display" 0 "${display[@]}" "$P/play.sh"; then
  output_has "play.sh with a display" "frb started"
  [ "$(cat "$P/deps.log")" = "deps.sh " ] || fail "play.sh asked for more than the game's packages: $(cat "$P/deps.log")"
fi

# The README's order, with a test made to fail after a first full run. The
# last line counts all three runs: 5 tests in ctest, 2 in each shuffled run.
if run "test.sh after play.sh" 0 "${nodisplay[@]}" "$P/test.sh"; then
  output_has "test.sh after play.sh" "100% tests passed"
  last_line_is "test.sh after play.sh" "test.sh, all three runs: 9 passed, 0 failed"
fi
grep -qx 'deps.sh --tests' "$P/deps.log" || fail "test.sh did not ask for the tests' packages"
run "play.sh between two test runs" 0 "${display[@]}" "$P/play.sh" || true
echo "$failing" >"$P/tests/sample_test.cpp"
if run "test.sh after a test was made to fail" 1 "${nodisplay[@]}" "$P/test.sh"; then
  output_has "test.sh after a test was made to fail" "sample_test (Failed)"
  last_line_is "test.sh after a test was made to fail" "test.sh, all three runs: 8 passed, 1 failed"
fi
echo "$passing" >"$P/tests/sample_test.cpp"

# A gtest that fails, skips or takes its process down: ctest and the
# shuffled run both see it, the shuffled runs still run after ctest failed
# and keep their seeds, and the count comes last. Columns: the chosen test's
# body, the status test.sh must end with, its last line.
while IFS='|' read -r body want last; do
  name="test.sh with a screen test doing '$body'"
  gtests "$body" screen_tests
  run "$name" "$want" "${nodisplay[@]}" "$P/test.sh" || continue
  for binary in core_tests screen_tests; do output_has "$name" "$binary as one process, shuffled with seed"; done
  last_line_is "$name" "$last"
done <<'EOF'
FAIL();|1|test.sh, all three runs: 7 passed, 2 failed
GTEST_SKIP();|0|test.sh, all three runs: 7 passed, 0 failed, 2 skipped
std::abort();|1|test.sh, all three runs: 6 passed, 2 failed
EOF
gtests "" screen_tests

# Whatever build/ was configured with before, test.sh builds and runs the
# tests as they are now: columns are the options given by hand, the test's
# source, and the status test.sh must end with.
while IFS='|' read -r options source want; do
  rm -rf "$P/build"
  echo "${!source}" >"$P/tests/sample_test.cpp"
  # shellcheck disable=SC2086
  cmake -S "$P" -B "$P/build" -G Ninja $options >/dev/null 2>&1 || true
  run "test.sh on a build/ configured with $options ($source test)" "$want" "${nodisplay[@]}" "$P/test.sh" || true
done <<'EOF'
-DFRB_BUILD_TESTS=OFF|failing|1
-DFRB_BUILD_TESTS=OFF|passing|0
-DFRB_BUILD_FUZZ=ON|passing|0
EOF

# A run that finds no test fails.
rm "$P"/tests/*.cpp
run "test.sh with no test at all" 1 "${nodisplay[@]}" "$P/test.sh" &&
  output_has "test.sh with no test at all" "No tests were found"

# ---------------------------------------------------------------------------
# tools/deps.sh under stand-in commands

BIN="$WORK/bin"
mkdir -p "$BIN"
for tool in bash env grep; do ln -s "$(command -v "$tool")" "$BIN/$tool"; done
stub() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$BIN/$1"
  chmod +x "$BIN/$1"
}
stub dpkg-query 'for p in $FAKE_MISSING; do [ "$p" = "${!#}" ] && exit 1; done; printf "install ok installed"'
stub locale '[ "$1" = -a ] && printf "C\nC.utf8\nPOSIX\n" && [ "$FAKE_LOCALE" = yes ] && echo de_DE.utf8; exit 0'
stub id 'echo "$FAKE_UID"'
for tool in apt-get sed tee locale-gen; do stub "$tool" "echo \"$tool \$*\" >>\"\$FAKE_LOG\""; done
# sudo is only there when a case says so; it either works or refuses with
# the case's text, as it does for a user without a terminal or not in the
# sudoers file.
sudo_stub='echo "sudo $*" >>"$FAKE_LOG"; exec "$@"'
refusing_sudo_stub='echo "sudo $*" >>"$FAKE_LOG"; echo "$FAKE_REFUSAL" >&2; exit 1'

# Columns: uid | sudo: no, yes, or what it says when it refuses | packages
# missing | de_DE locale there | argument | status | text the output must
# hold | pattern of what must have run ("-": nothing).
while IFS='|' read -r uid sudo missing loc arg want says ran; do
  case "$sudo" in no | yes) how="$sudo" ;; *) how="refusing" ;; esac
  name="deps.sh${arg:+ $arg} as uid $uid, sudo $how, missing '$missing', locale $loc"
  rm -f "$BIN/sudo" "$WORK/log"
  case "$sudo" in
    no) ;;
    yes) stub sudo "$sudo_stub" ;;
    *) stub sudo "$refusing_sudo_stub" ;;
  esac
  # shellcheck disable=SC2086
  run "$name" "$want" env -i PATH="$BIN" FAKE_UID="$uid" FAKE_MISSING="$missing" FAKE_LOCALE="$loc" \
    FAKE_LOG="$WORK/log" FAKE_REFUSAL="$sudo" "$BIN/bash" "$ROOT/tools/deps.sh" $arg || continue
  [ -z "$says" ] || output_has "$name" "$says"
  # Whoever cannot install ends with the list and what root would run.
  [ "$want" = 0 ] || last_line_is "$name" "Danach das Skript noch einmal starten."
  if [ "$sudo" != no ] && [ "$sudo" != yes ]; then
    # The list came before sudo was asked and again after it refused, and
    # nothing was tried after the refusal.
    refused="$(grep -nF -- "$sudo" "$WORK/out" | head -n 1 | cut -d: -f1)"
    first="$(grep -nF -- "$says" "$WORK/out" | head -n 1 | cut -d: -f1)"
    again="$(grep -nF -- "$says" "$WORK/out" | tail -n 1 | cut -d: -f1)"
    if [ -z "$refused" ] || [ -z "$first" ] || [ "$first" -ge "$refused" ] || [ "$again" -le "$refused" ]; then
      fail "$name: \"$says\" is not shown both before and after sudo's refusal"
      sed 's/^/    /' "$WORK/out"
    fi
    [ "$(wc -l <"$WORK/log")" -eq 1 ] || fail "$name: went on after sudo refused: $(tr '\n' ';' <"$WORK/log")"
  fi
  if [ "$ran" = - ]; then
    [ ! -s "$WORK/log" ] || fail "$name: ran $(tr '\n' ';' <"$WORK/log")"
  else
    grep -qE -- "$ran" "$WORK/log" 2>/dev/null || fail "$name: \"$ran\" did not run; ran: $(tr '\n' ';' <"$WORK/log" 2>/dev/null)"
  fi
done <<'EOF'
0|no|ninja-build|yes||0|Installing: ninja-build|^apt-get install -y -q ninja-build$
1000|yes|ninja-build qt6-base-dev|yes||0|apt-get install ninja-build qt6-base-dev|^sudo .*apt-get install -y -q ninja-build qt6-base-dev$
1000|sudo: a password is required|ninja-build qt6-base-dev|yes||1|apt-get install ninja-build qt6-base-dev|^sudo apt-get update -q$
1000|alice is not in the sudoers file.  This incident will be reported.||no|--tests|1|locale-gen|^sudo sed
1000|no|ninja-build qt6-base-dev|yes||1|apt-get install ninja-build qt6-base-dev|-
1000|no||no||0||-
1000|no|clang|yes||0||-
1000|no|clang|yes|--tests|1|apt-get install clang|-
1000|no||no|--tests|1|locale-gen|-
0|no||no|--tests|0|de_DE.UTF-8|^locale-gen
1000|yes||no|--tests|0||^sudo locale-gen
1000|no||yes|--tests|0||-
EOF

if [ $failed -eq 0 ]; then echo "scripts_test: all checks passed"; else echo "scripts_test: FAILED"; fi
exit $failed

#!/usr/bin/env bash
# tools/check/sanitizer-findings.sh over a small suite run as
# tools/check/sanitize.sh runs the real one (its runtime options, ctest's
# log): programs compiled with the tree's sanitizer flags make a signed
# overflow (AddressSanitizer with UndefinedBehaviorSanitizer, whose report a
# gcc build writes to standard error), a data race (ThreadSanitizer, whose
# report goes to the report folder) or nothing, in tests that pass all the
# same. Each report is found and named, wherever it landed; a clean run is
# clean. What the faulty programs print stays in files: this test's own
# output carries no report for the suite's scan to find.
#   test_sanitizer_findings.sh <source root>
set -uo pipefail
root="$1"
# shellcheck source=tests/suite/check-lib.sh
source "$(dirname "$0")/check-lib.sh"

cat >"$work/overflow.cpp" <<'CPP'
#include <climits>
int main(int argc, char**) { int sum = INT_MAX - 1 + argc; sum += argc; return sum == 0; }
CPP
# The two writes are one after the other, ordered only by a relaxed flag,
# which the race detector does not count as synchronisation: two writes at
# the same moment can slip past it (about one run in twenty-five did).
cat >"$work/race.cpp" <<'CPP'
#include <atomic>
#include <thread>
int shared = 0;
std::atomic<bool> written{false};
int main() {
  std::thread other([] { shared = 1; written.store(true, std::memory_order_relaxed); });
  while (!written.load(std::memory_order_relaxed)) {}
  shared = 2;
  other.join();
  return shared == 0;
}
CPP
cat >"$work/clean.cpp" <<'CPP'
int main() { return 0; }
CPP
# The flags of the sanitizer builds (vxk_sanitize in cmake/Vxk.cmake).
g++ -g -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer "$work/overflow.cpp" \
  -o "$work/overflow" >"$work/compile.log" 2>&1 || fail "overflow.cpp does not compile"
g++ -g -fsanitize=thread -fno-omit-frame-pointer -pthread "$work/race.cpp" -o "$work/race" >>"$work/compile.log" 2>&1 ||
  fail "race.cpp does not compile"
g++ -g -fsanitize=address,undefined -fno-sanitize-recover=all "$work/clean.cpp" -o "$work/clean" >>"$work/compile.log" 2>&1 ||
  fail "clean.cpp does not compile"
[ "$failures" -eq 0 ] || {
  cat "$work/compile.log"
  exit 1
}

# suite <name> <program>...: a project whose tests run the programs and pass
# whatever they end with, run by ctest; prints the ctest log's path.
suite() {
  local name="$1"
  shift
  mkdir -p "$work/$name"
  {
    echo "cmake_minimum_required(VERSION 3.20)"
    echo "project($name NONE)"
    echo "enable_testing()"
    for program in "$@"; do
      echo "add_test(NAME ${program}_passes COMMAND sh -c \"'$work/$program'; exit 0\")"
    done
  } >"$work/$name/CMakeLists.txt"
  cmake -S "$work/$name" -B "$work/$name/build" >"$work/$name.cmake.log" 2>&1 || fail "$name: cmake failed"
  (
    # shellcheck source=tools/check/sanitizer-options.sh
    source "$root/tools/check/sanitizer-options.sh"
    mkdir -p "$work/$name/reports"
    sanitizer_options "$work/$name/reports" "$root"
    ctest --test-dir "$work/$name/build" >"$work/$name.ctest.log" 2>&1
  ) || fail "$name: a test of the suite failed"
}

suite faulty overflow race clean
status=0
"$root/tools/check/sanitizer-findings.sh" "$work/faulty/reports" "$work/faulty/build/Testing/Temporary/LastTest.log" \
  >"$work/faulty.findings" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "faulty suite: exit $status, not 1"
grep -q "^---- sanitizer report in the output of test overflow_passes " "$work/faulty.findings" ||
  fail "faulty suite: the overflow's report on standard error is not named"
grep -q "runtime error: signed integer overflow" "$work/faulty.findings" ||
  fail "faulty suite: the overflow's report is not printed"
grep -q "#0 .* in main .*overflow.cpp:2" "$work/faulty.findings" ||
  fail "faulty suite: the overflow's stack is not printed"
grep -q "^---- sanitizer report $work/faulty/reports/report\.[0-9]*$" "$work/faulty.findings" ||
  fail "faulty suite: the race's report file is not named"
grep -q "WARNING: ThreadSanitizer: data race" "$work/faulty.findings" ||
  fail "faulty suite: the race's report is not printed"
grep -q "^error: 2 sanitizer report(s)" "$work/faulty.findings" || fail "faulty suite: not 2 reports counted"

suite tidy clean
status=0
"$root/tools/check/sanitizer-findings.sh" "$work/tidy/reports" "$work/tidy/build/Testing/Temporary/LastTest.log" \
  >"$work/tidy.findings" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "clean suite: exit $status, not 0"
[ ! -s "$work/tidy.findings" ] || fail "clean suite: printed something"

status=0
"$root/tools/check/sanitizer-findings.sh" "$work/tidy/reports" "$work/no-such.log" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a missing ctest log: exit $status, not 2"

if [ "$failures" -ne 0 ]; then
  for file in "$work"/*.findings "$work"/*.ctest.log; do
    echo "---- $file (report lines marked)"
    sed 's/runtime error/runtime-error/g; s/Sanitizer/-Sanitizer/g' "$file"
  done
  exit 1
fi
echo "sanitizer findings: all reports found"

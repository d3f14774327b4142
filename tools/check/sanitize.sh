#!/usr/bin/env bash
# Builds the whole tree with sanitizers and runs every test under them.
#   tools/check/sanitize.sh [address,undefined] [thread]   (default: both, one after the other)
# Each sanitizer set has a build folder of its own (build-asan, build-tsan),
# compiled by gcc. Every report, also those of programs that the tests start
# (the black-box runs, the crash writers), is written below
# <build folder>/sanitizer-reports/ instead of into a pipe that nobody reads
# (tools/check/sanitizer-options.sh); the reports that a runtime writes to
# standard error all the same are found in the tests' output, which ctest
# keeps in <build folder>/Testing/Temporary/LastTest.log. The script prints
# each report (tools/check/sanitizer-findings.sh) and fails when there is one
# or a test failed.
# Environment: VXK_SANITIZE_JOBS (parallel tests, default 8), VXK_SANITIZE_BUILD_JOBS
# (parallel compilations, default 8: the computer is shared),
# VXK_SANITIZE_TIMEOUT (seconds per test, default 900), VXK_TEST_TIME_SCALE (what
# the black-box tests multiply their limits by; default 4, 8 under ThreadSanitizer),
# VXK_SANITIZE_TESTS (ctest's arguments that choose the tests, default all:
# "-LE realtime" first and "-L realtime" after it run the suite in two parts).
# Without a choice the tests set apart (their program sews at full
# speed) run after all the others, one at a time; a choice runs as it is.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"

if [ $# -eq 0 ]; then
  set -- address,undefined thread
fi

"$root/tools/setup/install-deps.sh"

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
jobs="${VXK_SANITIZE_JOBS:-8}"
read -r -a selection <<<"${VXK_SANITIZE_TESTS:-}"
build_jobs="${VXK_SANITIZE_BUILD_JOBS:-8}"
timeout="${VXK_SANITIZE_TIMEOUT:-900}"

failed=0
for sanitize in "$@"; do
  case "$sanitize" in
    address,undefined | undefined,address | address) build="$root/build-asan" ;;
    thread) build="$root/build-tsan" ;;
    undefined) build="$root/build-ubsan" ;;
    *)
      echo "error: unknown sanitizer set '$sanitize' (address,undefined or thread)" >&2
      exit 2
      ;;
  esac
  reports="$build/sanitizer-reports"
  echo "== VXK_SANITIZE=$sanitize in $build"
  # Source by source, not in unity batches: a source that compiles only
  # because a neighbour in its batch included a header for it fails here.
  cmake -S "$root" -B "$build" -G Ninja -DVXK_SANITIZE="$sanitize" -DVXK_BENCH=OFF \
    -DVXK_UNITY_BUILD=OFF -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ "${launcher[@]}" >/dev/null
  # The build runs sanitized tools of its own (the resource generator): their
  # leak and race checks know the same system libraries' faults as the tests'.
  LSAN_OPTIONS="suppressions=$root/tools/check/lsan.supp:print_suppressions=0" \
    TSAN_OPTIONS="suppressions=$root/tools/check/tsan.supp:print_suppressions=0" \
    cmake --build "$build" -j "$build_jobs"

  rm -rf "$reports"
  mkdir -p "$reports"
  # shellcheck source=tools/check/sanitizer-options.sh
  source "$root/tools/check/sanitizer-options.sh"
  sanitizer_options "$reports" "$root"

  if [ "$sanitize" = thread ]; then scale="${VXK_TEST_TIME_SCALE:-8}"; else scale="${VXK_TEST_TIME_SCALE:-4}"; fi
  status=0
  testlog="$build/Testing/Temporary/LastTest.log"
  restlog="$build/Testing/Temporary/LastTest-rest.log"
  rm -f "$testlog" "$restlog"
  logs=()
  chosen=("${selection[@]}")
  test_jobs="$jobs"
  if [ ${#chosen[@]} -eq 0 ]; then
    # Each ctest run writes its own log: the first one's is kept aside.
    VXK_TEST_TIME_SCALE="$scale" ctest --test-dir "$build" --output-on-failure --timeout "$timeout" -j "$jobs" \
      -LE 'apart$' || status=$?
    if [ -e "$testlog" ]; then mv "$testlog" "$restlog"; fi
    logs+=("$restlog")
    chosen=(-L 'apart$')
    test_jobs=1
  fi
  VXK_TEST_TIME_SCALE="$scale" ctest --test-dir "$build" --output-on-failure --timeout "$timeout" -j "$test_jobs" \
    "${chosen[@]}" || status=$?
  logs+=("$testlog")

  findings=0
  "$root/tools/check/sanitizer-findings.sh" "$reports" "${logs[@]}" || findings=$?
  if [ "$findings" -ne 0 ]; then
    echo "error: VXK_SANITIZE=$sanitize: sanitizer reports (see above)" >&2
    failed=1
  fi
  if [ "$status" -ne 0 ]; then
    echo "error: VXK_SANITIZE=$sanitize: tests failed" >&2
    failed=1
  fi
  [ "$failed" -eq 0 ] && echo "== VXK_SANITIZE=$sanitize: clean"
done
exit "$failed"

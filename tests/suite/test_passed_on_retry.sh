#!/usr/bin/env bash
# tools/check/passed-on-retry.sh over what `ctest --repeat until-pass:3`
# prints: a test that failed and passed later is named, whatever made it
# fail (a failure, a time-out, a crash); one that failed every run or passed
# at once is not; only the tests of the allowed list may pass on a retry.
set -uo pipefail
script="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # <what> <expected exit status> <expected first line> <output file> [<allowed file>]
  local what="$1" expected_status="$2" expected_line="$3"
  shift 3
  local printed status=0
  printed="$("$script" "$@")" || status=$?
  if [ "$status" -ne "$expected_status" ] || [ "$(head -n 1 <<<"$printed")" != "$expected_line" ]; then
    echo "FAILED: $what: exit $status, printed:"
    echo "$printed"
    failures=$((failures + 1))
  fi
}

cat >"$work/clean.log" <<'LOG'
Test project /build
      Start 1: Solid.pass
      Start 2: Other.pass
1/2 Test #1: Solid.pass .......................................   Passed    0.22 sec
2/2 Test #2: Other.pass .......................................   Passed    0.10 sec

100% tests passed, 0 tests failed out of 2
LOG
check "a clean run" 0 "Passed on retry: none" "$work/clean.log"

cat >"$work/retried.log" <<'LOG'
Test project /build
      Start 1: Flaky.once
      Start 2: Solid.pass
      Start 3: Broken.always
      Start 4: Slow.onceTimedOut
      Start 5: Crash.once
1/5 Test #1: Flaky.once ...........................................***Failed    0.22 sec
[  FAILED  ] Flaky.once (12 ms)
    Test #1: Flaky.once: this line of the test's own output names no result
      Start 1: Flaky.once
1/5 Test #2: Solid.pass ...........................................   Passed    0.22 sec
2/5 Test #3: Broken.always ........................................***Failed    0.15 sec
    Test #1: Flaky.once ...........................................   Passed    0.19 sec
    Test #3: Broken.always ........................................***Failed    0.14 sec
    Test #3: Broken.always ........................................***Failed    0.04 sec
3/5 Test #4: Slow.onceTimedOut ....................................***Timeout 300.02 sec
    Test #4: Slow.onceTimedOut ....................................   Passed   12.00 sec
4/5 Test #5: Crash.once ...........................................***Exception: SegFault  0.06 sec
    Test #5: Crash.once ...........................................   Passed    0.10 sec
5/5 Test #6: AVeryLongSuiteName.aVeryLongTestNameThatRunsOverTheFiftyColumns ***Failed    1.00 sec
    Test #6: AVeryLongSuiteName.aVeryLongTestNameThatRunsOverTheFiftyColumns   Passed    1.00 sec

83% tests passed, 1 tests failed out of 6
LOG
all="Passed on retry: Flaky.once, Slow.onceTimedOut, Crash.once, AVeryLongSuiteName.aVeryLongTestNameThatRunsOverTheFiftyColumns"
check "retries without a list" 1 "$all" "$work/retried.log"
printf '%s\n' Flaky.once Slow.onceTimedOut Crash.once AVeryLongSuiteName.aVeryLongTestNameThatRunsOverTheFiftyColumns \
  Solid.pass >"$work/allowed.txt"
check "retries of allowed tests" 0 "$all" "$work/retried.log" "$work/allowed.txt"
printf '%s\n' Flaky.once Slow.onceTimedOut >"$work/some.txt"
check "a retry outside the list" 1 "$all" "$work/retried.log" "$work/some.txt"
fault="$("$script" "$work/retried.log" "$work/some.txt" | sed -n 2p)"
if [ "$fault" != "error: passed only on a retry without running on the wall clock: Crash.once, AVeryLongSuiteName.aVeryLongTestNameThatRunsOverTheFiftyColumns" ]; then
  echo "FAILED: the fault line names the tests outside the list: $fault"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "all cases passed"
exit "$failures"

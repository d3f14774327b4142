#!/usr/bin/env bash
# tools/check/run-suite.sh over a small CMake project of its own: the tests
# set apart (a label ending in "apart") run only after every other test has
# ended, no more of them at once than VXK_APART_JOBS; the log holds both
# phases, a retry of either phase included (tools/check/passed-on-retry.sh
# names it); the exit status fails when a test of either phase failed.
set -uo pipefail
root="$1"
script="$root/tools/check/run-suite.sh"
# shellcheck source=tests/suite/check-lib.sh
source "$(dirname "$0")/check-lib.sh"

# Each test leaves a mark when it starts and when it ends; a test set apart
# fails when a test of the other phase has not ended yet, or when another
# test set apart runs beside it beyond the allowed number.
mkdir -p "$work/project" "$work/marks"
cat >"$work/project/step.sh" <<'STEP'
#!/usr/bin/env bash
# step.sh <marks folder> <name> apart|rest <allowed at once> <outcome: pass|fail|flaky>
set -u
marks="$1" name="$2" kind="$3" allowed="$4" outcome="$5"
touch "$marks/$kind.$name.started"
if [ "$kind" = apart ]; then
  for started in "$marks"/rest.*.started; do
    [ -e "${started%.started}.ended" ] || { echo "beside $started"; exit 1; }
  done
  running=$(($(ls "$marks"/apart.*.started | wc -l) - $(ls "$marks"/apart.*.ended 2>/dev/null | wc -l)))
  [ "$running" -le "$allowed" ] || { echo "$running set apart at once"; exit 1; }
fi
sleep 1
touch "$marks/$kind.$name.ended"
case "$outcome" in
  pass) exit 0 ;;
  fail) exit 1 ;;
  flaky)
    if [ -e "$marks/$name.failed" ]; then exit 0; fi
    touch "$marks/$name.failed"
    exit 1
    ;;
esac
STEP
write_project() {  # <outcome of the failing rest test: pass|fail>
  cat >"$work/project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.20)
project(suite_phases NONE)
enable_testing()
foreach(index RANGE 1 4)
  add_test(NAME Rest.test\${index} COMMAND bash \${CMAKE_SOURCE_DIR}/step.sh $work/marks rest\${index} rest 0 pass)
  add_test(NAME Apart.test\${index} COMMAND bash \${CMAKE_SOURCE_DIR}/step.sh $work/marks apart\${index} apart 2 pass)
  set_tests_properties(Apart.test\${index} PROPERTIES LABELS realtime-apart)
endforeach()
add_test(NAME Apart.flaky COMMAND bash \${CMAKE_SOURCE_DIR}/step.sh $work/marks flaky apart 2 flaky)
set_tests_properties(Apart.flaky PROPERTIES LABELS realtime-apart)
add_test(NAME Rest.maybe COMMAND bash \${CMAKE_SOURCE_DIR}/step.sh $work/marks maybe rest 0 $1)
CMAKE
  rm -rf "$work/build" "$work/marks"
  mkdir -p "$work/marks"
  cmake -S "$work/project" -B "$work/build" >/dev/null || fail "the project does not configure"
}

write_project pass
status=0
VXK_APART_JOBS=2 "$script" "$work/build" "$work/passing.log" --repeat until-pass:3 >/dev/null || status=$?
[ "$status" -eq 0 ] || fail "every test passed in the end, yet exit $status"
grep -q '^Phase rest: [0-9]* s wall$' "$work/passing.log" || fail "no wall time of the first phase"
grep -q '^Phase apart: [0-9]* s wall$' "$work/passing.log" || fail "no wall time of the phase set apart"
for name in Rest.test1 Rest.test4 Rest.maybe Apart.test1 Apart.test4 Apart.flaky; do
  grep -q "Test *#[0-9]*: $name .*Passed" "$work/passing.log" || fail "$name did not pass in the log"
done
retried="$("$root/tools/check/passed-on-retry.sh" "$work/passing.log" <(echo Apart.flaky))"
[ "$retried" = "Passed on retry: Apart.flaky" ] || fail "the retry report says: $retried"

write_project fail
status=0
"$script" "$work/build" "$work/failing.log" >/dev/null || status=$?
[ "$status" -eq 1 ] || fail "a test of the first phase failed, yet exit $status"
grep -q "Test *#[0-9]*: Apart.test1 .*Passed" "$work/failing.log" || fail "the phase set apart did not run after a failure"

write_project pass
status=0
VXK_APART_JOBS=0 "$script" "$work/build" "$work/none.log" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "VXK_APART_JOBS=0 was taken: exit $status"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "run-suite.sh: all checks passed"

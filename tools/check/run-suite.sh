#!/usr/bin/env bash
# Runs every test of a build folder in two phases and writes what ctest
# printed to a log:
#   tools/check/run-suite.sh <build folder> <output log> [<ctest argument>...]
# First every test but those set apart (a label that ends in "apart"),
# twice as many at once as there are cores: most of them wait on the clock,
# on pipes or on a program they started. Then the tests set apart
# (`vxk_test(... APART)`), whose program sews at full speed and must keep
# up with the wall clock: nothing else runs beside them, and only
# VXK_APART_JOBS of them at once (default 2: each mostly waits for its
# shaft's turns; on two cores three at once made the programs fall behind
# now and then). The further arguments go to both ctest runs (--repeat
# until-pass:3, --timeout ...). The log holds both phases one after the
# other, each ending with ctest's summary, and a line "Phase NAME: S s
# wall" after each; the exit status is 0 when both passed.
set -uo pipefail

[ $# -ge 2 ] || {
  echo "usage: $0 <build folder> <output log> [<ctest argument>...]" >&2
  exit 2
}
build="$1"
output="$2"
shift 2
jobs="$(($(nproc) * 2))"
apart_jobs="${VXK_APART_JOBS:-2}"
case "$apart_jobs" in
  '' | *[!0-9]* | 0)
    echo "error: VXK_APART_JOBS must be a whole number above 0, not '$apart_jobs'" >&2
    exit 2
    ;;
esac

: >"$output" || exit 2
status=0
phase() {
  local name="$1" started ended phase_status=0
  shift
  started="$(date +%s.%N)"
  ctest --test-dir "$build" "$@" | tee -a "$output" || phase_status=$?
  ended="$(date +%s.%N)"
  awk -v name="$name" -v t0="$started" -v t1="$ended" \
    'BEGIN { printf "Phase %s: %.0f s wall\n", name, t1 - t0 }' | tee -a "$output"
  [ "$phase_status" -eq 0 ] || status=1
}
phase "rest" -LE 'apart$' -j "$jobs" "$@"
phase "apart" -L 'apart$' -j "$apart_jobs" "$@"
exit "$status"

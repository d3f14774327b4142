#!/usr/bin/env bash
# Names the tests that passed only on a retry, from what
# `ctest --repeat until-pass:N` printed:
#   tools/check/passed-on-retry.sh <ctest output file> [<realtime test names file>]
# prints one line, "Passed on retry: A, B" or "Passed on retry: none". A test
# passed on a retry when one of its result lines says it did not pass
# (***Failed, ***Timeout, ***Exception ...) and a later one says Passed.
# The second file lists, one a line, the tests that may take a retry: those
# whose program keeps up with the wall clock, which the machine's other load
# can hold up (ctest label "realtime"). Any other test that needed a retry
# is a fault: the script then exits with 1 and says so.
set -euo pipefail

[ $# -ge 1 ] && [ $# -le 2 ] || {
  echo "usage: $0 <ctest output file> [<realtime test names file>]" >&2
  exit 2
}
output="$1"
allowed="${2:-/dev/null}"

awk -v allowedFile="$allowed" '
  BEGIN {
    while ((getline line < allowedFile) > 0) {
      if (line != "") {
        allowed[line] = 1
      }
    }
  }
  # "12/4213 Test  #217: Name ....   Passed    0.08 sec"; a retry has no count.
  /^ *([0-9]+\/[0-9]+ +)?Test +#[0-9]+: [^ ]+ / {
    name = $0
    sub(/^ *([0-9]+\/[0-9]+ +)?Test +#[0-9]+: /, "", name)
    sub(/ .*/, "", name)
    if ($0 ~ / Passed +[0-9.]+ sec *$/) {
      if (name in failed && !(name in retried)) {
        retried[name] = 1
        order[++count] = name
      }
    } else {
      failed[name] = 1
    }
  }
  END {
    list = ""
    faults = ""
    for (i = 1; i <= count; ++i) {
      list = list (i > 1 ? ", " : "") order[i]
      if (!(order[i] in allowed)) {
        faults = faults (faults == "" ? "" : ", ") order[i]
      }
    }
    print "Passed on retry: " (count == 0 ? "none" : list)
    if (faults != "") {
      print "error: passed only on a retry without running on the wall clock: " faults
      exit 1
    }
  }
' "$output"

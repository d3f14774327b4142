#!/usr/bin/env bash
# Prints every sanitizer report of a suite's run and fails when there is one:
#   tools/check/sanitizer-findings.sh <reports folder> [<ctest log>...]
# The reports are the files <reports folder>/report.* (the runtimes' log_path,
# tools/check/sanitizer-options.sh) and what the tests printed: each ctest log
# (Testing/Temporary/LastTest.log keeps the whole output of every test, also
# of one that passed) is read for the first line of a report, "... runtime
# error: ..." (UndefinedBehaviorSanitizer, which beside AddressSanitizer in a
# gcc build writes to standard error) or "WARNING:/ERROR:/FATAL:
# <Address|Leak|Thread|UndefinedBehavior>Sanitizer", in any test's output.
# Each such report is printed with the test's name and the lines after it, up
# to the next empty line. Exits with 1 when there is a report, 2 on a wrong
# call or a log that cannot be read, 0 otherwise.
set -euo pipefail

[ $# -ge 1 ] || {
  echo "usage: $0 <reports folder> [<ctest log>...]" >&2
  exit 2
}
reports="$1"
shift

found=0
shopt -s nullglob
files=("$reports"/report.*)
shopt -u nullglob
for report in "${files[@]}"; do
  echo "---- sanitizer report $report"
  cat "$report"
done
found=${#files[@]}

counted="$(mktemp)"
trap 'rm -f "$counted"' EXIT
for log in "$@"; do
  if [ ! -r "$log" ]; then
    echo "error: cannot read the ctest log $log" >&2
    exit 2
  fi
  # A test's output lies between "Output:" with a line of dashes under it and
  # "<end of output>"; the test is named on the "N/M Test: <name>" line before.
  awk -v logfile="$log" -v counted="$counted" '
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
    /^Output:$/ { armed = 1; next }
    armed && /^-+$/ { inside = 1; armed = 0; next }
    { armed = 0 }
    /^<end of output>$/ { inside = 0; printing = 0; next }
    !inside { next }
    printing && (/^$/ || ++printed > 60) { printing = 0 }
    printing { print; next }
    /: runtime error: / || /(WARNING|ERROR|FATAL): (Address|Leak|Thread|UndefinedBehavior)Sanitizer/ {
      reports++
      print "---- sanitizer report in the output of test " name " (" logfile ")"
      print
      printing = 1
      printed = 0
    }
    END { print reports + 0 > counted }
  ' "$log"
  found=$((found + $(cat "$counted")))
done

if [ "$found" -gt 0 ]; then
  echo "error: $found sanitizer report(s) (files in $reports, or in the tests' output)" >&2
  exit 1
fi

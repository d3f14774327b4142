#!/usr/bin/env bash
# What a build and a test run cost, so that every change can see its price.
#   tools/check/build-cost.sh run <build folder> build|suite -- <command>...
#     runs the command, records the processor time (user and system, of the
#     command and everything it waited for) and the wall clock under
#     <build folder>/cost/, and exits with the command's own status;
#   tools/check/build-cost.sh report <build folder>
#     prints the figures of the last build and suite in one line, e.g.
#     "Cost: build 21.4 CPU-minutes (11.2 min wall), suite 96 s wall (301 s CPU)".
# Processor time hardly depends on the other load of the machine; wall clock
# does. A build that ccache served or that had little to do costs little: the
# figure is what this build spent, not what a clean one would.
set -uo pipefail

usage() {
  echo "usage: $0 run <build folder> build|suite -- <command>... | report <build folder>" >&2
  exit 2
}

# Seconds of the children's user and system time from the output of `times`.
children_seconds() {
  awk 'NR == 2 {
         total = 0
         for (i = 1; i <= 2; i++) {
           split($i, part, "m")
           sub("s", "", part[2])
           total += part[1] * 60 + part[2]
         }
         printf "%.1f\n", total
       }' "$1"
}

now() { date +%s.%N; }

run() {
  [ $# -ge 4 ] && [ "$3" = "--" ] || usage
  local folder="$1" name="$2"
  shift 3
  case "$name" in build | suite) ;; *) usage ;; esac
  mkdir -p "$folder/cost" || exit 2
  local record="$folder/cost/$name" scratch
  scratch="$(mktemp)" || exit 2
  # `times` runs in this shell (a builtin with a redirection does not fork),
  # so it reports this script's own children: the command and its waited-for
  # descendants. The figures before the command are subtracted.
  times >"$scratch"
  local before started status=0
  before="$(children_seconds "$scratch")"
  started="$(now)"
  "$@" || status=$?
  local ended
  ended="$(now)"
  times >"$scratch"
  local after
  after="$(children_seconds "$scratch")"
  rm -f "$scratch"
  awk -v cpu="$after" -v cpu0="$before" -v t1="$ended" -v t0="$started" \
    'BEGIN { printf "%.1f %.1f\n", cpu - cpu0, t1 - t0 }' >"$record"
  exit "$status"
}

report() {
  [ $# -eq 1 ] || usage
  local folder="$1" build="" suite="" cpu wall
  if read -r cpu wall 2>/dev/null <"$folder/cost/build"; then
    build="$(awk -v c="$cpu" -v w="$wall" 'BEGIN { printf "build %.1f CPU-minutes (%.1f min wall)", c / 60, w / 60 }')"
  else
    build="build not measured"
  fi
  if read -r cpu wall 2>/dev/null <"$folder/cost/suite"; then
    suite="$(awk -v c="$cpu" -v w="$wall" 'BEGIN { printf "suite %.0f s wall (%.0f s CPU)", w, c }')"
  else
    suite="suite not measured"
  fi
  echo "Cost: $build, $suite"
}

[ $# -ge 1 ] || usage
command="$1"
shift
case "$command" in
  run) run "$@" ;;
  report) report "$@" ;;
  *) usage ;;
esac

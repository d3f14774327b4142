# The frame of the suite's script checks, sourced by each: a scratch folder
# `$work` removed at the end, and `fail <what>`, which says what failed and
# counts it in `failures`.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

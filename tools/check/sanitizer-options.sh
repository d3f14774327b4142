# The sanitizers' runtime options of tools/check/sanitize.sh, for a shell that
# sources this file:
#   sanitizer_options <reports folder> <source root>
# exports ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS and TSAN_OPTIONS (each
# runtime reads its own; all are set, whichever are built in). Every process
# writes its reports to <reports folder>/report.<pid> (log_path), except
# UndefinedBehaviorSanitizer's beside AddressSanitizer in a gcc build: gcc
# links the two as shared runtimes of their own, and the report folder that
# libubsan names is taken by libasan, whose function of that name comes first,
# so libubsan's reports stay on standard error. tools/check/sanitizer-findings.sh
# finds those in the tests' output.
sanitizer_options() {
  local reports="$1" root="$2"
  local common="log_path=$reports/report:print_stacktrace=1"
  export ASAN_OPTIONS="$common:detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1"
  export LSAN_OPTIONS="$common:suppressions=$root/tools/check/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="$common:halt_on_error=1"
  export TSAN_OPTIONS="$common:suppressions=$root/tools/check/tsan.supp:print_suppressions=0:halt_on_error=0:second_deadlock_stack=1"
}

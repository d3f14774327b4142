#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ as libFuzzer targets with clang in build-fuzz
# (AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for a while,
# starting from its seed corpus.
#   tools/fuzz/run.sh [seconds per target, default 60] [target names, default all]
#   tools/fuzz/run.sh --build-only [target names]   (builds them and runs none)
#   tools/fuzz/run.sh --ci-build [target names]
#     (CI: builds them in build-fuzz-ci as cheaply as the same compiler,
#     sanitizers, warnings and links allow, and runs none; see below)
# Limits per input (environment): FUZZ_MAX_LEN bytes (default 65536),
# FUZZ_TIMEOUT seconds (default 10), FUZZ_RSS_LIMIT_MB (default 2048); the build
# runs at most FUZZ_JOBS (default 8) compilations at once.
# Some targets are held to more (see `limits_of`): a help page must be read
# and laid out within FUZZ_HELP_PAGE_TIMEOUT seconds (default 5, wall time), so that
# time that grows faster than the page is a finding too; a picture must not
# make the decoder allocate more than FUZZ_PICTURE_MALLOC_MB (default 256) at
# once. A time-out or an allocation beyond the limit leaves its input like a
# crash.
# New inputs gather in build-fuzz/corpus/<name>/. A crash leaves its input in
# build-fuzz/artifacts/; the script goes on with the other targets and at the
# end lists every target that crashed and fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-fuzz"
build_only=false
ci_build=false
if [ "${1:-}" = --build-only ]; then
  build_only=true
  shift
  seconds=0
elif [ "${1:-}" = --ci-build ]; then
  build_only=true
  ci_build=true
  build="$root/build-fuzz-ci"
  shift
  seconds=0
else
  seconds="${1:-60}"
  shift || true
fi
max_len="${FUZZ_MAX_LEN:-65536}"
timeout="${FUZZ_TIMEOUT:-10}"
rss_limit_mb="${FUZZ_RSS_LIMIT_MB:-2048}"

"$root/tools/setup/install-deps.sh" clang libclang-rt-dev

# UndefinedBehaviorSanitizer comes on top of the fuzz build's own sanitizers;
# a finding stops the run like a crash so that it leaves an artifact.
ubsan="-fsanitize=undefined -fno-sanitize-recover=undefined"
# The CI build only proves that the fuzz build still compiles and links (the
# sanitizers' and the fuzzer's instrumentation included, so a library that
# leaves their symbols unresolved still fails) and shows its warnings, at
# less than half the processor time of the build that fuzzes: no
# optimisation and no debug information (the build type None adds no flags
# of its own), and the most used standard headers precompiled once
# (VXK_PRECOMPILE_HEADERS). Its own folder leaves a fuzzing build alone.
if "$ci_build"; then
  build_type=None
  flags="$ubsan -O0 -g0"
  precompile=ON
else
  build_type=RelWithDebInfo
  flags="$ubsan"
  precompile=OFF
fi
cmake -S "$root" -B "$build" -G Ninja -DVXK_FUZZ=ON -DVXK_BENCH=OFF \
  -DCMAKE_BUILD_TYPE="$build_type" -DVXK_PRECOMPILE_HEADERS="$precompile" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=undefined" >/dev/null

if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for source in "$root"/fuzz/*.cpp; do
    name="$(basename "$source" .cpp)"
    [ "$name" = CorpusRunner ] || names+=("$name")
  done
fi

# The options of one target beyond the defaults.
limits_of() {
  case "$1" in
    help_page) echo "-timeout=${FUZZ_HELP_PAGE_TIMEOUT:-5}" ;;
    bitmap_stream) echo "-malloc_limit_mb=${FUZZ_PICTURE_MALLOC_MB:-256}" ;;
  esac
}

targets=()
for name in "${names[@]}"; do targets+=("fuzz_$name"); done
# The compiler's warnings are gathered from the build's output and listed
# again at the end, where a CI log shows them.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# The computer is shared: at most FUZZ_JOBS (default 8) compilations at once.
ninja -C "$build" -j "${FUZZ_JOBS:-8}" "${targets[@]}" 2>&1 | tee "$log"
warnings="$(grep -c 'warning:' "$log" || true)"
if [ "$warnings" -gt 0 ]; then
  echo "== compiler warnings: $warnings"
  grep 'warning:' "$log"
fi
if "$build_only"; then
  echo "== built ${#targets[@]} fuzz targets (compiler warnings: $warnings)"
  # The tree builds without warnings; in CI one is a failure like a broken build.
  if "$ci_build" && [ "$warnings" -gt 0 ]; then
    exit 1
  fi
  exit 0
fi

mkdir -p "$build/artifacts"
crashed=()
# -close_fd_mask=1: the console trace lines of channels made after the fuzz
# environment switched the levels off would only slow the run; a crash's
# report is on standard error.
for name in "${names[@]}"; do
  mkdir -p "$build/corpus/$name"
  echo "== fuzz_$name for ${seconds}s"
  if ! UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len="$max_len" -timeout="$timeout" \
    -rss_limit_mb="$rss_limit_mb" $(limits_of "$name") -print_final_stats=1 -close_fd_mask=1 \
    -artifact_prefix="$build/artifacts/$name-" "$build/corpus/$name" "$root/fuzz/corpus/$name"; then
    crashed+=("$name")
  fi
done

if [ ${#crashed[@]} -gt 0 ]; then
  echo "== crashed: ${crashed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
echo "== no crash in ${#names[@]} targets"

#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ as libFuzzer targets with clang in build-fuzz
# and runs each for a while, starting from its seed corpus.
#   tools/fuzz/run.sh [seconds per target, default 60] [target names, default all]
# New inputs gather in build-fuzz/corpus/<name>/; a crash leaves its input in
# build-fuzz/artifacts/ and makes the script fail.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-60}"
shift || true

"$root/tools/setup/install-deps.sh" clang libclang-rt-dev

cmake -S "$root" -B "$build" -G Ninja -DVXK_FUZZ=ON -DVXK_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null

if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for source in "$root"/fuzz/*.cpp; do
    name="$(basename "$source" .cpp)"
    [ "$name" = CorpusRunner ] || names+=("$name")
  done
fi

targets=()
for name in "${names[@]}"; do targets+=("fuzz_$name"); done
ninja -C "$build" "${targets[@]}"

mkdir -p "$build/artifacts"
# -close_fd_mask=1: the console trace lines of channels made after the fuzz
# environment switched the levels off would only slow the run; a crash's
# report is on standard error.
for name in "${names[@]}"; do
  mkdir -p "$build/corpus/$name"
  echo "== fuzz_$name for ${seconds}s"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -close_fd_mask=1 \
    -artifact_prefix="$build/artifacts/$name-" "$build/corpus/$name" "$root/fuzz/corpus/$name"
done

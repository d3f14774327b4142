#!/usr/bin/env bash
# The recalculation benchmark over the engine of another commit beside
# today's, both built the same way and run in turn, so that the load of a
# shared machine, which moves both, leaves their ratio readable.
#
#   bench/embroidery/recalc_against.sh [COMMIT] [FLAGS...]
#
# COMMIT (default ff2bd2d9, where the benchmark got its box motifs) gives
# the sources of src/ESPRecalc; the benchmark's own source is today's (its
# design has not changed since). FLAGS default to -O3 -DNDEBUG (a Release
# build). The engine needs nothing but the standard library, so both are
# built by the compiler alone into a temporary folder, removed at the end.
# Needs the Google Benchmark library (libbenchmark-dev). Figures are printed,
# never asserted.
set -euo pipefail
cd "$(dirname "$0")/../.."
commit=${1:-ff2bd2d9}
shift || true
flags=("$@")
[ ${#flags[@]} -gt 0 ] || flags=(-O3 -DNDEBUG)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/then/ESPRecalc" "$scratch/now/ESPRecalc"
for file in $(git ls-tree --name-only "$commit" src/ESPRecalc/); do
    git show "$commit:$file" >"$scratch/then/ESPRecalc/$(basename "$file")"
done
cp src/ESPRecalc/* "$scratch/now/ESPRecalc/"
for side in then now; do
    c++ -std=c++20 "${flags[@]}" -I"$scratch/$side" "$scratch/$side"/ESPRecalc/*.cpp \
        bench/embroidery/bench_recalculate.cpp -lbenchmark -lpthread -o "$scratch/bench-$side"
done
for round in 1 2; do
    for side in then now; do
        echo "== round $round, engine of $([ "$side" = then ] && echo "$commit" || echo "the working tree")"
        "$scratch/bench-$side" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
            grep median
    done
done

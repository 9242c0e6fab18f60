#!/usr/bin/env bash
# Builds the libFuzzer target of the number helpers with clang and runs it.
#   scripts/fuzz.sh [seconds] [more libFuzzer options]
# The corpus it grows stays in the build directory; fuzz/corpus holds the
# seeds. An input that breaks a property is written to the build directory's
# artifacts/ folder; `numbers_fuzz FILE` runs that input again.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
build=build-fuzz
jobs=${JOBS:-$(nproc)}

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" -j "$jobs"

mkdir -p "$build/corpus" "$build/artifacts"
"$build/numbers_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -dict=fuzz/numbers.dict -artifact_prefix="$build/artifacts/" "$@" \
  "$build/corpus" fuzz/corpus

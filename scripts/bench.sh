#!/usr/bin/env bash
# Builds the program and the benchmarks in their own build directory (the
# program's build type, without the tests), then runs the benchmarks on each
# platform: offscreen, and under an X server (xcb), where the window icon and
# the first paint cost what they cost on a desktop. Without a display, an
# Xvfb server is started for the run.
#   BENCH_PLATFORMS="offscreen xcb"   the platforms, in turn
#   BENCH_ARGS=...                    options for Google Benchmark
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BENCH_BUILD:-build-bench}
jobs=${JOBS:-$(nproc)}
read -r -a platforms <<<"${BENCH_PLATFORMS:-offscreen xcb}"
read -r -a args <<<"${BENCH_ARGS:-}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLACOR_BUILD_TESTS=OFF -DVELLACOR_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$jobs"

for platform in "${platforms[@]}"; do
  echo "=== benchmarks on $platform"
  if [ "$platform" = xcb ] && ! { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/vellacor_bench" "${args[@]}"
  else
    QT_QPA_PLATFORM=$platform "$build/bench/vellacor_bench" "${args[@]}"
  fi
done

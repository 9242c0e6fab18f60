#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build directory, then runs every
# test, the robustness sweep included. The first report ends the test that
# made it, and so fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-sanitize
jobs=${JOBS:-$(nproc)}

# -O1 keeps the instrumented tests quick without the compile time of -O2.
cmake -S . -B "$build" -DVELLACOR_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
cd "$build" && ctest -j "$jobs" --output-on-failure

#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build directory, then runs every
# test, the robustness sweep included. The first report ends the test that
# made it, and so fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-sanitize
jobs=${JOBS:-$(nproc)}

# Unoptimised, with line tables only: half the compile time of -O1 -g, and
# the tests run about as fast (their time goes to Qt, which is not rebuilt).
# The reports still name file and line.
cmake -S . -B "$build" -DVELLACOR_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1"
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt
export QT_QPA_PLATFORM=offscreen
cd "$build" && ctest -j "$jobs" --output-on-failure

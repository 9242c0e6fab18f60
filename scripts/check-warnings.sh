#!/usr/bin/env bash
# Builds everything with GCC in its own build directory, every warning of
# -Wall -Wextra -Wpedantic an error: a new warning fails the check.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-warnings
jobs=${JOBS:-$(nproc)}

# The optimisation of the plain build (some warnings need it), without its
# debug information, which only costs time here.
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=g++ -DVELLACOR_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
cmake --build "$build" -j "$jobs"
echo "check-warnings: no compiler warnings"

#!/usr/bin/env bash
# Builds the plain and the sanitizer trees from scratch and prints what the
# compile and the link cost in processor seconds: the fixed part (framework,
# shell, support), the pages with their tests, the cost per registered page
# and its projection to all 43 pages.
#   scripts/build-cost.sh [plain] [sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
configs=("$@")
[ ${#configs[@]} -eq 0 ] && configs=(plain sanitize)
# Each group's register function lists its pages, one push_back a page.
pages=$(cat src/pages/*/*pages.cpp | grep -c 'pages.push_back(')
launcher=$PWD/scripts/timed-compile.sh
# mold links in a child it does not wait for, out of the launcher's sight:
# kept in one process, its whole cost is counted.
link_flags=()
command -v mold >/dev/null && link_flags=("-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold -Wl,--no-fork")

for config in "${configs[@]}"; do
  build=build-cost-$config
  case $config in
    plain) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    sanitize) flags=(-DVELLACOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1") ;;
    *) echo "build-cost: unknown configuration $config" >&2; exit 2 ;;
  esac
  rm -rf "$build"
  mkdir -p "$build"
  export BUILD_COST_LOG=$PWD/$build/cost.log
  cmake -S . -B "$build" "${flags[@]}" "${link_flags[@]}" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" \
    -DCMAKE_CXX_LINKER_LAUNCHER="$launcher" >/dev/null
  start=$SECONDS
  cmake --build "$build" -j "$jobs" >/dev/null
  wall=$((SECONDS - start))
  # The page libraries and the page groups' test programs (compiled and linked)
  # count as the pages'; the framework, the shell and the other tests as the
  # fixed part.
  awk -v config="$config" -v pages="$pages" -v wall="$wall" -v jobs="$jobs" '
    { cpu = $1 + $2; out = $3 }
    out ~ /vellacor_page(s|rows)\.dir\// { page += cpu; next }
    match(out, /CMakeFiles\/[a-z_]+_tests\.dir\//) {
      if (substr(out, RSTART, RLENGTH) !~ /\/(framework|sweep|shell)_tests\.dir/) { page += cpu; next }
    }
    out ~ /_tests$/ && out !~ /(^|\/)(framework|sweep|shell)_tests$/ { page += cpu; next }
    { fixed += cpu }
    END {
      per = pages ? page / pages : 0
      printf "%-9s %2d pages: %5.0f s of processor time (fixed %4.0f, pages %4.0f, %4.1f a page); %4d s on %d jobs\n",
             config, pages, fixed + page, fixed, page, per, wall, jobs
      printf "%-9s at 43 pages: about %5.0f s of processor time\n", config, fixed + 43 * per
    }' "$BUILD_COST_LOG"
done

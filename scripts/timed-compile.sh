#!/usr/bin/env bash
# A compiler (or linker) launcher for scripts/build-cost.sh: runs the command
# and appends its processor time and its output file to $BUILD_COST_LOG.
out=
args=("$@")
for ((i = 0; i < ${#args[@]}; ++i)); do
  [ "${args[i]}" = -o ] && out=${args[i + 1]}
done
exec /usr/bin/time -a -o "$BUILD_COST_LOG" -f "%U %S $out" "$@"

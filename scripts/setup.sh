#!/usr/bin/env bash
# Installs the system packages the build, the tests and the benchmarks need.
# Idempotent: a machine that has every package installs nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config mold valgrind
  qt6-base-dev qt6-qpa-plugins libgl-dev
  googletest libgtest-dev libbenchmark-dev
  fonts-noto-cjk
  xvfb xauth x11-utils x11-apps
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

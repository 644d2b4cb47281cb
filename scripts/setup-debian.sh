#!/bin/bash
# Installs what building and testing fpdemo needs on Debian 12, only the
# packages that are missing; says nothing when everything is there. Given
# package names, it installs those instead, without the packages they
# merely recommend (Emscripten and the browser for the web site).
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libsdl2-dev
          libmpfr-dev zlib1g-dev python3 xvfb xdotool x11-utils libx11-dev libxdamage-dev libxfixes-dev imagemagick clang
          libclang-rt-14-dev)
extra=()
if [ $# -gt 0 ]; then
  packages=("$@")
  extra=(--no-install-recommends)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${extra[@]}" "${missing[@]}"

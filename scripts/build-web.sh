#!/bin/bash
# Builds fpdemo's web site with Debian's Emscripten, installing what that
# needs on Debian 12 (apt-get, through sudo when not root), and prints the
# site's folder as its last line; the build's own output goes to standard
# error.
#   scripts/build-web.sh [BUILD_DIR]      (default: build-web)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-web}")"
"$root/scripts/setup-debian.sh" cmake ninja-build emscripten >&2
if [ ! -f "$build/build.ninja" ]; then
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
fi
cmake --build "$build" >&2
echo "$build/site"

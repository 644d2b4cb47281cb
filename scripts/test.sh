#!/bin/bash
# Builds everything and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
# The browser tests load the web site in Debian's Chromium.
"$root/scripts/build-web.sh" >/dev/null
"$root/scripts/setup-debian.sh" chromium
cd "$root/build"
ctest --output-on-failure -j"$(nproc)"

#!/bin/bash
# Builds fpdemo and starts the demonstration; options go to fpdemo (see --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" fpdemo
exec "$root/build/fpdemo" "$@"

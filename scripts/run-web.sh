#!/bin/bash
# Builds fpdemo's web site and serves it on 127.0.0.1 until Ctrl+C, printing
# the URL to open in a browser.
#   scripts/run-web.sh [PORT]      (default: 8000; 0 takes a free one)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="$("$root/scripts/build-web.sh" | tail -n 1)"
exec node "$root/scripts/serve-web.mjs" "$site" "${1:-8000}"

#!/usr/bin/env bash
# Runs the program on a virtual X screen (or on $DISPLAY when it is set), types a few numbers and
# saves a picture of its window: scripts/screenshot.sh [output.png] [--locale LOCALE], by default
# docs/screenshot.png under the Russian locale. E2E_WINE=10 takes it of the PE32 under Wine 10, in
# build/wine10-root.
set -euo pipefail
cd "$(dirname "$0")/.."

output=${1:-docs/screenshot.png}
[ $# -gt 0 ] && shift
exec timeout -k 30 600 scripts/in-wine.sh tests/e2e/screenshot.py "$output" "$@"

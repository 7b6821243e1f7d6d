#!/usr/bin/env bash
# Runs the program on a virtual X screen (or on $DISPLAY when it is set), types a few numbers and
# saves a picture of its window: scripts/screenshot.sh [output.png], by default docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."

export PYTHONDONTWRITEBYTECODE=1
if [ -n "${DISPLAY:-}" ]; then
  export E2E_DISPLAY="$DISPLAY"
fi
timeout -k 30 600 python3 tests/e2e/screenshot.py "${1:-docs/screenshot.png}"

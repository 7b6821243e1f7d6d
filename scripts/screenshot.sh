#!/usr/bin/env bash
# Runs the program on a virtual X screen (or on $DISPLAY when it is set), types a few numbers and
# saves a picture of its window: scripts/screenshot.sh [output.png] [--locale LOCALE], by default
# docs/screenshot.png under the Russian locale. E2E_WINE=10 takes it of the PE32 under Wine 10, in
# build/wine10-root.
set -euo pipefail
cd "$(dirname "$0")/.."

export PYTHONDONTWRITEBYTECODE=1
if [ -n "${DISPLAY:-}" ]; then
  export E2E_DISPLAY="$DISPLAY"
fi
wrapper=()
[ "${E2E_WINE:-8}" = 10 ] && export E2E_ARCH=i686
# E2E_ARCH=i686 takes the PE32, emulated where the kernel runs no 32-bit Linux code (as e2e.sh does).
if [ "${E2E_ARCH:-}" = i686 ] && ! WINEDEBUG=-all wine --version >/dev/null 2>&1; then
  wrapper=(tests/e2e/i386-namespace.sh)
fi
if [ "${E2E_WINE:-8}" = 10 ]; then
  # The root has no compilers: the PE32 and the helpers are built here first.
  python3 tests/e2e/harness/build.py i686
  wrapper+=(tests/e2e/wine10-root.sh)
fi
output=${1:-docs/screenshot.png}
[ $# -gt 0 ] && shift
timeout -k 30 600 "${wrapper[@]}" python3 tests/e2e/screenshot.py "$output" "$@"

#!/usr/bin/env bash
# Runs a Python script of the end-to-end harness (tests/e2e/) the way the tests run the program: on
# $DISPLAY when it is set, else on a virtual screen the harness starts; under Debian 12's Wine 8, or
# with E2E_WINE=10 the PE32 under Wine 10 in build/wine10-root. E2E_ARCH=i686 takes the PE32, emulated
# where the kernel runs no 32-bit Linux code (as scripts/e2e.sh does).
# Usage: scripts/in-wine.sh SCRIPT [ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."

export PYTHONDONTWRITEBYTECODE=1
if [ -n "${DISPLAY:-}" ]; then
  export E2E_DISPLAY="$DISPLAY"
fi
wrapper=()
[ "${E2E_WINE:-8}" = 10 ] && export E2E_ARCH=i686
if [ "${E2E_ARCH:-}" = i686 ] && ! WINEDEBUG=-all wine --version >/dev/null 2>&1; then
  wrapper=(tests/e2e/i386-namespace.sh)
fi
if [ "${E2E_WINE:-8}" = 10 ]; then
  # The root has no compilers: the PE32 and the helpers are built here first.
  python3 tests/e2e/harness/build.py i686
  wrapper+=(tests/e2e/wine10-root.sh)
fi
exec "${wrapper[@]}" python3 "$@"

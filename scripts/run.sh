#!/usr/bin/env bash
# Runs the program: installs what running it needs when missing, builds it and starts it under Wine on
# this display, as the tests see it (their Wine prefix with Wine's own fonts, the Russian locale;
# --locale LOCALE for another). With no display it runs the program on a virtual screen, factors a
# few numbers and saves a screenshot (build/screenshot.png; scripts/screenshot.sh redraws the README's
# docs/screenshot.png). The PE32 runs where Wine runs 32-bit programs, the 64-bit build elsewhere;
# E2E_WINE=10 runs the PE32 under Wine 10 (making build/wine10-root first).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --run

if [ -z "${DISPLAY:-}" ]; then
  exec scripts/screenshot.sh build/screenshot.png "$@"
fi
exec scripts/in-wine.sh tests/e2e/show.py "$@"

#!/usr/bin/env bash
# Runs the program: installs what is missing, builds it and starts it under Wine on this display.
# With no display it runs the program on a virtual screen, factors a few numbers and saves a
# screenshot (build/screenshot.png; scripts/screenshot.sh redraws the README's docs/screenshot.png).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32

if [ -z "${DISPLAY:-}" ]; then
  exec scripts/screenshot.sh build/screenshot.png
fi

export WINEPREFIX="${WINEPREFIX:-$PWD/build/wine-prefix}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if wine --version >/dev/null 2>&1; then
  exec wine build/win32/Mivo.exe
fi
# This kernel cannot run 32-bit Linux programs, so Wine runs only 64-bit ones: use the 64-bit build.
echo "Wine cannot run 32-bit programs here: starting the 64-bit build of the same sources."
cmake --preset win64 >/dev/null
cmake --build --preset win64
export WINELOADER=/usr/lib/wine/wine64
exec /usr/lib/wine/wine64 build/win64/Mivo.exe

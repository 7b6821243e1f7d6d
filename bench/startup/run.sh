#!/usr/bin/env bash
# Start-up time (to the focus in the number field), private memory and a screen reader's first answer
# of the real program against a plain Win32 window with the same controls (PlainWindow.exe), under Wine
# on Xvfb: bench/startup/run.sh [--runs N] [--settle SECONDS] [--also EXE] [--reader]. One table per
# exe and Wine: the PE32 and the 64-bit twin under Debian 12's Wine 8.0, then both under Debian 13's
# Wine 10.0 (build/wine10-root); E2E_ARCH (i686 or x86_64) and E2E_WINE (8 or 10) pick fewer, as for
# scripts/e2e.sh. --also adds another build of the program to the same rounds, for a before and after
# under one load ({preset} in its path stands for win32 or win64, e.g. build/baseline/{preset}/Mivo.exe);
# --reader measures while the system says that a screen reader runs.
set -uo pipefail
cd "$(dirname "$0")/../.."
export PYTHONDONTWRITEBYTECODE=1

# Where the kernel runs no 32-bit Linux code, Wine's 32-bit loader runs under qemu-i386 (as in the tests).
pe32_wrapper=()
WINEDEBUG=-all wine --version >/dev/null 2>&1 || pe32_wrapper=(tests/e2e/i386-namespace.sh)

status=0
for pass in "8 i686" "8 x86_64" "10 i686" "10 x86_64"; do
  read -r wine arch <<<"$pass"
  [ "${E2E_WINE:-$wine}" = "$wine" ] && [ "${E2E_ARCH:-$arch}" = "$arch" ] || continue
  # Both presets build PlainWindow.exe beside Mivo.exe; the root has no compilers, so all it runs is
  # built here first.
  preset=$([ "$arch" = i686 ] && echo win32 || echo win64)
  { cmake --preset "$preset" && cmake --build --preset "$preset"; } >/dev/null || exit 1
  python3 tests/e2e/harness/build.py "$arch" || exit 1
  wrapper=()
  [ "$arch" = i686 ] && wrapper+=("${pe32_wrapper[@]}")
  [ "$wine" = 10 ] && wrapper+=(tests/e2e/wine10-root.sh)
  echo
  E2E_WINE=$wine E2E_ARCH=$arch timeout -k 30 3600 "${wrapper[@]}" python3 bench/startup/startup.py "$@" || status=1
done
exit "$status"

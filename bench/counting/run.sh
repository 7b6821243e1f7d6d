#!/usr/bin/env bash
# Builds the counting build of the PE32 (the win32-counting preset) and prints what one typed digit,
# Enter on 360 and an outside WM_SETTEXT cost the toolkit (bench/counting/counts.py), under Wine 8:
# bench/counting/run.sh. E2E_EXE=path counts another counting build (an earlier commit's).
set -euo pipefail
cd "$(dirname "$0")/../.."
export PYTHONDONTWRITEBYTECODE=1
if [ -z "${E2E_EXE:-}" ]; then
  cmake --preset win32-counting >/dev/null
  cmake --build --preset win32-counting --target Mivo >/dev/null
  export E2E_EXE=$PWD/build/win32-counting/Mivo.exe
fi
export E2E_WINE=8 E2E_ARCH=i686
timeout -k 30 900 python3 bench/counting/counts.py "$@"

#!/usr/bin/env bash
# Runs every test: installs what is missing, builds both presets, runs the unit tests (plain and
# under ASan/UBSan), each fuzz target for a minute, checks that the release is reproducible and runs
# the end-to-end tests of the real exe under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# No two files under src/ may reach each other through their includes.
scripts/check-include-loops.py

cmake --preset host >/dev/null
cmake --build --preset host
ctest --preset host

cmake --preset host-sanitize >/dev/null
cmake --build --preset host-sanitize
ctest --preset host-sanitize

scripts/fuzz.sh -t 60

cmake --preset win32 >/dev/null
cmake --build --preset win32
file build/win32/Mivo.exe | grep -q 'PE32 executable (GUI) Intel 80386' || { echo "Mivo.exe is not a 32-bit GUI exe"; exit 1; }
# The 64-bit twin too (the end-to-end run then finds it built): both may import only known DLLs.
cmake --preset win64 >/dev/null
cmake --build --preset win64
scripts/check-imports.sh build/win32/Mivo.exe build/win64/Mivo.exe

scripts/check-reproducible.sh

scripts/e2e.sh

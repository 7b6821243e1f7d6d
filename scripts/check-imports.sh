#!/usr/bin/env bash
# Reads the import tables of the exes named (PE32 or PE32+) and fails when one imports a DLL that
# scripts/allowed-imports.txt does not list: a DLL outside Windows' known DLLs is searched for beside
# the exe first, where a file of that name (say, in a Downloads folder) would be loaded instead.
set -euo pipefail
cd "$(dirname "$0")/.."

allowed=$(grep -v '^#' scripts/allowed-imports.txt | tr '[:upper:]' '[:lower:]')
status=0
for exe in "$@"; do
  # The 64-bit objdump reads both formats.
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print tolower($3) }')
  if [ -z "$dlls" ]; then
    echo "check-imports: no import table read from $exe"
    status=1
    continue
  fi
  unlisted=0
  for dll in $dlls; do
    if ! grep -qxF "$dll" <<<"$allowed"; then
      echo "check-imports: $exe imports $dll, which scripts/allowed-imports.txt does not list"
      unlisted=1
    fi
  done
  if [ "$unlisted" -eq 0 ]; then
    echo "check-imports: $exe imports only" $dlls
  else
    status=1
  fi
done
exit "$status"

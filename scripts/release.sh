#!/usr/bin/env bash
# Makes the release from this tree: scripts/release.sh [OUTDIR] (default build/release) builds the
# 32-bit and the 64-bit program, packs each with CPack into Mivo-<version>-<win32|win64>.zip (the
# version is the CMake project's) and writes SHA256SUMS beside them. Every build of a commit gives
# the same bytes: the archives take the commit's time (SOURCE_DATE_EPOCH, unless already set).
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-build/release}
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

scripts/install-deps.sh

# The read-me promises Windows Vista or later: every function the exe imports from Windows (the C
# runtime's are in every version) must be declared by mingw-w64's headers for Vista (0x0600). An
# import from a DLL whose header is not included here fails too: add its header.
check_vista_imports() {
  local exe=$1 arch=$2 probe=$3
  {
    printf '#include <%s>\n' windows.h commctrl.h oleacc.h shellapi.h
    echo 'void* Imported[] = {'
    "$arch-w64-mingw32-objdump" -p "$exe" | awk '
      /DLL Name:/ { dll = tolower($3); next }
      dll != "msvcrt.dll" && /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { print "  (void*)&" $3 "," }'
    echo '};'
  } >"$probe"
  if ! "$arch-w64-mingw32-gcc" -D_WIN32_WINNT=0x0600 -DWINVER=0x0600 -c "$probe" -o /dev/null; then
    echo "release: $exe imports functions not declared for Windows Vista (above); update the read-me's versions"
    exit 1
  fi
}

mkdir -p "$out"
rm -f "$out"/Mivo-*.zip "$out/SHA256SUMS"
for preset in win32 win64; do
  build=$out/$preset
  arch=$([ "$preset" = win32 ] && echo i686 || echo x86_64)
  cmake --preset "$preset" -B "$build" >/dev/null
  cmake --build "$build"
  scripts/check-imports.sh "$build/Mivo.exe"
  scripts/check-exes.py "$build/Mivo.exe"
  check_vista_imports "$build/Mivo.exe" "$arch" "$build/imports.c"
  cpack --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
  mv "$build"/package/Mivo-*.zip "$out/"
done
(cd "$out" && sha256sum Mivo-*.zip >SHA256SUMS && cat SHA256SUMS)

#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, skipping what is already there. With --run,
# only what building and running the program needs (scripts/run.sh): no test libraries, compilers for
# the fuzzers or emulator, and the Debian 13 root only when E2E_WINE=10 asks for Wine 10.
set -euo pipefail

running=(
  build-essential cmake ninja-build python3 mingw-w64 wine wine32 wine64 xvfb xdotool imagemagick x11-utils
  libx11-dev fonts-wine locales
)
testing=(
  libgtest-dev libgmock-dev libbenchmark-dev clang-format xclip coreutils file qemu-user-static
  clang-14 libclang-rt-14-dev
)
only_running=false
[ "${1:-}" = --run ] && only_running=true
packages=("${running[@]}")
$only_running || packages+=("${testing[@]}")
# The end-to-end tests run the program under a Russian and a Western locale.
locales=(ru_RU.UTF-8 en_US.UTF-8)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
# wine32 needs the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
  missing+=(wine32)
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# locale -a spells them in lower case without the hyphen: ru_RU.utf8.
ungenerated=()
for name in "${locales[@]}"; do
  spelled="${name%%.*}.utf8"
  locale -a 2>/dev/null | grep -qx "$spelled" || ungenerated+=("$name")
done
if [ ${#ungenerated[@]} -gt 0 ]; then
  echo "Generating locales: ${ungenerated[*]}"
  for name in "${ungenerated[@]}"; do
    $sudo sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
  done
  $sudo locale-gen >/dev/null
fi

# Running the program alone needs no emulator (the 64-bit build runs where the PE32 cannot) and no
# second Wine, unless asked to run under Wine 10.
$only_running && [ "${E2E_WINE:-8}" != 10 ] && exit 0

# The emulator of Wine's 32-bit loader, where the kernel runs no 32-bit Linux code.
"$(dirname "$0")/install-qemu-i386.sh"

# The Debian 13 root in which the PE32 is tested a second time, under Wine 10.
"$(dirname "$0")/install-wine10-root.sh"

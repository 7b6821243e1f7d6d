#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, skipping what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev clang-format python3
  mingw-w64 wine wine32 wine64 xvfb xdotool imagemagick x11-utils libx11-dev xclip coreutils file
  fonts-wine locales qemu-user-static
  clang-14 libclang-rt-14-dev
)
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

# The emulator of Wine's 32-bit loader, where the kernel runs no 32-bit Linux code.
"$(dirname "$0")/install-qemu-i386.sh"

# The Debian 13 root in which the PE32 is tested a second time, under Wine 10.
"$(dirname "$0")/install-wine10-root.sh"

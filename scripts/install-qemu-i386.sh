#!/usr/bin/env bash
# Where the kernel runs no 32-bit Linux code, the end-to-end tests run Wine's 32-bit loader under
# qemu-i386. Debian 12's qemu 7.2 ignores MAP_FIXED_NOREPLACE, so each 32-bit Wine process spends
# one to three minutes reserving its address space; qemu 8 and later start it in seconds. On Debian 12
# this fetches qemu-i386 (a static binary) from bookworm-backports into build/tools/qemu-i386 with
# apt's own client and a private package list: no apt source, package or binfmt handler of the
# machine changes.
set -euo pipefail
cd "$(dirname "$0")/.."

target=build/tools/qemu-i386
[ -x "$target" ] && exit 0
# Wine's 32-bit loader runs natively (or through an emulator registered on the machine): nothing to do.
WINEDEBUG=-all wine --version >/dev/null 2>&1 && exit 0
version=$(qemu-i386-static --version 2>/dev/null | sed -n 's/^qemu-i386 version \([0-9]*\)\..*/\1/p')
[ "${version:-0}" -ge 8 ] && exit 0
. /etc/os-release
[ "${VERSION_CODENAME:-}" = bookworm ] || exit 0

state=$PWD/build/tools/apt
mkdir -p "$state/lists/partial" "$state/archives/partial" "$state/cache"
echo "deb http://deb.debian.org/debian bookworm-backports main" >"$state/sources.list"
apt=(-o "Dir::Etc::SourceList=$state/sources.list" -o "Dir::Etc::SourceParts=$state/none"
  -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache" -o "Dir::Cache::Archives=$state/archives"
  -o "APT::Architectures::=$(dpkg --print-architecture)" -o "APT::Sandbox::User=$(id -un)")
echo "Fetching qemu-i386 from bookworm-backports into $target"
apt-get "${apt[@]}" -qq update
(cd "$state/archives" && apt-get "${apt[@]}" -qq download qemu-user/bookworm-backports)
unpacked=$state/unpacked
rm -rf "$unpacked"
dpkg-deb -x "$state"/archives/qemu-user_*.deb "$unpacked"
mv "$unpacked/usr/bin/qemu-i386" "$target"
rm -rf "$unpacked" "$state"/archives/*.deb
"$target" --version | head -1

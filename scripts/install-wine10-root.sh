#!/usr/bin/env bash
# Makes build/wine10-root: a Debian 13 (trixie) root with Wine 10.0 and what the end-to-end harness
# runs (Xvfb, xdotool, xclip, ImageMagick, python3, the two locales), in which the PE32 is tested a
# second time (tests/e2e/wine10-root.sh runs a command there). Made once with mmdebstrap and reused
# while the package list below is unchanged: the stamp in the root holds the list it was made from.
# Nothing outside build/ changes but Debian 12's mmdebstrap, which this installs when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

root=$PWD/build/wine10-root
stamp=$root/.e2e-packages
packages=(wine wine32 wine64 xvfb xdotool xclip x11-utils imagemagick python3 fonts-wine locales libx11-6)
locales=(ru_RU.UTF-8 en_US.UTF-8)
options=(--variant=apt --architectures=amd64,i386 --aptopt='APT::Install-Recommends "false"')
wanted="trixie ${options[*]} ${packages[*]} ${locales[*]}"

[ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ] && exit 0

# Never delete through a mount: a root still in use (a run in progress) is left as it is.
if grep -q " $root[/ ]" /proc/self/mountinfo; then
  echo "install-wine10-root: $root has mounts inside; end the run using it first" >&2
  exit 1
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! command -v mmdebstrap >/dev/null; then
  echo "Installing: mmdebstrap"
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends mmdebstrap >/dev/null
fi

echo "Making the Debian 13 root with Wine 10 in ${root#"$PWD"/}"
started=$SECONDS
$sudo rm -rf "$root"
mkdir -p "$(dirname "$root")"
gen_locales=$(printf '%s UTF-8\n' "${locales[@]}")
# The locales the tests run under; the root's apt lists and package cache are not needed again.
$sudo mmdebstrap --quiet "${options[@]}" --include="$(
  IFS=,
  echo "${packages[*]}"
)" \
  --customize-hook="printf '%s\n' '$gen_locales' >\"\$1/etc/locale.gen\" && chroot \"\$1\" locale-gen >/dev/null" \
  --customize-hook='rm -rf "$1"/var/lib/apt/lists/* "$1"/var/cache/apt/*.bin' \
  trixie "$root"
printf '%s' "$wanted" | $sudo tee "$stamp" >/dev/null
echo "Made the root in $((SECONDS - started)) s ($(du -sh "$root" | cut -f1))"

#!/bin/sh
# Runs a command inside build/wine10-root, the Debian 13 root with Wine 10.0 that
# scripts/install-wine10-root.sh makes, in the work tree's own folder (bind-mounted at the same path,
# so every path the harness knows holds there too). The mounts (/dev, /proc, /sys, a fresh /tmp, the
# work tree) live in a mount namespace of this command's own: they vanish with it however it ends,
# and the machine's mounts never change. Usage: tests/e2e/wine10-root.sh COMMAND [ARGS...]
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
root=$here/build/wine10-root
[ -f "$root/.e2e-packages" ] || { echo "wine10-root: no $root (scripts/install-deps.sh makes it)" >&2; exit 1; }

# Mounted by binding, not anew: inside tests/e2e/i386-namespace.sh's user namespace a new /proc or
# /sys may not be mounted, and binding /proc keeps that namespace's binfmt_misc, and so qemu-i386.
export E2E_ROOT="Debian 13 root"
exec unshare --mount --propagation private -- sh -c '
  root=$1 here=$2
  shift 2
  mount --rbind /dev "$root/dev"
  mount --rbind /proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  mkdir -p "$root$here"
  mount --bind "$here" "$root$here"
  exec chroot "$root" /bin/sh -c "cd \"\$0\" && exec \"\$@\"" "$here" "$@"' sh "$root" "$here" "$@"

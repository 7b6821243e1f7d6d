#!/bin/sh
# Runs a command where 32-bit Linux programs (Wine's 32-bit loader) run under qemu-i386: inside a
# private user and mount namespace whose own binfmt_misc (Linux 6.7 and later) holds the i386
# handler. Nothing outside the namespace changes: registered machine-wide, the handler would switch
# `wine` for every process. Usage: tests/e2e/i386-namespace.sh COMMAND [ARGS...]
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)

# scripts/install-qemu-i386.sh fetches a qemu that starts Wine in seconds where the system's takes minutes.
for qemu in "$here/build/tools/qemu-i386" /usr/bin/qemu-i386 /usr/bin/qemu-i386-static; do
  [ -x "$qemu" ] && break
done
[ -x "$qemu" ] || { echo "i386-namespace: no qemu-i386 (scripts/install-deps.sh installs it)" >&2; exit 1; }

# The i386 ELF header's magic and mask, in escapes that binfmt_misc decodes itself. P keeps argv[0]
# (Wine finds its files from it); F opens the emulator now, so it need not be visible to each program.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
export E2E_I386_NAMESPACE=1
exec unshare --user --map-root-user --mount --propagation private -- sh -c '
  mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc &&
  printf "%s" "$0" >/proc/sys/fs/binfmt_misc/register && exec "$@"' \
  ":qemu-i386:M::$magic:$mask:$qemu:PF" "$@"

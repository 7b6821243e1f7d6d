#!/usr/bin/env bash
# Checks that the release is reproducible: copies this tree (its tracked and new files, as they are
# now) into two folders of different names under build/reproducible/, makes the release in each,
# one after the other, and compares every archive byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
root=build/reproducible
rm -rf "$root"
copies=("$root/first" "$root/second-copy")
for copy in "${copies[@]}"; do
  mkdir -p "$copy"
  # Files keep their content but not their times: the copies' times are the time of copying.
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -xmf - -C "$copy"
  "$copy/scripts/release.sh" >/dev/null
done

first=${copies[0]}/build/release
second=${copies[1]}/build/release
status=0
for archive in "$first"/Mivo-*.zip; do
  if cmp -s "$archive" "$second/$(basename "$archive")"; then
    echo "reproducible: $(basename "$archive")"
  else
    echo "NOT reproducible: $(basename "$archive") differs between two builds of the same tree"
    status=1
  fi
done
cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS" || status=1
exit "$status"

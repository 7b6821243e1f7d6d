#!/usr/bin/env python3
"""Reads the exes named and fails when one carries what Windows or a user would meet wrongly, which no
run under Wine shows:
- its application manifest must name its own processor: Windows refuses to start an exe whose manifest
  names another (a side-by-side error), which Wine does not check;
- it holds no test-only entry point: no trace of the message by which earlier builds raised an error
  on request (the running exe ignores that message, tests/e2e/test_numbers.py), and none of the
  counting build's hooks (bench/counting: the file it writes is named by MIVO_COUNTS).
Usage: scripts/check-exes.py EXE...  (scripts/check-imports.sh reads their import tables.)"""
import os
import sys
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from harness.pe import RT_MANIFEST, PeFile  # noqa: E402

CREATEPROCESS_MANIFEST_RESOURCE_ID = 1
ASSEMBLY = "{urn:schemas-microsoft-com:asm.v1}"
TEST_ONLY_NAMES = ("RaiseErrorForTest", "MIVO_COUNTS")


def faults(path):
    pe = PeFile(path)
    manifest = pe.resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID)
    if manifest is None:
        yield "no application manifest"
    else:
        identity = ElementTree.fromstring(manifest).find(f"{ASSEMBLY}assemblyIdentity")
        named = identity.get("processorArchitecture") if identity is not None else None
        if named != pe.architecture:
            yield f"its manifest names the processor {named!r}, the code is for {pe.architecture!r}"
    for name in TEST_ONLY_NAMES:
        for encoding in ("ascii", "utf-16-le"):
            if name.encode(encoding) in pe.data:
                yield f"it holds the test-only name {name} ({encoding})"


def main(paths):
    if not paths:
        print(__doc__, file=sys.stderr)
        return 2
    status = 0
    for path in paths:
        found = list(faults(path))
        for fault in found:
            print(f"check-exes: {path}: {fault}")
        if found:
            status = 1
        else:
            print(f"check-exes: {path}: its manifest names its processor, and it holds no test-only name")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

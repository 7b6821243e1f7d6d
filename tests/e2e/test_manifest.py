"""Each build's exe carries a manifest naming its own processor: Windows refuses to start an exe whose
manifest names another (a side-by-side error), which Wine does not check, so the resource is read here."""
import glob
import os
import unittest
import xml.etree.ElementTree as ElementTree

from harness.build import REPO
from harness.pe import RT_MANIFEST, PeFile
from harness.session import session

CREATEPROCESS_MANIFEST_RESOURCE_ID = 1
ASSEMBLY = "{urn:schemas-microsoft-com:asm.v1}"


class ManifestTest(unittest.TestCase):

    def test_manifest_names_the_exes_processor(self):
        # The exe under test, and every preset's build that is there (the test command builds win32).
        exes = {os.path.realpath(session().exe)}
        exes.update(os.path.realpath(path) for path in glob.glob(os.path.join(REPO, "build", "*", "Mivo.exe")))
        for exe in sorted(exes):
            with self.subTest(exe=os.path.relpath(exe, REPO)):
                pe = PeFile(exe)
                manifest = pe.resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID)
                self.assertIsNotNone(manifest, "no application manifest")
                identity = ElementTree.fromstring(manifest).find(f"{ASSEMBLY}assemblyIdentity")
                self.assertEqual(identity.get("processorArchitecture"), pe.architecture)


if __name__ == "__main__":
    unittest.main()

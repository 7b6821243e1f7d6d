"""The application title comes from the exe's name in any script: its first character as it is, the
rest in lower case. It shows on the task-bar window and as the caption of the program's boxes."""
import os
import shutil
import tempfile
import unittest

from harness.cases import SessionTest
from harness.program import Program

TASK_BAR_CLASS = "TApplication"

# The exe's file name, and the title it gives.
NAMES = [
    ("ПРОГРАММА.EXE", "Программа"),
    ("ÉCOLE_ΑΛΦΑ.v2.exe", "École_αλφα"),
    ("ÀÉÎ ǅemal.exe", "Àéî ǆemal"),  # a title-case letter lowers too
]


class ExeNameTest(SessionTest):

    def test_title_lowers_every_script(self):
        folder = tempfile.mkdtemp(prefix="e2e-exe-name-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        for name, title in NAMES:
            with self.subTest(exe=name):
                exe = os.path.join(folder, name)
                shutil.copy(self.session.exe, exe)
                program = Program(self.session, exe=exe)
                self.addCleanup(program.stop)
                task_bar = self.probe.top(TASK_BAR_CLASS)
                self.assertNotEqual(task_bar, 0, "no task-bar window")
                self.assertEqual(self.probe.info(task_bar).text, title)
                program.type("9999999999")
                program.press("Return")
                box = program.wait_box()
                self.assertEqual(box.caption, title)
                program.press("Escape", hwnd=box.hwnd)
                program.wait_box_gone(box)
                program.stop()

    # GetModuleFileName cuts a path at the buffer it is given: the title must still be the file's name.
    def test_title_whatever_the_length_of_the_path(self):
        if self.session.arch == "i686":
            self.skipTest("Wine (8 and 10 alike) does not start a PE32 from a path longer than 260 characters "
                          "(docs/wine-differences.md)")
        folder = tempfile.mkdtemp(prefix="e2e-long-path-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        deep = os.path.join(folder, *["a-folder-whose-name-is-long-enough-to-add-up-quickly"] * 6)
        os.makedirs(deep)
        exe = os.path.join(deep, "Quorvix.exe")
        shutil.copy(self.session.exe, exe)
        self.assertGreater(len("Z:" + exe), 260, "Wine names the path on drive Z:")
        program = Program(self.session, exe=exe)
        self.addCleanup(program.stop)
        self.assertEqual(self.probe.info(self.probe.top(TASK_BAR_CLASS)).text, "Quorvix")
        program.type("9999999999")
        program.press("Return")
        box = program.wait_box()
        self.assertEqual(box.caption, "Quorvix")
        program.press("Escape", hwnd=box.hwnd)
        program.wait_box_gone(box)


if __name__ == "__main__":
    unittest.main()

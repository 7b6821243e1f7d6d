"""A last line in the output area longer than a 16-bit size holds: the win32 backend's memo ends it before
the next line at any length, and a report after a pasted line of 65,535 characters is written whole."""
import os
import subprocess
import unittest

from harness.cases import BLANK_FIELD, INITIAL_MEMO, ProgramTest, SessionTest
from harness.clipboard import XClipboard
from harness.polling import wait_equal, wait_until

# EM_GETLINE takes its buffer size in 16 bits: 65,535 characters and the terminating zero wrap it to 0.
LONG_LINE = "x" * 65535
REPORT_7 = "\r\nЧисло 7 разлагается на множители :\r\n7 в степени 1\r\n"


class NativeMemoTest(SessionTest):
    """MemoCheck.exe drives the toolkit's memo on a real edit control, which the program cannot show:
    its report starts with an empty line, which ends an open last line and adds one after an ended one
    alike."""

    def test_last_lines_of_every_length_are_ended(self):
        check = os.path.join(os.path.dirname(self.session.exe), "MemoCheck.exe")
        self.assertTrue(os.path.exists(check), f"{check} is missing: it is built with the Windows presets")
        process = self.session.wine.popen([check], limit=90, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        output, _ = process.communicate(timeout=120)
        self.assertEqual(process.returncode, 0, output.decode("utf-8", "replace"))
        self.assertEqual(output.decode("utf-8").splitlines()[-1], "0 failed")


class PastedLongLineTest(ProgramTest):

    def test_report_after_a_pasted_line_of_65535_characters(self):
        program = self.program
        clipboard = XClipboard(self.session.display)
        self.addCleanup(clipboard.stop)
        clipboard.put(LONG_LINE)
        wait_equal(self.probe.clipboard, LONG_LINE, 10, "the long line on the Windows clipboard")
        program.click(program.control("TMemo"))
        wait_until(lambda: program.focused() == program.memo, 5, "the focus in the output area")
        program.press("ctrl+End", "ctrl+v")
        wait_equal(lambda: program.text(program.memo), INITIAL_MEMO + LONG_LINE, 30, "the pasted line")
        # Back to the field by the keyboard: a click would put the cell cursor under the pointer.
        program.press("shift+Tab")
        wait_until(lambda: program.focused() == program.field, 5, "the focus in the field")
        program.type("7")
        program.press("Return")
        wait_equal(lambda: program.text(program.field), BLANK_FIELD, 30, "the field after the command")
        self.assertEqual(program.text(program.memo), INITIAL_MEMO + LONG_LINE + REPORT_7)


if __name__ == "__main__":
    unittest.main()

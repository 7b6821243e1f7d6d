"""An error thrown by a window procedure itself, outside any handler, on MivoFault.exe: the boundary
around the procedure keeps it, the loop reports it with the error icon, and the program goes on."""
import unittest

from harness import faults
from harness.cases import INITIAL_MEMO, SessionTest
from harness.polling import wait_equal, wait_until
from harness.program import BOX_TEXT_CLASS, SS_ICON, SS_TYPEMASK

ESCAPE = faults.WM_APP + 5  # wParam numbers the error
REPORT_6 = "\r\nЧисло 6 разлагается на множители :\r\n2 в степени 1\r\n3 в степени 1\r\n"


class EscapedErrorTest(SessionTest):

    @staticmethod
    def state(program):
        code = program.process.poll()
        return "the program runs but does not answer" if code is None else f"the program ended with code {code}"

    def test_an_error_escaping_a_window_procedure_is_reported_and_the_program_goes_on(self):
        program = faults.FaultProgram(self.session)
        self.addCleanup(program.stop)
        # Twice: the first report must leave the boundary ready for the next error; the first failure
        # ends the test, since a program that ended answers nothing after it.
        for number in (7, 8):
            self.assertTrue(self.probe.post(program.trigger, ESCAPE, number), "the request could not be posted")
            try:
                box = program.wait_box()
            except AssertionError:
                raise AssertionError(f"no report of error {number}; {self.state(program)}") from None
            try:
                self.assertEqual(box.caption, faults.TITLE)
                self.assertEqual(box.message, f"Error {number} escaped a window procedure")
                icons = [self.probe.icons(child.hwnd)[2] for child in self.probe.tree(box.hwnd)
                         if child.cls == BOX_TEXT_CLASS and child.style & SS_TYPEMASK == SS_ICON]
                self.assertEqual(icons, ["IDI_HAND"], "the error icon")
            finally:
                program.press("Return", hwnd=box.hwnd)
                program.wait_box_gone(box)
            try:
                program.settle()
            except AssertionError:
                raise AssertionError(f"after the report of error {number}, {self.state(program)}") from None
        wait_until(lambda: program.focused() == program.field, 10, "the focus back in the field")
        program.type("6")
        program.press("Return")
        wait_equal(lambda: program.text(program.memo), INITIAL_MEMO + REPORT_6, 30, "the memo")


if __name__ == "__main__":
    unittest.main()

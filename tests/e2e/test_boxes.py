"""Message boxes on their failure paths: nested error reports each keep their own state and answer
innermost first, and a box whose window cannot be created leaves the program usable."""
import unittest

from harness import faults
from harness.cases import BLANK_FIELD, INITIAL_MEMO, ProgramTest, SessionTest
from harness.polling import wait_equal, wait_until
from harness.program import BOX_CLASS

REFUSAL = "Число не должно превышать 2147483647."
REPORT_6 = "\r\nЧисло 6 разлагается на множители :\r\n2 в степени 1\r\n3 в степени 1\r\n"
WM_NULL = 0x0000
WM_CLOSE = 0x0010
BM_CLICK = 0x00F5


class NestedReportsTest(SessionTest):
    """MivoFault.exe: a handler's box opens over an open error report; errors are reported one at a time,
    each once, in order, and never inside a handler's box (the close notice's included)."""

    def setUp(self):
        super().setUp()
        self.program = faults.FaultProgram(self.session)
        self.addCleanup(self.program.stop)

    def ok_button(self, box):
        return next(child.hwnd for child in self.probe.tree(box) if child.text == "OK")

    def wait_focused(self, box):
        """The box is active and its OK button has the keyboard focus."""
        expected = (self.ok_button(box), box)
        wait_equal(lambda: self.probe.focus(box), expected, 10, f"the focus on box {box}")

    def test_the_inner_box_is_answered_first(self):
        program = self.program
        program.raise_error(1)
        outer = program.wait_box().hwnd
        program.show_message()
        boxes = wait_until(lambda: (found := program.boxes()) and len(found) == 2 and found, 10, "two boxes")
        inner = boxes[0]
        self.assertEqual(boxes, [inner, outer], "the inner box is on top")
        self.assertEqual(self.probe.info(inner).text, faults.TITLE)
        self.assertTrue(any(child.text.startswith("A long message follows:") for child in self.probe.tree(inner)))
        self.wait_focused(inner)
        self.assertFalse(self.probe.info(outer).enabled, "the outer box takes no input")
        self.assertFalse(program.info().enabled)

        # A click sent from outside to the outer box's OK answers nothing; the posted WM_NULL makes the
        # inner box's loop look at its state.
        self.assertIsNotNone(self.probe.send(self.ok_button(outer), BM_CLICK))
        self.probe.post(inner, WM_NULL)
        program.settle()
        self.assertEqual(program.boxes(), [inner, outer])
        self.assertFalse(self.probe.info(outer).enabled)
        self.wait_focused(inner)

        program.press("Return", hwnd=inner)
        wait_until(lambda: self.probe.info(inner) is None, 10, "the inner box to go")
        program.settle()
        self.assertEqual(program.boxes(), [outer], "the outer box stays")
        self.assertTrue(self.probe.info(outer).enabled)
        self.wait_focused(outer)
        self.assertFalse(program.info().enabled, "the main window waits for the outer box")

        program.press("Escape", hwnd=outer)
        wait_until(lambda: self.probe.info(outer) is None, 10, "the outer box to go")
        program.settle()
        self.assertEqual(program.boxes(), [])
        self.assertTrue(program.info().enabled)
        wait_until(lambda: program.focused() == program.field, 10, "the focus back in the field")
        self.assertEqual(self.new_bells(), 0, "the reports are silent")
        program.type("6")
        program.press("Return")
        wait_equal(lambda: program.text(program.memo), INITIAL_MEMO + REPORT_6, 30, "the memo")


    def answer(self, number):
        """The one open box reports error number; answered, it goes."""
        program = self.program
        box = wait_until(lambda: (found := program.boxes()) and len(found) == 1 and found[0], 10, "one box")
        self.assertIn(faults.error_text(number), [child.text for child in self.probe.tree(box)])
        program.settle()
        self.assertEqual(program.boxes(), [box], "no report opens over another")
        program.press("Return", hwnd=box)
        wait_until(lambda: self.probe.info(box) is None, 10, "the report to go")

    # Lines a handler appends before a box opens over them (its own message box, or the report of its
    # error) are in the output area while the box is open, as the screen and a reader show them.
    def test_a_report_is_in_the_output_area_while_a_box_over_it_is_open(self):
        program = self.program
        for name, error in [("a message box", False), ("an error report", True)]:
            with self.subTest(name):
                before = program.text(program.memo)
                program.report_then_box(error)
                box = program.wait_box()
                expected = before + faults.REPORT_LINE + "\r\n"
                self.assertEqual(program.text(program.memo), expected)
                self.assertEqual(self.probe.accessible(program.memo).value, expected)
                program.press("Return", hwnd=box.hwnd)
                program.wait_box_gone(box)
                self.assertEqual(program.text(program.memo), expected)

    def test_every_error_is_reported_in_turn(self):
        program = self.program
        for number in (1, 2, 3):
            program.raise_error(number)
        for number in (1, 2, 3):
            self.answer(number)
        program.settle()
        self.assertEqual(program.boxes(), [])
        self.assertTrue(program.info().enabled)

    # Behind the close notice the notice's loop handles an error; its report waits for the notice, and
    # the program ends only once the report is answered.
    def test_an_error_behind_the_close_notice_is_reported_before_the_end(self):
        program = self.program
        self.assertTrue(self.probe.post(program.hwnd, WM_CLOSE))
        notice = program.wait_box()
        self.assertIn("Kestrum", notice.message)
        program.raise_error(5)
        program.settle()
        self.assertEqual(program.boxes(), [notice.hwnd], "no report inside the notice's loop")
        program.press("Return", hwnd=notice.hwnd)
        wait_until(lambda: self.probe.info(notice.hwnd) is None, 10, "the notice to go")
        self.answer(5)
        self.assertEqual(program.wait_exit(), 0)


class RefusedBoxTest(ProgramTest):
    """A hook in the program's thread refuses to create the box's window, as a system without room for
    another window would: the refusal of a number too large then shows no box, and nothing waits for one."""

    def command(self, typed):
        self.program.type(typed)
        wait_equal(lambda: self.program.text(self.program.field), typed.ljust(10), 5, "the typed field")
        self.program.press("Return")

    def test_a_box_that_cannot_be_created_leaves_the_program_usable(self):
        program = self.program
        self.probe.refuse_boxes(program.hwnd)
        self.addCleanup(self.probe.allow_boxes)
        self.command("9999999999")
        # The handler blanks the field once the box call has returned.
        wait_equal(lambda: program.text(program.field), BLANK_FIELD, 10, "the field after the refusal")
        self.assertEqual(self.probe.find(BOX_CLASS), 0, "no box window")
        self.assertTrue(program.info().enabled, "nothing is disabled")
        wait_until(lambda: program.focused() == program.field, 10, "the focus in the field")
        self.assertEqual(self.new_bells(), 1, "the refusal still beeps")
        self.command("6")
        wait_equal(lambda: program.text(program.memo), INITIAL_MEMO + REPORT_6, 30, "the memo")

        self.probe.allow_boxes()
        self.command("9999999999")
        box = program.wait_box()
        self.assertEqual(box.message, REFUSAL)
        self.assertFalse(box.icon, "a plain box has no icon")
        self.assertFalse(program.info().enabled, "the box is modal again")
        program.press("Escape", hwnd=box.hwnd)
        program.wait_box_gone(box)
        self.assertTrue(program.info().enabled)
        wait_until(lambda: program.focused() == program.field, 10, "the focus in the field")


if __name__ == "__main__":
    unittest.main()

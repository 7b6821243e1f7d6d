"""The one activation and the append rule: FormActivate puts the focus into the number field once per run,
not again when a box closes or the user comes back from another program; a report goes to the very end of
the output area wherever its caret or selection is, and keeps what the user typed there."""
import unittest

from harness import faults, keyboard
from harness.cases import WM_CLOSE, SessionTest
from harness.polling import wait_equal, wait_until

WM_NULL = 0x0000
REPORT_6 = "\r\nЧисло 6 разлагается на множители :\r\n2 в степени 1\r\n3 в степени 1\r\n"


def click_away(test, _program, other):
    """A click on the other program's window, which activates it."""
    left, top, right, bottom = test.probe.info(other).rect
    keyboard.click(test.session.display, (left + right) // 2, (top + bottom) // 2)


def click_back(_test, program, _other):
    """A click on a label of the main window: it activates the window and focuses no control itself."""
    program.click(program.controls("TLabel")[0])


def foreground_away(test, _program, other):
    test.assertTrue(test.probe.set_foreground(other))


def foreground_back(test, program, _other):
    test.assertTrue(test.probe.set_foreground(program.hwnd))


# How the user goes to another program and comes back: a click on its window, then on ours (which
# Wine's X focus alone does not do: without a window manager it activates nothing), or Alt+Tab, which
# calls SetForegroundWindow.
SWITCHES = [("a click", click_away, click_back), ("SetForegroundWindow", foreground_away, foreground_back)]


class OneActivationTest(SessionTest):

    def focus_output_area(self, program):
        """Tab from the field, where FormActivate put the focus, to the output area."""
        wait_equal(program.focused, program.field, 10, "FormActivate's focus in the field")
        program.press("Tab")
        wait_equal(program.focused, program.memo, 5, "the focus in the output area")

    def assert_focus_stays_in_output_area(self, program):
        """Once the main window is active again and its thread has handled what came with that, the focus
        is where the user left it."""
        wait_until(lambda: self.probe.focus(program.hwnd)[1] == program.hwnd, 10, "the main window active")
        self.assertIsNotNone(self.probe.send(program.hwnd, WM_NULL), "the program answers")
        wait_until(lambda: program.focused(), 10, "a focused control")
        self.assertEqual(self.probe.focus(program.hwnd), (program.memo, program.hwnd),
                         "the focus in the output area, FormActivate not run again")

    def test_closing_a_box_does_not_activate_the_form_again(self):
        # The error report returns the activation to the window without refocusing the field itself.
        program = faults.FaultProgram(self.session)
        self.addCleanup(program.stop)
        self.focus_output_area(program)
        program.raise_error(1)
        box = program.wait_box()
        program.press("Return", hwnd=box.hwnd)
        program.wait_box_gone(box)
        program.settle()
        self.assert_focus_stays_in_output_area(program)

    def test_coming_back_from_another_program_does_not_activate_the_form_again(self):
        for name, away, back in SWITCHES:
            with self.subTest(switch=name):
                other = self.probe.open_window()
                program = self.start_program()
                try:
                    self.focus_output_area(program)
                    away(self, program, other)
                    wait_equal(self.probe.foreground, other, 10, "the other program in the foreground")
                    wait_until(lambda: self.probe.focus(program.hwnd)[1] != program.hwnd, 10,
                               "the main window inactive")
                    back(self, program, other)
                    wait_equal(self.probe.foreground, program.hwnd, 10, "the main window in the foreground")
                    self.assert_focus_stays_in_output_area(program)
                finally:
                    self.probe.post(other, WM_CLOSE)
                    program.stop()


def click_into(test, index):
    """A click on the output area's character index: the caret goes there."""
    x, y = test.probe.char_position(test.program.memo, index)
    test.program.click_at(x + 1, y + 4)


def type_in_middle(test):
    """A report first, so that the output area has lines; then text typed into the middle of one."""
    test.command("360")
    memo = test.program.memo
    text = wait_until(lambda: "5 в степени 1\r\n" in (now := test.program.text(memo)) and now, 30,
                      "the first report")
    click_into(test, text.index("3 в степени 2") + 2)
    test.program.type("abc")
    wait_until(lambda: "abc" in test.program.text(memo), 5, "the typed text in the output area")
    test.assertNotEqual(test.program.text(memo).index("abc"), len(text), "typed in the middle")


def select_lines_with_shift(test):
    type_in_middle(test)
    test.program.press("shift+Up", "shift+Up")


def select_with_mouse(test):
    type_in_middle(test)
    text = test.program.text(test.program.memo)
    start = test.probe.char_position(test.program.memo, text.index("Число 360") + 3)
    end = test.probe.char_position(test.program.memo, text.index("5 в степени 1") + 3)
    test.program.drag((start[0] + 1, start[1] + 4), (end[0] + 1, end[1] + 4))


# Where the output area's caret or selection is when the next command runs: where the program starts
# it (before the end of the first line), after typing in the middle, over lines selected by keys or mouse.
POSITIONS = [
    ("caret where the program starts it", lambda test: test.program.press("Tab")),
    ("caret after typing in the middle", type_in_middle),
    ("lines selected with Shift+Up", select_lines_with_shift),
    ("lines selected with the mouse", select_with_mouse),
]


class AppendTest(SessionTest):

    def command(self, typed):
        program = self.program
        program.type(typed)
        wait_equal(lambda: program.text(program.field), typed.ljust(10), 5, "the typed field")
        program.press("Return")

    def test_a_report_goes_to_the_end_wherever_the_caret_is(self):
        for name, place in POSITIONS:
            with self.subTest(position=name):
                self.program = program = self.start_program()
                try:
                    place(self)
                    wait_equal(program.focused, program.memo, 5, "the focus in the output area")
                    before = program.text(program.memo)
                    start, _ = self.probe.selection(program.memo)
                    self.assertLess(start, len(before) - 2, "the caret or selection away from the end")
                    program.press("shift+Tab")
                    wait_equal(program.focused, program.field, 5, "the focus back in the field")
                    self.command("6")
                    wait_equal(lambda: program.text(program.memo), before + REPORT_6, 30, "the report at the end")
                finally:
                    program.stop()

if __name__ == "__main__":
    unittest.main()

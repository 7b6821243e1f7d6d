"""How a message box looks: centred on the screen, its text wrapped at half the screen's width, one OK
button, no icon on a plain message and the error icon on an error report; short and long texts, on the
program's own refusal and on MivoFault.exe's messages and errors."""
import unittest
from dataclasses import dataclass

from harness import faults
from harness.cases import SessionTest
from harness.polling import wait_equal, wait_until
from harness.program import BOX_BUTTON_CLASS, BOX_TEXT_CLASS, SS_ICON, SS_TYPEMASK

REFUSAL = "Число не должно превышать 2147483647."
# MivoFault.exe's requests to its hidden window, and the texts they show (its LongText).
LONG_MESSAGE = faults.WM_APP + 3
LONG_ERROR = faults.WM_APP + 4


def long_text(opening):
    return opening + " one two three four five six seven eight nine ten" * 4


@dataclass
class Case:
    name: str
    text: str
    error: bool  # an error report: the error icon beside the text
    long: bool  # wider than half the screen, so wrapped
    request: object = None  # on MivoFault.exe: opens the box


def post(message):
    """A request to MivoFault.exe's hidden window."""
    def request(program):
        if not program.probe.post(program.trigger, message):
            raise AssertionError(f"message {message:#x} could not be posted")
    return request


class BoxLook:
    """Checks on an open box, given self.probe and self.screen_size."""

    def check_box(self, hwnd, case):
        probe = self.probe
        screen_width, screen_height = self.screen_size
        half = screen_width // 2
        children = probe.tree(hwnd)
        buttons = [child.text for child in children if child.cls == BOX_BUTTON_CLASS]
        self.assertEqual(buttons, ["OK"], "one button, OK")
        statics = [child for child in children if child.cls == BOX_TEXT_CLASS]
        icons = [child for child in statics if child.style & SS_TYPEMASK == SS_ICON]
        texts = [child for child in statics if child.style & SS_TYPEMASK != SS_ICON]
        self.assertEqual([child.text for child in texts], [case.text], "one text, the message")
        shown = [probe.icons(child.hwnd)[2] for child in icons]
        self.assertEqual(shown, ["IDI_HAND"] if case.error else [],
                         "the error icon on an error report, no icon on a plain message")

        # The text's width unwrapped and its line height, in its own font in the program's process.
        _, _, unwrapped, line, _ = probe.glyphs(texts[0].hwnd)
        _, _, width, height = texts[0].bounds
        self.assertLessEqual(width, half, "the text is no wider than half the screen")
        if case.long:
            self.assertGreater(unwrapped, half, "the case's text is longer than half the screen")
            # Short words: each line ends within a word's width of the wrap width.
            self.assertGreaterEqual(width, half - half // 8, f"the text wraps at half the screen ({half} px)")
            self.assertGreaterEqual(height, 2 * line, "the text takes more than one line")
        else:
            self.assertEqual((width, height), (unwrapped, line), "a short text on one line at its own width")

        # Centred on the screen, never off its top-left corner.
        left, top, right, bottom = probe.info(hwnd).rect
        expected = (max(0, (screen_width - (right - left)) // 2), max(0, (screen_height - (bottom - top)) // 2))
        self.assertAlmostEqual(left, expected[0], delta=1, msg="the left edge, centred")
        self.assertAlmostEqual(top, expected[1], delta=1, msg="the top edge, centred")


class RefusalLookTest(SessionTest, BoxLook):
    """The program's own plain box: the refusal of a number too large."""

    def test_the_refusal_box(self):
        program = self.start_program()
        self.screen_size = self.probe.screen()[:2]
        program.type("9999999999")
        wait_equal(lambda: program.text(program.field), "9999999999", 5, "the typed field")
        program.press("Return")
        box = program.wait_box()
        self.check_box(box.hwnd, Case("the refusal", REFUSAL, error=False, long=False))
        program.press("Escape", hwnd=box.hwnd)
        program.wait_box_gone(box)


class FaultBoxLookTest(SessionTest, BoxLook):
    """Long plain messages and error reports, short and long, opened one after another on MivoFault.exe."""

    CASES = [
        Case("a long message", long_text("A long message follows:"), False, True, post(LONG_MESSAGE)),
        Case("an error report", faults.error_text(1), True, False, lambda program: program.raise_error(1)),
        Case("a long error report", long_text("A long error follows:"), True, True, post(LONG_ERROR)),
    ]

    def test_boxes_of_each_kind(self):
        program = faults.FaultProgram(self.session)
        self.addCleanup(program.stop)
        self.screen_size = self.probe.screen()[:2]
        for case in self.CASES:
            with self.subTest(case.name):
                case.request(program)
                box = program.wait_box()
                self.assertEqual(box.caption, faults.TITLE)
                try:
                    self.check_box(box.hwnd, case)
                finally:
                    program.press("Return", hwnd=box.hwnd)
                    program.wait_box_gone(box)
                    program.settle()
                    wait_until(lambda: program.info().enabled, 10, "the main window enabled again")


if __name__ == "__main__":
    unittest.main()

"""Numbers typed with real X key events into the running program: reports, refusals and beeps; an error
inside a handler is reported and the loop goes on."""
import unittest
from dataclasses import dataclass

from harness import faults
from harness.cases import BLANK_FIELD, TITLE, SessionTest, SharedProgramTest
from harness.polling import wait_equal
from harness.program import BOX_CLASS

REFUSAL = "Число не должно превышать 2147483647."
# The registered message by which earlier builds raised an error on request; the program ignores it.
OLD_TEST_MESSAGE = "Quorvix.RaiseErrorForTest"


def report(number, *factors):
    """The block the program appends for a number above 1: empty line, header, one line per prime power."""
    lines = [f"Число {number} разлагается на множители :"] + [f"{p} в степени {e}" for p, e in factors]
    return "\r\n" + "".join(line + "\r\n" for line in lines)


@dataclass
class Case:
    typed: str
    appended: str = ""  # what the memo gains
    bells: int = 1
    press: str = "Return"  # how the command is started: a key in the field, or "click" on OK
    dismiss: str = ""  # the key that closes the refusal box; empty when no box is expected


# In this order on one run of the program: each block lands below the previous ones.
CASES = [
    Case("0", bells=0),
    Case("1", "\r\nЧисло 1 не имеет простых множителей!\r\n"),
    Case("0012", report(12, (2, 2), (3, 1))),
    Case("7", report(7, (7, 1))),
    Case("360", report(360, (2, 3), (3, 2), (5, 1))),
    Case("2147483647", report(2147483647, (2147483647, 1))),
    Case("", bells=0),
    Case("2147483648", dismiss="Return"),
    Case("9999999999", dismiss="Escape"),
    Case("1001", report(1001, (7, 1), (11, 1), (13, 1)), press="click"),
]


class TypedCommands:
    """Typing a case into self.program and checking what follows."""

    def run_case(self, case):
        program = self.program
        memo_before = program.text(program.memo)
        bells_before = self.bells.settled_count()
        if case.typed:
            program.type(case.typed)
            typed = case.typed.ljust(10)
            wait_equal(lambda: program.text(program.field), typed, 5, "the typed field")
        if case.press == "click":
            program.click(program.control("TBitBtn", "OK"))
        else:
            program.press(case.press)
        if case.dismiss:
            self.check_refusal(case, bells_before)
        elif case.appended:
            wait_equal(lambda: program.text(program.memo), memo_before + case.appended, 30, "the memo")
        else:
            self.wait_keys_handled()
        wait_equal(lambda: program.text(program.field), BLANK_FIELD, 5, "the field after the command")
        self.assertEqual(program.text(program.memo), memo_before + case.appended)
        self.assertEqual(self.bells.settled_count() - bells_before, case.bells)
        self.assertEqual(program.focused(), program.field)
        self.assertEqual(program.info().text, TITLE)

    def check_refusal(self, case, bells_before):
        """The beep comes before the box; the box is modal, and closing it blanks and focuses the field."""
        program = self.program
        box = program.wait_box()
        self.assertEqual(self.bells.settled_count() - bells_before, 1)
        self.assertEqual(box.caption, "Mivo")
        self.assertEqual(box.message, REFUSAL)
        self.assertIn("OK", box.texts)
        self.assertFalse(program.info().enabled, "the main window must be disabled under the modal box")
        program.press(case.dismiss, hwnd=box.hwnd)
        program.wait_box_gone(box)
        self.assertTrue(program.info().enabled)

    def wait_keys_handled(self):
        """A key press typed after the last one shows up only once that one has been handled."""
        program = self.program
        program.type("5")
        wait_equal(lambda: program.text(program.field), "5".ljust(10), 5, "the field with the sync digit")
        program.press("BackSpace")


class TypedNumbersTest(TypedCommands, SharedProgramTest):

    def test_typed_numbers(self):
        for case in CASES:
            with self.subTest(typed=case.typed, press=case.press):
                self.run_case(case)

    def test_the_exe_answers_no_test_message(self):
        program = self.program
        self.assertTrue(self.probe.post(program.hwnd, self.probe.message_id(OLD_TEST_MESSAGE), 7))
        # A posted message is handled before keys typed after it: once the number is reported, so was it.
        self.run_case(Case("6", report(6, (2, 1), (3, 1))))
        self.assertEqual(self.probe.find(BOX_CLASS), 0, "no box may open")
        # That the exe holds no trace of it is read from its file once, by scripts/check-exes.py.


class ErrorReportTest(TypedCommands, SessionTest):
    """MivoFault.exe, built like the program from the same toolkit, raises an error inside a handler. The
    i686 exe unwinds with DWARF-2 tables, which stop at Windows' frames: an error that escaped the window
    procedure would end the process instead of reaching the report."""

    def setUp(self):
        super().setUp()
        self.program = faults.FaultProgram(self.session)
        self.addCleanup(self.program.stop)

    def test_error_in_a_handler_is_reported_and_the_loop_goes_on(self):
        program = self.program
        program.raise_error(7)
        box = program.wait_box()
        self.assertEqual(box.caption, faults.TITLE)
        self.assertEqual(box.message, faults.error_text(7))
        self.assertTrue(box.icon, "the report shows the error icon")
        self.assertFalse(program.info().enabled, "the report is modal")
        program.press("Return", hwnd=box.hwnd)
        program.wait_box_gone(box)
        self.assertIsNone(program.process.poll(), "the program must still run")
        self.assertEqual(self.new_bells(), 0, "the report is silent")
        self.assertTrue(program.info().enabled)
        # The loop goes on: a typed number is reported as before.
        self.run_case(Case("6", report(6, (2, 1), (3, 1))))


if __name__ == "__main__":
    unittest.main()

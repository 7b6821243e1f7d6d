"""Base classes for the end-to-end tests: a fresh program per test, or one shared by a class's tests."""
import unittest

from .program import Program
from .session import session

TITLE = "Kestrum's Quorvix"
BLANK_FIELD = " " * 10
INITIAL_MEMO = "Программа разлагает на множители натуральные числа.\r\n"
WM_CLOSE = 0x0010


def factor_report(number):
    """The block the program appends for a number above 1, factored here by trial division."""
    lines, divisor, left = [f"Число {number} разлагается на множители :"], 2, number
    while left > 1:
        if divisor * divisor > left:
            divisor = left
        power = 0
        while left % divisor == 0:
            left, power = left // divisor, power + 1
        if power:
            lines.append(f"{divisor} в степени {power}")
        divisor += 1
    return "\r\n" + "".join(line + "\r\n" for line in lines)


class SessionTest(unittest.TestCase):
    """Tests that start their programs themselves, each ended in cleanup however the test went."""

    def setUp(self):
        self.session = session()
        self.probe = self.session.probe
        self.bells = self.session.bells
        self.bells_at_start = self.bells.settled_count()

    def start_program(self):
        program = Program(self.session)
        self.addCleanup(program.stop)
        return program

    def new_bells(self):
        """Bells rung since the test started, once the X server has delivered them all."""
        return self.bells.settled_count() - self.bells_at_start


class ProgramTest(SessionTest):
    """Each test gets its own run of the program."""

    def setUp(self):
        super().setUp()
        self.program = self.start_program()


class SharedProgramTest(unittest.TestCase):
    """The tests of the class look at one run of the program, started once."""

    @classmethod
    def setUpClass(cls):
        cls.session = session()
        cls.probe = cls.session.probe
        cls.bells = cls.session.bells
        cls.bells_at_start = cls.bells.settled_count()
        cls.program = Program(cls.session)
        cls.addClassCleanup(cls.program.stop)

"""MivoFault.exe, the program's main window beside a hidden window that raises an error inside a handler
when asked (tests/e2e/native/MivoFault.cpp): the error report of an exe built like the program."""
from .build import native_exe
from .polling import wait_equal, wait_until
from .program import Program

EXE = "MivoFault.exe"
TITLE = "Mivofault"  # the application title, taken from the exe's name
TRIGGER_CLASS = "TFaultTrigger"
WM_APP = 0x8000
RAISE = WM_APP + 1  # wParam numbers the error
ECHO = WM_APP + 2  # the hidden window takes wParam as its text
LONG_MESSAGE = WM_APP + 3  # a plain message box with a long text
REPORT_THEN_BOX = WM_APP + 6  # a line appended, then a message box (wParam 0) or an error (wParam 1)
REPORT_LINE = "A report line under a box"


def error_text(number):
    return f"Error {number} raised in a handler"


class FaultProgram(Program):

    def __init__(self, session):
        super().__init__(session, exe=native_exe(session.exe, EXE))
        self.trigger = wait_until(lambda: self.probe.find(TRIGGER_CLASS), 10, "the hidden trigger window")
        self._echoes = 0

    def raise_error(self, number):
        """Posts the request: a handler throws, and the error report opens over whatever is open."""
        if not self.probe.post(self.trigger, RAISE, number):
            raise AssertionError("the raise request could not be posted")

    def show_message(self):
        """Posts the request: a handler shows a plain message box (a long text), over whatever is open."""
        if not self.probe.post(self.trigger, LONG_MESSAGE):
            raise AssertionError("the message request could not be posted")

    def report_then_box(self, error):
        """Posts the request: a handler appends REPORT_LINE to the output area, then shows a message box,
        or raises an error whose report opens once the handler is over."""
        if not self.probe.post(self.trigger, REPORT_THEN_BOX, int(error)):
            raise AssertionError("the report request could not be posted")

    def settle(self):
        """Returns once the loop that runs (the main one or a box's) has handled every message posted
        before; a loop that ended in between has also finished closing its box."""
        self._echoes += 1
        if not self.probe.post(self.trigger, ECHO, self._echoes):
            raise AssertionError("the echo could not be posted")
        wait_equal(lambda: self.probe.text(self.trigger), str(self._echoes), 10, "the echo")

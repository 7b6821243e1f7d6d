"""What test tools, automation and neighbours do to the program's windows from another process, as they
do to Windows' own: a box ends on any answer a system box takes (a command, a click, a close), at once
even when the answer is sent; the task-bar window never shows as a window of its own; the output area
keeps its own text buffer."""
import unittest

from harness.cases import BLANK_FIELD, INITIAL_MEMO, ProgramTest, SessionTest, factor_report
from harness.polling import wait_equal, wait_until

APP_CLASS = "TApplication"
WM_CLOSE = 0x0010
WM_COMMAND = 0x0111
WM_SYSCOMMAND = 0x0112
BM_CLICK = 0x00F5
EM_SETHANDLE = 0x00BC
IDOK, IDCANCEL = 1, 2
SC_SIZE, SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_CLOSE = 0xF000, 0xF010, 0xF020, 0xF030, 0xF120, 0xF060
SW_SHOWNORMAL, SW_MAXIMIZE, SW_RESTORE = 1, 3, 9
WS_MINIMIZE, WS_MAXIMIZE = 0x20000000, 0x01000000
REFUSED = "9999999999"


def ok_of(test, box):
    return next(child.hwnd for child in test.probe.tree(box) if child.text == "OK")


# The answers a system message box takes from another program, each how it comes: posted (the box's loop
# wakes for it) or sent (handled inside the loop's wait, which must still notice the answer). Nothing
# else reaches the box meanwhile: no key, no pointer motion.
ANSWERS = [
    ("WM_COMMAND IDOK posted", lambda test, box: test.probe.post(box, WM_COMMAND, IDOK)),
    ("WM_COMMAND IDCANCEL posted", lambda test, box: test.probe.post(box, WM_COMMAND, IDCANCEL)),
    ("WM_COMMAND IDOK sent", lambda test, box: test.probe.send(box, WM_COMMAND, IDOK) is not None),
    ("WM_COMMAND IDCANCEL sent", lambda test, box: test.probe.send(box, WM_COMMAND, IDCANCEL) is not None),
    ("BM_CLICK sent to OK", lambda test, box: test.probe.send(ok_of(test, box), BM_CLICK) is not None),
    ("WM_CLOSE sent", lambda test, box: test.probe.send(box, WM_CLOSE) is not None),
    ("SC_CLOSE sent", lambda test, box: test.probe.send(box, WM_SYSCOMMAND, SC_CLOSE) is not None),
]


class BoxAnswerTest(SessionTest):

    def test_the_refusal_box_goes_at_once_on_any_answer(self):
        program = self.start_program()
        for name, answer in ANSWERS:
            with self.subTest(answer=name):
                program.type(REFUSED)
                wait_equal(lambda: program.text(program.field), REFUSED, 5, "the typed number")
                program.press("Return")
                box = program.wait_box()
                try:
                    self.assertTrue(answer(self, box.hwnd))
                    program.wait_box_gone(box, timeout=5)
                finally:  # a box left open would hold the next case
                    self.dismiss(program, box)
                self.assertTrue(program.info().enabled, "the main window takes input again")
                wait_equal(lambda: program.text(program.field), BLANK_FIELD, 5, "the field cleared after the box")
        program.type("6")
        program.press("Return")
        wait_equal(lambda: program.text(program.memo), INITIAL_MEMO + factor_report(6), 10, "the report")

    def dismiss(self, program, box):
        if (info := self.probe.info(box.hwnd)) and info.visible:
            program.press("Return", hwnd=box.hwnd)
            program.wait_box_gone(box)

    def test_the_close_notice_ends_the_program_at_once_on_any_answer(self):
        for name, answer in ANSWERS:
            with self.subTest(answer=name):
                program = self.start_program()
                self.assertTrue(self.probe.post(program.hwnd, WM_CLOSE))
                box = program.wait_box()
                self.assertIn("Kestrum", box.message)
                self.assertTrue(answer(self, box.hwnd))
                self.assertEqual(program.wait_exit(timeout=5), 0)


class TaskBarWindowTest(ProgramTest):
    """The window that carries the task-bar button has no size and keeps none, whoever maximises, sizes
    or restores it; maximising it maximises the main window."""

    def setUp(self):
        super().setUp()
        self.app = self.probe.find(APP_CLASS)

    def size(self, hwnd):
        left, top, right, bottom = self.probe.info(hwnd).rect
        return right - left, bottom - top

    def iconic(self):
        return bool(self.probe.info(self.app).style & WS_MINIMIZE)

    def check_no_size(self, what):
        self.probe.ask(f"text {self.app}")  # answered once what came before is handled
        self.assertEqual(self.size(self.app), (0, 0), f"the task-bar window's size after {what}")

    def test_the_task_bar_window_never_takes_a_size(self):
        self.check_no_size("the start")
        main_rect = self.program.info().rect
        ways = [
            ("ShowWindow(SW_MAXIMIZE)", lambda: self.probe.show(self.app, SW_MAXIMIZE)),
            ("ShowWindow(SW_RESTORE)", lambda: self.probe.show(self.app, SW_RESTORE)),
            ("SetWindowPos", lambda: self.probe.move(self.app, 10, 10, 500, 400)),
            ("SC_SIZE", lambda: self.probe.post(self.app, WM_SYSCOMMAND, SC_SIZE)),
            ("SC_MOVE", lambda: self.probe.post(self.app, WM_SYSCOMMAND, SC_MOVE)),
            ("ShowWindow(SW_SHOWNORMAL)", lambda: self.probe.show(self.app, SW_SHOWNORMAL)),
        ]
        for name, way in ways:
            with self.subTest(way=name):
                self.assertTrue(way())
                self.check_no_size(name)
        self.assertEqual(self.program.info().rect, main_rect, "the main window where it was")
        self.assertTrue(self.program.info().visible)

        # Minimised and restored, the task-bar window comes back without a size, the main window as it was.
        self.assertTrue(self.probe.post(self.app, WM_SYSCOMMAND, SC_MINIMIZE))
        wait_until(self.iconic, 10, "the task-bar window to be minimised")
        self.assertTrue(self.probe.post(self.app, WM_SYSCOMMAND, SC_RESTORE))
        wait_until(lambda: not self.iconic() and self.program.info().visible, 10, "the program to be restored")
        self.check_no_size("minimise and restore")
        self.assertEqual(self.program.info().rect, main_rect)

    # Opened from outside while minimised, the task-bar window brings the program back with it.
    def test_shown_from_outside_while_minimised_the_program_comes_back(self):
        main_rect = self.program.info().rect
        for name, command in [("SW_RESTORE", SW_RESTORE), ("SW_MAXIMIZE", SW_MAXIMIZE),
                              ("SW_SHOWNORMAL", SW_SHOWNORMAL)]:
            with self.subTest(way=name):
                self.assertTrue(self.probe.post(self.app, WM_SYSCOMMAND, SC_MINIMIZE))
                wait_until(lambda: self.iconic() and not self.program.info().visible, 10, "the program minimised")
                self.assertTrue(self.probe.show(self.app, command))
                wait_until(lambda: not self.iconic() and self.program.info().visible, 10, "the program back")
                self.check_no_size(name)
                self.assertEqual(self.program.info().rect, main_rect)
                wait_equal(lambda: self.probe.focus(self.program.hwnd), (self.program.field, self.program.hwnd), 5,
                           "the focus back in the field")

    # The task bar's Maximise (or a tool maximising every top-level window) maximises the program.
    def test_maximising_the_task_bar_window_maximises_the_main_window(self):
        self.assertTrue(self.probe.post(self.app, WM_SYSCOMMAND, SC_MAXIMIZE))
        wait_until(lambda: self.program.info().style & WS_MAXIMIZE, 10, "the main window maximised")
        self.check_no_size("SC_MAXIMIZE")
        self.assertFalse(self.probe.info(self.app).style & WS_MAXIMIZE, "the task-bar window is not maximised")
        # From minimised, the program comes back maximised.
        self.assertTrue(self.probe.post(self.app, WM_SYSCOMMAND, SC_MINIMIZE))
        wait_until(self.iconic, 10, "the task-bar window to be minimised")
        self.assertTrue(self.probe.post(self.app, WM_SYSCOMMAND, SC_MAXIMIZE))
        wait_until(lambda: not self.iconic() and self.program.info().visible, 10, "the program to be back")
        self.assertTrue(self.program.info().style & WS_MAXIMIZE)
        self.check_no_size("SC_MAXIMIZE while minimised")


class OutputBufferTest(ProgramTest):

    # Another program's EM_SETHANDLE (its own memory handle, or none) would leave the edit with a buffer
    # it cannot use: the output area keeps its text, and the next report reaches it.
    def test_the_output_area_keeps_its_own_buffer(self):
        program = self.program
        for handle in (0x00010004, 0):
            self.assertEqual(self.probe.send(program.memo, EM_SETHANDLE, handle), 0)
            self.assertEqual(program.text(program.memo), INITIAL_MEMO)
        program.type("12")
        program.press("Return")
        wait_equal(lambda: program.text(program.memo), INITIAL_MEMO + factor_report(12), 10, "the report")
        self.assertIsNone(program.process.poll(), "the program runs")


if __name__ == "__main__":
    unittest.main()

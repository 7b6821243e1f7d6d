"""The task-bar window and modal boxes: minimising and restoring go through the task-bar window (with
and without a box open), the show command the program was started with, and one box at a time."""
import subprocess
import unittest

from harness.cases import WM_CLOSE, SessionTest, factor_report
from harness.polling import wait_equal, wait_until
from harness.program import BOX_CLASS, MAIN_CLASS

APP_CLASS = "TApplication"
WM_SYSCOMMAND = 0x0112
SC_MINIMIZE, SC_RESTORE, SC_CLOSE = 0xF020, 0xF120, 0xF060
WS_MINIMIZE, WS_MAXIMIZE = 0x20000000, 0x01000000
WM_KEYDOWN, VK_RETURN = 0x0100, 0x0D
REFUSED = "9999999999"


class TaskBarTest(SessionTest):

    def setUp(self):
        super().setUp()
        self.program = self.start_program()
        self.app = self.probe.find(APP_CLASS)

    def iconic(self, hwnd):
        return bool(self.probe.info(hwnd).style & WS_MINIMIZE)

    def minimize(self, target):
        self.assertTrue(self.probe.post(target, WM_SYSCOMMAND, SC_MINIMIZE))
        wait_until(lambda: self.iconic(self.app), 10, "the task-bar window to be minimised")

    def restore(self):
        self.assertTrue(self.probe.post(self.app, WM_SYSCOMMAND, SC_RESTORE))
        wait_until(lambda: not self.iconic(self.app), 10, "the task-bar window to be restored")

    def open_refusal_box(self):
        self.program.type(REFUSED)
        self.program.press("Return")
        return self.program.wait_box()

    def on_top(self, hwnd):
        """Whether a click at the window's centre reaches it or one of its controls."""
        left, top, right, bottom = self.probe.info(hwnd).rect
        hit = self.probe.hit((left + right) // 2, (top + bottom) // 2)
        return hit == hwnd or hit in [child.hwnd for child in self.probe.tree(hwnd)]

    def boxes(self):
        return [line for line in self.probe.ask("tops") if line.split(" ")[2] == BOX_CLASS]

    def test_minimise_and_restore_go_through_the_task_bar_window(self):
        # By the minimise box (what the main window's system command does) and by the task bar.
        for name, target in [("main window", self.program.hwnd), ("task-bar window", self.app)]:
            with self.subTest(minimised_from=name):
                self.program.press("Tab")  # the focus to the output area: a second activation would move it
                wait_equal(self.program.focused, self.program.memo, 5, "the focus in the output area")
                rect = self.program.info().rect
                self.minimize(target)
                main = self.program.info()
                self.assertFalse(main.visible, "the main window leaves the screen")
                self.assertFalse(main.style & WS_MINIMIZE, "the main window itself is not minimised")
                self.restore()
                wait_until(lambda: self.program.info().visible, 10, "the main window to show again")
                self.assertEqual(self.program.info().rect, rect, "back where it was")
                wait_equal(lambda: self.probe.focus(self.program.hwnd), (self.program.memo, self.program.hwnd), 5,
                           "the focus where it was, FormActivate not run again")
                self.program.press("shift+Tab")
                wait_equal(self.program.focused, self.program.field, 5, "the focus back in the field")

    # A report is in the output area while the program is minimised and once it is back, with the
    # minimise request queued right behind the command.
    def test_a_report_stays_in_the_output_area_across_minimise_and_restore(self):
        program = self.program
        expected = program.text(program.memo) + factor_report(360)
        program.type("360")
        wait_equal(lambda: program.text(program.field), "360       ", 5, "the typed field")
        self.assertTrue(self.probe.post(program.field, WM_KEYDOWN, VK_RETURN))
        self.minimize(program.hwnd)
        wait_equal(lambda: program.text(program.memo), expected, 10, "the report while minimised")
        self.restore()
        wait_until(lambda: program.info().visible, 10, "the main window to show again")
        self.assertEqual(program.text(program.memo), expected)

    def test_a_box_outlives_minimise_and_restore(self):
        box = self.open_refusal_box()
        self.minimize(self.app)
        self.assertFalse(self.probe.info(box.hwnd).visible)
        self.restore()
        wait_until(lambda: self.probe.info(box.hwnd).visible, 10, "the box to show again")
        self.assertTrue(self.program.info().visible)
        self.assertEqual(self.probe.focus(box.hwnd)[1], box.hwnd, "the box is the active window")
        wait_until(lambda: self.on_top(box.hwnd), 5, "the box to lie on top")
        self.program.press("Escape", hwnd=box.hwnd)
        self.program.wait_box_gone(box)
        wait_equal(lambda: self.program.text(self.program.field), " " * 10, 10, "the field cleared after the box")
        self.assertIsNone(self.program.process.poll())

    # A box opened while the program is minimised is owned by the task-bar window, which shows it; the
    # main window takes no input all the same, before and after the restore.
    def test_a_box_opened_while_minimised_disables_the_main_window(self):
        self.program.type(REFUSED)
        wait_equal(lambda: self.program.text(self.program.field), REFUSED, 5, "the typed number")
        self.minimize(self.app)
        self.assertTrue(self.probe.post(self.program.field, WM_KEYDOWN, VK_RETURN))
        box = wait_until(lambda: self.probe.find(BOX_CLASS), 10, "the refusal box")
        self.assertFalse(self.program.info().enabled, "the main window is disabled while minimised")
        self.restore()
        wait_until(lambda: self.probe.info(box).visible, 10, "the box to show")
        self.assertFalse(self.program.info().enabled, "and after the restore")
        wait_until(lambda: self.on_top(box), 5, "the box to lie on top")
        self.program.press("Return", hwnd=box)
        wait_until(lambda: (info := self.probe.info(box)) is None or not info.visible, 10, "the box to go")
        wait_until(lambda: self.program.info().enabled, 5, "the main window enabled again")
        wait_equal(lambda: self.program.text(self.program.field), " " * 10, 10, "the field cleared after the box")

    def test_close_requests_while_a_box_is_open_open_no_second_box(self):
        box = self.open_refusal_box()
        bells = self.bells.settled_count()
        # The task bar's Close, then WM_CLOSE twice: the refusal box stays the only box.
        self.assertTrue(self.probe.post(self.app, WM_SYSCOMMAND, SC_CLOSE))
        self.assertTrue(self.probe.post(self.program.hwnd, WM_CLOSE))
        self.assertTrue(self.probe.post(self.program.hwnd, WM_CLOSE))
        self.probe.ask(f"text {self.program.hwnd}")  # answered once the posted messages are handled
        self.assertEqual(len(self.boxes()), 1)
        self.assertEqual(self.probe.top(BOX_CLASS), box.hwnd)
        self.assertEqual(self.bells.settled_count() - bells, 0, "no close notice, no beep")
        self.program.press("Return", hwnd=box.hwnd)
        self.program.wait_box_gone(box)
        self.assertIsNone(self.program.process.poll(), "the dropped close requests do not end the program")

    def test_the_close_notice_is_shown_once(self):
        for _ in range(2):
            self.assertTrue(self.probe.post(self.program.hwnd, WM_CLOSE))
        notice = self.program.wait_box()
        self.probe.ask(f"text {self.program.hwnd}")
        self.assertEqual(len(self.boxes()), 1)
        self.minimize(self.app)
        self.restore()
        wait_until(lambda: self.probe.info(notice.hwnd).visible, 10, "the notice to show again")
        self.program.press("Return", hwnd=notice.hwnd)
        self.assertEqual(self.program.wait_exit(), 0)
        self.assertEqual(self.new_bells(), 1)


class ShowCommandTest(SessionTest):
    """`start /min` and `start /max` hand the program a show command in its start-up information."""

    def start_with(self, option):
        wait_until(lambda: self.probe.top(MAIN_CLASS) == 0, 15, "the previous program's window to go")
        process = self.session.wine.popen(["start", "/wait", option, "/unix", self.session.exe], 120,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.end, process)
        return process

    def end(self, process):
        """Ends the program however the test left it: `start` does not pass a kill on to it."""
        if process.poll() is None and (main := self.probe.find(MAIN_CLASS)):
            self.probe.end_session(main)
        try:
            process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            process.kill()

    def test_started_minimised_the_window_shows_on_restore(self):
        process = self.start_with("/min")
        app = wait_until(lambda: self.probe.find(APP_CLASS), 30, "the task-bar window")
        wait_until(lambda: self.probe.info(app).style & WS_MINIMIZE, 10, "the minimised task-bar window")
        main = self.probe.find(MAIN_CLASS)
        self.assertFalse(self.probe.info(main).visible)
        self.assertTrue(self.probe.post(app, WM_SYSCOMMAND, SC_RESTORE))
        wait_until(lambda: self.probe.info(main).visible, 10, "the main window to show")
        field = next(child.hwnd for child in self.probe.tree(main) if child.cls == "TMaskEdit")
        wait_equal(lambda: self.probe.focus(main)[0], field, 5, "FormActivate's focus in the field")
        self.close_and_wait(main, process)

    def test_started_maximised(self):
        process = self.start_with("/max")
        main = wait_until(lambda: self.probe.top(MAIN_CLASS), 30, "the main window")
        wait_until(lambda: self.probe.info(main).style & WS_MAXIMIZE, 10, "the maximised window")
        self.close_and_wait(main, process)

    def close_and_wait(self, main, process):
        self.assertTrue(self.probe.post(main, WM_CLOSE))
        notice = wait_until(lambda: self.probe.top(BOX_CLASS), 10, "the close notice")
        self.assertTrue(self.probe.post(notice, WM_CLOSE))
        self.assertEqual(process.wait(timeout=30), 0)


if __name__ == "__main__":
    unittest.main()

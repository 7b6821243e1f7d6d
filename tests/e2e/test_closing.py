"""Closing the program: every way of closing beeps, shows the close notice and ends with code 0;
the end of the session stops it at once without either."""
import unittest

from harness import keyboard
from harness.cases import WM_CLOSE, SessionTest
from harness.desktop import DesktopSession
from harness.polling import wait_until
from harness.program import Program

APP_CLASS = "TApplication"
WM_SYSCOMMAND = 0x0112
SC_CLOSE = 0xF060


def click_close_button(test):
    test.program.click(test.program.control("TBitBtn", "&Close"))


def press_keys(*keys):
    return lambda test: test.program.press(*keys)


def post_close(test):
    test.assertTrue(test.probe.post(test.program.hwnd, WM_CLOSE))


def system_menu_close(test):
    """The system menu's Close: the system command reaches the main window itself."""
    test.assertTrue(test.probe.post(test.program.hwnd, WM_SYSCOMMAND, SC_CLOSE))


def task_bar_close(test):
    """The task bar's Close: the system command reaches the window that carries the task-bar button."""
    test.assertTrue(test.probe.post(test.probe.find(APP_CLASS), WM_SYSCOMMAND, SC_CLOSE))


def task_bar_window_close(test):
    """The task-bar window's own WM_CLOSE: Task Manager's End task, taskkill without /f."""
    test.assertTrue(test.probe.post(test.probe.find(APP_CLASS), WM_CLOSE))


def press_on_box(key):
    # Wine gives the box no X focus of its own: the key goes to the box's X window.
    return lambda test, box: test.program.press(key, hwnd=box.hwnd)


# How the window is closed, and how the notice is dismissed.
CLOSINGS = [
    ("Close button", click_close_button, press_on_box("Return")),
    ("Alt+C", press_keys("alt+c"), press_on_box("Return")),
    # Wine without a window manager leaves Alt+F4 to the window's own key handling, like Windows does.
    ("Alt+F4", press_keys("alt+F4"), press_on_box("Return")),
    ("WM_CLOSE", post_close, press_on_box("Escape")),
    ("system menu's Close", system_menu_close, press_on_box("Return")),
    ("task bar's Close", task_bar_close, press_on_box("Escape")),
    ("task-bar window's WM_CLOSE", task_bar_window_close, press_on_box("Return")),
]


class CloseNoticeTest(SessionTest):
    """Closing a running program and what follows; the subclasses say how the program is closed."""

    def close_with_notice(self, close, dismiss):
        """Closes the running program one way: one beep, the notice over the window still on screen, then
        the end with code 0 once the notice is dismissed."""
        bells_before = self.bells.settled_count()
        close(self)
        process = self.program.process
        wait_until(lambda: self.program.boxes() or process.poll() is not None, 10, "the close notice")
        if process.poll() is not None:
            self.fail(f"the program ended with code {process.returncode} without the close notice")
        box = self.program.wait_box()
        self.assertEqual(self.bells.settled_count() - bells_before, 1, "one beep before the notice")
        self.assertEqual(box.caption, "Mivo")
        self.assertIn("Kestrum", box.message)
        self.assertTrue(self.program.info().visible, "the window stays on screen under the notice")
        dismiss(self, box)
        self.assertEqual(self.program.wait_exit(), 0)
        self.assertEqual(self.bells.settled_count() - bells_before, 1)


class ClosingTest(CloseNoticeTest):

    def test_each_way_of_closing_shows_the_notice_then_ends(self):
        for name, close, dismiss in CLOSINGS:
            with self.subTest(closing=name):
                self.program = self.start_program()
                self.close_with_notice(close, dismiss)

    # What Windows sends at log-off: WM_QUERYENDSESSION, answered yes, then WM_ENDSESSION. Windows sends
    # them to every top-level window; either of the program's, reached alone, ends it.
    def test_end_of_session_stops_at_once(self):
        for name, target in [("main window", lambda: self.program.hwnd),
                             ("task-bar window", lambda: self.probe.find(APP_CLASS))]:
            with self.subTest(window=name):
                bells_before = self.bells.settled_count()
                self.program = self.start_program()
                self.assertEqual(self.probe.end_session(target()), "query 1")
                self.assertEqual(self.program.wait_exit(), 0)
                self.assertEqual(self.probe.top("TMessageForm"), 0)
                self.assertEqual(self.bells.settled_count() - bells_before, 0)
                wait_until(lambda: self.probe.top("TfmExample") == 0, 5, "the main window to go")


class TitleBarClosingTest(CloseNoticeTest):
    """The title bar's close button, clicked where Wine draws title bars: on its virtual desktop."""

    def setUp(self):
        super().setUp()
        self.desktop = DesktopSession(self.session)
        self.addCleanup(self.desktop.stop)
        self.probe = self.desktop.probe

    def click_title_bar_close(self, _test):
        keyboard.click(self.desktop.display, *self.desktop.close_button(self.program.hwnd))

    def click_ok(self, _test, box):
        ok = next(child for child in self.probe.tree(box.hwnd) if child.text == "OK")
        keyboard.click(self.desktop.display, *ok.centre)

    def test_the_close_button_shows_the_notice_then_ends(self):
        self.program = Program(self.desktop)
        self.addCleanup(self.program.stop)
        self.close_with_notice(self.click_title_bar_close, self.click_ok)


if __name__ == "__main__":
    unittest.main()

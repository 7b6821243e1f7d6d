"""Closing the program: every way of closing beeps, shows the close notice and ends with code 0;
the end of the session stops it at once without either."""
import unittest

from harness.cases import WM_CLOSE, SessionTest
from harness.polling import wait_until


def click_close_button(test):
    test.program.click(test.program.control("TBitBtn", "&Close"))


def press_keys(*keys):
    return lambda test: test.program.press(*keys)


def post_close(test):
    test.assertTrue(test.probe.post(test.program.hwnd, WM_CLOSE))


# How the window is closed, and the key that dismisses the notice.
CLOSINGS = [
    ("Close button", click_close_button, "Return"),
    ("Alt+C", press_keys("alt+c"), "Return"),
    # Wine without a window manager leaves Alt+F4 to the window's own key handling, like Windows does.
    ("Alt+F4", press_keys("alt+F4"), "Return"),
    ("WM_CLOSE", post_close, "Escape"),
]


class ClosingTest(SessionTest):

    def test_each_way_of_closing_shows_the_notice_then_ends(self):
        for name, close, dismiss in CLOSINGS:
            with self.subTest(closing=name):
                bells_before = self.bells.settled_count()
                self.program = self.start_program()
                close(self)
                box = self.program.wait_box()
                self.assertEqual(self.bells.settled_count() - bells_before, 1, "one beep before the notice")
                self.assertEqual(box.caption, "Mivo")
                self.assertIn("Kestrum", box.message)
                self.assertTrue(self.program.info().visible, "the window stays on screen under the notice")
                # Wine gives the box no X focus of its own: the key goes to the box's X window.
                self.program.press(dismiss, hwnd=box.hwnd)
                self.assertEqual(self.program.wait_exit(), 0)
                self.assertEqual(self.bells.settled_count() - bells_before, 1)

    # What Windows sends at log-off: WM_QUERYENDSESSION, answered yes, then WM_ENDSESSION.
    def test_end_of_session_stops_at_once(self):
        self.program = self.start_program()
        self.assertEqual(self.probe.end_session(self.program.hwnd), "query 1")
        self.assertEqual(self.program.wait_exit(), 0)
        self.assertEqual(self.probe.top("TMessageForm"), 0)
        self.assertEqual(self.new_bells(), 0)
        wait_until(lambda: self.probe.top("TfmExample") == 0, 5, "the main window to go")


if __name__ == "__main__":
    unittest.main()

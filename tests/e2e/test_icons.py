"""Which icon goes where: MAINICON on the task-bar window (the hidden owner that carries the program's
task-bar button), WINDOWICON in the main window's title bar, and no task-bar button of the main window's
own. The icons are named by their pixels inside the program's process, against the exe's resources."""
import unittest

from harness.cases import SharedProgramTest

APP_CLASS = "TApplication"
WS_EX_TOOLWINDOW = 0x00000080
WS_EX_APPWINDOW = 0x00040000


class IconsTest(SharedProgramTest):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.app = cls.probe.find(APP_CLASS)

    def test_each_window_holds_its_own_icon(self):
        for name, hwnd, icon in [("the task-bar window", self.app, "MAINICON"),
                                 ("the main window", self.program.hwnd, "WINDOWICON")]:
            with self.subTest(name):
                big, small, _ = self.probe.icons(hwnd)
                self.assertEqual((big, small), (icon, icon), f"{name}'s big and small icons")

    def test_only_the_task_bar_window_has_a_task_bar_button(self):
        owner, ex_style = self.probe.owner(self.app)
        self.assertEqual(owner, 0, "the task-bar window has no owner")
        self.assertFalse(ex_style & WS_EX_TOOLWINDOW, "the task-bar window is no tool window")
        owner, ex_style = self.probe.owner(self.program.hwnd)
        self.assertEqual(owner, self.app, "the main window is owned by the task-bar window")
        self.assertFalse(ex_style & WS_EX_APPWINDOW, "the main window asks for no button of its own")


if __name__ == "__main__":
    unittest.main()

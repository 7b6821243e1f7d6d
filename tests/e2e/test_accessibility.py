"""What a screen reader learns, asked as readers ask (AccessibleObjectFromWindow, OBJID_CLIENT): each
control's role, name, value and states, and the announcement of each report and refusal, seen by an
out-of-context WinEvent hook."""
import os
import shutil
import unittest

from harness.build import build_uia_stub
from harness.cases import BLANK_FIELD, SessionTest, SharedProgramTest
from harness.polling import wait_equal, wait_until
from harness.program import Program

ROLE_GROUPING, ROLE_STATICTEXT, ROLE_TEXT, ROLE_PUSHBUTTON = 0x14, 0x29, 0x2A, 0x2B
STATE_FOCUSED, STATE_DEFAULT = 0x4, 0x100
EVENT_OBJECT_LIVEREGIONCHANGED, OBJID_CLIENT = 0x8019, -4
PROMPT = "Введите натуральное число:"
OUTPUT_NAME = "Результаты разложения"


class AccessibilityTest(SharedProgramTest):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.probe.hook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED)

    def facts(self, hwnd):
        facts = self.probe.accessible(hwnd)
        self.assertIsNotNone(facts, "no accessible object")
        return facts

    def test_each_control_answers_as_what_it_is(self):
        program = self.program
        self.program.type("12")
        wait_equal(lambda: program.text(program.field), "12".ljust(10), 5, "the typed digits")
        banner = next(child for child in program.controls("TLabel") if child.parent == program.hwnd)
        # Role, name, value (None: not checked), default and focused states.
        rows = [("banner", banner.hwnd, ROLE_STATICTEXT, banner.text, None, False, False),
                ("prompt", program.control("TLabel", PROMPT).hwnd, ROLE_STATICTEXT, PROMPT, None, False, False),
                ("OK", program.control("TBitBtn", "OK").hwnd, ROLE_PUSHBUTTON, "OK", None, True, False),
                ("Close", program.control("TBitBtn", "&Close").hwnd, ROLE_PUSHBUTTON, "Close", None, False, False),
                ("field", program.field, ROLE_TEXT, PROMPT, "12", False, True),
                ("output", program.memo, ROLE_TEXT, OUTPUT_NAME, program.text(program.memo), False, False)]
        rows += [(f"panel {index}", panel.hwnd, ROLE_GROUPING, "", None, False, False)
                 for index, panel in enumerate(program.controls("TPanel"))]
        for name, hwnd, role, accessible_name, value, default, focused in rows:
            with self.subTest(name):
                facts = self.facts(hwnd)
                self.assertEqual((facts.role, facts.name), (role, accessible_name))
                if value is not None:
                    self.assertEqual(facts.value, value)
                self.assertEqual(bool(facts.state & STATE_DEFAULT), default)
                self.assertEqual(bool(facts.state & STATE_FOCUSED), focused)
        self.assertEqual(self.facts(program.control("TBitBtn", "&Close").hwnd).shortcut, "Alt+C")

    def test_reports_and_refusals_are_announced_once(self):
        program = self.program
        self.probe.events(0)  # forget earlier events
        for typed, sentence in [
                ("360", "Число 360 разлагается на множители : 2 в степени 3, 3 в степени 2, 5 в степени 1"),
                ("9999999999", "Число не должно превышать 2147483647.")]:
            with self.subTest(typed):
                program.press("Home", "shift+End", "Delete")
                wait_equal(lambda: program.text(program.field), BLANK_FIELD, 5, "the blanked field")
                program.type(typed)
                program.press("Return")
                if len(typed) == 10:
                    box = program.wait_box()
                    program.press("Return", hwnd=box.hwnd)
                    program.wait_box_gone(box)
                wait_equal(lambda: program.text(program.field), BLANK_FIELD, 10, "the field cleared")
                events = wait_until(lambda: self.probe.events(200), 5, "the announcement's event")
                self.assertEqual(events, [(EVENT_OBJECT_LIVEREGIONCHANGED, program.memo, OBJID_CLIENT, 0)])
                self.assertEqual(self.facts(program.memo).description, sentence)
                self.assertEqual(self.probe.events(300), [], "announced once")


class UiaNotificationTest(SessionTest):
    """Wine has no UiaRaiseNotificationEvent, so the program falls back to the live-region event there. A
    stand-in UIAutomationCore.dll in the prefix's system folder shows what the program hands UI Automation
    where Windows has the notification event."""

    def install_stub(self):
        windows = os.path.join(self.session.wine.prefix, "drive_c", "windows")
        wow = os.path.join(windows, "syswow64")
        system = wow if self.session.arch == "i686" and os.path.isdir(wow) else os.path.join(windows, "system32")
        target = os.path.join(system, "uiautomationcore.dll")
        original = target + ".e2e-original"
        if not os.path.exists(original):
            shutil.copyfile(target, original)
        self.addCleanup(shutil.copyfile, original, target)
        shutil.copyfile(build_uia_stub(self.session.arch), target)
        log = os.path.join(system, "UIAutomationCore.log")
        if os.path.exists(log):
            os.remove(log)
        return log

    def test_a_report_is_one_notification(self):
        log = self.install_stub()
        self.probe.hook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED)
        program = Program(self.session, dll_overrides="uiautomationcore=n")
        self.addCleanup(program.stop)
        self.probe.events(0)
        program.type("360")
        program.press("Return")
        wait_until(lambda: os.path.exists(log) and os.path.getsize(log), 10, "a notification")
        wait_equal(lambda: program.text(program.field), BLANK_FIELD, 10, "the field cleared")
        with open(log, encoding="utf-8") as notes:
            # ActionCompleted (2), ImportantMostRecent (1), on the output area's own provider.
            self.assertEqual(notes.read().splitlines(), [
                "2 1 Report Число 360 разлагается на множители : 2 в степени 3, 3 в степени 2, 5 в степени 1"])
        self.assertEqual(self.probe.events(300), [], "no live-region event where the notification exists")


if __name__ == "__main__":
    unittest.main()

"""What a screen reader learns, asked as readers ask (AccessibleObjectFromWindow, OBJID_CLIENT): each
control's role, name, value and states, and the announcement of each report and refusal, seen by an
out-of-context WinEvent hook; the buttons pressed by their default action; and the DLLs the screen
reader's path loads, which come from the system folder, never from beside the exe, and only once a
reader asks."""
import os
import shutil
import time
import unittest

from harness.build import OUT, build_planted_dll, build_uia_stub
from harness.cases import BLANK_FIELD, SessionTest, SharedProgramTest, factor_report
from harness.pe import PeFile
from harness.polling import stretched, wait_equal, wait_until
from harness.program import BOX_CLASS, Program
from harness.session import session

ROLE_GROUPING, ROLE_STATICTEXT, ROLE_TEXT, ROLE_PUSHBUTTON = 0x14, 0x29, 0x2A, 0x2B
STATE_FOCUSED, STATE_DEFAULT = 0x4, 0x100
EVENT_OBJECT_LIVEREGIONCHANGED, OBJID_CLIENT = 0x8019, -4
WM_GETOBJECT = 0x003D
S_OK, E_FAIL = 0, 0x80004005
PROMPT = "Введите натуральное число:"
OUTPUT_NAME = "Результаты разложения"
REPORT_360 = ("\r\nЧисло 360 разлагается на множители :\r\n"
              "2 в степени 3\r\n3 в степени 2\r\n5 в степени 1\r\n")


def system_folder(session):
    """The prefix's system folder for the program's bitness."""
    windows = os.path.join(session.wine.prefix, "drive_c", "windows")
    wow = os.path.join(windows, "syswow64")
    return wow if session.arch == "i686" and os.path.isdir(wow) else os.path.join(windows, "system32")


def has_notification_event(session):
    """Whether the system's UIAutomationCore exports UiaRaiseNotificationEvent, as Windows 10 1709 and
    later and Wine 10 do and Wine 8 does not (docs/wine-differences.md, "UI Automation's notification")."""
    library = os.path.join(system_folder(session), "uiautomationcore.dll")
    original = library + ".e2e-original"  # the system's own while a stand-in is in place
    return "UiaRaiseNotificationEvent" in PeFile(original if os.path.exists(original) else library).exports()


def act_as_screen_reader(probe, add_cleanup):
    """The probe says system-wide that a screen reader runs, as readers do, until the cleanup."""
    probe.set_screen_reader(True)
    add_cleanup(probe.set_screen_reader, False)


class AccessibilityTest(SharedProgramTest):

    @classmethod
    def setUpClass(cls):
        # A screen reader runs and listens for the live-region event from before the program starts.
        act_as_screen_reader(session().probe, cls.addClassCleanup)
        super().setUpClass()
        cls.probe.hook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED)

    def facts(self, hwnd):
        facts = self.probe.accessible(hwnd)
        self.assertIsNotNone(facts, "no accessible object")
        return facts

    def test_each_control_answers_as_what_it_is(self):
        program = self.program
        # A blank field's value is an empty string, as the system's edit answers it, not "no value".
        program.press("Home", "shift+End", "Delete")
        wait_equal(lambda: program.text(program.field), BLANK_FIELD, 5, "the blanked field")
        self.assertEqual(self.probe.accessible_value(program.field), (S_OK, ""))
        program.press("Home")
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
        # Blanks between digits are heard as Enter reads them (it refuses "12  4"); those at the ends go.
        program.press("Right", "Right")
        program.type("4")
        wait_equal(lambda: program.text(program.field), "12  4".ljust(10), 5, "the digits with blanks between")
        self.assertEqual(self.facts(program.field).value, "12  4")
        program.press("Home", "Delete", "Right", "Delete")
        wait_equal(lambda: program.text(program.field), "    4".ljust(10), 5, "the leading digits blanked")
        self.assertEqual(self.facts(program.field).value, "4")
        for caption in ("OK", "&Close"):
            with self.subTest(default_action=caption):
                self.assertEqual(self.facts(program.control("TBitBtn", caption).hwnd).default_action, "Нажать")

    def type_afresh(self, typed):
        program = self.program
        program.press("Home", "shift+End", "Delete")
        wait_equal(lambda: program.text(program.field), BLANK_FIELD, 5, "the blanked field")
        program.type(typed)
        wait_equal(lambda: program.text(program.field), typed.ljust(10), 5, "the typed digits")

    def test_ok_pressed_by_its_default_action_reports_once(self):
        program = self.program
        self.type_afresh("360")
        before = program.text(program.memo)
        self.assertEqual(self.probe.do_default_action(program.control("TBitBtn", "OK").hwnd), S_OK)
        wait_equal(lambda: program.text(program.memo), before + REPORT_360, 10, "the report")
        wait_equal(lambda: program.text(program.field), BLANK_FIELD, 10, "the field cleared")
        time.sleep(stretched(0.5))
        self.assertEqual(program.text(program.memo), before + REPORT_360, "reported once")

    def test_no_press_by_default_action_while_a_box_is_open(self):
        program = self.program
        self.type_afresh("9999999999")
        program.press("Return")
        box = program.wait_box()
        windows = self.probe.windows(program.hwnd)
        self.assertEqual(self.probe.do_default_action(program.control("TBitBtn", "OK").hwnd), E_FAIL)
        # A press let through would repeat the refusal: the number is still in the field.
        time.sleep(stretched(0.5))
        self.assertEqual(self.probe.windows(program.hwnd), windows, "no second box")
        program.press("Return", hwnd=box.hwnd)
        program.wait_box_gone(box)
        wait_equal(lambda: program.text(program.field), BLANK_FIELD, 10, "the field cleared")
        time.sleep(stretched(0.5))
        self.assertEqual(self.probe.top(BOX_CLASS), 0, "no box after the first")

    def test_reports_and_refusals_are_announced_once(self):
        program = self.program
        # Where UI Automation has the notification event, a report goes there (UiaNotificationTest
        # shows what it carries) and no live-region event is raised.
        live_region = [] if has_notification_event(self.session) else [
            (EVENT_OBJECT_LIVEREGIONCHANGED, program.memo, OBJID_CLIENT, 0)]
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
                if live_region:
                    events = wait_until(lambda: self.probe.events(200), 5, "the announcement's event")
                    self.assertEqual(events, live_region)
                self.assertEqual(self.facts(program.memo).description, sentence)
                self.assertEqual(self.probe.events(300), [], "announced once")


class CloseByDefaultActionTest(SessionTest):

    def test_close_pressed_by_its_default_action_shows_the_notice_then_ends(self):
        program = self.start_program()
        self.assertEqual(self.probe.do_default_action(program.control("TBitBtn", "&Close").hwnd), S_OK)
        box = program.wait_box()
        self.assertIn("Kestrum", box.message)
        program.press("Return", hwnd=box.hwnd)
        self.assertEqual(program.wait_exit(), 0)


class PlantedDllTest(SessionTest):
    """A DLL named like one the program loads on demand, placed beside a copy of the exe (a Downloads
    folder), is not loaded: the stand-in marks each load with a file beside itself. Wine takes its own
    builtin for these names whatever lies beside the exe; told to prefer native DLLs, it searches the
    exe's folder first, as Windows does for DLLs outside its known set. msimg32 is left out: Wine's own
    uxtheme delay-loads it through a search that ignores SetDefaultDllDirectories, so native-first would
    load it from there whatever the program does; that the exe no longer imports it is the import
    check's to show (scripts/check-imports.sh)."""

    NAMES = ("oleacc.dll", "uiautomationcore.dll")
    NATIVE_FIRST = "oleacc,uiautomationcore=n,b"

    def test_dlls_beside_the_exe_are_not_loaded(self):
        arch = self.session.arch
        planted = build_planted_dll(arch)
        # A folder per prefix: the PE32's passes under two Wines may run at once.
        folder = os.path.join(OUT, arch, "downloads-" + os.path.basename(self.session.wine.prefix))
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        exe = shutil.copy(self.session.exe, folder)
        for name in self.NAMES:
            shutil.copyfile(planted, os.path.join(folder, name))
        program = Program(self.session, exe=exe, dll_overrides=self.NATIVE_FIRST)
        self.addCleanup(program.stop)
        # The screen reader's path (oleacc), a report's announcement (UIAutomationCore) and the
        # buttons' glyphs (drawn already) have each run once.
        ok = self.probe.accessible(program.control("TBitBtn", "OK").hwnd)
        program.type("7")
        program.press("Return")
        wait_equal(lambda: program.text(program.field), BLANK_FIELD, 10, "the field cleared")
        # Marked under the name the loader asked for, in whatever case.
        self.assertEqual([name for name in os.listdir(folder) if name.endswith(".loaded")], [])
        self.assertEqual((ok.role, ok.name), (ROLE_PUSHBUTTON, "OK"), "the system's oleacc answers")


class UiaNotificationTest(SessionTest):
    """Wine 8 has no UiaRaiseNotificationEvent, so the program falls back to the live-region event there.
    A stand-in UIAutomationCore.dll in the prefix's system folder shows what the program hands UI
    Automation where the system has the notification event (Windows 10 1709 and later, Wine 10)."""

    def install_stub(self):
        system = system_folder(self.session)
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
        act_as_screen_reader(self.probe, self.addCleanup)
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

    # A UI Automation client that has asked a question hears the reports, though no flag says a reader runs.
    def test_a_client_that_asked_hears_the_next_report(self):
        log = self.install_stub()
        program = Program(self.session, dll_overrides="uiautomationcore=n")
        self.addCleanup(program.stop)
        # Asked in the message itself: the probe's own oleacc would load the stand-in under Wine 10.
        self.assertIsNotNone(self.probe.send(program.memo, WM_GETOBJECT, 0, OBJID_CLIENT), "the question answered")
        program.type("360")
        program.press("Return")
        wait_until(lambda: os.path.exists(log) and os.path.getsize(log), 10, "a notification")
        with open(log, encoding="utf-8") as notes:
            self.assertEqual(notes.read().splitlines(), [
                "2 1 Report Число 360 разлагается на множители : 2 в степени 3, 3 в степени 2, 5 в степени 1"])


class LoadedWhenAskedTest(SessionTest):
    """What only screen readers need (COM, OLE Automation, oleacc, UI Automation) is loaded by a reader's
    first question, which it answers in full: not at start, nor for a report that no reader hears."""

    # Wine maps ole32 into every process that opens a window, a bare window's too.
    READER_DLLS = {"oleaut32.dll", "oleacc.dll", "uiautomationcore.dll"}

    def test_loaded_by_the_first_question(self):
        program = self.start_program()
        self.assertEqual(program.mapped_dlls() & self.READER_DLLS, set(), "at start")
        program.type("360")
        program.press("Return")
        wait_equal(lambda: program.text(program.memo).endswith(factor_report(360)), True, 10, "the report")
        wait_equal(lambda: program.text(program.field), BLANK_FIELD, 10, "the field cleared")
        self.assertEqual(program.mapped_dlls() & self.READER_DLLS, set(), "after a report no reader heard")
        answer = self.probe.first_answer(program.field)
        self.assertIsNotNone(answer, "no accessible object")
        self.assertEqual(answer[1], PROMPT)
        self.assertLessEqual({"oleaut32.dll", "oleacc.dll"}, program.mapped_dlls())


if __name__ == "__main__":
    unittest.main()

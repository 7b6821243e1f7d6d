"""A control class written outside the toolkit (tests/checkbox): CheckBoxForm.exe shows its check box
through a driver of its own, built with the same preset as the program. A click, Space and its
mnemonic turn it over; the native check mark and a screen reader follow the state the control keeps,
and its OnClick handler runs each time."""
from harness.build import native_exe
from harness.cases import SessionTest
from harness.polling import wait_equal
from harness.program import Program

EXE = "CheckBoxForm.exe"
ROLE_CHECKBUTTON, STATE_CHECKED = 0x2C, 0x10
BM_GETCHECK = 0x00F0


class ControlClassTest(SessionTest):

    def test_a_click_space_and_the_mnemonic_turn_the_box_over(self):
        program = Program(self.session, exe=native_exe(self.session.exe, EXE), main_class="TfmAgree")
        self.addCleanup(program.stop)
        box = program.control("TCheckBox")
        heard = program.control("TLabel")
        facts = self.probe.accessible(box.hwnd)
        self.assertEqual((facts.role, facts.name, facts.shortcut), (ROLE_CHECKBUTTON, "I agree", "Alt+A"))

        def shown():
            """The native check mark, the reader's checked state and what OnClick last heard."""
            checked = self.probe.accessible(box.hwnd).state & STATE_CHECKED
            return self.probe.send(box.hwnd, BM_GETCHECK), bool(checked), program.text(heard.hwnd)

        self.assertEqual(shown(), (0, False, "Not yet"))
        for way, act, expected in [("a click", lambda: program.click(box), (1, True, "Checked")),
                                   ("Space", lambda: program.press("space"), (0, False, "Unchecked")),
                                   ("Alt+A", lambda: program.press("alt+a"), (1, True, "Checked"))]:
            with self.subTest(way):
                act()
                wait_equal(shown, expected, 10, f"the box turned over by {way}")

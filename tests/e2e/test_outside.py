"""What other programs on the desktop send (assistive technology, dictation, automation, a hostile
neighbour) reaches the program's controls only through their rules: the number field's cells, and
nothing at all while a box is open. Also the mouse leaving the field during a drag, and a clipboard
that holds an unterminated block or is held open by another program."""
import time
import unittest

from harness.cases import BLANK_FIELD, INITIAL_MEMO, WM_CLOSE, ProgramTest
from harness.polling import stretched, wait_equal, wait_until

WM_CREATE = 0x0001
WM_DESTROY = 0x0002
WM_NCCREATE = 0x0081
WM_NCDESTROY = 0x0082
WM_SETTEXT = 0x000C
WM_CHAR = 0x0102
WM_UNICHAR = 0x0109
WM_COMMAND = 0x0111
WM_IME_CHAR = 0x0286
EM_REPLACESEL = 0x00C2
EM_SETHANDLE = 0x00BC
WM_SYSKEYDOWN = 0x0104
WM_SYSCHAR = 0x0106
VK_BACK = 0x08
ALT_DOWN = 0x20000001  # lParam: one repeat, the Alt key held
BM_CLICK = 0x00F5
E_INVALIDARG = 0x80070057
WM_SETFOCUS = 0x0007
WM_VSCROLL = 0x0115
SB_LINEDOWN, SB_PAGEDOWN = 1, 3
EM_SETPASSWORDCHAR = 0x00CC
EM_SETREADONLY = 0x00CF
EM_GETPASSWORDCHAR = 0x00D2
EM_SETLIMITTEXT = 0x00C5  # also EM_LIMITTEXT
EM_SETMARGINS = 0x00D3
EM_GETMARGINS = 0x00D4
EC_LEFTMARGIN, EC_RIGHTMARGIN = 0x1, 0x2
BM_GETSTATE, BM_SETSTATE = 0x00F2, 0x00F3
BST_PUSHED = 0x0004
ES_PASSWORD, ES_READONLY = 0x0020, 0x0800
ROLE_PUSHBUTTON = 0x2B


REFUSAL = "Число не должно превышать 2147483647."


def report(number, *factors):
    lines = [f"Число {number} разлагается на множители :"] + [f"{p} в степени {e}" for p, e in factors]
    return "\r\n" + "".join(line + "\r\n" for line in lines)


def prime_powers(number):
    """The prime factors of number with their exponents, by trial division."""
    powers, divisor = [], 2
    while number > 1:
        exponent = 0
        while number % divisor == 0:
            number //= divisor
            exponent += 1
        if exponent:
            powers.append((divisor, exponent))
        divisor += 1
    return powers


def settle():
    """Gives posted messages time to be handled: a sent query would overtake them."""
    time.sleep(stretched(0.5))


class OutsideTest(ProgramTest):

    def field_text(self):
        return self.program.text(self.program.field)

    def set_field(self, text):
        self.assertEqual(self.probe.send_text(self.program.field, WM_SETTEXT, text), 1)

    def enter_what_it_shows(self):
        """Enter factors exactly what the field shows, its edit's own text: the report of that number, or
        the refusal box for one the command does not take."""
        program = self.program
        shown = self.field_text().strip()
        memo_before = program.text(program.memo)
        program.press("Return")
        if " " in shown or int(shown) > 2147483647:
            box = program.wait_box()
            self.assertEqual(box.message, REFUSAL, f"Enter with {shown!r} shown")
            program.press("Return", hwnd=box.hwnd)
            program.wait_box_gone(box)
            wait_equal(self.field_text, BLANK_FIELD, 5, "the field after the refusal")
        else:
            wait_equal(lambda: program.text(program.memo), memo_before + report(int(shown), *prime_powers(int(shown))),
                       10, f"the report of {shown!r}, as shown")

    # Each way in, from a field holding the typed digits: what it sends, the answer, the cells, the beeps;
    # then Enter factors exactly what the field shows.
    def test_text_from_other_programs_goes_through_the_cells(self):
        field = self.program.field
        send_text = self.probe.send_text
        send = self.probe.send
        cases = [
            ("456", "WM_SETTEXT 123", lambda: send_text(field, WM_SETTEXT, "123"), 1, "123       ", 0),
            ("456", "WM_SETTEXT abc", lambda: send_text(field, WM_SETTEXT, "abc"), 0, "456       ", 1),
            ("456", "WM_SETTEXT 11 digits", lambda: send_text(field, WM_SETTEXT, "12345678901"), 0, "456       ", 1),
            ("88", "EM_REPLACESEL xyz", lambda: send_text(field, EM_REPLACESEL, "xyz"), 0, "88        ", 0),
            ("88", "EM_REPLACESEL 7s", lambda: send_text(field, EM_REPLACESEL, "7" * 14), 0, "8877777777", 0),
            ("12", "WM_UNICHAR 5", lambda: send(field, WM_UNICHAR, ord("5")), 0, "125       ", 0),
            ("12", "WM_UNICHAR x", lambda: send(field, WM_UNICHAR, ord("x")), 0, "12        ", 1),
            ("12", "WM_IME_CHAR 7", lambda: send(field, WM_IME_CHAR, ord("7")), 0, "127       ", 0),
            ("12", "WM_IME_CHAR +", lambda: send(field, WM_IME_CHAR, ord("+")), 0, "12        ", 1),
            ("456", "put_accValue 78", lambda: self.probe.set_accessible_value(field, "78"), 0, "78        ", 0),
            ("456", "put_accValue x", lambda: self.probe.set_accessible_value(field, "x"), E_INVALIDARG,
             "456       ", 1),
        ]
        for typed, what, act, answer, cells, bells in cases:
            with self.subTest(typed=typed, sent=what):
                self.set_field("")
                self.program.type(typed)
                wait_equal(self.field_text, typed.ljust(10), 5, "the typed field")
                bells_before = self.bells.settled_count()
                self.assertEqual(act(), answer)
                self.assertEqual(self.field_text(), cells)
                self.assertEqual(self.bells.settled_count() - bells_before, bells)
                self.enter_what_it_shows()

    # Creation and destruction messages are believed only from the toolkit's own CreateWindowEx and
    # DestroyWindow, and no control is closed from outside: whatever another program sends, every control
    # keeps its window and its part, and the next report arrives.
    def test_lifetime_messages_from_outside_change_nothing(self):
        program = self.program
        ok = program.control("TBitBtn", "OK")
        field = program.control("TMaskEdit")
        targets = [("the number field", field.hwnd), ("OK", ok.hwnd), ("the buttons' panel", ok.parent),
                   ("the field's panel", field.parent), ("the output area", program.memo),
                   ("the main window", program.hwnd)]
        for name, hwnd in targets:
            with self.subTest(created=name):
                self.probe.send_create(hwnd, WM_NCCREATE, 0x10)
                self.probe.send_create(hwnd, WM_CREATE, 0x10)
                self.assertTrue(self.probe.redraw(program.hwnd))
                settle()
                self.assertIsNone(program.process.poll(), "the program runs after a repaint")
                self.assertEqual(program.text(program.memo), INITIAL_MEMO)
        for name, hwnd in targets:
            self.probe.send(hwnd, WM_DESTROY)
            self.probe.send(hwnd, WM_NCDESTROY)
            if hwnd != program.hwnd:  # closing the main window is the close notice's business
                self.probe.send(hwnd, WM_CLOSE)
        settle()
        alive = {child.hwnd: child for child in self.probe.tree(program.hwnd)}
        for name, hwnd in targets[:-1]:
            with self.subTest(destroyed_or_closed=name):
                self.assertIn(hwnd, alive, "the window is still there")
                self.assertTrue(alive[hwnd].visible, "and shows")
        self.assertIsNone(program.process.poll(), "the program runs")
        # The field still types, OK still presses, and the report reaches the output area.
        program.type("12")
        wait_equal(self.field_text, "12        ", 5, "the typed field")
        program.click(ok)
        wait_equal(lambda: program.text(program.memo), INITIAL_MEMO + report(12, (2, 2), (3, 1)), 10,
                   "the report after a click on OK")
        self.assertEqual(self.field_text(), BLANK_FIELD)

    def test_nothing_acts_while_a_box_is_open(self):
        program = self.program
        ok = program.control("TBitBtn", "OK")
        memo_before = program.text(program.memo)
        program.type("9999999999")
        program.press("Return")
        box = program.wait_box()
        bells_before = self.bells.settled_count()
        self.assertEqual(self.probe.send(ok.hwnd, BM_CLICK), 0)
        self.assertTrue(self.probe.post(ok.parent, WM_COMMAND, 0, ok.hwnd))  # BN_CLICKED from OK
        self.assertEqual(self.probe.send_text(program.field, WM_SETTEXT, "123"), 0)
        self.assertEqual(self.probe.set_accessible_value(program.field, "45"), E_INVALIDARG)
        self.probe.send_text(program.field, EM_REPLACESEL, "5")
        self.probe.send_text(program.memo, EM_REPLACESEL, "typed into the memo")
        self.assertTrue(self.probe.post(program.memo, WM_CHAR, ord("x")))
        # System keys and characters (Alt+Backspace undoes in a multi-line edit), a text buffer of its
        # own, and closing: none reaches a control.
        for hwnd in (program.memo, program.field, ok.hwnd):
            self.probe.send(hwnd, WM_SYSKEYDOWN, VK_BACK, ALT_DOWN)
            self.probe.send(hwnd, WM_SYSCHAR, ord("\b"), ALT_DOWN)
            self.probe.send(hwnd, WM_SYSKEYDOWN, ord("C"), ALT_DOWN)
            self.probe.send(hwnd, WM_SYSCHAR, ord("c"), ALT_DOWN)
        self.assertEqual(self.probe.send(program.memo, EM_SETHANDLE, 0), 0)
        for hwnd in (program.memo, ok.parent, program.control("TMaskEdit").parent, ok.hwnd):
            self.probe.send(hwnd, WM_CLOSE)
        settle()
        boxes = [line for line in self.probe.ask("tops") if " TMessageForm " in line]
        self.assertEqual(len(boxes), 1, "no second box")
        self.assertEqual(self.field_text(), "9999999999")
        self.assertEqual(program.text(program.memo), memo_before)
        alive = [child.hwnd for child in self.probe.tree(program.hwnd) if child.visible]
        self.assertIn(program.memo, alive)
        self.assertIn(ok.hwnd, alive)
        self.assertEqual(self.bells.settled_count() - bells_before, 0)
        program.press("Return", hwnd=box.hwnd)
        program.wait_box_gone(box)
        wait_equal(self.field_text, BLANK_FIELD, 5, "the field cleared after the box")

        # Behind the close notice, a press of OK from outside appends nothing while the program ends.
        self.assertTrue(self.probe.post(program.hwnd, WM_CLOSE))
        box = program.wait_box()
        self.assertEqual(self.probe.send_text(program.field, WM_SETTEXT, "6"), 0)
        self.probe.send(ok.hwnd, BM_CLICK)
        settle()
        self.assertEqual(program.text(program.memo), memo_before)
        program.press("Return", hwnd=box.hwnd)
        self.assertEqual(program.wait_exit(), 0)

    # Press on cell 6 and leave the field while dragging: the selection runs to the cell the mouse is
    # across from, and to the first cell when the mouse left past the field's left edge.
    def test_a_drag_out_of_the_field_selects_towards_where_it_left(self):
        program = self.program
        field = program.control("TMaskEdit")
        middle = (field.screen[1] + field.screen[3]) // 2
        below = field.screen[3] + 15
        self.set_field("1234567890")  # digits are wider than blanks: cells are measured on digits
        start = (self.probe.char_position(program.field, 6)[0] + 2, middle)
        across = self.probe.char_position(program.field, 2)[0] + 2
        cases = [
            ("past the left edge", (field.screen[0] - 20, middle), 0),
            ("below cell 2", (across, below), 2),
            ("below and left of the field", (field.screen[0] - 20, below), 0),
        ]
        for where, end, first in cases:
            with self.subTest(released=where):
                self.set_field("1234567890")
                program.drag(start, end)
                wait_equal(lambda: self.probe.selection(program.field), (first, 7), 5, "the dragged selection")
                program.press("Delete")
                wait_equal(self.field_text, "1234567890"[:first] + " " * (7 - first) + "890", 5,
                           "the field after Delete")

    # A text the core holds (a caption, a label, the title) is refused from outside, so the screen and a
    # reader agree; the number field takes no style it cannot honour; a focus notice the system did not
    # give moves nothing.
    def test_texts_styles_and_focus_stay_the_programs(self):
        program = self.program
        prompt = program.control("TLabel", "Введите натуральное число:")
        ok = program.control("TBitBtn", "OK")
        for name, hwnd, text in [("the prompt", prompt.hwnd, prompt.text), ("OK", ok.hwnd, "OK"),
                                 ("the main window", program.hwnd, program.info().text)]:
            with self.subTest(set_text=name):
                self.assertEqual(self.probe.send_text(hwnd, WM_SETTEXT, "HACK"), 0)
                self.assertEqual(program.text(hwnd), text)
                if hwnd != program.hwnd:
                    self.assertEqual(self.probe.accessible(hwnd).name, text)
        self.assertEqual(self.probe.accessible(program.field).name, prompt.text, "the field, named by the prompt")

        field = program.field
        self.assertEqual(self.probe.send(field, EM_SETPASSWORDCHAR, ord("*")), 0)
        self.assertEqual(self.probe.send(field, EM_SETREADONLY, 1), 0)
        self.assertEqual(self.probe.send(field, EM_GETPASSWORDCHAR), 0)
        style = next(child.style for child in self.probe.tree(program.hwnd) if child.hwnd == field)
        self.assertEqual(style & (ES_PASSWORD | ES_READONLY), 0)

        self.set_field("")
        program.type("12")
        wait_equal(self.field_text, "12        ", 5, "the typed field")
        close = program.control("TBitBtn", "&Close")
        self.probe.send(close.hwnd, WM_SETFOCUS, field)
        self.assertEqual(self.probe.focus(program.hwnd)[0], field, "the focus stays in the field")
        program.type("3")
        wait_equal(self.field_text, "123       ", 5, "the digit typed after the focus notice")
        program.press("Return")
        wait_equal(lambda: program.text(program.memo), INITIAL_MEMO + report(123, (3, 1), (41, 1)), 10,
                   "Enter still reports, and does not close")

    # A button's press notice (BN_CLICKED, 0 in the high word) is believed from the button's own parent
    # alone: the same notice sent by another program to the main window or to the other panel presses
    # nothing.
    def test_a_notification_counts_only_from_the_controls_parent(self):
        program = self.program
        ok = program.control("TBitBtn", "OK")
        close = program.control("TBitBtn", "&Close")
        containers = [program.hwnd] + [panel.hwnd for panel in program.controls("TPanel")]
        program.type("6")
        wait_equal(self.field_text, "6         ", 5, "the typed field")
        bells_before = self.bells.settled_count()
        for button in (ok, close):
            for container in containers:
                if container != button.parent:
                    with self.subTest(button=button.text, container=container):
                        self.assertEqual(self.probe.send(container, WM_COMMAND, 0, button.hwnd), 0)
        settle()
        self.assertEqual(program.boxes(), [], "no close notice")
        self.assertEqual(program.text(program.memo), INITIAL_MEMO)
        self.assertEqual(self.field_text(), "6         ")
        self.assertEqual(self.bells.settled_count() - bells_before, 0)
        # From the button's own parent the notice is its press.
        self.assertTrue(self.probe.post(ok.parent, WM_COMMAND, 0, ok.hwnd))
        wait_equal(lambda: program.text(program.memo), INITIAL_MEMO + report(6, (2, 1), (3, 1)), 10, "the report")

    # A text arriving while the program writes one of its windows (sent from inside the program's thread,
    # as a hook does, while the edit it writes tells its parent of the change) is refused like any other.
    def test_a_text_sent_during_the_programs_own_edit_is_refused(self):
        program = self.program
        prompt = program.control("TLabel", "Введите натуральное число:")
        ok = program.control("TBitBtn", "OK")
        title = program.info().text
        field_panel = program.control("TMaskEdit").parent
        typed = ("the field showing a typed digit", field_panel, WM_COMMAND, "1")
        reported = ("the report appended", program.hwnd, WM_COMMAND, "12")
        cases = [(typed, "the prompt", prompt.hwnd, prompt.text), (typed, "the main window", program.hwnd, title),
                 (reported, "OK", ok.hwnd, "OK"), (reported, "the main window", program.hwnd, title)]
        for (edit, watched, message, digits), name, target, text in cases:
            with self.subTest(during=edit, set_text=name):
                self.set_field("")
                memo_before = program.text(program.memo)
                self.probe.intrude(watched, message, target, "HACK")
                try:
                    program.type(digits)
                    wait_equal(self.field_text, digits.ljust(10), 5, "the typed field")
                    if watched == program.hwnd:
                        program.press("Return")
                        wait_equal(lambda: program.text(program.memo), memo_before + report(12, (2, 2), (3, 1)),
                                   10, "the report")
                finally:
                    happened, answer = self.probe.intruded()
                self.assertTrue(happened, "the edit's notice of the program's own change was seen")
                self.assertEqual(answer, 0, "refused")
                self.assertEqual(program.text(target), text)

    # What another program sets on a native edit that would show something else than the program
    # decided is refused: a text limit on the output area (appending never fails, so the next report
    # arrives whole), margins on the number field (its cells stay where they were, all ten visible).
    # Margins from another program would move the field's digits off its cells (and hide some of the
    # ten Enter reads), or the output area's lines off where the program put them: both edits refuse them.
    def test_margins_set_from_outside_move_nothing(self):
        program = self.program
        self.set_field("1234567890")
        for name, edit in (("field", program.field), ("output area", program.memo)):
            with self.subTest(edit=name):
                places = [self.probe.char_position(edit, index) for index in (0, 9)]
                margins = self.probe.send(edit, EM_GETMARGINS)
                self.probe.send(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 40 | (40 << 16))
                self.assertEqual([self.probe.char_position(edit, index) for index in (0, 9)], places)
                self.assertEqual(self.probe.send(edit, EM_GETMARGINS), margins)

    # A button's look is the program's: another program's BM_SETSTATE, sent or posted, shows no press
    # the program did not make (the button's own, while the mouse or Space holds it, test_button_paint
    # holds).
    def test_a_button_state_from_outside_shows_no_press(self):
        ok = self.program.control("TBitBtn", "OK")
        for how in (self.probe.send, self.probe.post):
            with self.subTest(how=how.__name__):
                how(ok.hwnd, BM_SETSTATE, 1)
                settle()
                self.assertEqual(self.probe.send(ok.hwnd, BM_GETSTATE) & BST_PUSHED, 0)

    def test_a_text_limit_set_from_outside_loses_no_report(self):
        program = self.program
        memo = program.memo
        for limit in (5, 1):
            with self.subTest(limit=limit):
                memo_before = program.text(memo)
                self.probe.send(memo, EM_SETLIMITTEXT, limit)
                self.set_field("360")
                program.press("Return")
                wait_equal(lambda: program.text(memo), memo_before + report(360, (2, 3), (3, 2), (5, 1)), 10,
                           f"the report after a limit of {limit} from outside")

    # A report made while a system modal loop runs (the output area's context menu, which a posted click
    # of automation does not close) is in the output area at once, as the caption is, not when the menu
    # closes; and only once.
    def test_a_report_made_while_the_output_areas_menu_is_open_is_there_at_once(self):
        program = self.program
        ok = program.control("TBitBtn", "OK")
        memo = next(child for child in program.children if child.hwnd == program.memo)
        expected = program.text(program.memo) + report(12, (2, 2), (3, 1))
        self.set_field("12")
        program.right_click_at(*memo.centre)
        wait_until(lambda: self.probe.top("#32768"), 5, "the output area's context menu")
        try:
            self.assertTrue(self.probe.post(ok.parent, WM_COMMAND, 0, ok.hwnd))  # BN_CLICKED from OK
            wait_equal(lambda: program.text(program.memo), expected, 10, "the report while the menu is open")
            self.assertTrue(self.probe.top("#32768"), "the menu is still open")
            self.assertEqual(self.field_text(), BLANK_FIELD)
        finally:
            program.press("Escape")
            wait_until(lambda: not self.probe.top("#32768"), 5, "the menu to close")
        settle()
        self.assertEqual(program.text(program.memo), expected)

    # The main window is held like its controls while a box is open: its caption stays, and scrolling it
    # from outside moves nothing, then or later (with no range to scroll, nothing ever moves).
    def test_the_main_window_keeps_its_caption_and_layout_while_a_box_is_open(self):
        program = self.program
        title = program.info().text
        places = {child.hwnd: child.bounds for child in self.probe.tree(program.hwnd)}
        for request in (SB_LINEDOWN, SB_PAGEDOWN):
            self.probe.send(program.hwnd, WM_VSCROLL, request)
        program.type("9999999999")
        program.press("Return")
        box = program.wait_box()
        self.assertEqual(self.probe.send_text(program.hwnd, WM_SETTEXT, "HACK"), 0)
        for _ in range(4):
            self.probe.send(program.hwnd, WM_VSCROLL, SB_LINEDOWN)
        self.assertEqual(program.info().text, title)
        self.assertEqual({child.hwnd: child.bounds for child in self.probe.tree(program.hwnd)}, places)
        program.press("Return", hwnd=box.hwnd)
        program.wait_box_gone(box)
        self.assertEqual({child.hwnd: child.bounds for child in self.probe.tree(program.hwnd)}, places)

    # The box and its parts are the toolkit's windows like the main window's: their lifetime messages
    # from outside change nothing, nor does another text, and a reader hears them. A box made inside a
    # message another program sent (a click on OK, sent) is made all the same.
    def test_the_box_keeps_its_windows_and_texts(self):
        program = self.program
        ok = program.control("TBitBtn", "OK")
        program.type("9999999999")
        self.assertIsNone(self.probe.send(ok.hwnd, BM_CLICK), "the box's loop runs inside the sent click")
        box = program.wait_box()
        parts = self.probe.tree(box.hwnd)
        button = next(part for part in parts if part.text == "OK")
        for hwnd in [box.hwnd] + [part.hwnd for part in parts]:
            for message in (WM_DESTROY, WM_NCDESTROY):
                self.probe.send(hwnd, message)
            self.assertEqual(self.probe.send_text(hwnd, WM_SETTEXT, "HACK"), 0)
        self.assertEqual(program.text(box.hwnd), box.caption)
        self.assertEqual([program.text(part.hwnd) for part in parts], [part.text for part in parts])
        facts = self.probe.accessible(button.hwnd)
        self.assertEqual((facts.role, facts.name), (ROLE_PUSHBUTTON, "OK"))
        self.assertIn("2147483647", self.probe.accessible(
            next(part for part in parts if part.text != "OK").hwnd).name)
        program.press("Return", hwnd=box.hwnd)
        program.wait_box_gone(box)
        wait_equal(self.field_text, BLANK_FIELD, 5, "the field cleared after the box")

    def test_clipboard_unterminated_or_held_by_another_program(self):
        program = self.program
        self.set_field("")
        # Only the block's characters are read, whatever follows it in memory. Wine terminates such a
        # block itself, over its last character, when it hands it to another process.
        self.probe.put_unterminated_clipboard("4321")
        program.press("ctrl+v")
        wait_until(lambda: self.field_text() in ("4321      ", "432       "), 5, "the pasted block")

        self.set_field("1234567890")
        program.press("shift+End")
        self.probe.hold_clipboard()
        self.addCleanup(self.probe.release_clipboard)
        for keys in ("ctrl+v", "ctrl+x", "ctrl+c"):
            with self.subTest(keys=keys):
                bells_before = self.bells.settled_count()
                program.press(keys)
                settle()
                self.assertEqual(self.bells.settled_count() - bells_before, 1, "a refused clipboard beeps")
                self.assertEqual(self.field_text(), "1234567890")
        self.probe.release_clipboard()
        program.press("ctrl+x")
        wait_equal(self.field_text, BLANK_FIELD, 5, "the field cut once the clipboard is free")


if __name__ == "__main__":
    unittest.main()

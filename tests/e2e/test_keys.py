"""Keys, focus and the number field in the running program with real X key and mouse events: the
window's keys table, the Tab order, the default-button frame, and the field's cell editing with the X
clipboard."""
import subprocess
import unittest
from dataclasses import dataclass

from harness.cases import BLANK_FIELD, SessionTest, SharedProgramTest, factor_report
from harness.clipboard import XClipboard
from harness.polling import wait_equal, wait_until

# The tab order, cyclic: Tab from the last control goes back to the first.
TAB_ORDER = ["bbRun", "bbClose", "edInput", "mmOutput"]
CURSOR_AT_END = (10, 10)  # EM_GETSEL after the last cell: nothing highlighted
EM_SETSEL = 0x00B1
EM_CANUNDO = 0x00C6
WM_SYSKEYDOWN = 0x0104
ALT_CONTEXT = 1 << 29  # a key message's context bit: Alt is down


def prime_report(prime):
    """The block the Run command appends for a prime."""
    return f"\r\nЧисло {prime} разлагается на множители :\r\n{prime} в степени 1\r\n"


def cursor_on(cell):
    """EM_GETSEL of the one-cell cursor on a cell."""
    return (cell, cell + 1) if cell < 10 else CURSOR_AT_END


class FocusMixin:
    """Finds the four focusable controls and moves the focus between them with real Tab keys."""

    def control_hwnds(self, program):
        return {"bbRun": program.control("TBitBtn", "OK").hwnd, "bbClose": program.control("TBitBtn", "&Close").hwnd,
                "edInput": program.field, "mmOutput": program.memo}

    def focused_name(self, program):
        focused = program.focused()
        return next((name for name, hwnd in self.control_hwnds(program).items() if hwnd == focused), focused)

    def move_focus(self, program, name):
        """Presses Tab until the named control has the focus, waiting for each move."""
        for _ in TAB_ORDER:
            before = self.focused_name(program)
            if before == name:
                return
            program.press("Tab")
            wait_until(lambda: self.focused_name(program) != before, 5, f"Tab to move the focus from {before}")
        self.assertEqual(self.focused_name(program), name)


class KeysTest(FocusMixin, SharedProgramTest):
    """The keys table on one run of the program; each test starts with the focus in a blank field."""

    def setUp(self):
        self.hwnds = self.control_hwnds(self.program)
        self.blank_field()

    # The unit tests deliver each key with the character the keyboard makes of it, from one shared
    # translation (tests/unit/KeyTranslation.h); here it meets the keyboard of the program's thread.
    def test_the_unit_tests_translate_keys_as_the_keyboard_does(self):
        differences = self.probe.key_check(self.program.hwnd)
        self.assertEqual(differences, [], "key shift ctrl: tests' translation, keyboard's\n" + "\n".join(differences))

    def blank_field(self):
        """Puts the focus into the field and blanks every cell."""
        self.move_focus(self.program, "edInput")
        self.program.press("Home", "shift+End", "Delete")
        wait_equal(lambda: self.program.text(self.program.field), BLANK_FIELD, 5, "the blanked field")

    def focus(self):
        return self.focused_name(self.program)

    def type_number(self, digits):
        self.program.type(digits)
        wait_equal(lambda: self.program.text(self.program.field), digits.ljust(10), 5, "the typed number")

    def test_tab_and_shift_tab_cycle_through_the_controls(self):
        # From the field once round in each direction.
        forward = ["mmOutput", "bbRun", "bbClose", "edInput"]
        for key, order in (("Tab", forward), ("shift+Tab", ["bbClose", "bbRun", "mmOutput", "edInput"])):
            for expected in order:
                with self.subTest(key=key, to=expected):
                    self.program.press(key)
                    wait_equal(self.focus, expected, 5, f"the focus after {key}")

    def test_arrows_move_between_the_buttons_and_wrap(self):
        self.move_focus(self.program, "bbRun")
        for key, expected in [("Right", "bbClose"), ("Right", "bbRun"), ("Left", "bbClose"), ("Left", "bbRun"),
                              ("Down", "bbClose"), ("Down", "bbRun"), ("Up", "bbClose")]:
            with self.subTest(key=key, to=expected):
                self.program.press(key)
                wait_equal(self.focus, expected, 5, f"the focus after {key}")

    def test_enter_and_space_press_ok(self):
        # Wherever the key was pressed, the command ends by focusing the field.
        for where, key, prime in [("edInput", "Return", 13), ("bbRun", "Return", 7), ("bbRun", "space", 5)]:
            with self.subTest(where=where, key=key):
                self.blank_field()
                self.type_number(str(prime))
                self.move_focus(self.program, where)
                memo_before = self.program.text(self.program.memo)
                bells_before = self.bells.settled_count()
                self.program.press(key)
                wait_equal(lambda: self.program.text(self.program.memo), memo_before + prime_report(prime), 10,
                           "the report")
                wait_equal(lambda: self.program.text(self.program.field), BLANK_FIELD, 5, "the blanked field")
                self.assertEqual(self.focus(), "edInput")
                # The report's beep alone: neither key reached the field as a refused character.
                self.assertEqual(self.bells.settled_count() - bells_before, 1)

    def test_space_held_on_ok_presses_once_on_release(self):
        # The X server repeats a held key: a press per repeat, or a repeat reaching the field after the
        # first press moved the focus there, would beep or report more than once.
        self.type_number("7")
        self.move_focus(self.program, "bbRun")
        memo_before = self.program.text(self.program.memo)
        bells_before = self.bells.settled_count()
        self.program.hold("space", 1.0)
        wait_equal(lambda: self.program.text(self.program.memo), memo_before + prime_report(7), 10, "the report")
        wait_equal(self.focus, "edInput", 5, "the focus in the field after the press")
        self.program.press("Home")  # handled after everything the held key sent
        wait_equal(lambda: self.probe.selection(self.program.field), cursor_on(0), 5, "the cursor after Home")
        self.assertEqual(self.program.text(self.program.memo), memo_before + prime_report(7))
        self.assertEqual(self.program.text(self.program.field), BLANK_FIELD)
        self.assertEqual(self.bells.settled_count() - bells_before, 1)

    # A report is not an edit of the output area's user: neither its undo keys nor another program's
    # question find it to undo.
    def test_a_report_cannot_be_undone_in_the_output_area(self):
        memo = self.program.memo
        self.type_number("12")
        expected = self.program.text(memo) + factor_report(12)
        self.program.press("Return")
        wait_equal(lambda: self.program.text(memo), expected, 10, "the report")
        self.assertEqual(self.probe.send(memo, EM_CANUNDO), 0)
        self.move_focus(self.program, "mmOutput")
        for keys in (["ctrl+z"], ["alt+BackSpace"]):
            with self.subTest(keys=keys[0]):
                self.program.press(*keys, "Tab")
                wait_equal(self.focus, "bbRun", 5, "the focus after Tab")  # the keys before it are handled
                self.assertEqual(self.program.text(memo), expected)
                self.move_focus(self.program, "mmOutput")
        self.assertEqual(self.probe.send(memo, EM_CANUNDO), 0)

    def test_enter_in_the_output_area_only_breaks_the_line(self):
        # A number waits in the field: a press of OK would report it and blank the field.
        self.type_number("7")
        self.move_focus(self.program, "mmOutput")
        memo = self.program.memo
        memo_before = self.program.text(memo)
        caret = self.probe.selection(memo)[0]
        bells_before = self.bells.settled_count()
        self.program.press("Return", "Tab")
        wait_equal(self.focus, "bbRun", 5, "the focus after Tab")  # Return has been handled before Tab
        self.assertEqual(self.program.text(memo), memo_before[:caret] + "\r\n" + memo_before[caret:])
        self.assertEqual(self.program.text(self.program.field), "7".ljust(10), "OK must not be pressed")
        self.assertEqual(self.bells.settled_count() - bells_before, 0)

    def test_escape_has_no_window_level_effect(self):
        # A multi-line edit in dialog mode closes its parent on Escape; a cancel button would be pressed.
        for where in TAB_ORDER:
            with self.subTest(where=where):
                self.move_focus(self.program, where)
                memo_before = self.program.text(self.program.memo)
                bells_before = self.bells.settled_count()
                self.program.press("Escape", "Tab")
                following = TAB_ORDER[(TAB_ORDER.index(where) + 1) % len(TAB_ORDER)]
                wait_equal(self.focus, following, 5, "the focus after Escape, Tab")
                self.assertEqual(self.probe.top("TMessageForm"), 0, "no box may open")
                info = self.program.info()
                self.assertTrue(info.visible and info.enabled)
                self.assertIsNone(self.program.process.poll(), "the program must still run")
                self.assertEqual(self.program.text(self.program.memo), memo_before)
                self.assertEqual(self.bells.settled_count() - bells_before, 0)

    def test_double_click_on_ok_is_two_presses(self):
        # The first press reports and focuses the field; the second finds the field blank and does
        # nothing, so the focus stays on OK, which its mouse-down took. One press would leave it in the field.
        for clicks, focus_after in [(1, "edInput"), (2, "bbRun")]:
            with self.subTest(clicks=clicks):
                self.blank_field()
                self.type_number("7")
                memo_before = self.program.text(self.program.memo)
                bells_before = self.bells.settled_count()
                self.program.click(self.program.control("TBitBtn", "OK"), clicks)
                wait_equal(lambda: self.program.text(self.program.memo), memo_before + prime_report(7), 10,
                           "the report")
                wait_equal(self.focus, focus_after, 5, "the focus after the clicks")
                self.program.press("Tab")  # once the Tab shows, the last mouse-up has been handled too
                wait_until(lambda: self.focus() != focus_after, 5, "the focus to move on")
                self.assertEqual(self.program.text(self.program.memo), memo_before + prime_report(7))
                self.assertEqual(self.bells.settled_count() - bells_before, 1)

    # Win32 has no query for an owner-drawn button's frame: it is read back from the screen.
    def test_default_frame_follows_the_focus(self):
        # A framed button's outer pixel column is black; without the frame it is the 3-D highlight.
        for where, framed in [("edInput", "bbRun"), ("mmOutput", "bbRun"), ("bbRun", "bbRun"),
                              ("bbClose", "bbClose")]:
            with self.subTest(focus=where):
                self.move_focus(self.program, where)
                wait_equal(self.framed_buttons, [framed], 5, "the framed buttons")

    def framed_buttons(self):
        return [name for name in ("bbRun", "bbClose") if self.left_edge_pixel(name) == (0, 0, 0)]

    def left_edge_pixel(self, name):
        button = next(child for child in self.program.children if child.hwnd == self.hwnds[name])
        x, y = button.screen[0], (button.screen[1] + button.screen[3]) // 2
        # -silent: import otherwise rings the X bell, which would count as the program's beeps.
        shot = subprocess.run(["import", "-display", self.session.display, "-window", "root", "-crop", f"1x1+{x}+{y}",
                               "-silent", "-depth", "8", "txt:-"], capture_output=True, text=True, check=True)
        rgb = shot.stdout.splitlines()[-1].split("(")[1].split(")")[0]
        return tuple(int(float(value)) for value in rgb.split(",")[:3])


class CloseKeysTest(FocusMixin, SessionTest):
    """Keys that press Close, each on a run of its own, since pressing it ends the program."""

    def test_close_by_key(self):
        # Without a window manager Wine waits 2 s for each window it hides, so only the first row waits for
        # the end of the run (test_closing covers it for every way of closing); the others stop at the notice.
        for name, where, key, to_the_end in [("Enter on Close", "bbClose", "Return", True),
                                             ("Space on Close", "bbClose", "space", False),
                                             ("C on OK", "bbRun", "c", False),
                                             ("Alt+C in the output area", "mmOutput", "alt+c", False)]:
            with self.subTest(name):
                program = self.start_program()
                self.move_focus(program, where)
                bells_before = self.bells.settled_count()
                program.press(key)
                box = program.wait_box()
                self.assertEqual(self.bells.settled_count() - bells_before, 1, "one beep before the notice")
                self.assertIn("Kestrum", box.message)
                self.assertTrue(program.info().visible, "the window stays on screen under the notice")
                if to_the_end:
                    program.press("Return", hwnd=box.hwnd)
                    self.assertEqual(program.wait_exit(), 0)
                program.stop()


    def test_alt_c_posted_by_automation_presses_close(self):
        # Remote input and automation post the key with Alt in its context bit, the keyboard untouched:
        # Alt is read from the message, as the system's dialog keys read it.
        program = self.start_program()
        self.move_focus(program, "edInput")
        bells_before = self.bells.settled_count()
        self.assertTrue(self.probe.post(program.field, WM_SYSKEYDOWN, ord("C"), ALT_CONTEXT | 0x2E0001))
        box = program.wait_box()
        self.assertEqual(self.bells.settled_count() - bells_before, 1, "one beep before the notice")
        self.assertIn("Kestrum", box.message)
        program.stop()


@dataclass
class FieldCase:
    name: str
    before: str  # typed into the blank field first, a blank cell skipped with Right
    cursor: int  # then Home and this many Right
    keys: str  # xdotool key names, space-separated
    after: str
    selection: tuple  # EM_GETSEL afterwards
    bells: int = 0
    clip: str = None  # put on the X clipboard first
    clip_after: str = None  # on the X clipboard afterwards


FIELD_CASES = [
    FieldCase("digits overwrite and move on", "", 0, "3 6 0", "360       ", cursor_on(3)),
    FieldCase("a digit over a digit", "1234567890", 4, "0", "1234067890", cursor_on(5)),
    FieldCase("letter, space and signs refused", "12", 2, "a space plus minus", "12        ", cursor_on(2), bells=4),
    FieldCase("after the tenth cell dropped silently", "123456789", 9, "0 5 a space", "1234567890", CURSOR_AT_END),
    FieldCase("Delete blanks, the cursor stays", "1234567890", 4, "Delete Delete", "1234 67890", cursor_on(4)),
    FieldCase("Backspace blanks the cell before", "1234567890", 4, "BackSpace BackSpace", "12  567890",
              cursor_on(2)),
    FieldCase("a selection blanked by Delete", "1234567890", 2, "shift+Right shift+Right Delete", "12   67890",
              cursor_on(2)),
    FieldCase("a selection blanked, then a letter refused", "1234567890", 2, "shift+Right shift+Right x",
              "12   67890", cursor_on(2), bells=1),
    FieldCase("Ctrl+Z and Ctrl+A over a selection refused, the digits kept", "4567", 0,
              "shift+End ctrl+z ctrl+a", "4567      ", (0, 10), bells=2),
    FieldCase("Home goes to the first cell", "123", 5, "Home 7", "723       ", cursor_on(1)),
    FieldCase("End goes after the last cell", "123", 1, "End 7", "123       ", CURSOR_AT_END),
    FieldCase("Up and Down ignored", "123", 2, "Up Down 9", "129       ", cursor_on(3)),
    FieldCase("Tab in selects everything", "12 4", 0, "shift+Tab Tab", "12 4      ", (0, 10)),
    FieldCase("Escape restores the text at focus", "123", 0, "shift+Tab Tab 4 5 Escape", "123       ",
              cursor_on(0)),
    FieldCase("Escape with nothing edited", "56", 0, "shift+Tab Tab Right Escape", "56        ", cursor_on(1)),
    FieldCase("Ctrl+V: non-digits leave blanks", "9999999999", 0, "ctrl+v", "4 59999999", cursor_on(3),
              clip="4a5"),
    FieldCase("Shift+Insert: surplus ignored", "", 4, "shift+Insert", "    987654", CURSOR_AT_END,
              clip="98765432101234"),
    FieldCase("Ctrl+X blanks and copies", "1234567890", 2, "shift+Right shift+Right ctrl+x", "12   67890",
              cursor_on(2), clip="old", clip_after="345"),
    FieldCase("Ctrl+C copies", "1234567890", 5, "shift+End ctrl+c", "1234567890", (5, 10), clip="old",
              clip_after="67890"),
]


class NumberFieldTest(FocusMixin, SharedProgramTest):
    """The number field's cell editing with real keys, on one run of the program."""

    def setUp(self):
        # Wine keeps the Windows clipboard in step with the X CLIPBOARD selection, both ways.
        self.clipboard = XClipboard(self.session.display)
        self.addCleanup(self.clipboard.stop)

    def state(self):
        """The field's text and EM_GETSEL selection; the text is always ten cells."""
        return self.program.text(self.program.field), self.probe.selection(self.program.field)

    def prepare(self, cells, cursor):
        """Blanks the field with keys, types the cells and places the cursor."""
        self.move_focus(self.program, "edInput")
        # A blank cell cannot be typed (the space is refused with a beep): Right steps over it.
        typing = ["Right" if char == " " else char for char in cells]
        self.program.press("Home", "shift+End", "Delete", *typing, "Home", *["Right"] * cursor)
        wait_equal(self.state, (cells.ljust(10), cursor_on(cursor)), 5, "the prepared field")

    def put_on_clipboard(self, text):
        self.clipboard.put(text)
        # Wine offers an X client's text to Windows programs once it has seen the new owner.
        wait_equal(self.probe.clipboard, text, 5, "the X clipboard's text on the Windows side")

    def test_editing_keys(self):
        for case in FIELD_CASES:
            with self.subTest(case.name):
                self.run_case(case)

    def run_case(self, case):
        if case.clip is not None:
            self.put_on_clipboard(case.clip)
        self.prepare(case.before, case.cursor)
        bells_before = self.bells.settled_count()
        self.program.press(*case.keys.split())
        wait_equal(self.state, (case.after, case.selection), 5, "the field")
        # A cursor key with a visible effect: once it shows, every key before it has been handled.
        barrier, moved = ("End", CURSOR_AT_END) if case.selection == cursor_on(0) else ("Home", cursor_on(0))
        self.program.press(barrier)
        wait_equal(self.state, (case.after, moved), 5, f"the field after {barrier}")
        self.assertEqual(len(self.program.text(self.program.field)), 10)
        self.assertEqual(self.bells.settled_count() - bells_before, case.bells)
        self.assertEqual(self.focused_name(self.program), "edInput")
        if case.clip_after is not None:
            wait_equal(self.clipboard.read, case.clip_after, 5, "the X clipboard")

    def test_click_puts_the_cursor_on_the_clicked_cell(self):
        # From the output area the click also brings the focus, without selecting everything.
        # Cells differ in width (a blank is narrower than a digit): the probe reads where each one starts.
        # Past the last cell the cursor goes after the last digit, as an ordinary edit box puts its caret.
        # The right half of the tenth digit is the tenth cell, where the next digit goes.
        for where, cells, cell, cursor in [("edInput", "1234567890", 6, 6), ("mmOutput", "12", 3, 3),
                                           ("edInput", "12", 10, 2), ("mmOutput", "", 10, 0),
                                           ("edInput", "1234567890", 9, 9)]:
            with self.subTest(focus=where, cell=cell):
                self.prepare(cells, 0)
                self.move_focus(self.program, where)
                self.program.click_at(*self.cell_point(cell))
                wait_equal(self.state, (cells.ljust(10), cursor_on(cursor)), 5, "the field after the click")
                self.assertEqual(self.focused_name(self.program), "edInput")

    def test_a_digit_typed_after_a_click_anywhere_in_the_field_is_taken(self):
        # Ten blank cells fill about a third of the field: a click right of them, where people click an
        # empty box, puts the cursor after the last digit. A click on a cell puts it on that cell.
        for cells in ("", "12"):
            for fraction in (0.1, 0.5, 0.9):
                with self.subTest(cells=cells, click=f"{fraction:.0%} of the width"):
                    self.prepare(cells, 0)
                    x, y = self.point_across(fraction)
                    cell = self.cell_under(x, cells)
                    after = (cells.ljust(10)[:cell] + "7" + cells.ljust(10)[cell + 1:])
                    self.program.click_at(x, y)
                    wait_equal(self.state, (cells.ljust(10), cursor_on(cell)), 5, "the cursor after the click")
                    self.program.press("7")
                    wait_equal(self.state, (after, cursor_on(cell + 1)), 5, "the field after typing 7")
                    self.check_enter_takes(after)

    def point_across(self, fraction):
        """The screen point at a fraction of the field's width, halfway down."""
        left, top, right, bottom = self.program.control("TMaskEdit").screen
        return left + int((right - left) * fraction), (top + bottom) // 2

    def cell_under(self, x, cells):
        """The cell a click at x puts the cursor on: the one under it, or after the last digit right of the
        ten cells (their text's width, measured in the field's own font inside the program)."""
        field = self.program.field
        starts = [self.probe.char_position(field, index)[0] for index in range(10)]
        if x >= starts[0] + self.probe.glyphs(field)[2]:
            return len(cells.rstrip())
        return max(index for index, start in enumerate(starts) if start <= x)

    def check_enter_takes(self, cells):
        """Enter reports the number the cells hold, or refuses blanks between digits with the box."""
        memo_before = self.program.text(self.program.memo)
        self.program.press("Return")
        number = cells.strip()
        if " " in number:
            box = self.program.wait_box()
            self.assertIn("2147483647", box.message)
            self.program.press("Return", hwnd=box.hwnd)
            self.program.wait_box_gone(box)
            wait_equal(lambda: self.program.text(self.program.memo), memo_before, 5, "the output area")
        else:
            wait_equal(lambda: self.program.text(self.program.memo), memo_before + factor_report(int(number)), 10,
                       "the report")
        wait_equal(self.state, (" " * 10, cursor_on(0)), 5, "the field cleared")

    def test_selections_made_without_keys_reach_the_cells(self):
        # Typing after each selection works on it: the native edit's selection is the cell model's.
        cases = [("Select All from the context menu", self.select_all_by_menu, "9         ", cursor_on(1)),
                 ("EM_SETSEL from another program", lambda: self.probe.post(self.program.field, EM_SETSEL, 2, 5),
                  "129  67890", cursor_on(3)),
                 ("EM_SETSEL to the end", lambda: self.probe.post(self.program.field, EM_SETSEL, 7, -1),
                  "12345679  ", cursor_on(8)),
                 ("a mouse drag over cells 3 to 6",
                  lambda: self.program.drag(self.cell_point(3), self.cell_point(6)), "1239   890", cursor_on(4))]
        for name, select, after, selection in cases:
            with self.subTest(name):
                self.prepare("1234567890", 0)
                select()
                wait_until(lambda: self.probe.selection(self.program.field)[1] - self.probe.selection(
                    self.program.field)[0] > 1, 5, "a selection of several cells")
                self.program.press("9")
                wait_equal(self.state, (after, selection), 5, "the field after typing over the selection")

    def test_shift_click_extends_and_a_drag_selects_either_way(self):
        # As in every Windows edit: Shift with a click extends the selection from its fixed end; a drag
        # that starts right of the last digit selects leftwards to the cell it reaches.
        cases = [("Shift+click right of the cursor", "1234567890", 2, lambda: self.shift_click(6), (2, 7)),
                 ("Shift+click left of the cursor", "1234567890", 7, lambda: self.shift_click(3), (3, 8)),
                 # The focus a click brings keeps the cursor: it does not select every cell as Tab does.
                 ("Shift+click from the output area", "123", 3, lambda: self.shift_click_from_output(6), (3, 7)),
                 ("a drag from right of a full field to cell 4", "1234567890", 0,
                  lambda: self.program.drag(self.cell_point(10), self.cell_point(4)), (4, 10)),
                 ("a drag from right of the digits to cell 1", "123", 0,
                  lambda: self.program.drag(self.cell_point(10), self.cell_point(1)), (1, 4))]
        for name, cells, cursor, select, selection in cases:
            with self.subTest(name):
                self.prepare(cells, cursor)
                select()
                wait_equal(self.state, (cells.ljust(10), selection), 5, "the selection")

    def shift_click(self, cell):
        self.program.click_at(*self.cell_point(cell), modifier="shift")

    def shift_click_from_output(self, cell):
        self.move_focus(self.program, "mmOutput")
        self.shift_click(cell)

    def select_all_by_menu(self):
        field = self.program.control("TMaskEdit")
        self.program.right_click_at(field.screen[2] - 4, (field.screen[1] + field.screen[3]) // 2)
        wait_until(lambda: self.probe.top("#32768"), 5, "the context menu")
        # "Select All" by its place, the menu's last item: its label and access key are in the system's
        # language (Russian here). Up from no highlighted item goes to the last one.
        self.program.press("Up", "Return")
        wait_until(lambda: not self.probe.top("#32768"), 5, "the menu to close")

    def cell_point(self, cell):
        """The last pixel column of a cell, nearer the next cell's start than its own (the tenth's ends
        where the text does); for the cell count, a point right of the text."""
        field = self.program.control("TMaskEdit")
        if cell == 10:
            return field.screen[2] - 4, (field.screen[1] + field.screen[3]) // 2
        left, top = self.probe.char_position(self.program.field, 0)
        end = (self.probe.char_position(self.program.field, cell + 1)[0] if cell < 9
               else left + self.probe.glyphs(self.program.field)[2])
        return end - 1, top + 5


if __name__ == "__main__":
    unittest.main()

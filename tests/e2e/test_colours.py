"""System colours changed while the program runs, as a switch to or from a high-contrast theme changes
them: every part of the window repaints in the new colours, backgrounds and text alike, and each message
such a switch brings repaints the whole window by itself."""
import os
import unittest

from harness import screen
from harness.build import OUT
from harness.cases import SessionTest
from harness.polling import WaitTimeout, wait_until

COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE = 5, 8, 15
# Colours that no part of the window shows before the change.
NEW_COLOURS = {COLOR_WINDOW: (0x3A, 0x9F, 0x5C), COLOR_WINDOWTEXT: (0xF0, 0xE0, 0x10),
               COLOR_BTNFACE: (0x7B, 0x2F, 0xA6)}
SMEAR = (0xC8, 0x14, 0x32)
RED = (0xFF, 0x00, 0x00)
CREDIT = "Quorvix was written by Kestrum."
MIDDLE = 0.5
FIRST_LINE_HEIGHT = 12
SPI_SETHIGHCONTRAST = 0x0043
# What a colour, theme or high-contrast switch sends the window: (name, message, wParam).
CHANGE_MESSAGES = [("WM_SYSCOLORCHANGE", 0x0015, 0), ("WM_THEMECHANGED", 0x031A, 0),
                   ("WM_SETTINGCHANGE for high contrast", 0x001A, SPI_SETHIGHCONTRAST)]


def parent_of(program, hwnd):
    return next(child.parent for child in program.children if child.hwnd == hwnd)


# Where each part shows its background: its window, a point of its client area (a negative offset counts
# from the right or bottom edge, MIDDLE is halfway across) and the system colour drawn there.
POINTS = [
    ("the output area away from its text", lambda program: program.memo, 8, -6, COLOR_WINDOW),
    ("the number field right of its cells", lambda program: program.field, -4, MIDDLE, COLOR_WINDOW),
    ("the strip right of the credit line", lambda program: program.control("TLabel", CREDIT).hwnd, -4, MIDDLE,
     COLOR_BTNFACE),
    ("the field's panel", lambda program: parent_of(program, program.field), -6, MIDDLE, COLOR_BTNFACE),
    ("the buttons' panel", lambda program: parent_of(program, program.control("TBitBtn", "OK").hwnd), -8, MIDDLE,
     COLOR_BTNFACE),
    ("the OK button's face", lambda program: program.control("TBitBtn", "OK").hwnd, 8, MIDDLE, COLOR_BTNFACE),
]


def along(offset, size):
    if isinstance(offset, float):
        return int(size * offset)
    return offset if offset >= 0 else size + offset


class ColourChangeTest(SessionTest):
    maxDiff = None

    def test_a_colour_change_repaints_every_part(self):
        program = self.start_program()
        points = self.points(program)
        first_line = self.first_line(program.memo)
        before = screen.grab(self.session.display)

        old = self.probe.set_system_colours(program.hwnd, NEW_COLOURS)
        # The colours stay with the prefix's session: the next program must find the old ones.
        self.addCleanup(self.probe.set_system_colours, program.hwnd, old)
        self.assertEqual(self.colours_at(before, points), {name: old[element] for name, (_, _, element)
                                                            in points.items()})
        self.assertIn(old[COLOR_WINDOWTEXT], self.colours_in(before, first_line))

        expected = {name: NEW_COLOURS[element] for name, (_, _, element) in points.items()}
        after = self.wait_for_colours(points, expected)
        # A picture per prefix: the passes may run at once.
        picture = os.path.join(OUT, f"colours-after-change-{os.path.basename(self.session.wine.prefix)}.png")
        screen.save(self.session.display, picture)
        self.assertEqual(self.colours_at(after, points), expected, f"the window after the change: {picture}")
        self.assertIn(NEW_COLOURS[COLOR_WINDOWTEXT], self.colours_in(after, first_line), "the output's text")
        self.assertNotIn(old[COLOR_WINDOWTEXT], self.colours_in(after, first_line), "the output's text")

    def test_each_change_message_repaints_the_whole_window(self):
        program = self.start_program()
        points = self.points(program)
        expected = self.colours_at(screen.grab(self.session.display), points)
        for name, message, wparam in CHANGE_MESSAGES:
            with self.subTest(message=name):
                self.probe.smear(program.hwnd, SMEAR)
                self.assertEqual(set(self.colours_at(screen.grab(self.session.display), points).values()),
                                 {SMEAR}, "the parts painted over")
                self.assertIsNotNone(self.probe.send(program.hwnd, message, wparam))
                self.assertEqual(self.colours_at(self.wait_for_colours(points, expected), points), expected)

    # The credit line's own font colour, red, beside the system's colours of everything else.
    def test_the_credit_line_is_red(self):
        program = self.start_program()
        picture = screen.grab(self.session.display)
        for text, red in [(CREDIT, True), ("Введите натуральное число:", False)]:
            with self.subTest(label=text):
                info = self.probe.info(program.control("TLabel", text).hwnd)
                (left, top), (width, height) = info.client_origin, info.client_size
                colours = self.colours_in(picture, (left, top, left + width, top + height))
                self.assertEqual(RED in colours, red, f"the label's colours: {sorted(colours)[:8]}")

    def points(self, program):
        """Each part's window, screen point and system colour element, by the part's name."""
        found = {}
        for name, locate, x, y, element in POINTS:
            hwnd = locate(program)
            info = self.probe.info(hwnd)
            (left, top), (width, height) = info.client_origin, info.client_size
            found[name] = hwnd, (left + along(x, width), top + along(y, height)), element
        return found

    def first_line(self, hwnd):
        """The screen rectangle of an edit control's first line: left, top, right, bottom."""
        info = self.probe.info(hwnd)
        (left, top), (width, _) = info.client_origin, info.client_size
        return left, top, left + width, top + FIRST_LINE_HEIGHT

    @staticmethod
    def colours_at(picture, points):
        return {name: picture.pixel(*point) for name, (_, point, _) in points.items()}

    @staticmethod
    def colours_in(picture, rect):
        left, top, right, bottom = rect
        return {picture.pixel(x, y) for y in range(top, bottom) for x in range(left, right)}

    def wait_for_colours(self, points, expected):
        """The screen once every point shows its expected colour, or as it is when the wait ends."""
        latest = []

        def repainted():
            latest[:] = [screen.grab(self.session.display)]
            return self.colours_at(latest[0], points) == expected
        try:
            wait_until(repainted, 10, "the window in its colours", interval=0.2)
        except WaitTimeout:
            pass
        return latest[0]


if __name__ == "__main__":
    unittest.main()

"""What a button paints, read from the screen: its caption with the mnemonic underlined and no ampersand,
its glyph beside the caption with the pair centred, the focus rectangle on the focused button only, and
glyph and caption one pixel right and down while the button is held pushed. (The default-button frame is
held by test_keys.KeysTest.test_default_frame_follows_the_focus.)"""
import unittest
from dataclasses import dataclass

from harness import keyboard, screen
from harness.cases import SharedProgramTest
from harness.polling import wait_until
from test_keys import FocusMixin

BLACK = (0, 0, 0)  # the button text colour
GLYPH_SIZE = 18
GLYPH_SPACING = 4


def coloured(rgb):
    """A glyph's pixel: the check mark and the door are coloured; face, text and edges are greys."""
    return max(rgb) - min(rgb) > 40


@dataclass
class ButtonPicture:
    """A button's pixels, relative to its top-left corner."""
    width: int
    height: int
    pixels: dict  # (x, y): (r, g, b)

    def glyph_box(self):
        """Left, top, right, bottom (inclusive) of the glyph: its coloured pixels and the black outline
        touching them (the door's), or None."""
        colour = {point for point, rgb in self.pixels.items() if coloured(rgb)}
        if not colour:
            return None
        outline = {(x, y) for (x, y), rgb in self.pixels.items() if rgb == BLACK and any(
            (x + dx, y + dy) in colour for dx in (-1, 0, 1) for dy in (-1, 0, 1))}
        points = colour | outline
        xs, ys = [x for x, _ in points], [y for _, y in points]
        return min(xs), min(ys), max(xs), max(ys)

    def caption_ink(self):
        """The caption's text pixels: black, right of the glyph, inside the button's edges and focus
        rectangle."""
        glyph = self.glyph_box()
        start = glyph[2] + 1 if glyph else 5
        return {(x, y) for (x, y), rgb in self.pixels.items()
                if rgb == BLACK and start <= x < self.width - 5 and 5 <= y < self.height - 5}

    def has_focus_rectangle(self):
        """A dotted vertical line near the left edge: pixels alternating down a column."""
        for x in range(2, 7):
            column = [self.pixels[(x, y)] for y in range(7, self.height - 7)]
            if all(column[index] != column[index + 1] for index in range(len(column) - 1)):
                return True
        return False


@dataclass
class Caption:
    letters: list  # each letter's (first, last) column, from the rows down to the letters' baseline
    baseline: int  # the lowest row of the letters after the first
    below: set  # columns with ink below the baseline: an underline (no letter here descends)
    left: int
    right: int


def read_caption(ink):
    if not ink:
        raise AssertionError("the button shows no caption")
    columns = sorted({x for x, _ in ink})
    # Letters are separated by at least one column without ink above the baseline.
    baseline = max(y for x, y in ink if x > columns[0] + (columns[-1] - columns[0]) // 3)
    letter_columns = sorted({x for x, y in ink if y <= baseline})
    letters, first = [], letter_columns[0]
    for previous, column in zip(letter_columns, letter_columns[1:] + [None]):
        if column != previous + 1:
            letters.append((first, previous))
            first = column
    return Caption(letters, baseline, {x for x, y in ink if y > baseline}, columns[0], columns[-1])


class ButtonPaintTest(FocusMixin, SharedProgramTest):

    def picture(self, name):
        button = next(child for child in self.probe.tree(self.program.hwnd)
                      if child.hwnd == self.control_hwnds(self.program)[name])
        grab = screen.grab(self.session.display)
        left, top, right, bottom = button.screen
        pixels = {(x - left, y - top): grab.pixel(x, y) for x in range(left, right) for y in range(top, bottom)}
        return ButtonPicture(right - left, bottom - top, pixels)

    def test_captions_show_the_mnemonic_underlined_and_no_ampersand(self):
        # "&Close": five letters, the C underlined; "OK": two letters, nothing underlined.
        for name, letters, underlined in [("bbClose", 5, True), ("bbRun", 2, False)]:
            with self.subTest(name):
                caption = read_caption(self.picture(name).caption_ink())
                self.assertEqual(len(caption.letters), letters, f"letters at columns {caption.letters}")
                if underlined:
                    first, last = caption.letters[0]
                    self.assertTrue(caption.below, "no underline below the caption")
                    self.assertLessEqual(min(caption.below), first + 1, "the underline starts under the C")
                    self.assertLess(max(caption.below), caption.letters[1][0] + 1, "the underline ends before the l")
                    self.assertGreaterEqual(max(caption.below), last - 1, "the underline spans the C")
                else:
                    self.assertEqual(caption.below, set(), "ink below the caption's baseline")

    def test_glyph_stands_four_pixels_left_of_the_caption_the_pair_centred(self):
        for name in ("bbRun", "bbClose"):
            with self.subTest(name):
                picture = self.picture(name)
                glyph = picture.glyph_box()
                self.assertIsNotNone(glyph, "no glyph")
                self.assertLessEqual(glyph[2] - glyph[0] + 1, GLYPH_SIZE)
                self.assertLessEqual(glyph[3] - glyph[1] + 1, GLYPH_SIZE)
                caption = read_caption(picture.caption_ink())
                # The glyph's picture need not fill its 18 pixels: its ink ends at most that far from its cell.
                gap = caption.left - glyph[2] - 1
                self.assertGreaterEqual(gap, GLYPH_SPACING - 1)
                self.assertLessEqual(gap, GLYPH_SPACING + 4)
                left_margin, right_margin = glyph[0], picture.width - 1 - caption.right
                self.assertLessEqual(abs(left_margin - right_margin), 4, f"margins {left_margin} and {right_margin}")

    # With the focus in the field or the output area no button draws one, the default-framed OK included.
    def test_focus_rectangle_on_the_focused_button_only(self):
        for focused in ("bbRun", "bbClose", "edInput", "mmOutput"):
            with self.subTest(focused=focused):
                self.move_focus(self.program, focused)
                for name in ("bbRun", "bbClose"):
                    wait_until(lambda: self.picture(name).has_focus_rectangle() == (name == focused), 5,
                               f"{name} {'with' if name == focused else 'without'} the focus rectangle")
        self.move_focus(self.program, "edInput")

    def test_glyph_and_caption_move_one_pixel_while_pushed(self):
        # Space held on a focused button pushes it in; the press itself comes on release (with the field
        # blank, OK's command does nothing and the focus stays).
        self.move_focus(self.program, "bbRun")
        released = self.picture("bbRun")
        xid = self.probe.xid(self.program.hwnd)
        keyboard.key_down(self.session.display, xid, "space")
        try:
            pushed = wait_until(lambda: self.moved_picture("bbRun", released), 5, "the button pushed in")
        finally:
            keyboard.key_up(self.session.display, "space")
        glyph, glyph_pushed = released.glyph_box(), pushed.glyph_box()
        self.assertEqual((glyph_pushed[0] - glyph[0], glyph_pushed[1] - glyph[1]), (1, 1), "the glyph's move")
        caption, caption_pushed = read_caption(released.caption_ink()), read_caption(pushed.caption_ink())
        self.assertEqual((caption_pushed.left - caption.left, caption_pushed.baseline - caption.baseline), (1, 1),
                         "the caption's move")
        wait_until(lambda: self.picture("bbRun").pixels == released.pixels, 5, "the button released")

    def moved_picture(self, name, released):
        picture = self.picture(name)
        return picture if picture.pixels != released.pixels else None


if __name__ == "__main__":
    unittest.main()

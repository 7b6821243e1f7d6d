"""Resizing the main window: the output area takes what the banner and the two panels leave."""
import unittest

from harness.cases import SharedProgramTest
from harness.polling import wait_equal

WS_VSCROLL = 0x00200000
PROMPT_PANEL, BUTTON_PANEL = 36, 41
BOTTOM_PANELS = PROMPT_PANEL + BUTTON_PANEL

# Outer sizes in this order: the rows below 107 client pixels rely on the memo's size from the row before.
SIZES = [
    (640, 520),  # larger in both directions
    (440, 200),  # a small output area still shows
    (440, 130),  # client height of 106 or less: the memo keeps its last place, the panels cover it
    (440, 90),  # client height below 77: a vertical scroll bar over the panels' 77 pixels
    (600, 400),  # back to a roomy window: the memo takes the space again
]


class ResizeTest(SharedProgramTest):

    def test_layout_follows_the_outer_size(self):
        program = self.program
        left, top = program.info().rect[:2]
        memo_before = program.bounds(program.memo)
        for width, height in SIZES:
            with self.subTest(size=(width, height)):
                self.assertTrue(self.probe.move(program.hwnd, left, top, width, height))
                wait_equal(self.outer_size, (width, height), 5, "the outer size")
                client_width, client_height = program.info().client_size
                scrolled = client_height < BOTTOM_PANELS
                self.assertEqual(bool(program.info().style & WS_VSCROLL), scrolled)
                # With the scroll bar the panels are laid out over its 77-pixel range, scrolled to the top.
                layout_height = max(client_height, BOTTOM_PANELS)
                self.check_panels(client_width, layout_height)
                memo = program.bounds(program.memo)
                banner = self.banner_height()
                if layout_height - BOTTOM_PANELS > banner:
                    self.assertEqual(memo, (0, banner, client_width, layout_height - BOTTOM_PANELS - banner))
                else:
                    self.assertEqual(memo, memo_before)
                memo_before = memo

    def outer_size(self):
        left, top, right, bottom = self.program.info().rect
        return right - left, bottom - top

    def banner_height(self):
        banner = next(child for child in self.program.controls("TLabel") if child.parent == self.program.hwnd)
        return self.program.bounds(banner.hwnd)[3]

    def check_panels(self, client_width, layout_height):
        program = self.program
        prompt_panel = program.control("TMaskEdit").parent
        button_panel = program.controls("TBitBtn")[0].parent
        self.assertEqual(program.bounds(prompt_panel), (0, layout_height - BOTTOM_PANELS, client_width, PROMPT_PANEL))
        self.assertEqual(program.bounds(button_panel), (0, layout_height - BUTTON_PANEL, client_width, BUTTON_PANEL))
        # The controls inside keep their places relative to the panel's top-left corner.
        self.assertEqual(program.bounds(program.field)[:2], (151, 8))
        self.assertEqual(sorted(program.bounds(button.hwnd)[:2] for button in program.controls("TBitBtn")),
                         [(24, 8), (120, 8)])


if __name__ == "__main__":
    unittest.main()

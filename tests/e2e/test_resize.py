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

    def test_panels_lie_on_top_in_a_short_window(self):
        # Client heights of 80 and 60: the panels, moving up, overlap the banner; a click on the field or
        # on OK must reach it, not the banner above it.
        program = self.program
        left, top = program.info().rect[:2]
        frame_height = self.outer_size()[1] - program.info().client_size[1]
        for client_height in (80, 60):
            with self.subTest(client_height=client_height):
                self.assertTrue(self.probe.move(program.hwnd, left, top, 440, client_height + frame_height))
                wait_equal(lambda: program.info().client_size[1], client_height, 5, "the client height")
                for control in (program.control("TMaskEdit"), program.control("TBitBtn", "OK")):
                    screen = next(child.screen for child in self.probe.tree(program.hwnd) if child.hwnd == control.hwnd)
                    # The lower edge may lie below a short client area: the point is in the visible part.
                    bottom = min(screen[3], program.info().client_origin[1] + client_height)
                    self.assertEqual(self.probe.hit((screen[0] + screen[2]) // 2, (screen[1] + bottom) // 2),
                                     control.hwnd, control.cls)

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

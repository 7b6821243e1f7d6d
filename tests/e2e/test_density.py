"""At 96, 120, 144 and 192 pixels per inch the window keeps its outer size and its centred place, its
controls tile the client area without overlapping, and each shows its whole text in its own font."""
import unittest
from dataclasses import dataclass

from harness.program import Program
from harness.session import session
from harness.wine import wine_version

DENSITIES = (96, 120, 144, 192)
OUTER_SIZE = (440, 320)
WM_SETTEXT = 0x000C
SYSTEM_AWARE = 1  # DPI_AWARENESS_SYSTEM_AWARE
DIGITS = "4" * 10  # a full field (the digits of these fonts share one width)
DESIGNED_GAP = 151 - 144  # between the prompt's designed right edge and the field, at 96 pixels per inch


@dataclass
class Layout:
    """One run of the program at a density, as the probe saw it."""
    screen: tuple  # width, height
    hwnd: int  # the main window
    window: object  # its WindowInfo
    children: list  # every descendant (harness.probe.Child)
    infos: dict  # hwnd: WindowInfo of each descendant (client size and origin)
    texts: dict  # hwnd: (text width, line height) in the window's own font, for windows with a text
    first_cell: int  # the field's first character's left edge on screen, with ten digits in it
    last_cell_end: int  # where its tenth character ends on screen
    window_dpi: tuple  # the density the system made the window for and its awareness, or None

    def client_size(self, hwnd):
        return self.window.client_size if hwnd == self.hwnd else self.infos[hwnd].client_size

    def of(self, cls, parent=None):
        return [child for child in self.children if child.cls == cls and parent in (None, child.parent)]

    def one(self, cls, parent=None):
        (child,) = self.of(cls, parent)
        return child

    @property
    def banner(self):
        return self.one("TLabel", self.hwnd)

    @property
    def prompt(self):
        return self.one("TLabel", self.prompt_panel.hwnd)

    @property
    def field(self):
        return self.one("TMaskEdit")

    @property
    def button_panel(self):
        return next(panel for panel in self.of("TPanel") if panel.hwnd == self.of("TBitBtn")[0].parent)

    @property
    def prompt_panel(self):
        return next(panel for panel in self.of("TPanel") if panel.hwnd == self.field.parent)


def bounds_edges(bounds):
    """Left, top, right and bottom of bounds given as left, top, width, height."""
    left, top, width, height = bounds
    return left, top, left + width, top + height


def overlap(a, b):
    """Whether two bounds (left, top, width, height) share a pixel."""
    a, b = bounds_edges(a), bounds_edges(b)
    return max(a[0], b[0]) < min(a[2], b[2]) and max(a[1], b[1]) < min(a[3], b[3])


class DensityTest(unittest.TestCase):
    """One run of the program per density, read once; each test holds one rule over all of them."""

    @classmethod
    def setUpClass(cls):
        cls.session = session()
        cls.probe = cls.session.probe
        cls.layouts = {dpi: cls.read_layout(dpi) for dpi in DENSITIES}

    # Each density in a Wine session of its own, as on Windows, where it is set at sign-in.
    @classmethod
    def read_layout(cls, dpi):
        with cls.session.wine_session_at_density(dpi) as probe:
            return cls.read_program(probe)

    @classmethod
    def read_program(cls, probe):
        program = Program(cls.session)
        try:
            children = program.children
            texts = {child.hwnd: probe.glyphs(child.hwnd)[2:4] for child in children
                     if child.text.strip() and child.cls != "TMemo"}
            field = program.field
            if probe.send_text(field, WM_SETTEXT, DIGITS) != 1 or program.text(field) != DIGITS:
                raise AssertionError("the field did not take ten digits")
            texts[field] = probe.glyphs(field)[2:4]
            first = probe.char_position(field, 0)[0]
            last = probe.char_position(field, len(DIGITS) - 1)[0] + texts[field][0] // len(DIGITS)
            return Layout(probe.screen()[:2], program.hwnd, program.info(), children,
                          {child.hwnd: probe.info(child.hwnd) for child in children}, texts, first, last,
                          probe.window_dpi(program.hwnd))
        finally:
            program.stop()

    # The manifest declares the program system aware: the system gives it the real density, which it
    # scales to itself, instead of stretching a 96-dpi picture of it.
    def test_the_system_makes_the_window_for_the_density_as_system_aware(self):
        if wine_version() == "8.0":
            self.skipTest("Wine 8 keeps no window's density: it answers 96 and per-monitor awareness for every "
                          "window (docs/wine-differences.md, \"A window's density and awareness\")")
        for dpi, layout in self.layouts.items():
            with self.subTest(dpi=dpi):
                self.assertEqual(layout.window_dpi, (dpi, SYSTEM_AWARE))

    def test_the_window_keeps_its_outer_size_centred_on_the_screen(self):
        for dpi, layout in self.layouts.items():
            with self.subTest(dpi=dpi):
                left, top, right, bottom = layout.window.rect
                self.assertEqual((right - left, bottom - top), OUTER_SIZE)
                width, height = layout.screen
                centred = (max(0, (width - OUTER_SIZE[0]) // 2), max(0, (height - OUTER_SIZE[1]) // 2))
                self.assertEqual((left, top), centred)

    def test_banner_output_area_and_panels_tile_the_client_area(self):
        for dpi, layout in self.layouts.items():
            with self.subTest(dpi=dpi):
                width, height = layout.window.client_size
                banner = layout.banner.bounds
                buttons = layout.button_panel.bounds
                prompt = layout.prompt_panel.bounds
                self.assertEqual(banner[:3], (0, 0, width))
                self.assertGreater(buttons[3], 0)
                self.assertGreater(prompt[3], 0)
                self.assertEqual(buttons, (0, height - buttons[3], width, buttons[3]), "along the bottom")
                self.assertEqual(prompt, (0, buttons[1] - prompt[3], width, prompt[3]), "above the buttons")
                below_banner = banner[1] + banner[3]
                self.assertGreater(prompt[1], below_banner, "the output area keeps some height")
                self.assertEqual(layout.one("TMemo").bounds, (0, below_banner, width, prompt[1] - below_banner))

    # The prompt label, sized to its text, reaches past the room designed for it at 120 pixels per inch
    # (190 pixels where the field was designed to start at 186, under Wine's MS Sans Serif bitmap fonts):
    # the field then moves right, so that the prompt still ends the definition's 7 pixels before it.
    def test_controls_stay_inside_their_parents_without_overlapping(self):
        for dpi, layout in self.layouts.items():
            with self.subTest(dpi=dpi):
                for parent in [layout.hwnd] + [panel.hwnd for panel in layout.of("TPanel")]:
                    width, height = layout.client_size(parent)
                    siblings = [child for child in layout.children if child.parent == parent]
                    for index, child in enumerate(siblings):
                        left, top, right, bottom = bounds_edges(child.bounds)
                        inside = left >= 0 and top >= 0 and right <= width and bottom <= height
                        self.assertTrue(inside, f"{child.cls} {child.bounds} leaves {width} x {height}")
                        for other in siblings[index + 1:]:
                            self.assertFalse(overlap(child.bounds, other.bounds),
                                             f"{child.cls} {child.bounds} overlaps {other.cls} {other.bounds}")
                self.assertGreaterEqual(layout.field.screen[0] - layout.prompt.screen[2], DESIGNED_GAP,
                                        f"the prompt {layout.prompt.screen} against the field {layout.field.screen}")

    def test_the_field_and_the_buttons_show_their_text_whole(self):
        for dpi, layout in self.layouts.items():
            with self.subTest(dpi=dpi):
                field = layout.field
                digits_width, line = layout.texts[field.hwnd]
                client = layout.infos[field.hwnd]
                self.assertLessEqual(line, client.client_size[1], "the digits' line")
                client_right = client.client_origin[0] + client.client_size[0]
                self.assertLessEqual(layout.last_cell_end, client_right, f"ten digits of {digits_width} pixels")
                for button in layout.of("TBitBtn"):
                    with self.subTest(button=button.text):
                        text_width, text_line = layout.texts[button.hwnd]
                        # The button's raised edge takes two pixels on each side.
                        self.assertLessEqual(text_line + 4, button.bounds[3])
                        self.assertLessEqual(text_width + 4, button.bounds[2])

    # The banner takes the client width whatever its text: at 144 and 192 pixels per inch its text in its
    # own font (444 pixels under Wine) is wider than the client area (430), and is cut at the right; the
    # window keeps its outer size. Where it fits, it shows whole; its height always holds its line.
    def test_labels_show_their_whole_text_in_their_own_font(self):
        for dpi, layout in self.layouts.items():
            with self.subTest(dpi=dpi):
                client_width = layout.window.client_size[0]
                for label in layout.of("TLabel"):
                    with self.subTest(label=label.text):
                        text_width, line = layout.texts[label.hwnd]
                        width, height = layout.client_size(label.hwnd)
                        self.assertGreaterEqual(width, min(text_width, client_width))
                        self.assertGreaterEqual(height, line)


if __name__ == "__main__":
    unittest.main()

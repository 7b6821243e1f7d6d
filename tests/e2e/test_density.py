"""At 120 pixels per inch the window keeps its outer size and scales its controls by the digit height."""
import unittest

from harness.cases import BLANK_FIELD, ProgramTest

DESIGN_DPI, DESIGN_TEXT_HEIGHT, FONT_HEIGHT = 96, 13, 11
DENSITY = 120


def rounded_ratio(value, numerator, denominator):
    return (value * numerator + denominator // 2) // denominator


class DensityTest(ProgramTest):

    def start_program(self):
        # Set before the start: the density is read when a program starts. Reset whatever happens.
        self.probe.set_density(DENSITY)
        self.addCleanup(self.probe.set_density, DESIGN_DPI)
        return super().start_program()

    def test_controls_scale_and_the_outer_size_stays(self):
        program = self.program
        left, top, right, bottom = program.info().rect
        self.assertEqual((right - left, bottom - top), (440, 320))
        # The window's font grows with the density; the controls follow its digit height over 13.
        digit = self.probe.digit_height(rounded_ratio(FONT_HEIGHT, DENSITY, DESIGN_DPI))
        self.assertGreater(digit, DESIGN_TEXT_HEIGHT, "the scaled font must be taller than the design's")

        def scaled(left, top, width, height):
            # Edges scale, so a size is the difference of two scaled edges.
            edges = [rounded_ratio(value, digit, DESIGN_TEXT_HEIGHT) for value in (left, top, left + width, top + height)]
            return (edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1])

        rows = [
            ("TBitBtn OK", program.control("TBitBtn", "OK").hwnd, scaled(24, 8, 75, 25)),
            ("TBitBtn &Close", program.control("TBitBtn", "&Close").hwnd, scaled(120, 8, 75, 25)),
            ("TMaskEdit", program.field, scaled(151, 8, 66, 21)),
        ]
        for name, hwnd, expected in rows:
            with self.subTest(control=name):
                self.assertEqual(program.bounds(hwnd), expected)
        # The frame and caption grow with the density, so the client area is what is left of 440 x 320.
        client_width, client_height = program.info().client_size
        button_panel = scaled(0, 252, 432, 41)[3]
        prompt_panel = scaled(0, 216, 432, 36)[3]
        self.assertEqual(program.bounds(program.controls("TBitBtn")[0].parent),
                         (0, client_height - button_panel, client_width, button_panel))
        self.assertEqual(program.bounds(program.control("TMaskEdit").parent),
                         (0, client_height - button_panel - prompt_panel, client_width, prompt_panel))
        self.assertEqual(program.text(program.field), BLANK_FIELD)
        self.assertEqual(program.focused(), program.field)


if __name__ == "__main__":
    unittest.main()

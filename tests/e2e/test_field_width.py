"""The number field shows its ten cells whole in whatever font the system gives it: under a Russian and a
Western locale (whose MS Sans Serif has wider digits), at 96 and 144 pixels per inch, ten typed digits
stay in view with the first cell at the field's left after Home."""
import unittest

from harness.cases import SessionTest
from harness.polling import wait_equal
from harness.program import Program

LOCALES = ("ru_RU.UTF-8", "en_US.UTF-8")
DENSITIES = (96, 144)
DIGITS = "1234567890"


class FieldWidthTest(SessionTest):

    def test_ten_digits_show_whole_after_home(self):
        self.addCleanup(self.probe.set_density, 96)
        for locale in LOCALES:
            for dpi in DENSITIES:
                with self.subTest(locale=locale, dpi=dpi):
                    self.probe.set_density(dpi)
                    # Read by a probe started under the density, as the program is (Wine 10 maps
                    # coordinates between processes of different densities: docs/wine-differences.md).
                    with self.session.probe_started_now() as probe:
                        program = Program(self.session, locale=locale)
                        try:
                            self.check_digits_in_view(program, probe)
                        finally:
                            program.stop()

    def check_digits_in_view(self, program, probe):
        field = program.field
        program.type(DIGITS)
        program.press("Home")
        wait_equal(lambda: probe.selection(field), (0, 1), 5, "the cursor on the first cell")
        self.assertEqual(program.text(field), DIGITS)
        # The text's width in the field's own font and where its first character stands, both read
        # inside the program's process, against the field's client area.
        text_width = probe.glyphs(field)[2]
        info = probe.info(field)
        first = probe.char_position(field, 0)[0] - info.client_origin[0]
        self.assertGreaterEqual(first, 0, "the first cell is scrolled out of view")
        self.assertLessEqual(first + text_width, info.client_size[0],
                             f"ten digits of {text_width} pixels from {first} in {info.client_size[0]}")


if __name__ == "__main__":
    unittest.main()

"""The number field and its prompt in whatever font the system gives them: under a Russian and a Western
locale (whose MS Sans Serif has wider digits and no Cyrillic), at 96, 120 and 144 pixels per inch, the
prompt ends before the field begins, and ten typed digits stay in view with the first cell at the
field's left after Home, and with the caret after the tenth digit after End."""
import unittest

from harness.cases import SessionTest
from harness.polling import wait_equal
from harness.program import Program

LOCALES = ("ru_RU.UTF-8", "en_US.UTF-8")
DENSITIES = (96, 120, 144)
PROMPT = "Введите натуральное число:"
DESIGNED_GAP = 151 - 144  # between the prompt's designed right edge and the field, at 96 pixels per inch
DIGITS = "1234567890"


class FieldWidthTest(SessionTest):

    def test_ten_digits_show_whole_after_home(self):
        for locale in LOCALES:
            for dpi in DENSITIES:
                with self.subTest(locale=locale, dpi=dpi):
                    # Each density in a Wine session of its own, as on Windows, where it is set at sign-in.
                    with self.session.wine_session_at_density(dpi) as probe:
                        program = Program(self.session, locale=locale)
                        try:
                            self.check_prompt_before_field(program, probe)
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
        # After End the caret stands right of the tenth digit, inside the field, and nothing scrolled.
        program.press("End")
        wait_equal(lambda: probe.selection(field), (10, 10), 5, "the cursor after the last cell")
        caret, window = probe.caret(field)
        self.assertEqual(window, field)
        self.assertEqual(probe.char_position(field, 0)[0] - info.client_origin[0], first, "the digits scrolled")
        self.assertGreaterEqual(caret[0], first + text_width, f"the caret {caret} over the tenth digit")
        self.assertLessEqual(caret[2], info.client_size[0], f"the caret {caret} outside the field")

    # The prompt, sized to its text in its font, ends the definition's gap before the field.
    def check_prompt_before_field(self, program, probe):
        prompt = program.control("TLabel", PROMPT)
        field = program.control("TMaskEdit")
        text_width = probe.glyphs(prompt.hwnd)[2]
        self.assertLessEqual(prompt.screen[0] + text_width, prompt.screen[2], "the prompt's text is cut")
        self.assertGreaterEqual(field.screen[0] - prompt.screen[2], DESIGNED_GAP,
                                f"the prompt {prompt.screen} against the field {field.screen}")


if __name__ == "__main__":
    unittest.main()

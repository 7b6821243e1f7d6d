"""Fonts: under a Russian and a Western locale every text of the program draws with glyphs of its own
font; where "MS Sans Serif" has Cyrillic (ANSI code page 1251) the window keeps it at its exact widths."""
import unittest

from harness.cases import SessionTest
from harness.program import Program

RUSSIAN_CHARSET = 204
PROMPT = "Введите натуральное число:"
PROMPT_WIDTH_IN_MS_SANS_SERIF = 144
# Wine picks the locale's code page from LC_ALL: 1251 under ru_RU, 1252 under en_US.
LOCALES = ["ru_RU.UTF-8", "en_US.UTF-8"]


class FontTest(SessionTest):

    def test_every_text_has_its_glyphs_in_its_own_font(self):
        for locale in LOCALES:
            with self.subTest(locale=locale):
                program = Program(self.session, locale=locale)
                self.addCleanup(program.stop)
                self.check_texts(program.children)
                # The refusal box draws its message in the window's font too.
                program.type("9999999999")
                program.press("Return")
                box = program.wait_box()
                self.check_texts(self.probe.tree(box.hwnd))
                program.press("Return", hwnd=box.hwnd)
                program.wait_box_gone(box)
                program.stop()

    def test_a_russian_system_keeps_ms_sans_serif(self):
        program = Program(self.session, locale="ru_RU.UTF-8")
        self.addCleanup(program.stop)
        for child in (child for child in program.children if child.text):
            with self.subTest(window=child.cls, text=child.text[:30]):
                self.assertEqual(self.probe.glyphs(child.hwnd)[4], "MS Sans Serif")
        prompt = program.control("TLabel", PROMPT)
        self.assertEqual(self.probe.glyphs(prompt.hwnd)[2], PROMPT_WIDTH_IN_MS_SANS_SERIF)

    def check_texts(self, windows):
        """Each window's text has no missing glyph, and its font holds Cyrillic whatever its text."""
        for window in windows:
            if not window.text:
                continue
            with self.subTest(window=window.cls, text=window.text[:30]):
                missing, charset, _, _, face = self.probe.glyphs(window.hwnd)
                self.assertEqual(missing, 0, f"{missing} characters without a glyph in {face}")
                self.assertEqual(charset, RUSSIAN_CHARSET, face)


if __name__ == "__main__":
    unittest.main()

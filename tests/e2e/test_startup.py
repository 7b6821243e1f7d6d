"""The main window as the program starts: class, caption, place, controls, texts, focus, silence."""
import unittest

from harness.cases import BLANK_FIELD, INITIAL_MEMO, TITLE, SharedProgramTest

OUTER_SIZE = (440, 320)
PROMPT = "Введите натуральное число:"


class StartupTest(SharedProgramTest):

    def test_window_is_centred_with_its_designed_outer_size(self):
        info = self.program.info()
        self.assertEqual(info.cls, "TfmExample")
        self.assertEqual(info.text, TITLE)
        self.assertTrue(info.visible)
        left, top, right, bottom = info.rect
        self.assertEqual((right - left, bottom - top), OUTER_SIZE)
        # Centred on the whole primary screen; Wine without a window manager keeps the exact place.
        width, height, _ = self.probe.screen()
        self.assertEqual((left, top), ((width - OUTER_SIZE[0]) // 2, (height - OUTER_SIZE[1]) // 2))

    def test_controls_have_their_classes_and_texts(self):
        # Read from another process with WM_GETTEXT, as screen readers and test tools do.
        children = self.program.children
        self.assertEqual(sorted(child.cls for child in children),
                         sorted(["TLabel", "TLabel", "TPanel", "TPanel", "TBitBtn", "TBitBtn", "TMaskEdit", "TMemo"]))
        self.assertTrue(all(child.visible for child in children))
        buttons = sorted(child.text for child in self.program.controls("TBitBtn"))
        self.assertEqual(buttons, ["&Close", "OK"])
        self.assertEqual(self.program.control("TMaskEdit").text, BLANK_FIELD)
        self.assertEqual(self.program.control("TMemo").text, INITIAL_MEMO)
        # The labels are real static windows, not text painted by their parent.
        labels = [child.text for child in self.program.controls("TLabel")]
        self.assertIn(PROMPT, labels)
        credit = next(text for text in labels if text != PROMPT)
        self.assertTrue(credit.isascii() and "Kestrum" in credit, credit)

    def test_controls_sit_in_their_panels(self):
        program = self.program
        ok, close = program.control("TBitBtn", "OK"), program.control("TBitBtn", "&Close")
        field, prompt = program.control("TMaskEdit"), program.control("TLabel", PROMPT)
        self.assertEqual(ok.parent, close.parent)
        self.assertEqual(field.parent, prompt.parent)
        panels = {child.hwnd for child in program.controls("TPanel")}
        self.assertEqual(panels, {ok.parent, field.parent})
        top_level = [child for child in program.children if child.parent == program.hwnd]
        self.assertEqual(sorted(child.cls for child in top_level), ["TLabel", "TMemo", "TPanel", "TPanel"])

    def test_layout_stacks_banner_output_prompt_and_buttons(self):
        # The banner's height is its text's (checked with the labels); the rest is the definition's.
        # The definition gives the outer size (held above); the client area is what the system's frame
        # and caption leave of it: 432 x 293 under Wine 8 (a 19-pixel caption), 432 x 286 under Wine 10
        # (26), another on Windows 10 (docs/wine-differences.md, "The caption's height").
        program = self.program
        width, height = program.info().client_size
        banner = next(child for child in program.controls("TLabel") if child.parent == program.hwnd).bounds
        memo = program.control("TMemo").bounds
        prompt_panel = self._panel_of("TMaskEdit")
        button_panel = self._panel_of("TBitBtn")
        self.assertEqual(banner[:3], (0, 0, width))
        self.assertEqual(memo, (0, banner[3], width, height - banner[3] - 36 - 41))
        self.assertEqual(prompt_panel, (0, height - 77, width, 36))
        self.assertEqual(button_panel, (0, height - 41, width, 41))
        self.assertEqual(program.control("TBitBtn", "OK").bounds, (24, 8, 75, 25))
        self.assertEqual(program.control("TBitBtn", "&Close").bounds, (120, 8, 75, 25))
        self.assertEqual(program.control("TMaskEdit").bounds, (151, 8, 66, 21))
        self.assertEqual(program.control("TLabel", PROMPT).bounds[:2], (0, 12))

    def test_labels_are_sized_to_their_text(self):
        # The prompt takes the size of its text in its own font (a wider font than the designed one must
        # not cut it); the banner keeps the full width its alignment gives and takes its text's height.
        program = self.program
        prompt = program.control("TLabel", PROMPT)
        self.assertEqual(prompt.bounds[2:], self.text_size(prompt.hwnd))
        banner = next(child for child in program.controls("TLabel") if child.parent == program.hwnd)
        self.assertEqual(banner.bounds[2:], (program.info().client_size[0], self.text_size(banner.hwnd)[1]))

    def text_size(self, hwnd):
        """A label's caption measured in its own font, in the program's process."""
        return self.probe.glyphs(hwnd)[2:4]

    def test_focus_is_in_the_number_field(self):
        # The first activation moves the focus from the first control in tab order into the field.
        focused, active = self.probe.focus(self.program.hwnd)
        self.assertEqual(focused, self.program.field)
        self.assertEqual(active, self.program.hwnd)

    def test_start_is_silent(self):
        self.assertEqual(self.bells.settled_count() - self.bells_at_start, 0)

    def _panel_of(self, cls):
        """The bounds of the panel holding the first control of the class."""
        panel = self.program.controls(cls)[0].parent
        return next(child.bounds for child in self.program.children if child.hwnd == panel)


if __name__ == "__main__":
    unittest.main()

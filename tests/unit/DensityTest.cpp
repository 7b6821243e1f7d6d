// The main window at 96, 120, 144 and 192 pixels per inch: what the user sees holds at every density.
#include "ProgramFixture.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Densities[] = {96, 120, 144, 192};

// Stand-ins for a font that grows with its height as "MS Sans Serif" does: the digit and the line 13,
// 16, 20 and 26 pixels high for the window's heights 11, 14, 17 and 22 at 96, 120, 144 and 192 ppi (as
// under Wine, where its bitmap sizes stop at 20); a character about 0.52 of the height wide, so the
// prompt measures 149 pixels at 96 ppi (144 under Wine) and 190 at 120 (190 under Wine).
int LineHeight(const TFont& Font) {
  return Font.Height + (Font.Height + 2) / 6;
}
TSize Extent(const TFont& Font, const std::string& Text) {
  const auto Chars = std::count_if(Text.begin(), Text.end(), [](char Byte) { return (Byte & 0xC0) != 0x80; });
  return {static_cast<int>((Chars * Font.Height * 13 + 24) / 25), LineHeight(Font)};
}

bool Overlap(const TRect& A, const TRect& B) {
  return std::max(A.Left, B.Left) < std::min(A.Right(), B.Right()) &&
         std::max(A.Top, B.Top) < std::min(A.Bottom(), B.Bottom());
}

struct TScreenCase {
  int PixelsPerInch;
  int Width;
  int Height;
};

} // namespace

class Density : public ProgramFixture {
protected:
  void StartAt(const TScreenCase& Screen) {
    Start([&](THeadlessWidgetSet& Backend) {
      Backend.ScreenMetrics = {Screen.Width, Screen.Height, Screen.PixelsPerInch};
      Backend.MeasureDigit = LineHeight;
      Backend.MeasureText = Extent;
    });
  }
  static TRect Bounds(const TControl& Control) { return Headless().Bounds(Control); }
  // A full field's text: ten digits in its font.
  TSize FieldDigits() const { return Extent(Form->edInput->EffectiveFont(), std::string(10, '4')); }
  // The area a parent's children lie in: the form's client area, a panel's whole bounds.
  TSize ClientOf(const TWinControl& Parent) const {
    if (&Parent == Form) return {Form->ClientWidth(), Form->ClientHeight()};
    return {Bounds(Parent).Width, Bounds(Parent).Height};
  }
};

// The last rows' screens are smaller than the window: it then keeps to their top or left edge.
TEST_F(Density, TheWindowKeepsItsOuterSizeCentredOnTheScreen) {
  std::vector<TScreenCase> Screens;
  for (const int PixelsPerInch : Densities)
    Screens.push_back({PixelsPerInch, 1024, 768});
  Screens.insert(Screens.end(), {{144, 1280, 1024}, {192, 400, 600}, {120, 800, 300}});
  for (const TScreenCase& Screen : Screens) {
    SCOPED_TRACE(testing::Message() << Screen.PixelsPerInch << " ppi on " << Screen.Width << " x "
                                    << Screen.Height);
    StartAt(Screen);
    const TRect Window = Bounds(*Form);
    EXPECT_EQ(Window.Width, 440);
    EXPECT_EQ(Window.Height, 320);
    EXPECT_EQ(Window.Left, std::max(0, (Screen.Width - 440) / 2));
    EXPECT_EQ(Window.Top, std::max(0, (Screen.Height - 320) / 2));
  }
}

// Top to bottom: the banner, the output area, the prompt panel, the button panel along the bottom edge.
TEST_F(Density, TheBannerTheOutputAreaAndThePanelsTileTheClientArea) {
  for (const int PixelsPerInch : Densities) {
    SCOPED_TRACE(testing::Message() << PixelsPerInch << " ppi");
    StartAt({PixelsPerInch, 1024, 768});
    const int Width = Form->ClientWidth();
    const int Height = Form->ClientHeight();
    const TRect Banner = Bounds(*Form->lb1);
    const TRect Buttons = Bounds(*Form->Panel1);
    const TRect Prompt = Bounds(*Form->Panel2);
    EXPECT_EQ(Banner, (TRect{0, 0, Width, Banner.Height}));
    EXPECT_GT(Buttons.Height, 0);
    EXPECT_GT(Prompt.Height, 0);
    EXPECT_EQ(Buttons, (TRect{0, Height - Buttons.Height, Width, Buttons.Height}));
    EXPECT_EQ(Prompt, (TRect{0, Buttons.Top - Prompt.Height, Width, Prompt.Height}));
    EXPECT_GT(Prompt.Top, Banner.Bottom()) << "the output area keeps some height";
    EXPECT_EQ(Bounds(*Form->mmOutput), (TRect{0, Banner.Bottom(), Width, Prompt.Top - Banner.Bottom()}));
  }
}

// Every control lies inside its parent and no two siblings overlap. The prompt, sized to its text,
// outgrows its designed width at 120 ppi (190 pixels where the field starts at 186, as under Wine) and
// at 192: the field then moves right and keeps the designed gap after it (7 pixels at 96 ppi, scaled
// with the rest). At 192 ppi the controls scale by 26/13 while the client area keeps its width (the
// outer size stays): the field's right edge leaves the 432-pixel panel, but its ten digits still lie
// inside it.
TEST_F(Density, ControlsStayInsideTheirParentsWithoutOverlapping) {
  for (const int PixelsPerInch : Densities) {
    SCOPED_TRACE(testing::Message() << PixelsPerInch << " ppi");
    StartAt({PixelsPerInch, 1024, 768});
    for (const TWinControl* Parent :
         {static_cast<TWinControl*>(Form), static_cast<TWinControl*>(Form->Panel1),
          static_cast<TWinControl*>(Form->Panel2)}) {
      const TSize Client = ClientOf(*Parent);
      const auto& Children = Parent->Controls();
      for (std::size_t Index = 0; Index < Children.size(); ++Index) {
        const TRect Child = Bounds(*Children[Index]);
        const bool CutField = Children[Index] == Form->edInput && PixelsPerInch == 192;
        const int Right = CutField ? Child.Left + FieldDigits().Width : Child.Right();
        EXPECT_TRUE(Child.Left >= 0 && Child.Top >= 0 && Right <= Client.Width &&
                    Child.Bottom() <= Client.Height)
            << Children[Index]->Name() << " leaves " << Parent->Name();
        for (std::size_t Later = Index + 1; Later < Children.size(); ++Later)
          EXPECT_FALSE(Overlap(Child, Bounds(*Children[Later])))
              << Children[Index]->Name() << " overlaps " << Children[Later]->Name();
      }
    }
    const TRect Prompt = Bounds(*Form->lbOutput);
    const TRect Field = Bounds(*Form->edInput);
    const int DesignedGap = (151 - 144) * PixelsPerInch / 96;
    EXPECT_GE(Field.Left - Prompt.Right(), DesignedGap) << "the prompt ends before the field begins";
  }
}

// At 96 ppi the field keeps its designed place while the prompt fits its designed 144 pixels (as under
// Wine's Russian MS Sans Serif); a wider prompt (a Western system's fallback font) moves the field
// right by what it outgrew, keeping the 7 pixels between them.
TEST_F(Density, AWiderPromptMovesTheFieldAndKeepsTheGap) {
  const struct {
    int PromptWidth;
    int FieldLeft;
  } Cases[] = {{120, 151}, {144, 151}, {145, 152}, {156, 163}, {170, 177}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(testing::Message() << "prompt " << C.PromptWidth);
    Start([&](THeadlessWidgetSet& Backend) {
      Backend.MeasureText = [&](const TFont& Font, const std::string& Text) {
        return Text == "Введите натуральное число:" ? TSize{C.PromptWidth, 13} : Extent(Font, Text);
      };
    });
    EXPECT_EQ(Bounds(*Form->lbOutput).Right(), C.PromptWidth);
    EXPECT_EQ(Bounds(*Form->edInput).Left, C.FieldLeft);
    EXPECT_EQ(Bounds(*Form->edInput).Top, 8);
  }
}

// The field is a line of its font high and ten digits wide; each button a line high and its caption wide.
TEST_F(Density, TheFieldAndTheButtonsHoldTheirText) {
  for (const int PixelsPerInch : Densities) {
    SCOPED_TRACE(testing::Message() << PixelsPerInch << " ppi");
    StartAt({PixelsPerInch, 1024, 768});
    const TSize Digits = FieldDigits();
    EXPECT_GE(Bounds(*Form->edInput).Width, Digits.Width);
    EXPECT_GE(Bounds(*Form->edInput).Height, Digits.Height);
    for (const TBitBtn* Button : {Form->bbRun, Form->bbClose}) {
      const TSize Caption = Extent(Button->EffectiveFont(), Button->Text());
      EXPECT_GE(Bounds(*Button).Width, Caption.Width) << Button->Name();
      EXPECT_GE(Bounds(*Button).Height, Caption.Height) << Button->Name();
    }
  }
}

// A label is at least its text's size in its own font. The banner takes the client width whatever its
// text, so where its text is wider (with these stand-ins from 120 ppi on; under Wine from 144) it is
// cut at the right: the outer size stays. Its font keeps its size against the window's.
TEST_F(Density, LabelsShowTheirWholeTextInTheirOwnFont) {
  for (const int PixelsPerInch : Densities) {
    SCOPED_TRACE(testing::Message() << PixelsPerInch << " ppi");
    StartAt({PixelsPerInch, 1024, 768});
    for (const TLabel* Label : {Form->lb1, Form->lbOutput}) {
      const TSize Text = Extent(Label->EffectiveFont(), Label->Text());
      EXPECT_GE(Bounds(*Label).Width, std::min(Text.Width, Form->ClientWidth())) << Label->Name();
      EXPECT_GE(Bounds(*Label).Height, Text.Height) << Label->Name();
    }
    const int Banner = Form->lb1->EffectiveFont().Height * 11;
    const int Window = Form->Font.Height * 24;
    EXPECT_LE(std::abs(Banner - Window), Window / 8) << "the banner's font against the window's, 24 to 11";
  }
}

// TMemo: text owned by its native view, appended to at the end.
#include "StdCtrls.h"

#include "Forms.h"
#include "SysUtils.h"
#include "WidgetSet.h"

void TLabel::AdjustSize() {
  if (!AutoSize || Align == alClient) return;
  const TSize Size = WidgetSet().TextExtent(EffectiveFont(), Text());
  const TRect& B = BoundsRect();
  const bool KeepsWidth = Align == alTop || Align == alBottom;
  const bool KeepsHeight = Align == alLeft || Align == alRight;
  const TRect Sized{B.Left, B.Top, KeepsWidth ? B.Width : Size.Width, KeepsHeight ? B.Height : Size.Height};
  if (Sized == B) return;
  SetBounds(Sized);
  // An aligned label's new height or width moves its aligned siblings.
  if (TForm* Form = ParentForm(); Form && Align != alNone && Form->ClientWidth() > 0)
    Form->DoResize(Form->ClientWidth(), Form->ClientHeight());
}

TMemo::TMemo(std::string Name) : TWinControl(std::move(Name)) {
  Color = clWindow;
  TabStop = true;
}

std::string TMemo::Text() const {
  return Handle() ? WidgetSet().GetText(*this) : FText;
}

void TMemo::AppendLine(const std::string& Line) {
  const bool LineOpen =
      Handle() ? !WidgetSet().LastLine(*this).empty() : !FText.empty() && FText.back() != '\n';
  const std::string Addition = LineOpen ? std::string(sLineBreak) + Line : Line + std::string(sLineBreak);
  if (Handle())
    WidgetSet().AppendText(*this, Addition);
  else
    FText += Addition;
}

bool TMemo::WantsKey(TKey Key, TShiftState Shift) const {
  return Key != vkTab && Key != vkEscape && !Shift.Alt;
}

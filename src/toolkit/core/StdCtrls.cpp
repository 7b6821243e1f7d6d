// TLabel, sized to its caption, and TMemo, whose text is owned by its native view and appended to at the end.
#include "StdCtrls.h"

#include "ControlClass.h"
#include "SysUtils.h"
#include "SystemServices.h"
#include "WidgetSet.h"

#include <algorithm>

TAccessibility TLabel::Accessibility() const {
  TAccessibility Facts;
  Facts.Role = arStaticText;
  Facts.Name = Text();
  return Facts;
}

std::string LabelCaptionFor(const TControl& Control) {
  if (!Control.Parent()) return {};
  const auto& Siblings = Control.Parent()->Controls();
  const auto It = std::find(Siblings.begin(), Siblings.end(), &Control);
  if (It == Siblings.begin() || It == Siblings.end()) return {};
  const auto* Label = dynamic_cast<const TLabel*>(*(It - 1));
  return Label && Label->Align == alNone ? Label->Text() : std::string();
}

void TLabel::AdjustSize() {
  if (!AutoSize || Align == alClient) return;
  const TSize Size = SystemServices().TextExtent(EffectiveFont(), Text());
  const TRect& B = BoundsRect();
  const bool KeepsWidth = Align == alTop || Align == alBottom;
  const bool KeepsHeight = Align == alLeft || Align == alRight;
  const TRect Sized{B.Left, B.Top, KeepsWidth ? B.Width : Size.Width, KeepsHeight ? B.Height : Size.Height};
  if (Sized == B) return;
  SetBounds(Sized);
  // An aligned label's new height or width moves its aligned siblings.
  if (IFormHost* Form = Host(); Form && Align != alNone) Form->Realign();
}

TMemo::TMemo(std::string Name) : TWinControl(std::move(Name)) {
  Color = clWindow;
  TabStop = true;
}

std::string TMemo::Text() const {
  return Handle() ? WidgetSet().GetText(*this) : FText;
}

void TMemo::AppendLine(const std::string& Line) {
  const bool LineOpen = Handle() ? !WidgetSet().LastLineEmpty(*this) : !FText.empty() && FText.back() != '\n';
  const std::string Addition = LineOpen ? std::string(sLineBreak) + Line : Line + std::string(sLineBreak);
  if (Handle())
    WidgetSet().AppendText(*this, Addition);
  else
    FText += Addition;
  if (LiveRegion && !Line.empty()) FAppended.push_back(Line);
}

void TLabel::DoCreated() {
  AdjustSize();
  if (Align != alNone) WidgetSet().SendToBack(*this);
}

void TMemo::AnnounceAppended() {
  if (FAppended.empty()) return;
  std::string Sentence = FAppended.front();
  for (std::size_t Index = 1; Index < FAppended.size(); ++Index)
    Sentence += (Index == 1 ? " " : ", ") + FAppended[Index];
  FAppended.clear();
  Announce(Sentence);
}

TAccessibility TMemo::Accessibility() const {
  TAccessibility Facts = TWinControl::Accessibility();
  Facts.Role = arText;
  Facts.Name = AccessibleName;
  Facts.Value = Text();
  return Facts;
}

bool TMemo::WantsKey(TKey Key, TShiftState Shift) const {
  return Key != vkTab && Key != vkEscape && !Shift.Alt;
}

TControlClass LabelClass() {
  return {"TLabel", [](std::string Name) { return std::make_unique<TLabel>(std::move(Name)); }, {}};
}

TControlClass MemoClass() {
  return {"TMemo",
          [](std::string Name) { return std::make_unique<TMemo>(std::move(Name)); },
          {TextSetting<TMemo>(
               "Lines",
               [](TMemo& Memo, const std::string& Lines) { Memo.SetText(Lines + std::string(sLineBreak)); }),
           EnumSetting<TMemo, TScrollStyle>("ScrollBars",
                                            {{"ssNone", ssNone},
                                             {"ssHorizontal", ssHorizontal},
                                             {"ssVertical", ssVertical},
                                             {"ssBoth", ssBoth}},
                                            [](TMemo& Memo, TScrollStyle Style) { Memo.ScrollBars = Style; }),
           FlagSetting<TMemo>("WordWrap", [](TMemo& Memo, bool Wrap) { Memo.WordWrap = Wrap; })}};
}

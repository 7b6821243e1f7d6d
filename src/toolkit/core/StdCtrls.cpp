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

namespace {

// The sibling Offset places after Control in its parent's list, or null.
TControl* SiblingOf(const TControl& Control, int Offset) {
  if (!Control.Parent()) return nullptr;
  const auto& Siblings = Control.Parent()->Controls();
  const auto It = std::find(Siblings.begin(), Siblings.end(), &Control);
  if (It == Siblings.end()) return nullptr;
  const auto Index = (It - Siblings.begin()) + Offset;
  return Index >= 0 && Index < static_cast<std::ptrdiff_t>(Siblings.size())
             ? Siblings[static_cast<std::size_t>(Index)]
             : nullptr;
}

} // namespace

std::string LabelCaptionFor(const TControl& Control) {
  const auto* Label = dynamic_cast<const TLabel*>(SiblingOf(Control, -1));
  return Label && Label->Align == alNone ? Label->Text() : std::string();
}

TControl* TLabel::NamedControl() const {
  return Align == alNone ? SiblingOf(*this, 1) : nullptr;
}

// Sized once its window exists, in the font it then has (scaled for the density): until then the
// label keeps its designed bounds, from which the gap to the control it names is taken.
void TLabel::AdjustSize() {
  if (Align == alClient || !Handle()) return;
  const TSize Size = SystemServices().TextExtent(EffectiveFont(), Text());
  const TRect B = BoundsRect();
  const bool KeepsWidth = Align == alTop || Align == alBottom;
  const bool KeepsHeight = Align == alLeft || Align == alRight;
  const TRect Sized{B.Left, B.Top, KeepsWidth ? B.Width : Size.Width, KeepsHeight ? B.Height : Size.Height};
  if (Sized == B) return;
  SetBounds(Sized);
  if (TControl* Named = NamedControl(); Named && Sized.Right() > B.Right()) KeepGapTo(*Named, B);
  // An aligned label's new height or width moves its aligned siblings.
  if (IFormHost* Form = Host(); Form && Align != alNone) Form->Realign();
}

TMemo::TMemo(std::string Name) : TWinControl(std::move(Name)) {
  Color = clWindow;
  TabStop = true;
}

std::string TMemo::Text() const {
  return Handle() ? WidgetSet().GetText(*this) + FWaiting : FText;
}

void TMemo::SetText(const std::string& Text) {
  FWaiting.clear();
  FAppended.clear();
  TWinControl::SetText(Text);
}

// Whether the last line is open is answered by what waits, when anything does: the view is asked only
// before the first line of a handling.
void TMemo::AppendLine(const std::string& Line) {
  bool LineOpen = false;
  if (!FWaiting.empty())
    LineOpen = FWaiting.back() != '\n';
  else if (Handle())
    LineOpen = !WidgetSet().LastLineEmpty(*this);
  else
    LineOpen = !FText.empty() && FText.back() != '\n';
  const std::string Addition = LineOpen ? std::string(sLineBreak) + Line : Line + std::string(sLineBreak);
  if (Handle())
    FWaiting += Addition;
  else
    FText += Addition;
  if (LiveRegion && !Line.empty()) FAppended.push_back(Line);
}

void TLabel::DoCreated() {
  AdjustSize();
  if (Align != alNone) WidgetSet().SendToBack(*this);
}

// A label that grows towards the control it names on its line pushes it right by as much, so the gap
// between them stays (the definition's, at creation); where the text fits, nothing moves.
void TLabel::KeepGapTo(TControl& Named, const TRect& Before) {
  const TRect Own = BoundsRect();
  const TRect Other = Named.BoundsRect();
  const bool SameLine = Own.Top < Other.Bottom() && Other.Top < Own.Bottom();
  const int Gap = Other.Left - Before.Right();
  if (SameLine && Gap >= 0 && Own.Right() + Gap > Other.Left)
    Named.SetBounds({Own.Right() + Gap, Other.Top, Other.Width, Other.Height});
}

void TMemo::ShowAppended() {
  if (!FWaiting.empty() && Handle()) {
    const std::string Lines = std::move(FWaiting);
    FWaiting.clear();
    WidgetSet().AppendText(*this, Lines);
  }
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
  Facts.HasValue = true;
  Facts.Name = AccessibleName;
  return Facts;
}

bool TMemo::ClaimsKey(TKey Key, TShiftState Shift) const {
  return Key != vkTab && !Shift.Alt;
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

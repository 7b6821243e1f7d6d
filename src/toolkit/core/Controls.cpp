// TControl and TWinControl: parentage, bounds, text and focus requests.
#include "Controls.h"

#include "WidgetSet.h"

#include <algorithm>

TControl::~TControl() {
  // The parent's list holds plain pointers, so the control must leave it before it goes. This
  // needs a parent that is still alive; TForm therefore destroys its controls in reverse order of
  // adding.
  if (FParent) FParent->RemoveControl(*this);
}

// Leaves the old parent's list first, so a control is not in two lists at once. Null just detaches
// it; setting the same parent again moves it to the end of the list.
void TControl::SetParent(TWinControl* Parent) {
  if (FParent) FParent->RemoveControl(*this);
  FParent = Parent;
  if (FParent) FParent->InsertControl(*this);
}

// Climbs to the topmost ancestor and asks that one, so a tree not yet placed in a form answers
// null.
IFormHost* TControl::Host() const {
  TControl* Control = const_cast<TControl*>(this);
  while (Control->FParent)
    Control = Control->FParent;
  return Control->AsHost();
}

// Whatever computed them (scaling, alignment, a label's text), bounds stay inside window coordinates.
void TControl::SetBounds(const TRect& Bounds) {
  const TRect Held = HeldToCoordinates(Bounds);
  // Compares the held bounds, not the requested ones, so a request that clamps to the present
  // place causes no call to the backend.
  if (Held == FBounds) return;
  FBounds = Held;
  if (FHandle) WidgetSet().SetBounds(*this, FBounds);
}

// Climbs until a control has a font of its own; at the top, Font is used even if ParentFont is
// set.
const TFont& TControl::EffectiveFont() const {
  if (ParentFont && FParent) return FParent->EffectiveFont();
  return Font;
}

void TControl::SetFont(const TFont& NewFont) {
  Font = NewFont;
  // Without this, EffectiveFont would go on answering with the parent's font.
  ParentFont = false;
  if (FHandle) WidgetSet().SetFont(*this, Font);
  Changed();
}

void TControl::SetText(const std::string& Text) {
  FText = Text;
  if (FHandle) WidgetSet().SetText(*this, FText);
  Changed();
}

bool TControl::AcceptsInput() const {
  const IFormHost* Form = Host();
  // A control outside any form accepts input, since no form can refuse it.
  return !Form || Form->AcceptsInput();
}

TInputAnswer TControl::Input(const TInput& Input) {
  // Checked before the virtual DoInput, so overrides need not ask again.
  if (!AcceptsInput()) return TInputAnswer::Refused;
  return DoInput(Input);
}

TInputAnswer TControl::DoInput(const TInput& Input) {
  if (!std::holds_alternative<TClickInput>(Input)) return TInputAnswer::Left;
  DoClick();
  return TInputAnswer::Taken;
}

// A click focuses only a control that takes the focus; the native focus, once there, is followed.
TInputAnswer TWinControl::DoInput(const TInput& Input) {
  if (const auto* Typed = std::get_if<TCharInput>(&Input))
    return DoChar(Typed->Char) ? TInputAnswer::Taken : TInputAnswer::Left;
  if (std::holds_alternative<TFocusInput>(Input)) {
    IFormHost* Form = Host();
    if (!Form || !CanFocus()) return TInputAnswer::Left;
    Form->FocusControl(*this, true);
    return TInputAnswer::Taken;
  }
  return TControl::DoInput(Input);
}

TAccessibility TControl::Accessibility() const {
  TAccessibility Facts;
  Facts.Name = AccessibleName.empty() ? Text() : AccessibleName;
  if (LiveRegion) Facts.Description = FAnnouncement;
  Facts.Checked = State().Checked;
  return Facts;
}

void TControl::Announce(const std::string& Text) {
  // Kept even without a window, because Accessibility reads it later as a live region's
  // description.
  FAnnouncement = Text;
  if (FHandle) WidgetSet().Announce(*this, Text);
}

void TWinControl::RemoveControl(TControl& Control) {
  // Drops the pointer without deleting the control, keeps the order of the others, and does
  // nothing if it is absent.
  std::erase(FControls, &Control);
}

TAccessibility TWinControl::Accessibility() const {
  TAccessibility Facts = TControl::Accessibility();
  Facts.Focused = Focused();
  return Facts;
}

bool TWinControl::Focused() const {
  const IFormHost* Form = Host();
  return Form && Form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  if (IFormHost* Form = Host()) Form->FocusControl(*this, false);
}

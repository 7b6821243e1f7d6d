// TBitBtn: kinds, the default button and the Close kind's closing.
#include "Buttons.h"

#include "ControlClass.h"

// The kind set here drives the rest: it picks the caption, lets a bkOK button answer plain Enter
// as a dialog key, and makes a press of a bkClose button also close the form. Dialog keys go
// through Click to Pressed, like other presses.
void TBitBtn::SetKind(TBitBtnKind Kind) {
  FKind = Kind;
  switch (Kind) {
  case bkOK: SetText("OK"); break;
  case bkClose: SetText("&Close"); break;
  // Keeps the current caption, so a change from bkOK to bkCustom still shows "OK".
  case bkCustom: break;
  }
}

TAccessibility TBitBtn::Accessibility() const {
  TAccessibility Facts = TButtonControl::Accessibility();
  Facts.Default = ShowsDefaultFrame();
  return Facts;
}

bool TBitBtn::ShowsDefaultFrame() const {
  const IFormHost* Form = Host();
  return Form && Form->ShowsDefaultFrame(*this);
}

void TBitBtn::Pressed() {
  // OnClick runs before the form is asked to close; an exception from the handler leaves Close
  // uncalled.
  TButtonControl::Pressed();
  if (FKind == bkClose)
    if (IFormHost* Form = Host()) Form->Close();
}

bool TBitBtn::DoDialogKey(const TDialogKey& Key) {
  // A bkClose or bkCustom button gives false here, without a press.
  const bool Takes = Key.Key == vkReturn && Key.Shift.None() && Default();
  if (Takes) Click();
  return Takes;
}

TControlClass BitBtnClass() {
  return {"TBitBtn",
          [](std::string Name) { return std::make_unique<TBitBtn>(std::move(Name)); },
          {EnumSetting<TBitBtn, TBitBtnKind>("Kind",
                                             {{"bkCustom", bkCustom}, {"bkOK", bkOK}, {"bkClose", bkClose}},
                                             [](TBitBtn& Button, TBitBtnKind Kind) { Button.SetKind(Kind); }),
           OnClickSetting()}};
}

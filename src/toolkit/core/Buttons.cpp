// TBitBtn: kinds, presses by mouse and keyboard.
#include "Buttons.h"

#include "Forms.h"
#include "WidgetSet.h"

#include <cctype>

void TBitBtn::SetKind(TBitBtnKind Kind) {
  FKind = Kind;
  switch (Kind) {
  case bkOK: SetText("OK"); break;
  case bkCancel: SetText("Cancel"); break;
  case bkClose: SetText("&Close"); break;
  case bkCustom: break;
  }
}

char TBitBtn::Accelerator() const {
  const std::string Caption = Text();
  const auto Amp = Caption.find('&');
  if (Amp == std::string::npos || Amp + 1 >= Caption.size()) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(Caption[Amp + 1])));
}

TAccessibility TBitBtn::Accessibility() const {
  TAccessibility Facts = TWinControl::Accessibility();
  Facts.Role = arPushButton;
  Facts.Name.clear();
  const std::string Caption = Text();
  for (std::size_t Index = 0; Index < Caption.size(); ++Index) {
    if (Caption[Index] == '&' && ++Index == Caption.size())
      break; // "&" marks the next character, "&&" is one
    Facts.Name += Caption[Index];
  }
  if (const char Key = Accelerator()) Facts.Shortcut = std::string("Alt+") + Key;
  Facts.DefaultAction = "Press";
  const TForm* Form = const_cast<TBitBtn*>(this)->ParentForm();
  Facts.Default = Form && Form->FramedButton() == this;
  return Facts;
}

// Every press ends here, by mouse, key or another program's command, so a box blocks them all.
void TBitBtn::Click() {
  if (!AcceptsInput()) return;
  if (OnClick) OnClick(this);
  if (FKind == bkClose)
    if (TForm* Form = ParentForm()) Form->Close();
}

// Enter presses the focused button at once. Space pushes it in and the press comes when Space is
// released, as with a native button; the key's repeats while it is held do nothing.
bool TBitBtn::DoKeyDown(TKey Key, TShiftState Shift) {
  if (Key == vkSpace && (FSpaceHeld || Shift.None())) {
    if (!FSpaceHeld) {
      FSpaceHeld = true;
      if (Handle()) WidgetSet().SetPushed(*this, true);
    }
    return true;
  }
  if (Key == vkReturn && Shift.None()) {
    Click();
    return true;
  }
  return false;
}

bool TBitBtn::DoKeyUp(TKey Key) {
  if (Key != vkSpace || !FSpaceHeld) return false;
  Release();
  Click();
  return true;
}

// Leaving the button while Space is held cancels the press.
void TBitBtn::DoExit() {
  if (FSpaceHeld) Release();
}

void TBitBtn::Release() {
  FSpaceHeld = false;
  if (Handle()) WidgetSet().SetPushed(*this, false);
}

// TBitBtn: kinds, presses by mouse and keyboard.
#include "Buttons.h"

#include "WidgetSet.h"

#include <algorithm>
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
  Facts.Default = ShowsDefaultFrame();
  return Facts;
}

bool TBitBtn::ShowsDefaultFrame() const {
  const IFormHost* Form = Host();
  return Form && Form->ShowsDefaultFrame(*this);
}

// Every press ends here, by mouse, key or another program's command, so a box blocks them all.
void TBitBtn::Click() {
  if (!AcceptsInput()) return;
  if (OnClick) OnClick(this);
  if (FKind == bkClose)
    if (IFormHost* Form = Host()) Form->Close();
}

bool TBitBtn::ClaimsKey(TKey Key, TShiftState /*Shift*/) const {
  return Key == vkLeft || Key == vkRight || Key == vkUp || Key == vkDown;
}

bool TBitBtn::DoDialogKey(const TDialogKey& Key) {
  const bool Pressed = (Key.Mnemonic && Accelerator() == static_cast<char>(Key.Key)) ||
                       (Key.Key == vkReturn && Key.Shift.None() && Default());
  if (Pressed) Click();
  return Pressed;
}

void TBitBtn::FocusNeighbour(bool Forward) {
  IFormHost* Form = Host();
  if (!Form) return;
  std::vector<TBitBtn*> Buttons;
  for (TWinControl* Control : Form->TabList())
    if (auto* Button = dynamic_cast<TBitBtn*>(Control)) Buttons.push_back(Button);
  const auto Count = static_cast<std::ptrdiff_t>(Buttons.size());
  const auto Index = std::find(Buttons.begin(), Buttons.end(), this) - Buttons.begin();
  if (Index == Count) return;
  const auto Next = (Index + (Forward ? 1 : Count - 1)) % Count;
  Form->FocusControl(*Buttons[static_cast<std::size_t>(Next)], false);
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
  if (ClaimsKey(Key, Shift)) {
    FocusNeighbour(Key == vkRight || Key == vkDown);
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

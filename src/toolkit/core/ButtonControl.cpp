// TButtonControl: presses by mouse, keyboard and mnemonic.
#include "ButtonControl.h"

#include "ControlClass.h"
#include "SysUtils.h"
#include "WidgetSet.h"

#include <algorithm>

void TButtonControl::Click() {
  Pressed();
}

void TButtonControl::Pressed() {
  if (OnClick) OnClick(this);
}

char TButtonControl::Accelerator() const {
  return MnemonicOf(Text());
}

TAccessibility TButtonControl::Accessibility() const {
  TAccessibility Facts = TWinControl::Accessibility();
  Facts.Role = arPushButton;
  Facts.Name = WithoutMnemonicMarks(Text());
  if (const char Key = Accelerator()) Facts.Shortcut = std::string("Alt+") + Key;
  Facts.DefaultAction = PressAction;
  return Facts;
}

bool TButtonControl::ClaimsKey(TKey Key, TShiftState /*Shift*/) const {
  return Key == vkLeft || Key == vkRight || Key == vkUp || Key == vkDown;
}

void TButtonControl::FocusNeighbour(bool Forward) {
  IFormHost* Form = Host();
  if (!Form) return;
  std::vector<TButtonControl*> Buttons;
  for (TWinControl* Control : Form->TabList())
    if (auto* Button = dynamic_cast<TButtonControl*>(Control)) Buttons.push_back(Button);
  const auto Count = static_cast<std::ptrdiff_t>(Buttons.size());
  const auto Index = std::find(Buttons.begin(), Buttons.end(), this) - Buttons.begin();
  if (Index == Count) return;
  const auto Next = (Index + (Forward ? 1 : Count - 1)) % Count;
  Form->FocusControl(*Buttons[static_cast<std::size_t>(Next)], false);
}

// Enter presses the focused control at once. Space pushes it in and the press comes when Space is
// released, as with a native button; the key's repeats while it is held do nothing.
bool TButtonControl::DoKeyDown(TKey Key, TShiftState Shift) {
  if (Key == vkSpace && (FSpaceHeld || Shift.None())) {
    if (!FSpaceHeld) {
      FSpaceHeld = true;
      if (Handle()) WidgetSet().ShowState(*this);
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

bool TButtonControl::DoKeyUp(TKey Key) {
  if (Key != vkSpace || !FSpaceHeld) return false;
  Release();
  Click();
  return true;
}

// Leaving the control while Space is held cancels the press.
void TButtonControl::DoExit() {
  if (FSpaceHeld) Release();
}

void TButtonControl::Release() {
  FSpaceHeld = false;
  if (Handle()) WidgetSet().ShowState(*this);
}

TSettingDef OnClickSetting() {
  return EventSetting<TButtonControl>(
      "OnClick", [](TButtonControl& Button, const TNotifyEvent& Event) { Button.OnClick = Event; });
}

// TButtonControl: what every pressable control shares: a press by mouse, Enter, Space (pushed in
// while held, pressed on release, cancelled by leaving it) and its mnemonic. Like every input, a press
// by the user or another program is refused by TControl::Input while a box is open.
#pragma once

#include "Controls.h"

struct TSettingDef;

class TButtonControl : public TWinControl {
public:
  explicit TButtonControl(std::string Name) : TWinControl(std::move(Name)) { TabStop = true; }

  TNotifyEvent OnClick;
  // Presses the control. Every press ends here: by mouse, key, mnemonic or another program's command
  // (each through TControl::Input), or by the program.
  void Click();
  // The character after the caption's '&' ("&&" shows one ampersand).
  char Accelerator() const override;
  // Pushed in while Space is held on it.
  TControlState State() const override { return {.Pushed = FSpaceHeld}; }

  // The arrows are the control's own.
  bool ClaimsKey(TKey Key, TShiftState Shift) const override;
  void DoExit() override;
  // Named by its caption as shown; the mnemonic is its Alt shortcut; its default action is a press.
  TAccessibility Accessibility() const override;

protected:
  void DoClick() override { Click(); }
  // Enter and Space press it (DoKeyDown); arrows move the focus to the next or previous pressable control.
  bool DoKeyDown(TKey Key, TShiftState Shift) override;
  bool DoKeyUp(TKey Key) override;
  // What a press does: runs OnClick.
  virtual void Pressed();

private:
  void Release();
  // Moves the focus to the next pressable control in tab order, from the last back to the first.
  void FocusNeighbour(bool Forward);

  bool FSpaceHeld = false;
};

// The OnClick setting every pressable class takes, bound to a handler by its name.
TSettingDef OnClickSetting();

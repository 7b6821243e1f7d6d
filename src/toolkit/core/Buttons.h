// TBitBtn: a push button with a glyph whose kind sets its caption and default action.
#pragma once

#include "Controls.h"

class TBitBtn : public TWinControl {
public:
  explicit TBitBtn(std::string Name) : TWinControl(std::move(Name)) { TabStop = true; }
  const char* ClassName() const override { return "TBitBtn"; }

  TBitBtnKind Kind() const { return FKind; }
  // Sets the kind and with it the caption: "OK" for bkOK, "&Close" for bkClose.
  void SetKind(TBitBtnKind Kind);
  // The default button is pressed by Enter wherever the focus is not on another button.
  bool Default() const { return FKind == bkOK; }
  // The mnemonic character of the caption (the one after '&'), or 0.
  char Accelerator() const;

  TNotifyEvent OnClick;
  // Presses the button: runs OnClick; a bkClose button closes its form.
  void Click();
  void DoClick() override { Click(); }
  bool DoKeyDown(TKey Key, TShiftState Shift) override;
  bool DoKeyUp(TKey Key) override;
  // Named by its caption without the mnemonic's ampersand; the mnemonic is its Alt shortcut; its
  // default action is a press.
  TAccessibility Accessibility() const override;
  void DoExit() override;

private:
  void Release();

  TBitBtnKind FKind = bkCustom;
  bool FSpaceHeld = false;
};

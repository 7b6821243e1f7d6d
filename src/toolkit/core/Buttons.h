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
  // bkOK makes the form's default button.
  bool Default() const override { return FKind == bkOK; }
  bool TakesDefaultFrame() const override { return true; }
  // Whether the button shows the default-button frame now.
  bool ShowsDefaultFrame() const;
  char Accelerator() const override;

  TNotifyEvent OnClick;
  // Presses the button: runs OnClick; a bkClose button closes its form.
  void Click();
  void DoClick() override { Click(); }
  // Enter and Space press it; arrows move the focus to the next or previous button.
  bool ClaimsKey(TKey Key, TShiftState /*Shift*/) const override;
  bool DoKeyDown(TKey Key, TShiftState Shift) override;
  bool DoKeyUp(TKey Key) override;
  // Its mnemonic, and Enter when it is the default button.
  bool DoDialogKey(const TDialogKey& Key) override;
  // Named by its caption without the mnemonic's ampersand; the mnemonic is its Alt shortcut; its
  // default action is a press.
  TAccessibility Accessibility() const override;
  void DoExit() override;

private:
  void Release();
  // Moves the focus to the next button in tab order, from the last back to the first.
  void FocusNeighbour(bool Forward);

  TBitBtnKind FKind = bkCustom;
  bool FSpaceHeld = false;
};

// TBitBtn: a push button with a glyph whose kind sets its caption and default action.
#pragma once

#include "ButtonControl.h"

struct TControlClass;

class TBitBtn : public TButtonControl {
public:
  using TButtonControl::TButtonControl;
  const char* ClassName() const override { return "TBitBtn"; }

  TBitBtnKind Kind() const { return FKind; }
  // Sets the kind and with it the caption: "OK" for bkOK, "&Close" for bkClose.
  void SetKind(TBitBtnKind Kind);
  // bkOK makes the form's default button.
  bool Default() const override { return FKind == bkOK; }
  bool TakesDefaultFrame() const override { return true; }
  // Whether the button shows the default-button frame now.
  bool ShowsDefaultFrame() const;
  // Enter when it is the default button.
  bool DoDialogKey(const TDialogKey& Key) override;
  // A press button's facts, and whether it is the default button now.
  TAccessibility Accessibility() const override;

protected:
  // Runs OnClick; a bkClose button then closes its form.
  void Pressed() override;

private:
  TBitBtnKind FKind = bkCustom;
};

// The class as window definitions name it, with its Kind and OnClick.
TControlClass BitBtnClass();

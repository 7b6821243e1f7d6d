// A control class written outside the toolkit, as a program would add one: a two-state check box,
// described for the loader with its own Checked setting. The tests load, show and press it.
#pragma once

#include "core/ButtonControl.h"
#include "core/ControlClass.h"

class TCheckBox : public TButtonControl {
public:
  using TButtonControl::TButtonControl;
  const char* ClassName() const override { return "TCheckBox"; }
  bool Checked = false;
  TControlState State() const override;
  TAccessibility Accessibility() const override;

protected:
  // A press turns it over and shows it, then runs OnClick.
  void Pressed() override;
};

TControlClass CheckBoxClass();

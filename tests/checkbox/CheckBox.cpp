/*
 * The control's own Checked is the one record of the state: a press flips it, and State and
 * Accessibility read it afresh for the native window and for screen readers.
 */
#include "CheckBox.h"

#include "core/WidgetSet.h"

TControlState TCheckBox::State() const {
  TControlState Shown = TButtonControl::State();
  Shown.Checked = Checked;
  return Shown;
}

TAccessibility TCheckBox::Accessibility() const {
  TAccessibility Facts = TButtonControl::Accessibility();
  Facts.Role = arCheckButton;
  Facts.DefaultAction = Checked ? "Uncheck" : "Check";
  return Facts;
}

void TCheckBox::Pressed() {
  Checked = !Checked;
  // Without a window there is nothing to update; the driver's Created shows the state once one is
  // made.
  if (Handle()) WidgetSet().ShowState(*this);
  TButtonControl::Pressed();
}

TControlClass CheckBoxClass() {
  return {"TCheckBox",
          [](std::string Name) { return std::make_unique<TCheckBox>(std::move(Name)); },
          {FlagSetting<TCheckBox>("Checked", [](TCheckBox& Box, bool Checked) { Box.Checked = Checked; }),
           OnClickSetting()}};
}

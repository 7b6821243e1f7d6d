// TLabel and TMemo.
#pragma once

#include "Controls.h"

// A static caption, sized by its definition.
class TLabel : public TControl {
public:
  using TControl::TControl;
  const char* ClassName() const override { return "TLabel"; }
};

// A multi-line text the user may edit; the program only ever appends to it.
class TMemo : public TWinControl {
public:
  explicit TMemo(std::string Name);
  const char* ClassName() const override { return "TMemo"; }

  TScrollStyle ScrollBars = ssNone;
  bool WordWrap = true;

  std::string Text() const override;
  // Appends one line at the very end: after the text's last line break, or after a new one.
  void AppendLine(const std::string& Line);

  // The memo keeps every key for itself but Tab, Escape and Alt combinations.
  bool WantsKey(TKey Key, TShiftState Shift) const override;
};

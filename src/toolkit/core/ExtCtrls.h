// TPanel: a container with an optional raised edge.
#pragma once

#include "Controls.h"

class TPanel : public TWinControl {
public:
  using TWinControl::TWinControl;
  const char* ClassName() const override { return "TPanel"; }
  TBevelCut BevelOuter = bvRaised;
  // A grouping a reader passes through; it has no name of its own.
  TAccessibility Accessibility() const override {
    TAccessibility Facts;
    Facts.Role = arGrouping;
    Facts.Name = AccessibleName;
    return Facts;
  }
};

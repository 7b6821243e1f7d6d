// TPanel: a container with an optional raised edge.
#pragma once

#include "Controls.h"

struct TControlClass;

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

// The class as window definitions name it, with its BevelOuter.
TControlClass PanelClass();

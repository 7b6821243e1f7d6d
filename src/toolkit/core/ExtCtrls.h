// TPanel: a container with an optional raised edge.
#pragma once

#include "Controls.h"

class TPanel : public TWinControl {
public:
  using TWinControl::TWinControl;
  const char* ClassName() const override { return "TPanel"; }
  TBevelCut BevelOuter = bvRaised;
};

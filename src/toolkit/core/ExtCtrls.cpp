// TPanel as window definitions name it.
#include "ExtCtrls.h"

#include "ControlClass.h"

// A row that leaves BevelOuter out keeps bvRaised; a value that is none of the three names is a
// fault.
TControlClass PanelClass() {
  return {"TPanel",
          [](std::string Name) { return std::make_unique<TPanel>(std::move(Name)); },
          {EnumSetting<TPanel, TBevelCut>(
              "BevelOuter", {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}},
              [](TPanel& Panel, TBevelCut Cut) { Panel.BevelOuter = Cut; })}};
}

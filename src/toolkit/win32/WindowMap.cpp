// The map from native windows to the toolkit's controls.
#include "WindowMap.h"

#include "core/Controls.h"

#include <map>

namespace {

std::map<HWND, TControl*>& Controls() {
  static std::map<HWND, TControl*> Map;
  return Map;
}

} // namespace

void AttachControl(HWND Window, TControl& Control) {
  Controls()[Window] = &Control;
}

void DetachControl(HWND Window) {
  Controls().erase(Window);
}

TControl* ControlOf(HWND Window) {
  const auto It = Controls().find(Window);
  return It == Controls().end() ? nullptr : It->second;
}

HWND HandleOf(const TControl& Control) {
  return static_cast<HWND>(Control.Handle());
}

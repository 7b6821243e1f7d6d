// The check box's native window: the system's button as a check box that never turns itself over;
// it shows the checked state the control keeps.
#include "CheckBoxDriver.h"

#include "CheckBox.h"
#include "win32/SuperclassDriver.h"

namespace {

// A double click is two presses, so the class takes no double clicks.
class TCheckBoxDriver final : public TSuperclassDriver {
public:
  TCheckBoxDriver() : TSuperclassDriver(L"BUTTON", L"TCheckBox", false) {}
  TWindowStyle Style(const TControl&) const override { return {ChildStyle | WS_TABSTOP | BS_CHECKBOX, 0}; }
  void Created(TControl& Control, HWND Window) const override { ShowState(Control, Window); }
  void ShowState(const TControl& Control, HWND Window) const override {
    const TControlState State = Control.State();
    ::SendMessageW(Window, BM_SETCHECK, State.Checked ? BST_CHECKED : BST_UNCHECKED, 0);
    ::SendMessageW(Window, BM_SETSTATE, State.Pushed, 0);
  }
};

} // namespace

const TWindowDriver& CheckBoxDriver() {
  static const TCheckBoxDriver Driver;
  return Driver;
}

// The check box's native window: the system's button as a check box that never turns itself over;
// it shows the checked state the control keeps.
#include "CheckBoxDriver.h"

#include "CheckBox.h"
#include "win32/ControlWindow.h"
#include "win32/SuperclassDriver.h"
#include "win32/ToolkitWindow.h"

namespace {

// A double click is two presses, so the class takes no double clicks.
class TCheckBoxDriver final : public TSuperclassDriver {
public:
  TCheckBoxDriver() : TSuperclassDriver(L"BUTTON", L"TCheckBox", false) {}
  TWindowStyle Style(const TControl&) const override { return {ChildStyle | WS_TABSTOP | BS_CHECKBOX, 0}; }
  void Created(TControl& Control, HWND Window) const override { ShowState(Control, Window); }
  void ShowState(const TControl& Control, HWND Window) const override {
    const TControlState State = Control.State();
    WriteWindow(Window, BM_SETCHECK, State.Checked ? BST_CHECKED : BST_UNCHECKED, 0);
    WriteWindow(Window, BM_SETSTATE, State.Pushed, 0);
  }
  bool ReadsOnly(UINT Message) const override { return Message == BM_GETSTATE || Message == BM_GETCHECK; }
  // The parent hears the click.
  std::optional<LRESULT> FromParent(TControl& Control, HWND Window, UINT Message, WPARAM WParam,
                                    LPARAM LParam) const override {
    if (Message != WM_COMMAND || HIWORD(WParam) != BN_CLICKED)
      return TSuperclassDriver::FromParent(Control, Window, Message, WParam, LParam);
    Deliver(Control, TClickInput{});
    return 0;
  }
  bool DoDefaultAction(TControl&, HWND Window) const override {
    return ::PostMessageW(Window, BM_CLICK, 0, 0) != FALSE;
  }
};

} // namespace

const TWindowDriver& CheckBoxDriver() {
  static const TCheckBoxDriver Driver;
  return Driver;
}

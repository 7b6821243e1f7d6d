// The native side of each control class, one driver a class in a file of its own: the window's style
// and class, what the window does once made, how it shows the control's state, and the class's own
// messages: those to its window, the harmless reads among them, and those its parent gets about it.
#pragma once

#include "Win32Api.h"

#include <memory>
#include <optional>

class TControl;

struct TWindowStyle {
  DWORD Style;
  DWORD ExStyle;
};

inline constexpr DWORD ChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// What one window of a class keeps beside its control (the press a drag starts from, the first half of
// a character): made by the class's driver with the window and owned by the window's object, so that
// no window's state is shared with another's.
class TWindowState {
public:
  virtual ~TWindowState() = default;
};

class TWindowDriver {
public:
  virtual TWindowStyle Style(const TControl& Control) const = 0;
  // The window class (RegisterToolkitClass), registered on first use.
  virtual const wchar_t* WindowClass(const TControl& Control) const = 0;
  // The state one window of the class keeps, made with the window; none by default.
  virtual std::unique_ptr<TWindowState> NewState() const { return nullptr; }
  // Called once the control's window exists, its font set.
  virtual void Created(TControl& /*Control*/, HWND /*Window*/) const {}
  // Shows the control's State() (a button pushed in, an edit's selection).
  virtual void ShowState(const TControl& /*Control*/, HWND /*Window*/) const {}

  // The class's handling of a message to its window, after the rules every window shares: the
  // message's result, or none for the class's default handling (the system control's, DefWindowProc).
  virtual std::optional<LRESULT> Message(TControl& /*Control*/, HWND /*Window*/, UINT /*Message*/,
                                         WPARAM /*WParam*/, LPARAM /*LParam*/) const {
    return std::nullopt;
  }
  // After the window took the focus (the default handling done) and the form heard of it.
  virtual void FocusArrived(TControl& /*Control*/, HWND /*Window*/) const {}
  // A message of the class that only reads, and so passes while a box is open.
  virtual bool ReadsOnly(UINT /*Message*/) const { return false; }
  // What the window's parent got about it (a notification in WM_COMMAND, a drawing or colour request),
  // handed over by the parent; none for the parent's default handling. By default a colour request is
  // answered with the control's font colour on its own colour.
  virtual std::optional<LRESULT> FromParent(TControl& Control, HWND Window, UINT Message, WPARAM WParam,
                                            LPARAM LParam) const;
  // Whether a close request (WM_CLOSE) is the control's to decide: a form's.
  virtual bool TakesCloseRequests() const { return false; }
  // A screen reader's default action, done as the user's would be; false when the class has none.
  virtual bool DoDefaultAction(TControl& /*Control*/, HWND /*Window*/) const { return false; }

protected:
  ~TWindowDriver() = default;
};

// The driver of the control's class: the latest registered for a class the control is of. Asked once,
// when the control's window is made: the window keeps it, and it alone shows and answers that window.
const TWindowDriver& DriverOf(const TControl& Control);

// Shows the controls of a class, and of classes derived from it, through Driver: a program or a test
// registers the driver of a control class of its own. The toolkit's classes are known without it.
void RegisterDriver(bool (*Shows)(const TControl& Control), const TWindowDriver& Driver);
template <class TClass> bool IsOf(const TControl& Control) {
  return dynamic_cast<const TClass*>(&Control) != nullptr;
}
template <class TClass> void RegisterDriver(const TWindowDriver& Driver) {
  RegisterDriver(IsOf<TClass>, Driver);
}

// The toolkit's drivers.
const TWindowDriver& FormDriver();
const TWindowDriver& PanelDriver();
const TWindowDriver& LabelDriver();
const TWindowDriver& BitBtnDriver();
const TWindowDriver& MaskEditDriver();
const TWindowDriver& MemoDriver();

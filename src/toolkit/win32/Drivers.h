// The native side of each control class, one driver a class, each in a file of its own with its
// window procedure: the window's style and class, what the window does once made, its painting.
#pragma once

#include "Win32Api.h"

class TControl;

struct TWindowStyle {
  DWORD Style;
  DWORD ExStyle;
};

inline constexpr DWORD ChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

class TWindowDriver {
public:
  virtual TWindowStyle Style(const TControl& Control) const = 0;
  // The window class, registered on first use.
  virtual const wchar_t* WindowClass(const TControl& Control) const = 0;
  // Called once the control's window exists, its font set.
  virtual void Created(TControl& /*Control*/, HWND /*Window*/) const {}
  // Paints an owner-drawn window, asked by its parent; false when the class draws itself.
  virtual bool DrawItem(TControl& /*Control*/, const DRAWITEMSTRUCT& /*Item*/) const { return false; }
  // Shows the control's State() (a button pushed in, an edit's selection).
  virtual void ShowState(const TControl& /*Control*/, HWND /*Window*/) const {}
  // The native text changed, reported by the parent (EN_CHANGE), by the program or otherwise.
  virtual void TextChanged(TControl& /*Control*/, HWND /*Window*/) const {}

protected:
  ~TWindowDriver() = default;
};

// The driver of the control's class: the latest registered for a class the control is of.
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

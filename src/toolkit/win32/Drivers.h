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
  // The native text changed, reported by the parent (EN_CHANGE), and not by the program.
  virtual void TextChanged(TControl& /*Control*/, HWND /*Window*/) const {}

protected:
  ~TWindowDriver() = default;
};

// The driver of the control's class: the one place that tells the classes apart.
const TWindowDriver& DriverOf(const TControl& Control);

const TWindowDriver& FormDriver();
const TWindowDriver& PanelDriver();
const TWindowDriver& LabelDriver();
const TWindowDriver& BitBtnDriver();
const TWindowDriver& MaskEditDriver();
const TWindowDriver& MemoDriver();

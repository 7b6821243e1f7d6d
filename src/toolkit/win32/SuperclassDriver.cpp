// The one window procedure of the superclassed controls, and their classes' registration.
#include "SuperclassDriver.h"

#include "Boundary.h"
#include "ControlWindows.h"
#include "WindowMap.h"

#include <map>

namespace {

// Each superclass's driver by its class atom: a window's class tells its driver even before the
// window is tied to its control.
std::map<ATOM, const TSuperclassDriver*>& DriversByAtom() {
  static std::map<ATOM, const TSuperclassDriver*> Drivers;
  return Drivers;
}

LRESULT CALLBACK SuperclassProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  const auto Found = DriversByAtom().find(static_cast<ATOM>(::GetClassWord(Window, GCW_ATOM)));
  if (Found == DriversByAtom().end()) return ::DefWindowProcW(Window, Message, WParam, LParam);
  const TSuperclassDriver& Driver = *Found->second;
  if (LRESULT Answer = 0; AnswerBeforeControl(Window, Message, WParam, LParam, Answer)) return Answer;
  TControl* Control = ControlOf(Window);
  if (Control)
    if (const auto Answer = Driver.Message(*Control, Window, Message, WParam, LParam)) return *Answer;
  const LRESULT Result = Driver.CallSystem(Window, Message, WParam, LParam);
  if (Message == WM_SETFOCUS && Control) {
    NoteFocus(Window);
    Driver.FocusArrived(*Control, Window);
  }
  return Result;
}

} // namespace

const wchar_t* TSuperclassDriver::WindowClass(const TControl&) const {
  if (!FSystemProcedure) {
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof(Class);
    ::GetClassInfoExW(nullptr, FSystemClass, &Class);
    FSystemProcedure = Class.lpfnWndProc;
    Class.lpfnWndProc = BoundedProcedure<SuperclassProc>;
    Class.hInstance = ::GetModuleHandleW(nullptr);
    Class.lpszClassName = FName;
    if (!FDoubleClicks) Class.style &= ~static_cast<UINT>(CS_DBLCLKS);
    if (const ATOM Atom = ::RegisterClassExW(&Class)) DriversByAtom()[Atom] = this;
  }
  return FName;
}

LRESULT TSuperclassDriver::CallSystem(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) const {
  return ::CallWindowProcW(FSystemProcedure, Window, Message, WParam, LParam);
}

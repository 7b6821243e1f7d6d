// A driver whose window is a system control (a button, an edit, a static text) under the toolkit's
// class name. One window procedure serves every such class: first the rules every control answers
// (AnswerBeforeControl), then the class's own handling, then the system control; once the system
// control took the focus, the form hears of it.
#pragma once

#include "Drivers.h"

#include <optional>

class TSuperclassDriver : public TWindowDriver {
public:
  // The class under Name, registered on first use.
  const wchar_t* WindowClass(const TControl& Control) const final;
  // The class's own handling of a message to its control's window: the message's result, or none
  // where the system control handles it.
  virtual std::optional<LRESULT> Message(TControl& /*Control*/, HWND /*Window*/, UINT /*Message*/,
                                         WPARAM /*WParam*/, LPARAM /*LParam*/) const {
    return std::nullopt;
  }
  // After the system control took the focus and the form heard of it.
  virtual void FocusArrived(TControl& /*Control*/, HWND /*Window*/) const {}
  // The system control's own handling of a message.
  LRESULT CallSystem(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) const;

protected:
  // DoubleClicks false: a double click arrives as two clicks (a button's two presses).
  TSuperclassDriver(const wchar_t* SystemClass, const wchar_t* Name, bool DoubleClicks = true)
      : FSystemClass(SystemClass), FName(Name), FDoubleClicks(DoubleClicks) {}
  ~TSuperclassDriver() = default;

private:
  const wchar_t* FSystemClass;
  const wchar_t* FName;
  bool FDoubleClicks;
  mutable WNDPROC FSystemProcedure = nullptr;
};

// A driver whose window is a system control (a button, an edit, a static text) under the toolkit's
// class name: its default handling is the system control's.
#pragma once

#include "Drivers.h"

class TSuperclassDriver : public TWindowDriver {
public:
  // The class under Name, registered on first use.
  const wchar_t* WindowClass(const TControl& Control) const final;

protected:
  // DoubleClicks false: a double click arrives as two clicks (a button's two presses).
  TSuperclassDriver(const wchar_t* SystemClass, const wchar_t* Name, bool DoubleClicks = true)
      : FSystemClass(SystemClass), FName(Name), FDoubleClicks(DoubleClicks) {}
  ~TSuperclassDriver() = default;

private:
  const wchar_t* FSystemClass;
  const wchar_t* FName;
  bool FDoubleClicks;
};

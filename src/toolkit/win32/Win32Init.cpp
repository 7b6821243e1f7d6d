// Links the win32 backend as the process's widget set.
#include "SystemLibraries.h"
#include "Win32WidgetSet.h"

namespace {

struct TDllSearchRestricted {
  TDllSearchRestricted() { RestrictDllSearchToSystemFolder(); }
};

// The first use of the backend: the search is restricted before the widget set starts COM or
// anything else loads a DLL (members are constructed in order).
struct TWin32Start {
  TDllSearchRestricted Restricted;
  TWin32WidgetSet WidgetSet;
};

} // namespace

TWin32WidgetSet& Win32() {
  static TWin32Start Start;
  return Start.WidgetSet;
}

TWidgetSet& WidgetSet() {
  return Win32();
}

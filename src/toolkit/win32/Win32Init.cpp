// Links the win32 backend as the process's widget set and system services.
#include "SystemLibraries.h"
#include "Win32System.h"
#include "Win32WidgetSet.h"

namespace {

struct TDllSearchRestricted {
  TDllSearchRestricted() { RestrictDllSearchToSystemFolder(); }
};

// The first use of the backend: the search is restricted before anything loads a DLL (members are
// constructed in order).
struct TWin32Start {
  TDllSearchRestricted Restricted;
  TWin32System System;
  TWin32WidgetSet WidgetSet;
};

TWin32Start& Start() {
  static TWin32Start Backend;
  return Backend;
}

} // namespace

TWidgetSet& WidgetSet() {
  return Start().WidgetSet;
}

TSystemServices& SystemServices() {
  return Start().System;
}

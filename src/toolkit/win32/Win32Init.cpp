// Links the win32 backend as the process's widget set.
#include "Win32WidgetSet.h"

TWin32WidgetSet& Win32() {
  static TWin32WidgetSet WidgetSet;
  return WidgetSet;
}

TWidgetSet& WidgetSet() {
  return Win32();
}

// Which toolkit control a native window stands for: recorded when the window is made (WM_NCCREATE),
// forgotten when it goes (WM_NCDESTROY). A window the map does not know (another program's, a box's
// child) has no control, so a handle from a message is never taken on trust.
#pragma once

#include "Win32Api.h"

class TControl;

void AttachControl(HWND Window, TControl& Control);
void DetachControl(HWND Window);
// The toolkit control behind a native window, or null.
TControl* ControlOf(HWND Window);
HWND HandleOf(const TControl& Control);

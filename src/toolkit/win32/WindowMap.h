// Which toolkit control a native window stands for, and the one record of whether a control has a
// window at all: a window is tied to its control only while the toolkit itself creates it, and untied
// only while the toolkit destroys it. The tie also sets the control's Handle(), so the map, Handle()
// and everything that asks them agree. A window the map does not know (another program's, a box's
// child) has no control, so a handle from a message is never taken on trust.
#pragma once

#include "Win32Api.h"

#include <functional>

class TControl;

// Makes the control's window: Create calls CreateWindowEx with Token as its creation parameter, and
// the window whose WM_NCCREATE carries that token, during that call, is tied to the control.
HWND CreateControlWindow(TControl& Control, const std::function<HWND(void* Token)>& Create);
// Destroys the control's window (its children's with it) and unties it.
void DestroyControlWindow(TControl& Control);
// For the window procedures of controls: true for a lifetime message (WM_NCCREATE, WM_CREATE,
// WM_DESTROY, WM_NCDESTROY) the toolkit did not cause, which must reach neither the native control nor
// DefWindowProc; the ones it caused tie and untie the window and pass on.
bool ForeignLifetimeMessage(HWND Window, UINT Message, LPARAM LParam);
// The toolkit control behind a native window, or null.
TControl* ControlOf(HWND Window);
// The control's window, or null while it has none.
HWND HandleOf(const TControl& Control);

// Telling the toolkit's own changes of a window from anyone else's: the toolkit sends every message that
// changes a window's text, selection, state or font through SendOwn, and while it runs exactly that
// message to exactly that window is the toolkit's own. Anything else arriving meanwhile, the same message
// to another window included, is whoever sent it.
#pragma once

#include "Win32Api.h"

// Sends Message to Window as the toolkit's own change.
LRESULT SendOwn(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
// Whether Message arriving at Window now is the one SendOwn is sending.
bool IsOwnMessage(HWND Window, UINT Message);

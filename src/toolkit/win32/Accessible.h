// Assistive technology: each toolkit window with facts of its own (a control's: the core's) answers
// MSAA with them, over the system's standard object for the native window; announcements go out as UI
// Automation notifications, or as live-region events where those are missing or no reader is known
// to listen.
#pragma once

#include "Win32Api.h"

#include <string>

class TToolkitWindow;

// The answer to WM_GETOBJECT for a toolkit window with facts of its own (TToolkitWindow::
// Accessibility): the system's client object wrapped, or 0 to leave the request to the window's class.
LRESULT AnswerGetObject(const TToolkitWindow& Object, WPARAM WParam, LPARAM LParam);
// Tells assistive technology a sentence from a control's window.
void AnnounceFrom(HWND Window, const std::wstring& Text);

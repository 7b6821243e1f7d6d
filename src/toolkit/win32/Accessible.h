// Assistive technology: each control's window answers MSAA with the facts the core keeps, over the
// system's standard object for the native control; announcements go out as UI Automation
// notifications, or as live-region events where those are missing or no reader is known to listen.
#pragma once

#include "Win32Api.h"

#include <string>

class TControl;

// The answer to WM_GETOBJECT for a control's window: its client object wrapped, or 0 to leave the
// request to the native control.
LRESULT AnswerGetObject(HWND Window, WPARAM WParam, LPARAM LParam);
// Tells assistive technology a sentence from a control's window.
void AnnounceFrom(HWND Window, const std::wstring& Text);

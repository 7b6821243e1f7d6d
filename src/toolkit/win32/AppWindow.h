// The hidden task-bar window: it carries the program's task-bar button and owns its top-level windows.
// Closing it closes the main window; minimising it takes the program's windows off the screen, and
// restoring it brings them back as they were, the focus included.
#pragma once

#include "Win32Api.h"

class TForm;

// The window, made on first use.
HWND AppWindow();
void MinimizeApp();
void RestoreApp();
// Windows ending the user's work (WM_QUERYENDSESSION, WM_ENDSESSION), to whichever of the program's
// windows it comes: yes, and once it ends, the program stops at once, without the close notice.
LRESULT AnswerSessionEnd(UINT Message, WPARAM WParam);
// Shows the task-bar window's button, and the main form as Windows asked the program to start.
void ShowAtStart(const TForm& MainForm, const wchar_t* Title);

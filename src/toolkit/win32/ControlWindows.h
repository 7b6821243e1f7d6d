// What the window procedures of the controls share: guarded core calls, the messages every control
// answers before its own handling (lifetime, closing, screen readers' questions, input while a box is
// open), and the messages a container (form or panel) gets on behalf of its children.
#pragma once

#include "Win32Api.h"

#include <functional>

// Runs core handling for one message; an error that escapes it is reported from the loop once this
// message is over, and the loop goes on.
void Guarded(const std::function<void()>& Handling);
// What every control's window procedure asks first, before its own handling: a lifetime message the
// toolkit did not cause changes nothing, nor does WM_CLOSE (a control is never closed from outside); a
// screen reader's question is answered; while a box is open, input from anywhere (a posted click,
// another program's text) is dropped before the native control can act on it, while the program's own
// updates still go through. True when the message is answered, with Result.
bool AnswerBeforeControl(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result);
// The native focus moved to a control: the user clicked it (the program's moves are known already).
void NoteFocus(HWND Window);
// Messages a container receives for its children; true when answered, with Result.
bool ContainerMessage(UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result);

// A window class of the toolkit's own (a form's, a panel's); a system control's under the toolkit's
// name is a TSuperclassDriver's.
void RegisterOwnClass(const wchar_t* Name, WNDPROC Procedure, UINT Style);

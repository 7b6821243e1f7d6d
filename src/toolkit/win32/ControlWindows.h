// What the window procedures of the controls share: the control behind the window, guarded core
// calls, screen readers' questions, input dropped while a box is open, and the messages a container
// (form or panel) gets on behalf of its children.
#pragma once

#include "Win32Api.h"

#include <functional>

// Runs core handling for one message; an error is reported and the message loop goes on.
void Guarded(const std::function<void()>& Handling);
// Records the control a window is made for (WM_NCCREATE, from CreateWindowEx's parameter) and
// forgets it when the window goes (WM_NCDESTROY).
void TrackControl(HWND Window, UINT Message, LPARAM LParam);
// Answers WM_GETOBJECT with the control's accessible object; false for every other message.
bool AnswerAccessibility(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result);
// While a box is open, input from anywhere (a posted click, another program's text) is dropped
// before the native control can act on it; the program's own updates still go through.
bool InputBlocked(HWND Window, UINT Message);
// The native focus moved to a control: the user clicked it (the program's moves are known already).
void NoteFocus(HWND Window);
// Messages a container receives for its children; true when answered, with Result.
bool ContainerMessage(UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result);

// A system control's class under the toolkit's name, with our procedure; returns the system's.
WNDPROC Superclass(const wchar_t* Base, const wchar_t* Name, WNDPROC Procedure, bool DoubleClicks);
void RegisterOwnClass(const wchar_t* Name, WNDPROC Procedure, UINT Style);

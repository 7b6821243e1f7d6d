// Making the native windows of the toolkit and their one window procedure: a window is made by
// CreateToolkitWindow with its object as the creation parameter, attached to that object at its
// WM_NCCREATE by that token alone, and runs the one window procedure, behind the boundary that keeps
// exceptions out of Windows: first the rules every window shares, then its class's own handling
// (TToolkitWindow::Message). The toolkit's own changes never pass here (TToolkitWindow::Write).
//
// The rules, in order: a lifetime message (WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY) the
// toolkit did not cause changes nothing; a child's notification raised while the toolkit writes that
// child is the write's echo and ends here; a close request reaches only a window that takes one; a
// screen reader's question is answered; while a box holds the window, only what may pass gets
// through (painting, reading, readers' questions, the system's notices, the class's own reads); a
// focus notice the system did not give is dropped; a text set from outside reaches only a window
// whose text its user types.
#pragma once

#include "ToolkitWindow.h"

// A window class whose windows run the toolkit's window procedure. Base names the system class it
// builds on (a superclass: the system control's handling is its default), or is null for a class of
// the toolkit's own (DefWindowProc). Registered once by name; the same name on another base is an
// error. Returns the name as the toolkit keeps it, for as long as the program runs.
struct TWindowClass {
  const wchar_t* Name;
  const wchar_t* Base = nullptr;
  // A class of the toolkit's own takes this style; a superclass keeps the system class's.
  UINT Style = 0;
  // A superclass's: false, a double click arrives as two clicks (a button's two presses). A class of
  // the toolkit's own says it in Style (CS_DBLCLKS).
  bool DoubleClicks = true;
};
// Registers the class on first use and returns Name; later calls with the name return it as first
// registered, and the same name on another base is an error.
const wchar_t* RegisterToolkitClass(const TWindowClass& Class);

// Where a window goes and how it looks.
struct TWindowPlace {
  DWORD Style;
  DWORD ExStyle;
  int Left;
  int Top;
  int Width;
  int Height;
  HWND Parent;
  int Id = 0; // a child's identifier (the box's OK answers as IDOK)
};

// Makes a window of a registered toolkit class for Object; null when it could not be made. Owned: the
// window owns its object and deletes it when it goes.
HWND CreateToolkitWindow(TToolkitWindow& Object, const wchar_t* Class, const wchar_t* Text,
                         const TWindowPlace& Place);
HWND CreateToolkitWindow(std::unique_ptr<TToolkitWindow> Owned, const wchar_t* Class, const wchar_t* Text,
                         const TWindowPlace& Place);
// Destroys the window and its children: the only way a toolkit window goes.
void DestroyToolkitWindow(HWND Window);

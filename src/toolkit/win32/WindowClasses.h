// The native window classes of the toolkit's controls and their window procedures.
#pragma once

#include "Win32Api.h"

class TControl;

// Registers the classes once per process: forms by their class name, panels, the application
// window, and labels, buttons and edits as superclasses of the system's static, button and edit.
void RegisterWindowClasses();
// The window class a control's native window is created with (a form's is registered on demand).
const wchar_t* WindowClassOf(const TControl& Control);
extern const wchar_t* const AppWindowClass;
// While one exists, the messages that change an edit's text or selection are the program's own.
class TProgramEdit {
public:
  TProgramEdit();
  ~TProgramEdit();
  TProgramEdit(const TProgramEdit&) = delete;
  TProgramEdit& operator=(const TProgramEdit&) = delete;
};
// Shows the number field's model selection in its edit, which then does not report it back as a change.
void ShowEditSelection(HWND Edit, int Start, int End);

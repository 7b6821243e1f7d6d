// Telling the program's own changes of an edit from another program's: while a TProgramEdit exists,
// the messages that change an edit's text or selection come from the toolkit itself.
#pragma once

#include "Win32Api.h"

class TProgramEdit {
public:
  TProgramEdit();
  ~TProgramEdit();
  TProgramEdit(const TProgramEdit&) = delete;
  TProgramEdit& operator=(const TProgramEdit&) = delete;
};

// Whether a TProgramEdit exists now.
bool ProgramEditing();
// Shows a selection in an edit as the program's own, which the edit does not report back as a change.
void ShowEditSelection(HWND Edit, int Start, int End);

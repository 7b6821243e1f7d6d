// Drawing objects the controls share: fonts and brushes made once, colours resolved, icons loaded.
#pragma once

#include "Win32Api.h"

#include "core/Types.h"

// The font for a toolkit font, made on first use and kept for the run.
HFONT FontOf(const TFont& Font);
// The brush for a colour: a system colour's is the system's own, which follows every change of the
// colours; a fixed colour's is made once.
HBRUSH BrushOf(TColor Color);
// Whether a message asks a parent for a child's colours (WM_CTLCOLORSTATIC and its kin).
inline bool IsColourRequest(UINT Message) {
  return Message >= WM_CTLCOLORMSGBOX && Message <= WM_CTLCOLORSTATIC;
}
// System colours (negative) through the system's palette, the rest as they are.
COLORREF ColorRefOf(TColor Color);
// Every part of the window is erased and painted anew, in the colours of now.
void RepaintInSystemColours(HWND Window);
// A window's title-bar and task-bar icons from one icon group of the program's resources.
void SetWindowIcons(HWND Window, const wchar_t* IconName);

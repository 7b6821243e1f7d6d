// The toolkit's modal message box: text wrapped at half the screen's width, one OK button
// answering Enter and Escape, centred on the screen, silent.
#pragma once

#include "Win32Api.h"

#include <string>

// Shows the box and returns once it is answered. A box opened while another is open is owned by
// that one. The outer box and Blocked (the main window, whatever its state) take no input until the
// box goes. A box whose window cannot be created is not shown: the call returns at once.
void ShowMessageDialog(HWND Owner, HWND Blocked, const std::wstring& Text, const std::wstring& Caption,
                       HFONT Font, bool ErrorIcon);
// The innermost open box, or null.
HWND OpenMessageDialog();

// The toolkit's modal message box: text wrapped at half the screen's width, one OK button
// answering Enter and Escape, centred on the screen, silent.
#pragma once

#include "Win32Api.h"

#include <string>

void ShowMessageDialog(HWND Owner, const std::wstring& Text, const std::wstring& Caption, HFONT Font,
                       bool ErrorIcon);
// The box that is open, or null.
HWND OpenMessageDialog();

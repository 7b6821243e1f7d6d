// Fonts for the toolkit's texts, which are Russian: every font must draw Cyrillic on any Windows.
#pragma once

#include "Win32Api.h"

#include <string>

// A regular font, Height pixels without internal leading, of the named face where that face holds
// Cyrillic (it enumerates with RUSSIAN_CHARSET, as "MS Sans Serif" does where the ANSI code page is
// 1251), else of a face of the same design that holds it.
HFONT CreateCyrillicFont(const std::wstring& Face, int Height);

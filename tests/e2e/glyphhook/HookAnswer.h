// How a hook procedure inside the program's process answers the probe: a line of text left in memory
// shared under a name, cut to the size the probe made it.
#pragma once

#include <windows.h>

#include <string>

inline void WriteAnswer(const wchar_t* SharedName, unsigned Chars, const std::wstring& Text) {
  const HANDLE Shared = ::OpenFileMappingW(FILE_MAP_WRITE, FALSE, SharedName);
  if (!Shared) return;
  if (auto* Out =
          static_cast<wchar_t*>(::MapViewOfFile(Shared, FILE_MAP_WRITE, 0, 0, Chars * sizeof(wchar_t)))) {
    const std::wstring Line = Text.substr(0, Chars - 1);
    Line.copy(Out, Line.size());
    Out[Line.size()] = L'\0';
    ::UnmapViewOfFile(Out);
  }
  ::CloseHandle(Shared);
}

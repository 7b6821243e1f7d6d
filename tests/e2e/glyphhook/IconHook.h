// What probe.exe and the icon hook of GlyphHook.dll agree on: the query message and the shared answer.
#pragma once

#include <windows.h>

// Sent to a window whose thread carries the icon hook: the hook names the icons the window holds and
// leaves the answer, a line of UTF-16, in memory shared with the probe.
inline constexpr const wchar_t* IconQueryMessage = L"E2eIconQuery";
inline constexpr const wchar_t* IconAnswerName = L"Local\\E2eIconAnswer";
inline constexpr unsigned IconAnswerChars = 256;
inline constexpr const char* IconHookProcName = "IconHookProc";

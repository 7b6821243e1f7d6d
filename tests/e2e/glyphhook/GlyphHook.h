// What probe.exe and GlyphHook.dll agree on: the query message, the shared answer and the hook.
#pragma once

#include <windows.h>

inline constexpr const wchar_t* GlyphQueryMessage = L"E2eGlyphQuery";
inline constexpr const wchar_t* GlyphAnswerName = L"Local\\E2eGlyphAnswer";
inline constexpr unsigned GlyphAnswerChars = 512;
inline constexpr const char* GlyphHookProcName = "GlyphHookProc";

// What probe.exe and GlyphHook.dll agree on: the query message, the shared answer and the hooks.
#pragma once

#include <windows.h>

inline constexpr const wchar_t* GlyphQueryMessage = L"E2eGlyphQuery";
inline constexpr const wchar_t* GlyphAnswerName = L"Local\\E2eGlyphAnswer";
inline constexpr unsigned GlyphAnswerChars = 512;
inline constexpr const char* GlyphHookProcName = "GlyphHookProc";
// The WH_CBT hook that refuses to create windows of the class (see RefuseBox.cpp).
inline constexpr const char* RefuseHookProcName = "RefuseBoxHookProc";
inline constexpr const wchar_t* RefusedClassName = L"TMessageForm";
// The system colour change made inside the program's process (see SysColors.cpp): the probe fills
// the shared block, sends the message, and reads back the colours that were in force before.
inline constexpr const wchar_t* SysColorsMessage = L"E2eSetSysColors";
inline constexpr const wchar_t* SysColorsBlockName = L"Local\\E2eSysColors";
inline constexpr const char* SysColorsHookProcName = "SysColorsHookProc";
inline constexpr int SysColorsMax = 8;
struct TSysColorsBlock {
  int Count;
  int Elements[SysColorsMax];
  COLORREF Values[SysColorsMax];
  COLORREF Before[SysColorsMax];
  int Done;
};
// Paints a window and its descendants in the colour of wParam (a COLORREF), without telling them.
inline constexpr const wchar_t* SmearMessage = L"E2eSmear";

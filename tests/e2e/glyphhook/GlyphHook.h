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
// The intrusion made inside the program's thread (see Intrusion.cpp): the first time the program sends
// itself Message to Window, the hook first sends WM_SETTEXT with Text to Target, as another program's
// message taken meanwhile, and keeps the answer. Windows as 32-bit values, the same in either bitness.
inline constexpr const wchar_t* IntrusionBlockName = L"Local\\E2eIntrusion";
inline constexpr const char* IntrusionHookProcName = "IntrusionHookProc";
inline constexpr unsigned IntrusionTextChars = 64;
struct TIntrusionBlock {
  unsigned Window;
  unsigned Message;
  unsigned Target;
  wchar_t Text[IntrusionTextChars];
  int Done;
  long long Answer;
};

// The glyph query: a window's text against the window's own font, measured inside the program's
// process by GlyphHook.dll, which a thread hook loads there.
#include "../glyphhook/GlyphHook.h"
#include "ProbeCommands.h"
#include "ProbeHookDll.h"
#include "ProbeText.h"

namespace {

constexpr unsigned QueryTimeoutMs = 5000;

} // namespace

// glyphs HWND: "MISSING CHARSET WIDTH FACE" for the window's text in its font (see GlyphHook.cpp),
// or "\?" when the program did not answer.
TAnswer CmdGlyphs(const TWords& Args) {
  const HWND Window = ParseWnd(Args.at(0));
  const auto Proc = HookProcedure(GlyphHookProcName);
  if (!Proc) return {"error GlyphHook.dll is missing or has no hook procedure"};
  const HANDLE Shared = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                             GlyphAnswerChars * sizeof(wchar_t), GlyphAnswerName);
  auto* View = static_cast<wchar_t*>(::MapViewOfFile(Shared, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  View[0] = L'\0';
  const HHOOK Hook =
      ::SetWindowsHookExW(WH_CALLWNDPROC, Proc, HookDll(), ::GetWindowThreadProcessId(Window, nullptr));
  DWORD_PTR Ignored = 0;
  ::SendMessageTimeoutW(Window, ::RegisterWindowMessageW(GlyphQueryMessage), 0, 0, SMTO_ABORTIFHUNG,
                        QueryTimeoutMs, &Ignored);
  ::UnhookWindowsHookEx(Hook);
  const std::string Answer = View[0] ? WideToUtf8(View) : std::string("\\?");
  ::UnmapViewOfFile(View);
  ::CloseHandle(Shared);
  return {Answer};
}

// Which icon goes where: the icons a window holds, named inside the program's process by the icon hook
// of GlyphHook.dll, and a top-level window's owner and extended style, which decide its task-bar button.
#include "../glyphhook/IconHook.h"
#include "ProbeCommands.h"
#include "ProbeHookDll.h"
#include "ProbeText.h"

#include <stdexcept>

namespace {

constexpr unsigned QueryTimeoutMs = 5000;

} // namespace

// icons HWND: "BIG SMALL STATIC", the names of the window's big and small icons and of the icon a
// SS_ICON static shows (see IconHook.cpp), or "\?" when the program did not answer.
TAnswer CmdIcons(const TWords& Args) {
  const HWND Window = ParseWnd(Args.at(0));
  const auto Proc = HookProcedure(IconHookProcName);
  if (!Proc) throw std::runtime_error("GlyphHook.dll is missing or has no icon hook");
  const HANDLE Shared = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                             IconAnswerChars * sizeof(wchar_t), IconAnswerName);
  auto* View = static_cast<wchar_t*>(::MapViewOfFile(Shared, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  View[0] = L'\0';
  const HHOOK Hook =
      ::SetWindowsHookExW(WH_CALLWNDPROC, Proc, HookDll(), ::GetWindowThreadProcessId(Window, nullptr));
  DWORD_PTR Ignored = 0;
  ::SendMessageTimeoutW(Window, ::RegisterWindowMessageW(IconQueryMessage), 0, 0, SMTO_ABORTIFHUNG,
                        QueryTimeoutMs, &Ignored);
  ::UnhookWindowsHookEx(Hook);
  const std::string Answer = View[0] ? WideToUtf8(View) : std::string("\\?");
  ::UnmapViewOfFile(View);
  ::CloseHandle(Shared);
  return {Answer};
}

// owner HWND: the window's owner (0 for none) and its extended style, or "gone".
TAnswer CmdOwner(const TWords& Args) {
  const HWND Window = ParseWnd(Args.at(0));
  if (!::IsWindow(Window)) return {"gone"};
  return {FormatWnd(::GetWindow(Window, GW_OWNER)) + " " +
          std::to_string(static_cast<unsigned long>(::GetWindowLongW(Window, GWL_EXSTYLE)))};
}

// Loading GlyphHook.dll from beside probe.exe.
#include "ProbeHookDll.h"

#include "ProbeText.h"

#include <stdexcept>
#include <string>

// Loads the hook DLL once per run and puts queries to it inside another process: AskInProcess
// creates a named shared block, hooks the window's thread, sends the registered message and reads
// the text left in the block.
HMODULE HookDll() {
  static const HMODULE Library = [] {
    std::wstring Path(MAX_PATH, L'\0');
    Path.resize(::GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size())));
    // Keeps everything up to the last separator, so C:\t\probe.exe gives C:\t\GlyphHook.dll.
    Path = Path.substr(0, Path.find_last_of(L"\\/") + 1) + L"GlyphHook.dll";
    return ::LoadLibraryW(Path.c_str());
  }();
  return Library;
}

HOOKPROC HookProcedure(const char* Name) {
  const HMODULE Library = HookDll();
  return Library ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(::GetProcAddress(Library, Name)))
                 : nullptr;
}

namespace {

constexpr unsigned QueryTimeoutMs = 5000;

} // namespace

std::string AskInProcess(HWND Window, const char* ProcName, const wchar_t* QueryMessage,
                         const wchar_t* AnswerName, unsigned AnswerChars) {
  const HOOKPROC Proc = HookProcedure(ProcName);
  if (!Proc) throw std::runtime_error(std::string("GlyphHook.dll is missing or has no ") + ProcName);
  const HANDLE Shared = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                             AnswerChars * sizeof(wchar_t), AnswerName);
  auto* View = static_cast<wchar_t*>(::MapViewOfFile(Shared, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  // An empty first character means no answer; clearing it keeps an older text from counting if a
  // block of this name still exists.
  View[0] = L'\0';
  // WH_CALLWNDPROC sees sent messages, not posted ones, so the hook must be in place before the
  // send.
  const HHOOK Hook =
      ::SetWindowsHookExW(WH_CALLWNDPROC, Proc, HookDll(), ::GetWindowThreadProcessId(Window, nullptr));
  DWORD_PTR Ignored = 0;
  ::SendMessageTimeoutW(Window, ::RegisterWindowMessageW(QueryMessage), 0, 0, SMTO_ABORTIFHUNG,
                        QueryTimeoutMs, &Ignored);
  ::UnhookWindowsHookEx(Hook);
  const std::string Answer = View[0] ? WideToUtf8(View) : std::string("\\?");
  ::UnmapViewOfFile(View);
  ::CloseHandle(Shared);
  return Answer;
}

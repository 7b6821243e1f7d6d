// Loading GlyphHook.dll from beside probe.exe.
#include "ProbeHookDll.h"

#include <string>

HMODULE HookDll() {
  static const HMODULE Library = [] {
    std::wstring Path(MAX_PATH, L'\0');
    Path.resize(::GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size())));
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

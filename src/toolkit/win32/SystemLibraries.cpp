// Loading Windows' own DLLs at run time from the system folder only, never from the exe's folder.
#include "SystemLibraries.h"

#include <string>

void RestrictDllSearchToSystemFolder() {
  // Looked up, not imported: Vista and 7 without KB2533623 lack it, and the exe must still start there.
  using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
  const auto SetDefault = LibraryFunction<TSetDefaultDllDirectories>(::GetModuleHandleW(L"kernel32.dll"),
                                                                     "SetDefaultDllDirectories");
  if (SetDefault) SetDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// A full path needs no search, so this holds even where LOAD_LIBRARY_SEARCH_SYSTEM32 is unknown; the
// altered search path looks for the DLL's own dependencies beside it, in the system folder, first.
HMODULE LoadSystemLibrary(const wchar_t* Name) {
  wchar_t Folder[MAX_PATH];
  const UINT Length = ::GetSystemDirectoryW(Folder, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return nullptr;
  std::wstring Path(Folder, Length);
  if (Path.back() != L'\\') Path += L'\\';
  Path += Name;
  return ::LoadLibraryExW(Path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

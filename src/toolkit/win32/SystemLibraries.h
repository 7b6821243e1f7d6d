// Loading Windows' own DLLs at run time from the system folder only, never from the exe's folder.
#pragma once

#include "Win32Api.h"

// Where Windows has SetDefaultDllDirectories (Windows 8, or 7 and Vista with its update), later loads
// by name, the system libraries' own included, search only the system folder.
void RestrictDllSearchToSystemFolder();

// The DLL of that file name from the system folder, loaded by its full path; nullptr when missing.
HMODULE LoadSystemLibrary(const wchar_t* Name);

// A function exported by a loaded library, as the caller's pointer type; nullptr when missing.
template <class TFunction> TFunction LibraryFunction(HMODULE Library, const char* Name) {
  if (!Library) return nullptr;
  return reinterpret_cast<TFunction>(reinterpret_cast<void*>(::GetProcAddress(Library, Name)));
}

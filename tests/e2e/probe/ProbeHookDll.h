// GlyphHook.dll, the probe's DLL that a thread hook loads into the program's process.
#pragma once

#include <windows.h>

// The DLL, loaded once from beside probe.exe; null when it is missing.
HMODULE HookDll();
// One of its hook procedures by its exported name; null when the DLL or the procedure is missing.
HOOKPROC HookProcedure(const char* Name);

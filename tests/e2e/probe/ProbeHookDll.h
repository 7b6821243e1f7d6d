// GlyphHook.dll, the probe's DLL that a thread hook loads into the program's process.
#pragma once

#include <windows.h>

#include <string>

// The DLL, loaded once from beside probe.exe; null when it is missing.
HMODULE HookDll();
// One of its hook procedures by its exported name; null when the DLL or the procedure is missing.
HOOKPROC HookProcedure(const char* Name);
// Asks a query of the hook procedure inside Window's process: the hook is set on Window's thread, the
// query message sent, and the answer the procedure leaves in shared memory returned; "\\?" when the
// program did not answer. Throws when the DLL or the procedure is missing.
std::string AskInProcess(HWND Window, const char* ProcName, const wchar_t* QueryMessage,
                         const wchar_t* AnswerName, unsigned AnswerChars);

// What only screen readers need: COM, OLE Automation's strings, MSAA and UI Automation, each loaded
// from the system folder the first time a reader asks or is told something, never at start.
#pragma once

#include "Win32Api.h"

#include <unknwn.h>

// COM, started on the event thread, and OLE Automation's strings, which every answer to a reader uses.
struct TComLibraries {
  BSTR(WINAPI* SysAllocString)(const OLECHAR*) = nullptr;
  void(WINAPI* SysFreeString)(BSTR) = nullptr;
};

// oleacc's standard objects and their handing over to a reader's process.
struct TOleAccLibrary {
  HRESULT(WINAPI* CreateStdAccessibleObject)(HWND, LONG, REFIID, void**) = nullptr;
  LRESULT(WINAPI* LresultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
};

// UI Automation's notification event (Windows 10 1709 and later) and the provider it is raised on.
struct TUiaLibrary {
  HRESULT(WINAPI* HostProviderFromHwnd)(HWND, IUnknown**) = nullptr;
  HRESULT(WINAPI* RaiseNotificationEvent)(IUnknown*, int, int, BSTR, BSTR) = nullptr;
};

// Each is loaded on its first call, COM with the last two; nullptr where a function is missing.
const TComLibraries* ComLibraries();
const TOleAccLibrary* OleAccLibrary();
const TUiaLibrary* UiaLibrary();

// Posted to the task-bar window once the main window shows, where a screen reader runs: its first
// question, which follows the focus at once, then finds COM and oleacc loaded (PreloadForReader).
constexpr UINT ReaderLibrariesMessage = WM_APP + 3;
void PreloadForReader();

// Whether a screen reader listens: one has asked the program already, or one runs (the system-wide flag
// screen readers set). Asking loads nothing.
bool ReaderListening();

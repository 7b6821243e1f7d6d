// MivoFault.exe: the program's main window beside a hidden window of its own that raises an error inside
// a handler when asked, so the end-to-end tests see the error report of an exe built like Mivo.exe.
//
// An error escaping a handler must reach the report while the loop goes on. The i686 exe unwinds with
// DWARF-2 tables, which end at the first Windows frame, so only an exe from the same compiler, flags
// and toolkit shows that the error is caught inside our own frames.
#include "MivoU.h"
#include "core/SysUtils.h"
#include "win32/Win32Api.h"

#include <string>

namespace {

constexpr const wchar_t* TriggerClass = L"TFaultTrigger";
// Posted to the hidden window: raise an error; wParam numbers it.
constexpr UINT RaiseMessage = WM_APP + 1;
// Posted to the hidden window: take wParam as its text, so a test sees that whatever loop runs (the
// main one or a box's) has handled the messages posted before.
constexpr UINT EchoMessage = WM_APP + 2;

LRESULT CALLBACK TriggerProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
  case RaiseMessage: // the path of every handler's error: thrown in Dispatch, reported, the loop goes on
    Application->Dispatch(
        [WParam] { throw Exception("Error " + std::to_string(WParam) + " raised in a handler"); });
    return 0;
  case EchoMessage: ::SetWindowTextW(Window, std::to_wstring(WParam).c_str()); return 0;
  default: return ::DefWindowProcW(Window, Message, WParam, LParam);
  }
}

// A top-level window that never shows, so that another process finds it by its class.
void CreateTrigger() {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof(Class);
  Class.lpfnWndProc = TriggerProc;
  Class.hInstance = ::GetModuleHandleW(nullptr);
  Class.lpszClassName = TriggerClass;
  if (!::RegisterClassExW(&Class) || !::CreateWindowExW(0, TriggerClass, L"", WS_OVERLAPPED, 0, 0, 0, 0,
                                                        nullptr, nullptr, Class.hInstance, nullptr))
    throw Exception("The trigger window cannot be created");
}

} // namespace

int main() {
  TApplication Program;
  try {
    Application->Initialize();
    Application->CreateForm(fmExample);
    CreateTrigger();
    Application->Run();
  } catch (const std::exception& Error) {
    Application->ShowException(Error);
    return 1;
  }
  return 0;
}

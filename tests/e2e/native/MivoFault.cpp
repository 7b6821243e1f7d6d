// MivoFault.exe: the program's main window beside a hidden window of its own that raises an error inside
// a handler, or outside any handler, or shows a long message, or appends a line and then opens a box
// when asked, so the end-to-end tests see the error report and the message box of an exe built like
// Mivo.exe.
//
// An error escaping a handler must reach the report while the loop goes on. The i686 exe unwinds with
// DWARF-2 tables, which end at the first Windows frame, so only an exe from the same compiler, flags
// and toolkit shows that the error is caught inside our own frames.
#include "MivoU.h"
#include "core/SysUtils.h"
#include "win32/Boundary.h"
#include "win32/Win32Api.h"

#include <string>

namespace {

constexpr const wchar_t* TriggerClass = L"TFaultTrigger";
// Posted to the hidden window: raise an error; wParam numbers it.
constexpr UINT RaiseMessage = WM_APP + 1;
// Posted to the hidden window: take wParam as its text, so a test sees that whatever loop runs (the
// main one or a box's) has handled the messages posted before.
constexpr UINT EchoMessage = WM_APP + 2;
// Posted to the hidden window: a plain message box with a text wider than half the screen.
constexpr UINT LongMessageMessage = WM_APP + 3;
// Posted to the hidden window: raise an error in a handler with a text wider than half the screen.
constexpr UINT LongErrorMessage = WM_APP + 4;
// Posted to the hidden window: throw from the window procedure itself, outside any handler; wParam
// numbers the error.
constexpr UINT EscapeMessage = WM_APP + 5;
// Posted to the hidden window: a handler appends ReportLine to the output area, then shows a message box
// (wParam 0) or raises an error (wParam 1), whose report opens once the handler is over.
constexpr UINT ReportThenBoxMessage = WM_APP + 6;
constexpr const char* ReportLine = "A report line under a box";

// Short words, so that each wrapped line ends within a word's width of the wrap width.
std::string LongText(const std::string& Opening) {
  std::string Text = Opening;
  for (int Round = 0; Round < 4; ++Round)
    Text += " one two three four five six seven eight nine ten";
  return Text;
}

LRESULT CALLBACK TriggerProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
  case RaiseMessage: // the path of every handler's error: thrown in Dispatch, reported, the loop goes on
    Application->Dispatch(
        [WParam] { throw Exception("Error " + std::to_string(WParam) + " raised in a handler"); });
    return 0;
  case EchoMessage: ::SetWindowTextW(Window, std::to_wstring(WParam).c_str()); return 0;
  case LongMessageMessage:
    Application->Dispatch([] { Application->MessageBox(LongText("A long message follows:")); });
    return 0;
  case LongErrorMessage:
    Application->Dispatch([] { throw Exception(LongText("A long error follows:")); });
    return 0;
  case ReportThenBoxMessage:
    Application->Dispatch([WParam] {
      fmExample->mmOutput->AppendLine(ReportLine);
      if (WParam) throw Exception("Error raised after a report");
      Application->MessageBox("A box over a report");
    });
    return 0;
  case EscapeMessage: // no Dispatch: only the boundary around this procedure stands before user32
    throw Exception("Error " + std::to_string(WParam) + " escaped a window procedure");
  default: return ::DefWindowProcW(Window, Message, WParam, LParam);
  }
}

// A top-level window that never shows, so that another process finds it by its class.
void CreateTrigger() {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof(Class);
  Class.lpfnWndProc = BoundedProcedure<TriggerProc>;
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

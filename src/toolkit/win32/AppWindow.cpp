// The task-bar window: its procedure, and minimising and restoring the program as one.
#include "AppWindow.h"

#include "Boundary.h"
#include "ControlWindow.h"
#include "Gdi.h"
#include "MessageDialog.h"
#include "ReaderLibraries.h"
#include "ToolkitWindow.h"
#include "WindowProcedure.h"

#include "core/Forms.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr const wchar_t* AppWindowClass = L"TApplication";

std::vector<HWND> Minimized; // the windows minimising took off the screen, the topmost first
HWND FocusBeforeMinimize = nullptr;
bool Restoring = false; // the program's own restore is opening the minimised task-bar window

// The window that takes the activation from the task-bar window: the open box, else the main window.
HWND ActivationTarget(const TForm* Main) {
  if (const HWND Box = OpenMessageDialog(); Box && ::IsWindowVisible(Box)) return Box;
  if (Main && Main->Handle() && ::IsWindowEnabled(HandleOf(*Main)) && ::IsWindowVisible(HandleOf(*Main)))
    return HandleOf(*Main);
  return nullptr;
}

// The application window stands for the program on the task bar: it passes closing on, and
// minimising and restoring it take the program's windows off the screen and back.
LRESULT AppSysCommand(HWND Window, WPARAM WParam, LPARAM LParam, const TForm* Main) {
  switch (WParam & 0xFFF0) {
  case SC_CLOSE:
    if (Main && Main->Handle()) ::PostMessageW(HandleOf(*Main), WM_CLOSE, 0, 0);
    return 0;
  case SC_MINIMIZE: MinimizeApp(); return 0;
  case SC_RESTORE:
    if (!::IsIconic(Window)) return 0;
    Restoring = true;
    ::DefWindowProcW(Window, WM_SYSCOMMAND, WParam, LParam);
    Restoring = false;
    RestoreApp();
    return 0;
  // Maximising the program maximises its main window, the program brought back first when it is
  // minimised; the task-bar window itself is never sized, moved or maximised.
  case SC_MAXIMIZE:
    if (::IsIconic(Window)) AppSysCommand(Window, SC_RESTORE, 0, Main);
    if (Main && Main->Handle()) ::PostMessageW(HandleOf(*Main), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    return 0;
  case SC_SIZE:
  case SC_MOVE: return 0;
  default: return ::DefWindowProcW(Window, WM_SYSCOMMAND, WParam, LParam);
  }
}

// The window only carries the task-bar button: whoever maximises, sizes or restores it, it keeps no
// size, so it never shows as a window of its own. Minimised, it is the system's icon.
void KeepNoSize(HWND Window, WINDOWPOS& Position) {
  if (Position.flags & SWP_NOSIZE || ::IsIconic(Window)) return;
  Position.cx = 0;
  Position.cy = 0;
}

// Made once and never destroyed while the program runs; no box holds it, since it restores the
// program, box included. Its lifetime messages are the toolkit's alone, as every window's.
class TAppWindow final : public TToolkitWindow {
public:
  bool HeldByOpenBox() const override { return false; }
  bool TakesCloseRequests() const override { return true; }
  LRESULT Message(UINT Message, WPARAM WParam, LPARAM LParam) override {
    const TForm* Main = Application ? Application->MainForm() : nullptr;
    switch (Message) {
    case ReaderLibrariesMessage: PreloadForReader(); return 0;
    case WM_CLOSE: return AppSysCommand(Handle(), SC_CLOSE, 0, Main);
    case WM_SYSCOMMAND: return AppSysCommand(Handle(), WParam, LParam, Main);
    // Opened any other way (another program's ShowWindow), the window would come back alone and leave
    // the program's windows off the screen: that is the program's restore instead.
    case WM_QUERYOPEN:
      if (Restoring) return TRUE;
      ::PostMessageW(Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
      return FALSE;
    case WM_WINDOWPOSCHANGING: {
      const LRESULT Result = Default(Message, WParam, LParam);
      if (auto* Position = reinterpret_cast<WINDOWPOS*>(LParam)) KeepNoSize(Handle(), *Position);
      return Result;
    }
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION: return AnswerSessionEnd(Message, WParam);
    case WM_ACTIVATE:
      if (LOWORD(WParam) == WA_INACTIVE || ::IsIconic(Handle())) break;
      if (const HWND Target = ActivationTarget(Main)) ::SetActiveWindow(Target);
      return 0;
    default: break;
    }
    return Default(Message, WParam, LParam);
  }
};

HWND CreateAppWindow() {
  static TAppWindow Object;
  const wchar_t* Class = RegisterToolkitClass({AppWindowClass});
  return CreateToolkitWindow(Object, Class, L"",
                             {WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0, 0, nullptr});
}

// The task-bar button: its window takes the title and icon only as it shows, since nothing shows them
// before, and the main window is then up first.
void ShowTaskBarButton(const wchar_t* Title, int Show) {
  const HWND App = AppWindow();
  WriteWindow(App, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Title));
  SetWindowIcons(App, L"MAINICON");
  ::ShowWindow(App, Show);
}

} // namespace

LRESULT AnswerSessionEnd(UINT Message, WPARAM WParam) {
  if (Message == WM_QUERYENDSESSION) return TRUE;
  if (WParam) ::ExitProcess(0);
  return 0;
}

HWND AppWindow() {
  static const HWND Window = CreateAppWindow();
  return Window;
}

// The program's visible top-level windows, topmost first; the task-bar window has no size.
void MinimizeApp() {
  const HWND App = AppWindow();
  if (::IsIconic(App)) return;
  FocusBeforeMinimize = ::GetFocus();
  Minimized.clear();
  for (HWND Window = ::GetTopWindow(nullptr); Window; Window = ::GetWindow(Window, GW_HWNDNEXT))
    if (Window != App && ::IsWindowVisible(Window) &&
        ::GetWindowThreadProcessId(Window, nullptr) == ::GetCurrentThreadId())
      Minimized.push_back(Window);
  for (HWND Window : Minimized)
    ::ShowWindow(Window, SW_HIDE);
  ::ShowWindow(App, SW_MINIMIZE);
}

// Shown bottom first, so each ends where it was; the topmost is activated and the focus returns. A box
// opened while the program was minimised comes to the front over them.
void RestoreApp() {
  const auto Windows = std::move(Minimized);
  Minimized.clear();
  for (auto It = Windows.rbegin(); It != Windows.rend(); ++It)
    if (::IsWindow(*It)) ::ShowWindow(*It, SW_SHOWNA);
  if (const HWND Box = OpenMessageDialog();
      Box && std::find(Windows.begin(), Windows.end(), Box) == Windows.end()) {
    ::SetWindowPos(Box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetForegroundWindow(Box);
    ::SetActiveWindow(Box);
    return;
  }
  if (Windows.empty() || !::IsWindow(Windows.front())) return;
  ::SetForegroundWindow(Windows.front());
  ::SetActiveWindow(Windows.front());
  if (FocusBeforeMinimize && ::IsWindow(FocusBeforeMinimize) &&
      ::GetAncestor(FocusBeforeMinimize, GA_ROOT) == Windows.front())
    ::SetFocus(FocusBeforeMinimize);
  FocusBeforeMinimize = nullptr;
}

void ShowAtStart(const TForm& MainForm, const wchar_t* Title) {
  STARTUPINFOW Startup{};
  Startup.cb = sizeof(Startup);
  ::GetStartupInfoW(&Startup);
  int Show = SW_SHOWNORMAL;
  if (Startup.dwFlags & STARTF_USESHOWWINDOW) switch (Startup.wShowWindow) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: Show = SW_SHOWMINIMIZED; break;
    case SW_SHOWMAXIMIZED: Show = SW_SHOWMAXIMIZED; break;
    default: break;
    }
  if (Show == SW_SHOWMINIMIZED) { // the window shows, and activates, when the task bar restores it
    Minimized = {HandleOf(MainForm)};
    ShowTaskBarButton(Title, SW_SHOWMINNOACTIVE);
  } else {
    ::ShowWindow(HandleOf(MainForm), Show);
    ::UpdateWindow(HandleOf(MainForm));
    ShowTaskBarButton(Title, SW_SHOWNA);
  }
}

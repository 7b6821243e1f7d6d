// The form's native window: a top-level window of its own class, parent of its controls.
#include "AppWindow.h"
#include "ControlWindow.h"
#include "Gdi.h"
#include "Unicode.h"
#include "WindowProcedure.h"

#include "core/Forms.h"

#include <algorithm>
#include <string>

namespace {

// Scrolls the form's children when the client area is lower than the bottom panels; without a range
// (a client area tall enough) there is nothing to scroll, whatever the request.
void ScrollForm(HWND Window, int Request) {
  SCROLLINFO Info{sizeof(Info), SIF_ALL, 0, 0, 0, 0, 0};
  if (!::GetScrollInfo(Window, SB_VERT, &Info) || Info.nPage == 0) return;
  int Position = Info.nPos;
  switch (Request) {
  case SB_LINEUP: Position -= 8; break;
  case SB_LINEDOWN: Position += 8; break;
  case SB_PAGEUP: Position -= static_cast<int>(Info.nPage); break;
  case SB_PAGEDOWN: Position += static_cast<int>(Info.nPage); break;
  case SB_THUMBTRACK:
  case SB_THUMBPOSITION: Position = Info.nTrackPos; break;
  default: break;
  }
  Position = std::max(0, std::min(Position, Info.nMax - static_cast<int>(Info.nPage) + 1));
  if (Position == Info.nPos) return;
  ::ScrollWindowEx(Window, 0, Info.nPos - Position, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  ::SetScrollPos(Window, SB_VERT, Position, TRUE);
}

// Layout starts from an unscrolled client area.
void Unscroll(HWND Window) {
  const int Position = ::GetScrollPos(Window, SB_VERT);
  if (Position == 0) return;
  ::ScrollWindowEx(Window, 0, Position, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE);
  ::SetScrollPos(Window, SB_VERT, 0, FALSE);
}

// The size comes from the window itself, not from the message, which anyone can send.
void Resize(TForm& Form, HWND Window) {
  Unscroll(Window);
  RECT Client{};
  ::GetClientRect(Window, &Client);
  Guarded([&] { Form.DoResize(Client.right, Client.bottom); });
}

std::optional<LRESULT> FormMessage(TForm& Form, HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
  case WM_ACTIVATE:
    if (LOWORD(WParam) == WA_INACTIVE) return 0;
    Guarded([&] { Form.DoActivate(); });
    if (Form.ActiveControl()) // Windows would give the focus to the form itself
      ::SetFocus(HandleOf(*Form.ActiveControl()));
    return 0;
  case WM_SETFOCUS:
    if (Form.ActiveControl()) ::SetFocus(HandleOf(*Form.ActiveControl()));
    return 0;
  case WM_CLOSE: Guarded([&] { Form.Close(); }); return 0;
  case WM_SYSCOMMAND:
    if ((WParam & 0xFFF0) != SC_MINIMIZE) break;
    MinimizeApp();
    return 0;
  case WM_QUERYENDSESSION:
  case WM_ENDSESSION: return AnswerSessionEnd(Message, WParam);
  case WM_SIZE:
    if (WParam != SIZE_MINIMIZED) Resize(Form, Window);
    return 0;
  case WM_VSCROLL:
    if (LParam == 0) ScrollForm(Window, LOWORD(WParam)); // the form's own scroll bar
    return 0;
  // A change of the system colours or theme (a high-contrast switch brings both) repaints every part.
  case WM_SYSCOLORCHANGE:
  case WM_THEMECHANGED: RepaintInSystemColours(Window); break;
  case WM_SETTINGCHANGE:
    if (WParam == SPI_SETHIGHCONTRAST) RepaintInSystemColours(Window);
    break;
  default: break;
  }
  return std::nullopt;
}

class TFormDriver final : public TWindowDriver {
public:
  TWindowStyle Style(const TControl&) const override { return {WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0}; }

  // Each form class has a window class of its name (TfmExample), so tools see the program's class.
  const wchar_t* WindowClass(const TControl& Control) const override {
    const std::wstring Name = Widen(Control.ClassName());
    return RegisterToolkitClass({Name.c_str(), nullptr, CS_DBLCLKS});
  }
  std::optional<LRESULT> Message(TControl& Control, HWND Window, UINT Message, WPARAM WParam,
                                 LPARAM LParam) const override {
    return FormMessage(static_cast<TForm&>(Control), Window, Message, WParam, LParam);
  }
  // A close request from anywhere is the form's to decide.
  bool TakesCloseRequests() const override { return true; }

  // The title bar shows the form's own icon (the task-bar window carries the program's); the layout
  // starts from the client area the window really got.
  void Created(TControl& Control, HWND Window) const override {
    SetWindowIcons(Window, L"WINDOWICON");
    RECT Client{};
    ::GetClientRect(Window, &Client);
    static_cast<TForm&>(Control).DoResize(Client.right, Client.bottom);
  }
};

} // namespace

const TWindowDriver& FormDriver() {
  static const TFormDriver Driver;
  return Driver;
}

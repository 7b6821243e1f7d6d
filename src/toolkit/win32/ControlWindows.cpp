// The parts every control's window procedure shares.
#include "ControlWindows.h"

#include "Accessible.h"
#include "Drivers.h"
#include "Gdi.h"
#include "ProgramEdits.h"
#include "WindowMap.h"

#include "core/Forms.h"

void Guarded(const std::function<void()>& Handling) {
  if (Application) Application->Dispatch(Handling);
}

namespace {

// What may reach a control while a box is open: painting, reading, screen readers' questions, and the
// system's notices of size, position, focus leaving, enabling, timers, settings and the window's own
// lifetime. Everything else (keys, system keys, characters, clicks, commands, text, closing, scrolling,
// and any message not named here) is dropped, wherever it comes from.
bool PassesWhileBoxOpen(UINT Message) {
  switch (Message) {
  case WM_NULL:
  // painting
  case WM_PAINT:
  case WM_NCPAINT:
  case WM_SYNCPAINT:
  case WM_ERASEBKGND:
  case WM_PRINT:
  case WM_PRINTCLIENT:
  case WM_DRAWITEM:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_UPDATEUISTATE:
  case WM_CHANGEUISTATE:
  // reading
  case WM_GETTEXT:
  case WM_GETTEXTLENGTH:
  case WM_GETFONT:
  case WM_GETICON:
  case WM_GETDLGCODE:
  case WM_GETMINMAXINFO:
  case WM_QUERYUISTATE:
  case WM_NOTIFYFORMAT:
  case EM_GETSEL:
  case EM_GETLINE:
  case EM_GETLINECOUNT:
  case EM_GETFIRSTVISIBLELINE:
  case EM_GETLIMITTEXT:
  case EM_GETMODIFY:
  case EM_GETRECT:
  case EM_GETMARGINS:
  case EM_GETTHUMB:
  case EM_LINEINDEX:
  case EM_LINELENGTH:
  case EM_LINEFROMCHAR:
  case EM_POSFROMCHAR:
  case EM_CHARFROMPOS:
  case EM_CANUNDO:
  case BM_GETSTATE:
  case BM_GETCHECK:
  // screen readers' questions
  case WM_GETOBJECT:
  // the system's notices
  case WM_NCCREATE:
  case WM_CREATE:
  case WM_DESTROY:
  case WM_NCDESTROY:
  case WM_NCCALCSIZE:
  case WM_NCHITTEST:
  case WM_NCACTIVATE:
  case WM_WINDOWPOSCHANGING:
  case WM_WINDOWPOSCHANGED:
  case WM_MOVE:
  case WM_SIZE:
  case WM_SHOWWINDOW:
  case WM_SETCURSOR:
  case WM_KILLFOCUS:
  case WM_ENABLE:
  case WM_CANCELMODE:
  case WM_CAPTURECHANGED:
  case WM_STYLECHANGING:
  case WM_STYLECHANGED:
  case WM_PARENTNOTIFY:
  case WM_TIMER:
  case WM_IME_SETCONTEXT:
  case WM_IME_NOTIFY:
  case WM_SYSCOLORCHANGE:
  case WM_SETTINGCHANGE:
  case WM_THEMECHANGED:
  case WM_DISPLAYCHANGE:
  case WM_FONTCHANGE: return true;
  default: return false;
  }
}

// The program's own updates (its text, selection and appends) pass while a box is open.
bool HeldByOpenBox(HWND Window, UINT Message) {
  if (PassesWhileBoxOpen(Message) || ProgramEditing()) return false;
  const TControl* Control = ControlOf(Window);
  return Control && !Control->AcceptsInput();
}

} // namespace

bool AnswerBeforeControl(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
  Result = 0;
  if (ForeignLifetimeMessage(Window, Message, LParam) || Message == WM_CLOSE) return true;
  if (Message == WM_GETOBJECT) {
    Result = AnswerGetObject(Window, WParam, LParam);
    if (Result != 0) return true;
  }
  return HeldByOpenBox(Window, Message);
}

// The buttons repaint, since the default-button frame follows the focus.
void NoteFocus(HWND Window) {
  TControl* Owner = ControlOf(Window);
  TWinControl* Control = Owner ? Owner->AsWinControl() : nullptr;
  IFormHost* Form = Control ? Control->Host() : nullptr;
  if (!Form) return;
  if (Form->ActiveControl() != Control) Guarded([&] { Form->FocusControl(*Control, true); });
  for (TWinControl* Other : Form->TabList())
    if (Other->TakesDefaultFrame()) ::InvalidateRect(HandleOf(*Other), nullptr, FALSE);
}

bool ContainerMessage(UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
  switch (Message) {
  case WM_COMMAND:
    if (TControl* Child = ControlOf(reinterpret_cast<HWND>(LParam))) {
      if (HIWORD(WParam) == BN_CLICKED) Guarded([&] { Child->DoClick(); });
      if (HIWORD(WParam) == EN_CHANGE) DriverOf(*Child).TextChanged(*Child, reinterpret_cast<HWND>(LParam));
    }
    Result = 0;
    return true;
  case WM_DRAWITEM: {
    const auto& Item = *reinterpret_cast<const DRAWITEMSTRUCT*>(LParam);
    TControl* Child = ControlOf(Item.hwndItem);
    if (!Child || !DriverOf(*Child).DrawItem(*Child, Item)) return false;
    Result = TRUE;
    return true;
  }
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLOREDIT:
    if (TControl* Child = ControlOf(reinterpret_cast<HWND>(LParam))) {
      const HDC Dc = reinterpret_cast<HDC>(WParam);
      ::SetTextColor(Dc, ColorRefOf(Child->EffectiveFont().Color));
      ::SetBkColor(Dc, ColorRefOf(Child->Color));
      Result = reinterpret_cast<LRESULT>(BrushOf(Child->Color));
      return true;
    }
    return false;
  default: return false;
  }
}

void RegisterOwnClass(const wchar_t* Name, WNDPROC Procedure, UINT Style) {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof(Class);
  Class.style = Style;
  Class.lpfnWndProc = Procedure;
  Class.hInstance = ::GetModuleHandleW(nullptr);
  Class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = Name;
  ::RegisterClassExW(&Class);
}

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

// Messages by which a user or another program acts on a control: keys, characters, mouse buttons,
// commands and text changes.
bool IsInput(UINT Message) {
  switch (Message) {
  case WM_KEYDOWN:
  case WM_KEYUP:
  case WM_CHAR:
  case WM_UNICHAR:
  case WM_IME_CHAR:
  case WM_IME_COMPOSITION:
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_LBUTTONDBLCLK:
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
  case WM_MBUTTONDOWN:
  case WM_CONTEXTMENU:
  case BM_CLICK:
  case WM_SETTEXT:
  case EM_REPLACESEL:
  case EM_SETSEL:
  case WM_PASTE:
  case WM_CUT:
  case WM_CLEAR:
  case WM_UNDO:
  case EM_UNDO: return true;
  default: return false;
  }
}

bool InputBlocked(HWND Window, UINT Message) {
  if (ProgramEditing() || !IsInput(Message)) return false;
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
  return InputBlocked(Window, Message);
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
      if (HIWORD(WParam) == EN_CHANGE && !ProgramEditing())
        DriverOf(*Child).TextChanged(*Child, reinterpret_cast<HWND>(LParam));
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

WNDPROC Superclass(const wchar_t* Base, const wchar_t* Name, WNDPROC Procedure, bool DoubleClicks) {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof(Class);
  ::GetClassInfoExW(nullptr, Base, &Class);
  const WNDPROC BaseProcedure = Class.lpfnWndProc;
  Class.lpfnWndProc = Procedure;
  Class.hInstance = ::GetModuleHandleW(nullptr);
  Class.lpszClassName = Name;
  if (!DoubleClicks) // a double click on a button is two presses
    Class.style &= ~static_cast<UINT>(CS_DBLCLKS);
  ::RegisterClassExW(&Class);
  return BaseProcedure;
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

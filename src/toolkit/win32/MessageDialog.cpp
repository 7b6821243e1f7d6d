// TMessageForm: a small modal window of our own, so wrapping, sound and Escape are the same everywhere.
#include "MessageDialog.h"

#include <algorithm>

namespace {

constexpr const wchar_t* DialogClass = L"TMessageForm";
constexpr int Margin = 12;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int IconSize = 32;

// One open box: its window, whether it has been answered, and the box it was opened over. It lives
// on the stack of the call that shows the box; the window finds it through GWLP_USERDATA.
struct TDialogState {
  HWND Window = nullptr;
  bool Dismissed = false;
  bool Tied = false; // its window knows it
  TDialogState* Outer = nullptr;
};

// The innermost open box: a box opened while another is open runs its loop inside the outer one's.
TDialogState* Innermost = nullptr;
// The box whose window CreateWindowEx is making now: only its WM_NCCREATE is believed.
TDialogState* Creating = nullptr;

TDialogState* StateOf(HWND Window) {
  return reinterpret_cast<TDialogState*>(::GetWindowLongPtrW(Window, GWLP_USERDATA));
}

// Only the innermost box takes an answer. An outer box is disabled, but a BM_CLICK or WM_CLOSE sent
// from another process still reaches it, and its loop is not the one running.
void Dismiss(HWND Window) {
  TDialogState* State = StateOf(Window);
  if (State && State == Innermost && ::IsWindowEnabled(Window)) State->Dismissed = true;
}

LRESULT CALLBACK DialogProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
  case WM_NCCREATE: { // another program's WM_NCCREATE carries whatever pointer it likes
    const auto* Create = reinterpret_cast<const CREATESTRUCTW*>(LParam);
    if (!Creating || Creating->Tied || Create->lpCreateParams != Creating) return FALSE;
    Creating->Tied = true;
    ::SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Creating));
    return ::DefWindowProcW(Window, Message, WParam, LParam);
  }
  case WM_ACTIVATE: // back from another window or from the task bar: the keys go to OK again
    if (LOWORD(WParam) != WA_INACTIVE) ::SetFocus(::GetDlgItem(Window, IDOK));
    return 0;
  case WM_COMMAND:
    if (LOWORD(WParam) == IDOK && HIWORD(WParam) == BN_CLICKED) Dismiss(Window);
    return 0;
  case WM_CLOSE: Dismiss(Window); return 0;
  default: return ::DefWindowProcW(Window, Message, WParam, LParam);
  }
}

// Registered on first use; a failed registration is tried again by the next box.
bool RegisterDialogClass() {
  static bool Registered = false;
  if (Registered) return true;
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof(Class);
  Class.lpfnWndProc = DialogProc;
  Class.hInstance = ::GetModuleHandleW(nullptr);
  Class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = DialogClass;
  Registered = ::RegisterClassExW(&Class) != 0;
  return Registered;
}

// The text's size when wrapped at half the screen's width.
SIZE MeasureText(const std::wstring& Text, HFONT Font) {
  const HDC Dc = ::GetDC(nullptr);
  if (!Dc) return {::GetSystemMetrics(SM_CXSCREEN) / 2, 0};
  const HGDIOBJ Old = ::SelectObject(Dc, Font);
  RECT Bounds{0, 0, ::GetSystemMetrics(SM_CXSCREEN) / 2, 0};
  ::DrawTextW(Dc, Text.c_str(), -1, &Bounds, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  ::SelectObject(Dc, Old);
  ::ReleaseDC(nullptr, Dc);
  return {Bounds.right, Bounds.bottom};
}

// A child of the box, or null when it could not be created.
HWND CreateChild(HWND Parent, const wchar_t* Class, const wchar_t* Text, DWORD Style, RECT Box, int Id,
                 HFONT Font) {
  const HWND Child = ::CreateWindowExW(0, Class, Text, WS_CHILD | WS_VISIBLE | Style, Box.left, Box.top,
                                       Box.right - Box.left, Box.bottom - Box.top, Parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                                       ::GetModuleHandleW(nullptr), nullptr);
  if (Child) ::SendMessageW(Child, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
  return Child;
}

// The box's children: the error icon when asked for, the text and OK; false when one is missing.
bool CreateContents(HWND Window, const std::wstring& Text, SIZE TextSize, SIZE Client, HFONT Font,
                    bool ErrorIcon) {
  if (ErrorIcon) {
    const HWND Icon = CreateChild(Window, L"STATIC", nullptr, SS_ICON,
                                  {Margin, Margin, Margin + IconSize, Margin + IconSize}, -1, Font);
    if (!Icon) return false;
    ::SendMessageW(Icon, STM_SETICON, reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_HAND)), 0);
  }
  const int TextLeft = Margin + (ErrorIcon ? IconSize + Margin : 0);
  if (!CreateChild(Window, L"STATIC", Text.c_str(), SS_LEFT | SS_NOPREFIX,
                   {TextLeft, Margin, TextLeft + TextSize.cx, Margin + TextSize.cy}, -1, Font))
    return false;
  const int ButtonLeft = (Client.cx - ButtonWidth) / 2;
  const int ButtonTop = Client.cy - Margin - ButtonHeight;
  return CreateChild(Window, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP,
                     {ButtonLeft, ButtonTop, ButtonLeft + ButtonWidth, ButtonTop + ButtonHeight}, IDOK,
                     Font) != nullptr;
}

// The box's window with its children, hidden, or null when any of them could not be created.
HWND CreateDialogWindow(HWND Owner, const std::wstring& Text, const std::wstring& Caption, HFONT Font,
                        bool ErrorIcon, TDialogState& State) {
  const SIZE TextSize = MeasureText(Text, Font);
  const int IconWidth = ErrorIcon ? IconSize + Margin : 0;
  const int ContentHeight = std::max<int>(TextSize.cy, ErrorIcon ? IconSize : 0);
  const SIZE Client{std::max<int>(IconWidth + TextSize.cx, ButtonWidth) + 2 * Margin,
                    Margin + ContentHeight + Margin + ButtonHeight + Margin};
  constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  RECT Outer{0, 0, Client.cx, Client.cy};
  ::AdjustWindowRectEx(&Outer, Style, FALSE, WS_EX_DLGMODALFRAME);
  const int Width = Outer.right - Outer.left;
  const int Height = Outer.bottom - Outer.top;
  const int Left = std::max(0, (::GetSystemMetrics(SM_CXSCREEN) - Width) / 2);
  const int Top = std::max(0, (::GetSystemMetrics(SM_CYSCREEN) - Height) / 2);
  Creating = &State;
  const HWND Window = ::CreateWindowExW(WS_EX_DLGMODALFRAME, DialogClass, Caption.c_str(), Style, Left, Top,
                                        Width, Height, Owner, nullptr, ::GetModuleHandleW(nullptr), &State);
  Creating = nullptr;
  if (!Window) return nullptr;
  if (!CreateContents(Window, Text, TextSize, Client, Font, ErrorIcon)) {
    ::DestroyWindow(Window);
    return nullptr;
  }
  return Window;
}

// Enter and Escape answer OK wherever the dialog's focus is.
bool IsDismissKey(const MSG& Message, HWND Dialog) {
  return Message.message == WM_KEYDOWN && (Message.wParam == VK_RETURN || Message.wParam == VK_ESCAPE) &&
         (Message.hwnd == Dialog || ::IsChild(Dialog, Message.hwnd));
}

} // namespace

HWND OpenMessageDialog() {
  return Innermost ? Innermost->Window : nullptr;
}

void ShowMessageDialog(HWND Owner, HWND Blocked, const std::wstring& Text, const std::wstring& Caption,
                       HFONT Font, bool ErrorIcon) {
  if (!RegisterDialogClass()) return;
  TDialogState State;
  State.Outer = Innermost;
  // A box opened over another is owned by it, so the outer box takes no input until this one goes.
  const HWND OuterBox = Innermost ? Innermost->Window : nullptr;
  if (OuterBox) Owner = OuterBox;
  State.Window = CreateDialogWindow(Owner, Text, Caption, Font, ErrorIcon, State);
  // Without a window there is nothing to answer: nothing is disabled and no loop waits.
  if (!State.Window) return;
  Innermost = &State;
  // The task-bar window, when it owns the box, stays enabled: it restores the program.
  const bool OuterWasEnabled = OuterBox && !::EnableWindow(OuterBox, FALSE);
  const bool BlockedWasEnabled = Blocked && !::EnableWindow(Blocked, FALSE);
  ::ShowWindow(State.Window, SW_SHOWNORMAL);
  ::SetFocus(::GetDlgItem(State.Window, IDOK));

  bool Quit = false;
  MSG Message{};
  while (!State.Dismissed) {
    if (::GetMessageW(&Message, nullptr, 0, 0) <= 0) {
      Quit = true;
      break;
    }
    if (IsDismissKey(Message, State.Window)) break;
    ::TranslateMessage(&Message);
    ::DispatchMessageW(&Message);
  }
  Innermost = State.Outer;

  // The owner is enabled again before the box goes, so Windows hands it the activation.
  if (BlockedWasEnabled) ::EnableWindow(Blocked, TRUE);
  if (OuterWasEnabled) ::EnableWindow(OuterBox, TRUE);
  ::SetWindowLongPtrW(State.Window, GWLP_USERDATA, 0);
  ::DestroyWindow(State.Window);
  if (Quit) ::PostQuitMessage(static_cast<int>(Message.wParam));
}

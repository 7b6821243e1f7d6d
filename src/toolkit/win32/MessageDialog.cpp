// TMessageForm: a small modal window of our own, so wrapping, sound and Escape are the same everywhere.
#include "MessageDialog.h"

#include <algorithm>

namespace {

constexpr const wchar_t* DialogClass = L"TMessageForm";
constexpr int Margin = 12;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int IconSize = 32;

bool Dismissed = false;
HWND OpenDialog = nullptr;

LRESULT CALLBACK DialogProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
  case WM_ACTIVATE: // back from another window or from the task bar: the keys go to OK again
    if (LOWORD(WParam) != WA_INACTIVE) ::SetFocus(::GetDlgItem(Window, IDOK));
    return 0;
  case WM_COMMAND:
    if (LOWORD(WParam) == IDOK && HIWORD(WParam) == BN_CLICKED) Dismissed = true;
    return 0;
  case WM_CLOSE: Dismissed = true; return 0;
  default: return ::DefWindowProcW(Window, Message, WParam, LParam);
  }
}

void RegisterDialogClass() {
  static const bool Registered = [] {
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof(Class);
    Class.lpfnWndProc = DialogProc;
    Class.hInstance = ::GetModuleHandleW(nullptr);
    Class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = DialogClass;
    return ::RegisterClassExW(&Class) != 0;
  }();
  (void)Registered;
}

// The text's size when wrapped at half the screen's width.
SIZE MeasureText(const std::wstring& Text, HFONT Font) {
  const HDC Dc = ::GetDC(nullptr);
  const HGDIOBJ Old = ::SelectObject(Dc, Font);
  RECT Bounds{0, 0, ::GetSystemMetrics(SM_CXSCREEN) / 2, 0};
  ::DrawTextW(Dc, Text.c_str(), -1, &Bounds, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  ::SelectObject(Dc, Old);
  ::ReleaseDC(nullptr, Dc);
  return {Bounds.right, Bounds.bottom};
}

HWND CreateChild(HWND Parent, const wchar_t* Class, const wchar_t* Text, DWORD Style, RECT Box, int Id,
                 HFONT Font) {
  const HWND Child = ::CreateWindowExW(0, Class, Text, WS_CHILD | WS_VISIBLE | Style, Box.left, Box.top,
                                       Box.right - Box.left, Box.bottom - Box.top, Parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                                       ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(Child, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
  return Child;
}

HWND CreateDialogWindow(HWND Owner, const std::wstring& Text, const std::wstring& Caption, HFONT Font,
                        bool ErrorIcon) {
  const SIZE TextSize = MeasureText(Text, Font);
  const int IconWidth = ErrorIcon ? IconSize + Margin : 0;
  const int ContentHeight = std::max<int>(TextSize.cy, ErrorIcon ? IconSize : 0);
  const int ClientWidth = std::max<int>(IconWidth + TextSize.cx, ButtonWidth) + 2 * Margin;
  const int ClientHeight = Margin + ContentHeight + Margin + ButtonHeight + Margin;
  constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  RECT Outer{0, 0, ClientWidth, ClientHeight};
  ::AdjustWindowRectEx(&Outer, Style, FALSE, WS_EX_DLGMODALFRAME);
  const int Width = Outer.right - Outer.left;
  const int Height = Outer.bottom - Outer.top;
  const int Left = std::max(0, (::GetSystemMetrics(SM_CXSCREEN) - Width) / 2);
  const int Top = std::max(0, (::GetSystemMetrics(SM_CYSCREEN) - Height) / 2);
  const HWND Window = ::CreateWindowExW(WS_EX_DLGMODALFRAME, DialogClass, Caption.c_str(), Style, Left, Top,
                                        Width, Height, Owner, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (ErrorIcon) {
    const HWND Icon = CreateChild(Window, L"STATIC", nullptr, SS_ICON,
                                  {Margin, Margin, Margin + IconSize, Margin + IconSize}, -1, Font);
    ::SendMessageW(Icon, STM_SETICON, reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_HAND)), 0);
  }
  const int TextLeft = Margin + IconWidth;
  CreateChild(Window, L"STATIC", Text.c_str(), SS_LEFT | SS_NOPREFIX,
              {TextLeft, Margin, TextLeft + TextSize.cx, Margin + TextSize.cy}, -1, Font);
  const int ButtonLeft = (ClientWidth - ButtonWidth) / 2;
  const int ButtonTop = ClientHeight - Margin - ButtonHeight;
  CreateChild(Window, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP,
              {ButtonLeft, ButtonTop, ButtonLeft + ButtonWidth, ButtonTop + ButtonHeight}, IDOK, Font);
  return Window;
}

// Enter and Escape answer OK wherever the dialog's focus is.
bool IsDismissKey(const MSG& Message, HWND Dialog) {
  return Message.message == WM_KEYDOWN && (Message.wParam == VK_RETURN || Message.wParam == VK_ESCAPE) &&
         (Message.hwnd == Dialog || ::IsChild(Dialog, Message.hwnd));
}

} // namespace

HWND OpenMessageDialog() {
  return OpenDialog;
}

void ShowMessageDialog(HWND Owner, const std::wstring& Text, const std::wstring& Caption, HFONT Font,
                       bool ErrorIcon) {
  RegisterDialogClass();
  const HWND Dialog = CreateDialogWindow(Owner, Text, Caption, Font, ErrorIcon);
  const HWND OuterDialog = OpenDialog;
  OpenDialog = Dialog;
  const bool OwnerWasEnabled = Owner && !::EnableWindow(Owner, FALSE);
  ::ShowWindow(Dialog, SW_SHOWNORMAL);
  ::SetFocus(::GetDlgItem(Dialog, IDOK));

  const bool OuterDismissed = Dismissed;
  Dismissed = false;
  bool Quit = false;
  MSG Message{};
  while (!Dismissed) {
    if (::GetMessageW(&Message, nullptr, 0, 0) <= 0) {
      Quit = true;
      break;
    }
    if (IsDismissKey(Message, Dialog)) {
      Dismissed = true;
      break;
    }
    ::TranslateMessage(&Message);
    ::DispatchMessageW(&Message);
  }
  Dismissed = OuterDismissed;
  OpenDialog = OuterDialog;

  // The owner is enabled again before the dialog goes, so Windows hands it the activation.
  if (OwnerWasEnabled) ::EnableWindow(Owner, TRUE);
  ::DestroyWindow(Dialog);
  if (Quit) ::PostQuitMessage(static_cast<int>(Message.wParam));
}

// TMessageForm: a small modal window of our own, so wrapping, sound and Escape are the same everywhere.
#include "MessageDialog.h"

#include "ToolkitWindow.h"
#include "Unicode.h"
#include "WindowProcedure.h"

#include "core/Types.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr const wchar_t* DialogClass = L"TMessageForm";
constexpr const wchar_t* TextClass = L"TMessageText";
constexpr const wchar_t* ButtonClass = L"TMessageButton";
constexpr int Margin = 12;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int IconSize = 32;

// One open box: its window, whether it has been answered, and the box it was opened over. It lives
// on the stack of the call that shows the box.
class TDialogWindow final : public TToolkitWindow {
public:
  explicit TDialogWindow(TDialogWindow* OuterBox) : Outer(OuterBox) {}

  // A box opened over this one holds it until it goes.
  bool HeldByOpenBox() const override;
  // Closing the box answers it.
  bool TakesCloseRequests() const override { return true; }
  LRESULT Message(UINT Message, WPARAM WParam, LPARAM LParam) override;

  bool Dismissed = false;
  TDialogWindow* const Outer;

private:
  // The answer may come in a sent message, which the loop's wait handles without returning: a posted
  // WM_NULL wakes the loop to see it.
  void Dismiss() {
    if (HeldByOpenBox() || !::IsWindowEnabled(Handle()) || Dismissed) return;
    Dismissed = true;
    ::PostMessageW(Handle(), WM_NULL, 0, 0);
  }
};

// The innermost open box: a box opened while another is open runs its loop inside the outer one's.
TDialogWindow* Innermost = nullptr;

bool TDialogWindow::HeldByOpenBox() const {
  return Innermost != this;
}

LRESULT TDialogWindow::Message(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
  case WM_ACTIVATE: // back from another window or from the task bar: the keys go to OK again
    if (LOWORD(WParam) != WA_INACTIVE) ::SetFocus(::GetDlgItem(Handle(), IDOK));
    return 0;
  case WM_COMMAND: // OK or Cancel answers it, from its own OK or from anyone, as a system box takes it
    if (LOWORD(WParam) == IDOK || LOWORD(WParam) == IDCANCEL) Dismiss();
    return 0;
  case WM_CLOSE: Dismiss(); return 0;
  default: return Default(Message, WParam, LParam);
  }
}

// A part of a box (its text, its icon, its OK): the system's static or button under the toolkit's
// class, held while the box is, heard by a screen reader as what it is.
class TDialogPart final : public TToolkitWindow {
public:
  TDialogPart(const TDialogWindow& Box, TAccessibleRole Role, std::wstring Text)
      : FBox(Box), FRole(Role), FText(std::move(Text)) {}

  bool HeldByOpenBox() const override { return FBox.HeldByOpenBox(); }
  bool ReadsOnly(UINT Message) const override {
    return Message == BM_GETSTATE || Message == BM_GETCHECK || Message == STM_GETICON ||
           Message == STM_GETIMAGE;
  }
  LRESULT Message(UINT Message, WPARAM WParam, LPARAM LParam) override {
    return Default(Message, WParam, LParam);
  }
  std::optional<TAccessibility> Accessibility() const override {
    TAccessibility Facts;
    Facts.Role = FRole;
    Facts.Name = Narrow(FText);
    if (FRole == arPushButton) Facts.DefaultAction = PressAction;
    return Facts;
  }
  // OK's press, posted as a click is, so that the box's loop answers it.
  bool DoDefaultAction() override {
    return FRole == arPushButton && ::PostMessageW(Handle(), BM_CLICK, 0, 0);
  }

private:
  const TDialogWindow& FBox;
  TAccessibleRole FRole;
  std::wstring FText;
};

void RegisterDialogClasses() {
  RegisterToolkitClass({DialogClass});
  RegisterToolkitClass({TextClass, L"STATIC"});
  RegisterToolkitClass({ButtonClass, L"BUTTON", 0, false});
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

// A part of the box, or null when it could not be made.
HWND CreateChild(std::vector<std::unique_ptr<TDialogPart>>& Parts, const TDialogWindow& Box,
                 const wchar_t* Class, TAccessibleRole Role, const wchar_t* Text, DWORD Style, RECT Place,
                 int Id, HFONT Font) {
  Parts.push_back(std::make_unique<TDialogPart>(Box, Role, Text ? Text : L""));
  const HWND Child =
      CreateToolkitWindow(*Parts.back(), Class, Text,
                          {WS_CHILD | WS_VISIBLE | Style, 0, Place.left, Place.top, Place.right - Place.left,
                           Place.bottom - Place.top, Box.Handle(), Id});
  if (Child) WriteWindow(Child, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
  return Child;
}

// The box's parts: the error icon when asked for, the text and OK; false when one is missing.
bool CreateContents(std::vector<std::unique_ptr<TDialogPart>>& Parts, const TDialogWindow& Box,
                    const std::wstring& Text, SIZE TextSize, SIZE Client, HFONT Font, bool ErrorIcon) {
  if (ErrorIcon) {
    const HWND Icon = CreateChild(Parts, Box, TextClass, arClient, nullptr, SS_ICON,
                                  {Margin, Margin, Margin + IconSize, Margin + IconSize}, -1, Font);
    if (!Icon) return false;
    WriteWindow(Icon, STM_SETICON, reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_HAND)), 0);
  }
  const int TextLeft = Margin + (ErrorIcon ? IconSize + Margin : 0);
  if (!CreateChild(Parts, Box, TextClass, arStaticText, Text.c_str(), SS_LEFT | SS_NOPREFIX,
                   {TextLeft, Margin, TextLeft + TextSize.cx, Margin + TextSize.cy}, -1, Font))
    return false;
  const int ButtonLeft = (Client.cx - ButtonWidth) / 2;
  const int ButtonTop = Client.cy - Margin - ButtonHeight;
  return CreateChild(Parts, Box, ButtonClass, arPushButton, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP,
                     {ButtonLeft, ButtonTop, ButtonLeft + ButtonWidth, ButtonTop + ButtonHeight}, IDOK,
                     Font) != nullptr;
}

// The box's window with its parts, hidden, or null when any of them could not be made.
HWND CreateDialogWindow(HWND Owner, const std::wstring& Text, const std::wstring& Caption, HFONT Font,
                        bool ErrorIcon, TDialogWindow& Box,
                        std::vector<std::unique_ptr<TDialogPart>>& Parts) {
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
  const HWND Window = CreateToolkitWindow(Box, DialogClass, Caption.c_str(),
                                          {Style, WS_EX_DLGMODALFRAME, Left, Top, Width, Height, Owner});
  if (!Window) return nullptr;
  if (!CreateContents(Parts, Box, Text, TextSize, Client, Font, ErrorIcon)) {
    DestroyToolkitWindow(Window);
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
  return Innermost ? Innermost->Handle() : nullptr;
}

// The box is the innermost from the moment it is made, so that what the toolkit sends its parts
// while making them is not held by an outer box.
void ShowMessageDialog(HWND Owner, HWND Blocked, const std::wstring& Text, const std::wstring& Caption,
                       HFONT Font, bool ErrorIcon) {
  RegisterDialogClasses();
  TDialogWindow Box(Innermost);
  std::vector<std::unique_ptr<TDialogPart>> Parts;
  // A box opened over another is owned by it, so the outer box takes no input until this one goes.
  const HWND OuterBox = OpenMessageDialog();
  if (OuterBox) Owner = OuterBox;
  Innermost = &Box;
  const HWND Window = CreateDialogWindow(Owner, Text, Caption, Font, ErrorIcon, Box, Parts);
  // Without a window there is nothing to answer: nothing is disabled and no loop waits.
  if (!Window) {
    Innermost = Box.Outer;
    return;
  }
  // The task-bar window, when it owns the box, stays enabled: it restores the program.
  const bool OuterWasEnabled = OuterBox && !::EnableWindow(OuterBox, FALSE);
  const bool BlockedWasEnabled = Blocked && !::EnableWindow(Blocked, FALSE);
  ::ShowWindow(Window, SW_SHOWNORMAL);
  ::SetFocus(::GetDlgItem(Window, IDOK));

  bool Quit = false;
  MSG Message{};
  while (!Box.Dismissed) {
    if (::GetMessageW(&Message, nullptr, 0, 0) <= 0) {
      Quit = true;
      break;
    }
    if (IsDismissKey(Message, Window)) break;
    ::TranslateMessage(&Message);
    ::DispatchMessageW(&Message);
  }
  Innermost = Box.Outer;

  // The owner is enabled again before the box goes, so Windows hands it the activation.
  if (BlockedWasEnabled) ::EnableWindow(Blocked, TRUE);
  if (OuterWasEnabled) ::EnableWindow(OuterBox, TRUE);
  DestroyToolkitWindow(Window);
  if (Quit) ::PostQuitMessage(static_cast<int>(Message.wParam));
}

// TWin32WidgetSet: each control's window made by its class's driver, and kept in step with the core.
#include "Win32WidgetSet.h"

#include "Accessible.h"
#include "AppWindow.h"
#include "ControlWindow.h"
#include "Gdi.h"
#include "ToolkitWindow.h"
#include "Unicode.h"
#include "WindowProcedure.h"

#include "core/Forms.h"

namespace {

// Whether an edit control's last line is empty, from its length alone: reading the line would cost
// its whole length, and EM_GETLINE takes the buffer's size in 16 bits.
bool NativeLastLineEmpty(HWND Edit) {
  const auto Lines = DefaultHandling(Edit, EM_GETLINECOUNT, 0, 0);
  const auto Start = DefaultHandling(Edit, EM_LINEINDEX, static_cast<WPARAM>(Lines - 1), 0);
  return DefaultHandling(Edit, EM_LINELENGTH, static_cast<WPARAM>(Start), 0) == 0;
}

} // namespace

// A form's window is owned by the task-bar window, so it has no task-bar button of its own.
void TWin32WidgetSet::CreateHandle(TControl& Control) {
  const HWND Window = CreateControlWindow(Control, AppWindow());
  WriteWindow(Window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(Control.EffectiveFont())), FALSE);
  ControlWindowOf(Control)->Driver().Created(Control, Window);
}

void TWin32WidgetSet::DestroyHandle(TControl& Control) {
  DestroyToolkitWindow(HandleOf(Control));
}

void TWin32WidgetSet::SetBounds(TControl& Control, const TRect& Bounds) {
  ::SetWindowPos(HandleOf(Control), nullptr, Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32WidgetSet::SendToBack(TControl& Control) {
  ::SetWindowPos(HandleOf(Control), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWin32WidgetSet::SetText(TControl& Control, const std::string& Text) {
  const std::wstring Wide = Widen(Text);
  WriteWindow(HandleOf(Control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide.c_str()));
}

void TWin32WidgetSet::SetFont(TControl& Control, const TFont& Font) {
  WriteWindow(HandleOf(Control), WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(Font)), TRUE);
}

// Read from the edit's class directly, not through the window procedure.
std::string TWin32WidgetSet::GetText(const TControl& Control) {
  const HWND Window = HandleOf(Control);
  std::wstring Text(static_cast<std::size_t>(DefaultHandling(Window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  Text.resize(static_cast<std::size_t>(DefaultHandling(Window, WM_GETTEXT, static_cast<WPARAM>(Text.size()),
                                                       reinterpret_cast<LPARAM>(Text.data()))));
  return Narrow(Text);
}

bool TWin32WidgetSet::LastLineEmpty(const TControl& Control) {
  return NativeLastLineEmpty(HandleOf(Control));
}

// At the very end of the edit, whatever its caret: EM_SETSEL with the length, not -1, which would keep
// the caret where the user left it. (The edit has no text limit: MemoDriver.cpp.)
void TWin32WidgetSet::AppendText(TControl& Control, const std::string& Text) {
  const HWND Edit = HandleOf(Control);
  const std::wstring Wide = Widen(Text);
  const auto Length = static_cast<WPARAM>(DefaultHandling(Edit, WM_GETTEXTLENGTH, 0, 0));
  WriteWindow(Edit, EM_SETSEL, Length, static_cast<LPARAM>(Length));
  WriteWindow(Edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Wide.c_str()));
}

// The edit draws its text inside its formatting rectangle, which its margins and frame surround.
int TWin32WidgetSet::WidthToShow(const TControl& Control, const std::string& Text) {
  const HWND Edit = HandleOf(Control);
  const std::wstring Wide = Widen(Text);
  const HDC Dc = ::GetDC(Edit);
  const HGDIOBJ Old = ::SelectObject(Dc, reinterpret_cast<HGDIOBJ>(DefaultHandling(Edit, WM_GETFONT, 0, 0)));
  SIZE Extent{};
  ::GetTextExtentPoint32W(Dc, Wide.c_str(), static_cast<int>(Wide.size()), &Extent);
  ::SelectObject(Dc, Old);
  ::ReleaseDC(Edit, Dc);
  RECT Outer{};
  RECT Client{};
  RECT Format{};
  ::GetWindowRect(Edit, &Outer);
  ::GetClientRect(Edit, &Client);
  DefaultHandling(Edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&Format));
  const int Around = (Outer.right - Outer.left) - (Format.right - Format.left);
  return static_cast<int>(Extent.cx) + Around;
}

void TWin32WidgetSet::SetFocus(TControl& Control) {
  ::SetFocus(HandleOf(Control));
}

void TWin32WidgetSet::ShowState(TControl& Control) {
  if (const TControlWindow* Window = ControlWindowOf(Control))
    Window->Driver().ShowState(Control, Window->Handle());
}

void TWin32WidgetSet::SetScrollRange(TForm& Form, int Range) {
  const HWND Window = HandleOf(Form);
  SCROLLINFO Info{sizeof(Info),
                  SIF_RANGE | SIF_PAGE,
                  0,
                  Range > 0 ? Range - 1 : 0,
                  static_cast<UINT>(Range > 0 ? Form.ClientHeight() : 0),
                  0,
                  0};
  ::SetScrollInfo(Window, SB_VERT, &Info, TRUE);
  ::ShowScrollBar(Window, SB_VERT, Range > 0);
}

// The notification carries the text; the appended lines are in the control already (the core announces
// them once they are written), so a reader that asks after the live-region event reads them.
void TWin32WidgetSet::Announce(TControl& Control, const std::string& Text) {
  AnnounceFrom(HandleOf(Control), Widen(Text));
}

// TWin32WidgetSet: native windows for controls, text, focus, metrics, clipboard and the event loop.
#include "Win32WidgetSet.h"

#include "Accessible.h"
#include "Fonts.h"
#include "MessageDialog.h"
#include "SystemLibraries.h"
#include "Unicode.h"
#include "WindowClasses.h"

#include "core/Buttons.h"
#include "core/ExtCtrls.h"
#include "core/Forms.h"
#include "core/Mask.h"
#include "core/StdCtrls.h"

#include <objbase.h>

#include <algorithm>
#include <optional>
#include <system_error>

namespace {

std::map<HWND, TControl*>& Controls() {
  static std::map<HWND, TControl*> Map;
  return Map;
}

// A window's title-bar and task-bar icons from one icon group of the program's resources.
void SetWindowIcons(HWND Window, const wchar_t* IconName) {
  const HINSTANCE Instance = ::GetModuleHandleW(nullptr);
  ::SendMessageW(Window, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(::LoadImageW(Instance, IconName, IMAGE_ICON, 32, 32, 0)));
  ::SendMessageW(Window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(::LoadImageW(Instance, IconName, IMAGE_ICON, 16, 16, 0)));
}

[[noreturn]] void ThrowLastError(const char* What) {
  throw Exception(std::string(What) + ": " +
                  std::system_category().message(static_cast<int>(::GetLastError())));
}

struct TWindowStyle {
  DWORD Style;
  DWORD ExStyle;
};

TWindowStyle StyleOf(const TControl& Control) {
  constexpr DWORD Child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  if (dynamic_cast<const TForm*>(&Control)) return {WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0};
  if (dynamic_cast<const TLabel*>(&Control)) return {Child | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
  if (dynamic_cast<const TPanel*>(&Control)) return {Child | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
  if (dynamic_cast<const TBitBtn*>(&Control)) return {Child | WS_TABSTOP | BS_OWNERDRAW, 0};
  if (dynamic_cast<const TMaskEdit*>(&Control))
    return {Child | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
  if (const auto* Memo = dynamic_cast<const TMemo*>(&Control)) {
    DWORD Style = Child | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    if (Memo->ScrollBars == ssBoth || Memo->ScrollBars == ssVertical) Style |= WS_VSCROLL;
    if (Memo->ScrollBars == ssBoth || Memo->ScrollBars == ssHorizontal) Style |= WS_HSCROLL;
    if (!Memo->WordWrap) Style |= ES_AUTOHSCROLL;
    return {Style, WS_EX_CLIENTEDGE};
  }
  return {Child, 0};
}

// Ten digit cells need no composition window: the field takes keys directly, as a password field
// does, whatever input method the user has on. (A composition that still arrives comes as typed
// characters.)
void SwitchOffInputMethod(HWND Window) {
  using TImmAssociateContextEx = BOOL(WINAPI*)(HWND, HANDLE, DWORD);
  static const auto Associate =
      LibraryFunction<TImmAssociateContextEx>(LoadSystemLibrary(L"imm32.dll"), "ImmAssociateContextEx");
  if (Associate) Associate(Window, nullptr, 0);
}

// Whether an edit control's last line is empty, from its length alone: reading the line would cost
// its whole length, and EM_GETLINE takes the buffer's size in 16 bits.
bool NativeLastLineEmpty(HWND Edit) {
  const auto Lines = ::SendMessageW(Edit, EM_GETLINECOUNT, 0, 0);
  const auto Start = ::SendMessageW(Edit, EM_LINEINDEX, static_cast<WPARAM>(Lines - 1), 0);
  return ::SendMessageW(Edit, EM_LINELENGTH, static_cast<WPARAM>(Start), 0) == 0;
}

} // namespace

COLORREF ColorRefOf(TColor Color) {
  const auto Value = static_cast<std::int32_t>(Color);
  return Value < 0 ? ::GetSysColor(-Value) : static_cast<COLORREF>(Value);
}

// Every background is erased anew: the controls ask their parents for brushes again as they repaint.
void RepaintInSystemColours(HWND Window) {
  ::RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

TControl* ControlOf(HWND Window) {
  const auto It = Controls().find(Window);
  return It == Controls().end() ? nullptr : It->second;
}

HWND HandleOf(const TControl& Control) {
  return static_cast<HWND>(Control.Handle());
}

TWin32WidgetSet::TWin32WidgetSet() {
  // Accessible objects are handed to other processes through COM.
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  RegisterWindowClasses();
  FAppWindow = ::CreateWindowExW(0, AppWindowClass, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                 0, 0, 0, 0, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  SetWindowIcons(FAppWindow, L"MAINICON");
}

TWin32WidgetSet::~TWin32WidgetSet() {
  for (auto& [Key, Font] : FFonts)
    ::DeleteObject(Font);
  for (auto& [Color, Brush] : FBrushes)
    ::DeleteObject(Brush);
}

HWND TWin32WidgetSet::CreateNativeWindow(TControl& Control) {
  const TWindowStyle Style = StyleOf(Control);
  const TRect& B = Control.BoundsRect();
  const bool IsForm = Control.Parent() == nullptr;
  const HWND Parent = IsForm ? FAppWindow : HandleOf(*Control.Parent());
  const HWND Window = ::CreateWindowExW(Style.ExStyle, WindowClassOf(Control), Widen(Control.Text()).c_str(),
                                        Style.Style, B.Left, B.Top, B.Width, B.Height, Parent, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr);
  if (!Window) ThrowLastError(("Cannot create the window of " + Control.Name()).c_str());
  return Window;
}

void TWin32WidgetSet::CreateHandle(TControl& Control) {
  const HWND Window = CreateNativeWindow(Control);
  Controls()[Window] = &Control;
  Control.SetHandle(Window);
  ::SendMessageW(Window, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(Control.EffectiveFont())), FALSE);
  if (dynamic_cast<TMemo*>(&Control))
    ::SendMessageW(Window, EM_SETLIMITTEXT, 0, 0); // the default limit silently drops appended text
  if (dynamic_cast<TMaskEdit*>(&Control)) SwitchOffInputMethod(Window);
  if (auto* Form = dynamic_cast<TForm*>(&Control)) {
    SetWindowIcons(Window, L"WINDOWICON");
    RECT Client{};
    ::GetClientRect(Window, &Client);
    Form->DoResize(Client.right, Client.bottom);
  }
}

void TWin32WidgetSet::DestroyHandle(TControl& Control) {
  const HWND Window = HandleOf(Control);
  FPendingAppends.erase(&Control);
  Controls().erase(Window);
  Control.SetHandle(nullptr);
  if (::IsWindow(Window)) ::DestroyWindow(Window);
}

void TWin32WidgetSet::SetBounds(TControl& Control, const TRect& Bounds) {
  ::SetWindowPos(HandleOf(Control), nullptr, Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32WidgetSet::SendToBack(TControl& Control) {
  ::SetWindowPos(HandleOf(Control), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWin32WidgetSet::SetText(TControl& Control, const std::string& Text) {
  FPendingAppends.erase(&Control);
  const TProgramEdit Own;
  ::SetWindowTextW(HandleOf(Control), Widen(Text).c_str());
}

std::string TWin32WidgetSet::GetText(const TControl& Control) {
  if (FPendingAppends.contains(const_cast<TControl*>(&Control))) // only a memo's own waiting lines
    FlushAppends();
  const HWND Window = HandleOf(Control);
  std::wstring Text(static_cast<std::size_t>(::GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(static_cast<std::size_t>(::GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
  return Narrow(Text);
}

// Answers from the waiting appends when there are any, so no repaint is forced.
bool TWin32WidgetSet::LastLineEmpty(const TControl& Control) {
  const auto Pending = FPendingAppends.find(const_cast<TControl*>(&Control));
  if (Pending != FPendingAppends.end() && !Pending->second.empty()) return Pending->second.back() == L'\n';
  return NativeLastLineEmpty(HandleOf(Control));
}

// Appends wait until the handler returns or a box opens: one edit per report, not one per line.
void TWin32WidgetSet::AppendText(TControl& Control, const std::string& Text) {
  FPendingAppends[&Control] += Widen(Text);
}

void TWin32WidgetSet::FlushAppends() {
  auto Pending = std::move(FPendingAppends);
  FPendingAppends.clear();
  const TProgramEdit Own;
  for (auto& [Control, Text] : Pending) {
    const HWND Edit = HandleOf(*Control);
    const auto Length = static_cast<WPARAM>(::GetWindowTextLengthW(Edit));
    ::SendMessageW(Edit, EM_SETSEL, Length, static_cast<LPARAM>(Length)); // -1 would keep the caret
    ::SendMessageW(Edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Text.c_str()));
  }
}

void TWin32WidgetSet::SetSelection(TControl& Control, int Start, int Length) {
  ShowEditSelection(HandleOf(Control), Start, Start + Length);
}

void TWin32WidgetSet::SetFocus(TControl& Control) {
  ::SetFocus(HandleOf(Control));
}

void TWin32WidgetSet::SetPushed(TControl& Control, bool Pushed) {
  ::SendMessageW(HandleOf(Control), BM_SETSTATE, Pushed, 0);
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

TScreenMetrics TWin32WidgetSet::Screen() {
  const HDC Screen = ::GetDC(nullptr);
  const int PixelsPerInch = ::GetDeviceCaps(Screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, Screen);
  return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), PixelsPerInch};
}

int TWin32WidgetSet::DigitHeight(const TFont& Font) {
  const HDC Screen = ::GetDC(nullptr);
  const HGDIOBJ Old = ::SelectObject(Screen, FontHandle(Font));
  SIZE Size{};
  ::GetTextExtentPoint32W(Screen, L"0", 1, &Size);
  ::SelectObject(Screen, Old);
  ::ReleaseDC(nullptr, Screen);
  return Size.cy;
}

// As a static control draws it: no prefix characters, tabs expanded; an empty caption is one line high.
TSize TWin32WidgetSet::TextExtent(const TFont& Font, const std::string& Text) {
  const std::wstring Wide = Widen(Text);
  const HDC Screen = ::GetDC(nullptr);
  const HGDIOBJ Old = ::SelectObject(Screen, FontHandle(Font));
  RECT Bounds{};
  ::DrawTextW(Screen, Wide.empty() ? L" " : Wide.c_str(), -1, &Bounds,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  ::SelectObject(Screen, Old);
  ::ReleaseDC(nullptr, Screen);
  return {Wide.empty() ? 0 : static_cast<int>(Bounds.right), static_cast<int>(Bounds.bottom)};
}

// The whole path however long: a full buffer means the path may have been cut, so it is read again.
std::string TWin32WidgetSet::ExeName() {
  std::wstring Path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD Length = ::GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
    if (Length == 0) ThrowLastError("Cannot read the program's file name");
    if (Length < Path.size()) {
      Path.resize(Length);
      return Narrow(Path);
    }
    Path.resize(Path.size() * 2);
  }
}

// The invariant locale's mapping: one result whatever the user's language (no Turkish dotless i).
std::string TWin32WidgetSet::LowerCase(const std::string& Text) {
  const std::wstring Wide = Widen(Text);
  if (Wide.empty()) return {};
  const auto Map = [&](wchar_t* Out, int Size) {
    return ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, Wide.c_str(),
                           static_cast<int>(Wide.size()), Out, Size, nullptr, nullptr, 0);
  };
  std::wstring Lower(static_cast<std::size_t>(Map(nullptr, 0)), L'\0');
  if (Lower.empty() || !Map(Lower.data(), static_cast<int>(Lower.size())))
    ThrowLastError("Cannot convert a text to lower case");
  return Narrow(Lower);
}

// Another program owns the block: its text ends at the first NUL or at the block's end, whichever
// comes first, since nothing makes it put a NUL there.
std::optional<std::string> TWin32WidgetSet::ClipboardText() {
  if (!::OpenClipboard(FAppWindow)) return std::nullopt;
  std::optional<std::string> Text = std::string();
  if (const HANDLE Data = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* Chars = static_cast<const wchar_t*>(::GlobalLock(Data))) {
      const std::size_t Units = ::GlobalSize(Data) / sizeof(wchar_t);
      const std::wstring_view Block(Chars, Units);
      Text = Narrow(Block.substr(0, Block.find(L'\0')));
      ::GlobalUnlock(Data);
    } else {
      Text = std::nullopt;
    }
  }
  ::CloseClipboard();
  return Text;
}

bool TWin32WidgetSet::SetClipboardText(const std::string& Text) {
  const std::wstring Wide = Widen(Text);
  const HGLOBAL Data = ::GlobalAlloc(GMEM_MOVEABLE, (Wide.size() + 1) * sizeof(wchar_t));
  if (!Data) return false;
  if (auto* Chars = static_cast<wchar_t*>(::GlobalLock(Data))) {
    std::copy_n(Wide.c_str(), Wide.size() + 1, Chars);
    ::GlobalUnlock(Data);
  } else {
    ::GlobalFree(Data);
    return false;
  }
  if (!::OpenClipboard(FAppWindow)) {
    ::GlobalFree(Data);
    return false;
  }
  // Once set, the block belongs to the clipboard.
  const bool Set = ::EmptyClipboard() && ::SetClipboardData(CF_UNICODETEXT, Data);
  if (!Set) ::GlobalFree(Data);
  ::CloseClipboard();
  return Set;
}

void TWin32WidgetSet::Beep() {
  ::MessageBeep(0);
}

void TWin32WidgetSet::ShowModalText(const std::string& Text, const std::string& Caption, bool ErrorIcon) {
  FlushAppends();
  const TForm* Main = Application ? Application->MainForm() : nullptr;
  const HWND Owner =
      Main && Main->Handle() && ::IsWindowVisible(HandleOf(*Main)) ? HandleOf(*Main) : FAppWindow;
  const HFONT Font = FontHandle(Main ? Main->EffectiveFont() : TFont{});
  ShowMessageDialog(Owner, Widen(Text), Widen(Caption), Font, ErrorIcon);
}

void TWin32WidgetSet::MessageBox(const std::string& Text, const std::string& Caption) {
  ShowModalText(Text, Caption, false);
}

void TWin32WidgetSet::ShowError(const std::string& Text, const std::string& Caption) {
  ShowModalText(Text, Caption, true);
}

// The appended text is in the control before anyone is told to read it.
void TWin32WidgetSet::Announce(TControl& Control, const std::string& Text) {
  FlushAppends();
  AnnounceFrom(HandleOf(Control), Widen(Text));
}

void TWin32WidgetSet::BringModalToFront() {
  const HWND Box = OpenMessageDialog();
  if (!Box) return;
  if (::IsIconic(FAppWindow)) ::SendMessageW(FAppWindow, WM_SYSCOMMAND, SC_RESTORE, 0);
  ::SetWindowPos(Box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::SetForegroundWindow(Box);
  ::SetActiveWindow(Box);
}

// The program's visible top-level windows, topmost first; the task-bar window has no size.
void TWin32WidgetSet::MinimizeApp() {
  if (::IsIconic(FAppWindow)) return;
  FlushAppends();
  FFocusBeforeMinimize = ::GetFocus();
  FMinimized.clear();
  for (HWND Window = ::GetTopWindow(nullptr); Window; Window = ::GetWindow(Window, GW_HWNDNEXT))
    if (Window != FAppWindow && ::IsWindowVisible(Window) &&
        ::GetWindowThreadProcessId(Window, nullptr) == ::GetCurrentThreadId())
      FMinimized.push_back(Window);
  for (HWND Window : FMinimized)
    ::ShowWindow(Window, SW_HIDE);
  ::ShowWindow(FAppWindow, SW_MINIMIZE);
}

// Shown bottom first, so each ends where it was; the topmost is activated and the focus returns.
void TWin32WidgetSet::RestoreApp() {
  const auto Windows = std::move(FMinimized);
  FMinimized.clear();
  for (auto It = Windows.rbegin(); It != Windows.rend(); ++It)
    if (::IsWindow(*It)) ::ShowWindow(*It, SW_SHOWNA);
  if (Windows.empty() || !::IsWindow(Windows.front())) return;
  ::SetForegroundWindow(Windows.front());
  ::SetActiveWindow(Windows.front());
  if (FFocusBeforeMinimize && ::IsWindow(FFocusBeforeMinimize) &&
      ::GetAncestor(FFocusBeforeMinimize, GA_ROOT) == Windows.front())
    ::SetFocus(FFocusBeforeMinimize);
  FFocusBeforeMinimize = nullptr;
}

// Keys go to the toolkit's router before the native control sees them.
bool TWin32WidgetSet::PreTranslateKey(const MSG& Message) {
  const bool Down = Message.message == WM_KEYDOWN || Message.message == WM_SYSKEYDOWN;
  const bool Up = Message.message == WM_KEYUP || Message.message == WM_SYSKEYUP;
  if (!Down && !Up) return false;
  auto* Form = dynamic_cast<TForm*>(ControlOf(::GetAncestor(Message.hwnd, GA_ROOT)));
  if (!Form || !::IsWindowEnabled(HandleOf(*Form))) return false;
  const auto Key = static_cast<TKey>(Message.wParam);
  const TShiftState Shift{::GetKeyState(VK_SHIFT) < 0, ::GetKeyState(VK_CONTROL) < 0,
                          ::GetKeyState(VK_MENU) < 0};
  bool Used = false;
  Application->Dispatch([&] { Used = Down ? Form->DoKeyDown(Key, Shift) : Form->DoKeyUp(Key); });
  return Used;
}

int TWin32WidgetSet::Run(TForm& MainForm) {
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
  ::SetWindowTextW(FAppWindow, Widen(Application->Title()).c_str());
  if (Show == SW_SHOWMINIMIZED) { // the window shows, and activates, when the task bar restores it
    FMinimized = {HandleOf(MainForm)};
    ::ShowWindow(FAppWindow, SW_SHOWMINNOACTIVE);
  } else {
    ::ShowWindow(FAppWindow, SW_SHOWNA); // carries the task-bar button; it has no area of its own
    ::ShowWindow(HandleOf(MainForm), Show);
    ::UpdateWindow(HandleOf(MainForm));
  }

  MSG Message{};
  while (::GetMessageW(&Message, nullptr, 0, 0) > 0) {
    if (!PreTranslateKey(Message)) {
      ::TranslateMessage(&Message);
      ::DispatchMessageW(&Message);
    }
    FlushAppends();
  }
  return 0;
}

void TWin32WidgetSet::Terminate() {
  ::PostQuitMessage(0);
}

HFONT TWin32WidgetSet::FontHandle(const TFont& Font) {
  const std::wstring Key = Widen(Font.Name) + L'/' + std::to_wstring(Font.Height);
  HFONT& Handle = FFonts[Key];
  if (!Handle) Handle = CreateCyrillicFont(Widen(Font.Name), Font.Height);
  return Handle;
}

// A system colour answers with the system's own brush, which follows every change of the colours and
// is never deleted; only fixed colours are made here, and they never go stale.
HBRUSH TWin32WidgetSet::BrushOf(TColor Color) {
  if (const auto Value = static_cast<std::int32_t>(Color); Value < 0) return ::GetSysColorBrush(-Value);
  HBRUSH& Brush = FBrushes[Color];
  if (!Brush) Brush = ::CreateSolidBrush(ColorRefOf(Color));
  return Brush;
}

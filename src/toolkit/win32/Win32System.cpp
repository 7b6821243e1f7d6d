// TWin32System: metrics, names, the clipboard, the beep, boxes and the loop, through the W APIs.
#include "Win32System.h"

#include "AppWindow.h"
#include "Boundary.h"
#include "ControlWindow.h"
#include "Gdi.h"
#include "MessageDialog.h"
#include "ReaderLibraries.h"
#include "Unicode.h"

#include "core/Forms.h"
#include "core/SysUtils.h"

#include <algorithm>

namespace {

// Keys go to the form's router before the native control sees them; the control's window's root is
// its form, whose key handling routes them.
bool PreTranslateKey(const MSG& Message) {
  const bool Down = Message.message == WM_KEYDOWN || Message.message == WM_SYSKEYDOWN;
  const bool Up = Message.message == WM_KEYUP || Message.message == WM_SYSKEYUP;
  if (!Down && !Up) return false;
  const HWND Root = ::GetAncestor(Message.hwnd, GA_ROOT);
  TControl* Owner = ControlOf(Root);
  TWinControl* Form = Owner ? Owner->AsWinControl() : nullptr;
  if (!Form) return false;
  const auto Key = static_cast<TKey>(Message.wParam);
  // Alt is the message's own context bit, as the system's dialog keys read it, so that a key posted
  // by automation or remote input means what it says whatever the keyboard's state.
  const bool System = Message.message == WM_SYSKEYDOWN || Message.message == WM_SYSKEYUP;
  const bool Alt = System && (Message.lParam & (LPARAM{1} << 29)) != 0;
  const TShiftState Shift{::GetKeyState(VK_SHIFT) < 0, ::GetKeyState(VK_CONTROL) < 0, Alt};
  const TInput Input = Down ? TInput{TKeyDownInput{Key, Shift}} : TInput{TKeyUpInput{Key}};
  return Deliver(*Form, Input) != TInputAnswer::Left;
}

} // namespace

TScreenMetrics TWin32System::Screen() {
  const HDC Screen = ::GetDC(nullptr);
  const int PixelsPerInch = ::GetDeviceCaps(Screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, Screen);
  return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), PixelsPerInch};
}

int TWin32System::DigitHeight(const TFont& Font) {
  const HDC Screen = ::GetDC(nullptr);
  const HGDIOBJ Old = ::SelectObject(Screen, FontOf(Font));
  SIZE Size{};
  ::GetTextExtentPoint32W(Screen, L"0", 1, &Size);
  ::SelectObject(Screen, Old);
  ::ReleaseDC(nullptr, Screen);
  return Size.cy;
}

// As a static control draws it: no prefix characters, tabs expanded; an empty caption is one line high.
TSize TWin32System::TextExtent(const TFont& Font, const std::string& Text) {
  const std::wstring Wide = Widen(Text);
  const HDC Screen = ::GetDC(nullptr);
  const HGDIOBJ Old = ::SelectObject(Screen, FontOf(Font));
  RECT Bounds{};
  ::DrawTextW(Screen, Wide.empty() ? L" " : Wide.c_str(), -1, &Bounds,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  ::SelectObject(Screen, Old);
  ::ReleaseDC(nullptr, Screen);
  return {Wide.empty() ? 0 : static_cast<int>(Bounds.right), static_cast<int>(Bounds.bottom)};
}

// The whole path however long: a full buffer means the path may have been cut, so it is read again.
std::string TWin32System::ExeName() {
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

// The invariant locale's mapping: one result whatever the user's language (no Turkish dotless i). Wine's
// leaves the title-case letters (ǅ) as they are, which Windows' lowers.
std::string TWin32System::LowerCase(const std::string& Text) {
  const std::wstring Wide = Widen(Text);
  if (Wide.empty()) return {};
  const auto Map = [&](wchar_t* Out, int Size) {
    return ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, Wide.c_str(),
                           static_cast<int>(Wide.size()), Out, Size, nullptr, nullptr, 0);
  };
  std::wstring Lower(static_cast<std::size_t>(Map(nullptr, 0)), L'\0');
  if (Lower.empty() || !Map(Lower.data(), static_cast<int>(Lower.size())))
    ThrowLastError("Cannot convert a text to lower case");
  return LowerTitleCaseLetters(Narrow(Lower));
}

// Another program owns the block: its text ends at the first NUL or at the block's end, whichever
// comes first, since nothing makes it put a NUL there. Only what is asked for is converted.
std::optional<std::string> TWin32System::ClipboardText(std::size_t MaxChars) {
  if (!::OpenClipboard(AppWindow())) return std::nullopt;
  std::optional<std::string> Text = std::string();
  if (const HANDLE Data = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* Chars = static_cast<const wchar_t*>(::GlobalLock(Data))) {
      const std::size_t Units = ::GlobalSize(Data) / sizeof(wchar_t);
      Text = Narrow(LeadingChars(std::wstring_view(Chars, Units), MaxChars));
      ::GlobalUnlock(Data);
    } else {
      Text = std::nullopt;
    }
  }
  ::CloseClipboard();
  return Text;
}

bool TWin32System::SetClipboardText(const std::string& Text) {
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
  if (!::OpenClipboard(AppWindow())) {
    ::GlobalFree(Data);
    return false;
  }
  // Once set, the block belongs to the clipboard.
  const bool Set = ::EmptyClipboard() && ::SetClipboardData(CF_UNICODETEXT, Data);
  if (!Set) ::GlobalFree(Data);
  ::CloseClipboard();
  return Set;
}

void TWin32System::Beep() {
  ::MessageBeep(0);
}

// A box over a hidden (minimised) main window is owned by the task-bar window, which shows it; the main
// window is disabled all the same, so that after a restore it can neither take input nor cover the box.
void TWin32System::ShowModalText(const std::string& Text, const std::string& Caption, bool ErrorIcon) {
  const TForm* Main = Application ? Application->MainForm() : nullptr;
  const HWND MainWindow = Main ? HandleOf(*Main) : nullptr;
  const HWND Owner = MainWindow && ::IsWindowVisible(MainWindow) ? MainWindow : AppWindow();
  const HFONT Font = FontOf(Main ? Main->EffectiveFont() : TFont{});
  ShowMessageDialog(Owner, MainWindow, Widen(Text), Widen(Caption), Font, ErrorIcon);
}

void TWin32System::MessageBox(const std::string& Text, const std::string& Caption) {
  ShowModalText(Text, Caption, false);
}

void TWin32System::ShowError(const std::string& Text, const std::string& Caption) {
  ShowModalText(Text, Caption, true);
}

// The system marks the thread while its modal loops run: a menu's (a context menu's included) and a
// window's move or sizing.
bool TWin32System::InSystemModalLoop() const {
  GUITHREADINFO Info{};
  Info.cbSize = sizeof(Info);
  constexpr DWORD Loops = GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE | GUI_INMOVESIZE;
  return ::GetGUIThreadInfo(::GetCurrentThreadId(), &Info) && (Info.flags & Loops) != 0;
}

void TWin32System::BringModalToFront() {
  const HWND Box = OpenMessageDialog();
  if (!Box) return;
  if (::IsIconic(AppWindow())) ::SendMessageW(AppWindow(), WM_SYSCOMMAND, SC_RESTORE, 0);
  ::SetWindowPos(Box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::SetForegroundWindow(Box);
  ::SetActiveWindow(Box);
}

// Each message is one handling of the application's, so that the errors it raised are reported once
// it is over, by the application. The loop ends once the application is terminated, without a
// WM_QUIT that a report's box would meet; a WM_QUIT from elsewhere ends it too.
int TWin32System::Run(TForm& MainForm) {
  ShowAtStart(MainForm, Widen(Application->Title()).c_str());
  // After the first showing, so that a running reader costs the start nothing.
  if (ReaderListening()) ::PostMessageW(AppWindow(), ReaderLibrariesMessage, 0, 0);
  MSG Message{};
  while (!Application->Terminated()) {
    if (const BOOL Got = ::GetMessageW(&Message, nullptr, 0, 0); Got <= 0)
      return Got == 0 ? static_cast<int>(Message.wParam) : 0;
    Application->Dispatch([&] {
      if (!PreTranslateKey(Message)) {
        ::TranslateMessage(&Message);
        ::DispatchMessageW(&Message);
      }
    });
  }
  return 0;
}

// The loop sees Application->Terminated() once the running handling is over.
void TWin32System::Terminate() {}

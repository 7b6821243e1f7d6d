// Probe commands that read the program's windows: top-level search, child tree, geometry, texts, focus.
#include "ProbeCommands.h"
#include "ProbeText.h"

#include <cstdint>

namespace {

constexpr unsigned TextTimeoutMs = 2000;

std::string RectWords(const RECT& Rect) {
  return std::to_string(Rect.left) + " " + std::to_string(Rect.top) + " " + std::to_string(Rect.right) + " " +
         std::to_string(Rect.bottom);
}

std::string TextOrMark(HWND Wnd) {
  std::wstring Text;
  return ReadWindowText(Wnd, TextTimeoutMs, Text) ? Escape(Text) : std::string("\\?");
}

// Enumeration callbacks must be stdcall functions, which a lambda is not on 32-bit x86.
template <typename TVisit> BOOL CALLBACK VisitThunk(HWND Wnd, LPARAM Param) {
  (*reinterpret_cast<TVisit*>(Param))(Wnd);
  return TRUE;
}

// Hands every top-level window of the desktop to a callback, the invisible ones included.
template <typename TVisit> void ForEachTop(TVisit Visit) {
  ::EnumWindows(VisitThunk<TVisit>, reinterpret_cast<LPARAM>(&Visit));
}

// Hands every descendant of a window to a callback, parents before their children.
template <typename TVisit> void ForEachChild(HWND Parent, TVisit Visit) {
  ::EnumChildWindows(Parent, VisitThunk<TVisit>, reinterpret_cast<LPARAM>(&Visit));
}

// One line per child window: handle, parent, class, visibility, styles, screen rect, rect in the
// parent's client coordinates (left top width height), then the text.
std::string ChildLine(HWND Child) {
  RECT Screen{};
  ::GetWindowRect(Child, &Screen);
  HWND Parent = ::GetParent(Child);
  POINT Corner{Screen.left, Screen.top};
  ::ScreenToClient(Parent, &Corner);
  const auto Style = static_cast<unsigned long>(::GetWindowLongW(Child, GWL_STYLE));
  const auto ExStyle = static_cast<unsigned long>(::GetWindowLongW(Child, GWL_EXSTYLE));
  return FormatWnd(Child) + " " + FormatWnd(Parent) + " " + WideToUtf8(ClassOf(Child)) + " " +
         (::IsWindowVisible(Child) ? "1 " : "0 ") + std::to_string(Style) + " " + std::to_string(ExStyle) +
         " " + RectWords(Screen) + " " + std::to_string(Corner.x) + " " + std::to_string(Corner.y) + " " +
         std::to_string(Screen.right - Screen.left) + " " + std::to_string(Screen.bottom - Screen.top) + " " +
         TextOrMark(Child);
}

} // namespace

HWND ParseWnd(const std::wstring& Word) {
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::stoull(Word)));
}

std::string FormatWnd(HWND Wnd) {
  return std::to_string(reinterpret_cast<uintptr_t>(Wnd));
}

int ParseInt(const std::wstring& Word) {
  return std::stoi(Word);
}

// top CLASS: the first visible top-level window of that class, else 0.
TAnswer CmdTop(const TWords& Args) {
  HWND Found = nullptr;
  ForEachTop([&](HWND Wnd) {
    if (!Found && ::IsWindowVisible(Wnd) && ClassOf(Wnd) == Args.at(0)) Found = Wnd;
  });
  return {FormatWnd(Found)};
}

// find CLASS: the first top-level window of that class, shown or hidden, else 0.
TAnswer CmdFind(const TWords& Args) {
  HWND Found = nullptr;
  ForEachTop([&](HWND Wnd) {
    if (!Found && ClassOf(Wnd) == Args.at(0)) Found = Wnd;
  });
  return {FormatWnd(Found)};
}

// hit X Y: the window that a click at that screen point reaches (the topmost child under it).
TAnswer CmdHit(const TWords& Args) {
  const POINT Point{ParseInt(Args.at(0)), ParseInt(Args.at(1))};
  return {FormatWnd(::WindowFromPoint(Point))};
}

// tops: every visible top-level window as handle, process id, class and caption.
TAnswer CmdTops(const TWords&) {
  TAnswer Lines;
  ForEachTop([&](HWND Wnd) {
    if (!::IsWindowVisible(Wnd)) return;
    DWORD Pid = 0;
    ::GetWindowThreadProcessId(Wnd, &Pid);
    Lines.push_back(FormatWnd(Wnd) + " " + std::to_string(Pid) + " " + WideToUtf8(ClassOf(Wnd)) + " " +
                    TextOrMark(Wnd));
  });
  return Lines;
}

// tree HWND: every descendant, parents before their children.
TAnswer CmdTree(const TWords& Args) {
  TAnswer Lines;
  ForEachChild(ParseWnd(Args.at(0)), [&](HWND Child) { Lines.push_back(ChildLine(Child)); });
  return Lines;
}

// info HWND: class, visibility, enabled, style, window rect, client size, client origin on screen, caption.
TAnswer CmdInfo(const TWords& Args) {
  HWND Wnd = ParseWnd(Args.at(0));
  if (!::IsWindow(Wnd)) return {"gone"};
  RECT Outer{}, Client{};
  ::GetWindowRect(Wnd, &Outer);
  ::GetClientRect(Wnd, &Client);
  POINT Origin{0, 0};
  ::ClientToScreen(Wnd, &Origin);
  return {WideToUtf8(ClassOf(Wnd)) + " " + (::IsWindowVisible(Wnd) ? "1 " : "0 ") +
          (::IsWindowEnabled(Wnd) ? "1 " : "0 ") +
          std::to_string(static_cast<unsigned long>(::GetWindowLongW(Wnd, GWL_STYLE))) + " " +
          RectWords(Outer) + " " + std::to_string(Client.right) + " " + std::to_string(Client.bottom) + " " +
          std::to_string(Origin.x) + " " + std::to_string(Origin.y) + " " + TextOrMark(Wnd)};
}

// windows HWND: how many windows the process that owns HWND has: top-level ones, shown or not, and
// their descendants. Under Wine this is what there is to count: GetGuiResources answers 0.
TAnswer CmdWindows(const TWords& Args) {
  DWORD Owner = 0;
  ::GetWindowThreadProcessId(ParseWnd(Args.at(0)), &Owner);
  if (!Owner) return {"gone"};
  int Tops = 0;
  int Descendants = 0;
  ForEachTop([&](HWND Wnd) {
    DWORD Process = 0;
    ::GetWindowThreadProcessId(Wnd, &Process);
    if (Process != Owner) return;
    ++Tops;
    ForEachChild(Wnd, [&](HWND) { ++Descendants; });
  });
  return {std::to_string(Tops) + " " + std::to_string(Descendants)};
}

// text HWND: the window's text, escaped.
TAnswer CmdText(const TWords& Args) {
  return {TextOrMark(ParseWnd(Args.at(0)))};
}

// focus HWND: the focused and the active window of the thread that owns HWND.
TAnswer CmdFocus(const TWords& Args) {
  GUITHREADINFO Info{};
  Info.cbSize = sizeof(Info);
  const DWORD Thread = ::GetWindowThreadProcessId(ParseWnd(Args.at(0)), nullptr);
  if (!Thread || !::GetGUIThreadInfo(Thread, &Info)) return {"0 0 -"};
  const std::wstring Class = Info.hwndFocus ? ClassOf(Info.hwndFocus) : L"-";
  return {FormatWnd(Info.hwndFocus) + " " + FormatWnd(Info.hwndActive) + " " + WideToUtf8(Class)};
}

// caret HWND: the caret of the thread that owns HWND: its rectangle in its window's client
// coordinates (left top right bottom) and its window; "-" when the thread shows none.
TAnswer CmdCaret(const TWords& Args) {
  GUITHREADINFO Info{};
  Info.cbSize = sizeof(Info);
  const DWORD Thread = ::GetWindowThreadProcessId(ParseWnd(Args.at(0)), nullptr);
  if (!Thread || !::GetGUIThreadInfo(Thread, &Info) || !Info.hwndCaret) return {"-"};
  const RECT& R = Info.rcCaret;
  return {std::to_string(R.left) + " " + std::to_string(R.top) + " " + std::to_string(R.right) + " " +
          std::to_string(R.bottom) + " " + FormatWnd(Info.hwndCaret)};
}

// waitfocus CLASS FIELDCLASS MS: waits, looking every millisecond, until a visible top-level window of
// CLASS has given the focus to its child of FIELDCLASS, as a program just started does; answers that
// child, or 0 when MS pass first.
TAnswer CmdWaitFocus(const TWords& Args) {
  const DWORD Until = ::GetTickCount() + static_cast<DWORD>(ParseInt(Args.at(2)));
  do {
    HWND Top = nullptr;
    ForEachTop([&](HWND Wnd) {
      if (!Top && ::IsWindowVisible(Wnd) && ClassOf(Wnd) == Args.at(0)) Top = Wnd;
    });
    GUITHREADINFO Info{};
    Info.cbSize = sizeof(Info);
    const DWORD Thread = Top ? ::GetWindowThreadProcessId(Top, nullptr) : 0;
    if (Thread && ::GetGUIThreadInfo(Thread, &Info) && Info.hwndFocus && ::IsChild(Top, Info.hwndFocus) &&
        ClassOf(Info.hwndFocus) == Args.at(1))
      return {FormatWnd(Info.hwndFocus)};
    ::Sleep(1);
  } while (static_cast<LONG>(Until - ::GetTickCount()) > 0);
  return {"0"};
}

// xid HWND: the X window behind a top-level window, which Wine's X11 driver keeps as a window property.
TAnswer CmdXid(const TWords& Args) {
  const auto Xid = reinterpret_cast<uintptr_t>(::GetPropW(ParseWnd(Args.at(0)), L"__wine_x11_whole_window"));
  return {std::to_string(Xid)};
}

// screen HEIGHT FACE: screen size, density, and the height of the digit 0 in that font at that height.
TAnswer CmdScreen(const TWords& Args) {
  HDC Screen = ::GetDC(nullptr);
  const int Dpi = ::GetDeviceCaps(Screen, LOGPIXELSY);
  HFONT Font = ::CreateFontW(-ParseInt(Args.at(0)), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             0, 0, 0, 0, Args.at(1).c_str());
  HGDIOBJ Old = ::SelectObject(Screen, Font);
  SIZE Digit{};
  ::GetTextExtentPoint32W(Screen, L"0", 1, &Digit);
  ::SelectObject(Screen, Old);
  ::DeleteObject(Font);
  ::ReleaseDC(nullptr, Screen);
  return {std::to_string(::GetSystemMetrics(SM_CXSCREEN)) + " " +
          std::to_string(::GetSystemMetrics(SM_CYSCREEN)) + " " + std::to_string(Dpi) + " " +
          std::to_string(Digit.cy)};
}

// windpi HWND: the density the window was made for and its process's awareness of densities
// (0 unaware, 1 system aware, 2 per monitor), as the system keeps them; "none" where it keeps neither.
TAnswer CmdWindowDpi(const TWords& Args) {
  using TGetDpiForWindow = UINT(WINAPI*)(HWND);
  using TGetWindowContext = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
  using TGetAwareness = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
  const HMODULE User = ::GetModuleHandleW(L"user32.dll");
  const auto DpiOf =
      reinterpret_cast<TGetDpiForWindow>(reinterpret_cast<void*>(::GetProcAddress(User, "GetDpiForWindow")));
  const auto ContextOf = reinterpret_cast<TGetWindowContext>(
      reinterpret_cast<void*>(::GetProcAddress(User, "GetWindowDpiAwarenessContext")));
  const auto AwarenessOf = reinterpret_cast<TGetAwareness>(
      reinterpret_cast<void*>(::GetProcAddress(User, "GetAwarenessFromDpiAwarenessContext")));
  if (!DpiOf || !ContextOf || !AwarenessOf) return {"none"};
  const HWND Window = ParseWnd(Args.at(0));
  return {std::to_string(DpiOf(Window)) + " " +
          std::to_string(static_cast<int>(AwarenessOf(ContextOf(Window))))};
}

// sel HWND: an edit control's selection as start and end; the end equals the start when nothing is.
TAnswer CmdSel(const TWords& Args) {
  DWORD_PTR Packed = 0;
  // Null pointers: the packed result is all another process can read, and it is enough here.
  if (!::SendMessageTimeoutW(ParseWnd(Args.at(0)), EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, TextTimeoutMs, &Packed))
    return {"\\?"};
  return {std::to_string(LOWORD(Packed)) + " " + std::to_string(HIWORD(Packed))};
}

// charpos HWND INDEX: the screen point of the top-left corner of an edit control's character, or "\?".
TAnswer CmdCharPos(const TWords& Args) {
  HWND Edit = ParseWnd(Args.at(0));
  DWORD_PTR Packed = 0;
  const auto Index = static_cast<WPARAM>(ParseInt(Args.at(1)));
  if (!::SendMessageTimeoutW(Edit, EM_POSFROMCHAR, Index, 0, SMTO_ABORTIFHUNG, TextTimeoutMs, &Packed) ||
      Packed == static_cast<DWORD_PTR>(-1))
    return {"\\?"};
  // Client coordinates as signed words: a character scrolled out of view lies left of the client area.
  POINT Point{static_cast<short>(LOWORD(Packed)), static_cast<short>(HIWORD(Packed))};
  ::ClientToScreen(Edit, &Point);
  return {std::to_string(Point.x) + " " + std::to_string(Point.y)};
}

// clip: the clipboard's Unicode text, escaped, or "\?" when there is none. Under Wine this pulls the
// X selection's current text, so it tells when text put there by an X client has reached Windows.
TAnswer CmdClip(const TWords&) {
  if (!::OpenClipboard(nullptr)) return {"\\?"};
  std::string Answer = "\\?";
  if (const HANDLE Data = ::GetClipboardData(CF_UNICODETEXT))
    if (const auto* Chars = static_cast<const wchar_t*>(::GlobalLock(Data))) {
      Answer = Escape(Chars);
      ::GlobalUnlock(Data);
    }
  ::CloseClipboard();
  return {Answer};
}

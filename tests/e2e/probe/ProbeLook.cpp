// Probe commands about what the screen shows: which window is at a point, hidden windows, fonts.
#include "ProbeCommands.h"
#include "ProbeText.h"

namespace {

// Enumeration callbacks must be stdcall functions, which a lambda is not on 32-bit x86.
template <typename TVisit> BOOL CALLBACK VisitThunk(HWND Wnd, LPARAM Param) {
  (*reinterpret_cast<TVisit*>(Param))(Wnd);
  return TRUE;
}

} // namespace

// hit X Y: the window that a click at that screen point reaches (the topmost child under it).
TAnswer CmdHit(const TWords& Args) {
  const POINT Point{ParseInt(Args.at(0)), ParseInt(Args.at(1))};
  return {FormatWnd(::WindowFromPoint(Point))};
}

// find CLASS: the first top-level window of that class, shown or hidden, else 0.
TAnswer CmdFind(const TWords& Args) {
  HWND Found = nullptr;
  auto Visit = [&](HWND Wnd) {
    if (!Found && ClassOf(Wnd) == Args.at(0)) Found = Wnd;
  };
  ::EnumWindows(VisitThunk<decltype(Visit)>, reinterpret_cast<LPARAM>(&Visit));
  return {FormatWnd(Found)};
}

// extent HWND: the size of the window's text drawn in the window's own font (WM_GETFONT), as
// "width height", or "\?" when that font cannot be read from this process.
TAnswer CmdExtent(const TWords& Args) {
  HWND Wnd = ParseWnd(Args.at(0));
  DWORD_PTR Handle = 0;
  if (!::SendMessageTimeoutW(Wnd, WM_GETFONT, 0, 0, SMTO_ABORTIFHUNG, 2000, &Handle) || !Handle)
    return {"\\?"};
  LOGFONTW Font{};
  if (::GetObjectW(reinterpret_cast<HFONT>(Handle), sizeof(Font), &Font) != sizeof(Font)) return {"\\?"};
  std::wstring Text;
  if (!ReadWindowText(Wnd, 2000, Text)) return {"\\?"};
  HDC Screen = ::GetDC(nullptr);
  HFONT Own = ::CreateFontIndirectW(&Font);
  HGDIOBJ Old = ::SelectObject(Screen, Own);
  RECT Bounds{};
  ::DrawTextW(Screen, Text.c_str(), -1, &Bounds, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  ::SelectObject(Screen, Old);
  ::DeleteObject(Own);
  ::ReleaseDC(nullptr, Screen);
  return {std::to_string(Bounds.right) + " " + std::to_string(Bounds.bottom) + " " +
          WideToUtf8(Font.lfFaceName)};
}

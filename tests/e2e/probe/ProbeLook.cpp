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

// The colour hook in GlyphHook.dll: on the probe's messages it changes the system colours inside the
// program's process, as a switch to a high-contrast theme does (under Wine a change made from another
// process never reaches the program), or paints a window over as a stale picture would look.
#include "GlyphHook.h"

namespace {

// Notes the colours in force, then sets the new ones; SetSysColors itself tells every window.
void ChangeColours() {
  const HANDLE Shared = ::OpenFileMappingW(FILE_MAP_WRITE, FALSE, SysColorsBlockName);
  if (!Shared) return;
  if (auto* Block = static_cast<TSysColorsBlock*>(
          ::MapViewOfFile(Shared, FILE_MAP_WRITE, 0, 0, sizeof(TSysColorsBlock)))) {
    const int Count = Block->Count < 0 || Block->Count > SysColorsMax ? 0 : Block->Count;
    for (int Index = 0; Index < Count; ++Index)
      Block->Before[Index] = ::GetSysColor(Block->Elements[Index]);
    Block->Done = Count > 0 && ::SetSysColors(Count, Block->Elements, Block->Values) ? 1 : -1;
    ::UnmapViewOfFile(Block);
  }
  ::CloseHandle(Shared);
}

// Fills a window's client area in its own process, where the picture reaches the screen.
BOOL CALLBACK Smear(HWND Window, LPARAM Colour) {
  RECT Client{};
  ::GetClientRect(Window, &Client);
  const HDC Dc = ::GetDC(Window);
  const HBRUSH Brush = ::CreateSolidBrush(static_cast<COLORREF>(Colour));
  ::FillRect(Dc, &Client, Brush);
  ::DeleteObject(Brush);
  ::ReleaseDC(Window, Dc);
  return TRUE;
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK SysColorsHookProc(int Code, WPARAM WParam, LPARAM LParam) {
  static const UINT Change = ::RegisterWindowMessageW(SysColorsMessage);
  static const UINT SmearAll = ::RegisterWindowMessageW(SmearMessage);
  const auto* Sent = reinterpret_cast<const CWPSTRUCT*>(LParam);
  if (Code == HC_ACTION && Sent->message == Change) ChangeColours();
  if (Code == HC_ACTION && Sent->message == SmearAll) {
    Smear(Sent->hwnd, static_cast<LPARAM>(Sent->wParam));
    ::EnumChildWindows(Sent->hwnd, Smear, static_cast<LPARAM>(Sent->wParam));
  }
  return ::CallNextHookEx(nullptr, Code, WParam, LParam);
}

// Fonts and brushes, kept for the run and deleted at its end; colours; icons.
#include "Gdi.h"

#include "Fonts.h"
#include "ToolkitWindow.h"
#include "Unicode.h"

#include <cstdint>
#include <map>
#include <string>

namespace {

// Only fixed colours are made here, so none of them goes stale when the system's colours change.
struct TGdiCache {
  std::map<std::wstring, HFONT> Fonts;
  std::map<TColor, HBRUSH> Brushes;
  TGdiCache() = default;
  TGdiCache(const TGdiCache&) = delete;
  TGdiCache& operator=(const TGdiCache&) = delete;
  ~TGdiCache() {
    for (auto& [Key, Font] : Fonts)
      ::DeleteObject(Font);
    for (auto& [Color, Brush] : Brushes)
      ::DeleteObject(Brush);
  }
};

TGdiCache& Cache() {
  static TGdiCache Objects;
  return Objects;
}

} // namespace

HFONT FontOf(const TFont& Font) {
  const std::wstring Key = Widen(Font.Name) + L'/' + std::to_wstring(Font.Height);
  HFONT& Handle = Cache().Fonts[Key];
  if (!Handle) Handle = CreateCyrillicFont(Widen(Font.Name), Font.Height);
  return Handle;
}

HBRUSH BrushOf(TColor Color) {
  if (const auto Value = static_cast<std::int32_t>(Color); Value < 0) return ::GetSysColorBrush(-Value);
  HBRUSH& Brush = Cache().Brushes[Color];
  if (!Brush) Brush = ::CreateSolidBrush(ColorRefOf(Color));
  return Brush;
}

COLORREF ColorRefOf(TColor Color) {
  const auto Value = static_cast<std::int32_t>(Color);
  return Value < 0 ? ::GetSysColor(-Value) : static_cast<COLORREF>(Value);
}

// The controls ask their parents for brushes again as they repaint.
void RepaintInSystemColours(HWND Window) {
  ::RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void SetWindowIcons(HWND Window, const wchar_t* IconName) {
  const HINSTANCE Instance = ::GetModuleHandleW(nullptr);
  WriteWindow(Window, WM_SETICON, ICON_BIG,
              reinterpret_cast<LPARAM>(::LoadImageW(Instance, IconName, IMAGE_ICON, 32, 32, 0)));
  WriteWindow(Window, WM_SETICON, ICON_SMALL,
              reinterpret_cast<LPARAM>(::LoadImageW(Instance, IconName, IMAGE_ICON, 16, 16, 0)));
}

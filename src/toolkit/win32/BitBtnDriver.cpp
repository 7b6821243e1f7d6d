// The button's native window: the system's button under the toolkit's class name, owner-drawn with
// its glyph beside the caption and the default-button frame.
#include "ControlWindow.h"
#include "SuperclassDriver.h"
#include "ToolkitWindow.h"
#include "Unicode.h"

#include "core/Buttons.h"

namespace {

constexpr int GlyphSize = 18;
constexpr int GlyphSpacing = 4;

HBITMAP GlyphOf(TBitBtnKind Kind) {
  static const HBITMAP Ok = ::LoadBitmapW(::GetModuleHandleW(nullptr), L"BBOK");
  static const HBITMAP Close = ::LoadBitmapW(::GetModuleHandleW(nullptr), L"BBCLOSE");
  switch (Kind) {
  case bkOK: return Ok;
  case bkClose: return Close;
  default: return nullptr;
  }
}

// The glyph's bottom-left pixel is its transparent colour. GDI32's own call: msimg32's TransparentBlt
// only forwards to it, and msimg32 is not one of the DLLs Windows always takes from the system folder.
void DrawGlyph(HDC Dc, HBITMAP Glyph, int Left, int Top) {
  const HDC Memory = ::CreateCompatibleDC(Dc);
  const HGDIOBJ Old = ::SelectObject(Memory, Glyph);
  const COLORREF Transparent = ::GetPixel(Memory, 0, GlyphSize - 1);
  ::GdiTransparentBlt(Dc, Left, Top, GlyphSize, GlyphSize, Memory, 0, 0, GlyphSize, GlyphSize, Transparent);
  ::SelectObject(Memory, Old);
  ::DeleteDC(Memory);
}

// Frame, default-button frame, glyph beside the caption, focus rectangle.
void PaintBitBtn(const TBitBtn& Button, const DRAWITEMSTRUCT& Item, bool Framed) {
  const HDC Dc = Item.hDC;
  RECT Frame = Item.rcItem;
  const bool Pushed = Item.itemState & ODS_SELECTED;
  if (Framed) { // the default button's extra black frame
    ::FrameRect(Dc, &Frame, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::InflateRect(&Frame, -1, -1);
  }
  ::DrawFrameControl(Dc, &Frame, DFC_BUTTON, DFCS_BUTTONPUSH | (Pushed ? DFCS_PUSHED : 0));

  const std::wstring Caption = Widen(Button.Text());
  RECT TextBounds{0, 0, 0, 0};
  ::DrawTextW(Dc, Caption.c_str(), -1, &TextBounds, DT_CALCRECT | DT_SINGLELINE);
  const HBITMAP Glyph = GlyphOf(Button.Kind());
  const int GlyphWidth = Glyph ? GlyphSize + GlyphSpacing : 0;
  const int Offset = Pushed ? 1 : 0;
  const int Left = (Item.rcItem.left + Item.rcItem.right - GlyphWidth - TextBounds.right) / 2 + Offset;
  const int Middle = (Item.rcItem.top + Item.rcItem.bottom) / 2 + Offset;
  if (Glyph) DrawGlyph(Dc, Glyph, Left, Middle - GlyphSize / 2);

  RECT Text{Left + GlyphWidth, Middle - TextBounds.bottom / 2, Left + GlyphWidth + TextBounds.right,
            Middle - TextBounds.bottom / 2 + TextBounds.bottom};
  ::SetBkMode(Dc, TRANSPARENT);
  ::SetTextColor(Dc, ::GetSysColor(COLOR_BTNTEXT));
  ::DrawTextW(Dc, Caption.c_str(), -1, &Text,
              DT_SINGLELINE | ((Item.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0));

  if (Item.itemState & ODS_FOCUS) {
    RECT Focus = Frame;
    ::InflateRect(&Focus, -3, -3);
    ::DrawFocusRect(Dc, &Focus);
  }
}

// A double click on a button is two presses, so the class takes no double clicks.
class TBitBtnDriver final : public TSuperclassDriver {
public:
  TBitBtnDriver() : TSuperclassDriver(L"BUTTON", L"TBitBtn", false) {}
  TWindowStyle Style(const TControl&) const override { return {ChildStyle | WS_TABSTOP | BS_OWNERDRAW, 0}; }
  void ShowState(const TControl& Control, HWND Window) const override {
    WriteWindow(Window, BM_SETSTATE, Control.State().Pushed, 0);
  }
  bool ReadsOnly(UINT Message) const override { return Message == BM_GETSTATE || Message == BM_GETCHECK; }
  // The parent hears the click and is asked to draw the button.
  std::optional<LRESULT> FromParent(TControl& Control, HWND Window, UINT Message, WPARAM WParam,
                                    LPARAM LParam) const override {
    if (Message == WM_COMMAND && HIWORD(WParam) == BN_CLICKED) {
      Deliver(Control, TClickInput{});
      return 0;
    }
    if (Message != WM_DRAWITEM)
      return TSuperclassDriver::FromParent(Control, Window, Message, WParam, LParam);
    const auto& Item = *reinterpret_cast<const DRAWITEMSTRUCT*>(LParam);
    // A focus change is painted whole with the next paint, not drawn at once: the focus passes through
    // the button as the window first shows, before anything is painted.
    if (Item.itemAction == ODA_FOCUS) {
      ::InvalidateRect(Item.hwndItem, nullptr, FALSE);
      return TRUE;
    }
    const auto& Button = static_cast<const TBitBtn&>(Control);
    PaintBitBtn(Button, Item, Button.ShowsDefaultFrame());
    return TRUE;
  }
  // Pressed as a click is: posted, so that a box the press opens runs its loop outside the caller.
  bool DoDefaultAction(TControl&, HWND Window) const override {
    return ::PostMessageW(Window, BM_CLICK, 0, 0) != FALSE;
  }
};

} // namespace

const TWindowDriver& BitBtnDriver() {
  static const TBitBtnDriver Driver;
  return Driver;
}

// The panel's native window: a container of its own class with an optional raised edge.
#include "Drivers.h"
#include "WindowProcedure.h"

#include "core/ExtCtrls.h"

namespace {

// BeginPaint runs even for a panel without a bevel, because it validates the update region;
// otherwise Windows would go on sending WM_PAINT.
void PaintPanel(const TPanel& Panel, HWND Window) {
  PAINTSTRUCT Paint;
  const HDC Dc = ::BeginPaint(Window, &Paint);
  if (Panel.BevelOuter == bvRaised) {
    RECT Client;
    ::GetClientRect(Window, &Client);
    ::DrawEdge(Dc, &Client, BDR_RAISEDINNER, BF_RECT);
  }
  ::EndPaint(Window, &Paint);
}

class TPanelDriver final : public TWindowDriver {
public:
  TWindowStyle Style(const TControl&) const override {
    // Clipping keeps the panel's painting off its children, and WS_EX_CONTROLPARENT lets
    // dialog-style Tab navigation step into them.
    return {ChildStyle | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
  }
  const wchar_t* WindowClass(const TControl&) const override {
    // A resize repaints the whole client area, since the edge follows its border and old lines
    // would otherwise stay inside.
    return RegisterToolkitClass({L"TPanel", nullptr, CS_HREDRAW | CS_VREDRAW});
  }
  std::optional<LRESULT> Message(TControl& Control, HWND Window, UINT Message, WPARAM,
                                 LPARAM) const override {
    if (Message != WM_PAINT) return std::nullopt;
    PaintPanel(static_cast<const TPanel&>(Control), Window);
    return 0;
  }
};

} // namespace

const TWindowDriver& PanelDriver() {
  static const TPanelDriver Driver;
  return Driver;
}

// The panel's native window: a container of its own class with an optional raised edge.
#include "Boundary.h"
#include "ControlWindows.h"
#include "Drivers.h"
#include "WindowMap.h"

#include "core/ExtCtrls.h"

namespace {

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

LRESULT CALLBACK PanelProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (LRESULT Answer = 0; AnswerBeforeControl(Window, Message, WParam, LParam, Answer)) return Answer;
  if (TControl* Control = ControlOf(Window)) {
    if (Message == WM_PAINT) {
      PaintPanel(static_cast<const TPanel&>(*Control), Window);
      return 0;
    }
    if (LRESULT Result = 0; ContainerMessage(Message, WParam, LParam, Result)) return Result;
  }
  return ::DefWindowProcW(Window, Message, WParam, LParam);
}

class TPanelDriver final : public TWindowDriver {
public:
  TWindowStyle Style(const TControl&) const override {
    return {ChildStyle | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
  }
  const wchar_t* WindowClass(const TControl&) const override {
    static const bool Registered =
        (RegisterOwnClass(L"TPanel", BoundedProcedure<PanelProc>, CS_HREDRAW | CS_VREDRAW), true);
    (void)Registered;
    return L"TPanel";
  }
};

} // namespace

const TWindowDriver& PanelDriver() {
  static const TPanelDriver Driver;
  return Driver;
}

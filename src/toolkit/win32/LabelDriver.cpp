// The label's native window: the system's static text under the toolkit's class name, so that a
// screen reader names the control after it by its text.
#include "Boundary.h"
#include "ControlWindows.h"
#include "Drivers.h"

namespace {

WNDPROC BaseStaticProc = nullptr;

LRESULT CALLBACK LabelProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (LRESULT Answer = 0; AnswerBeforeControl(Window, Message, WParam, LParam, Answer)) return Answer;
  return ::CallWindowProcW(BaseStaticProc, Window, Message, WParam, LParam);
}

class TLabelDriver final : public TWindowDriver {
public:
  TWindowStyle Style(const TControl&) const override {
    return {ChildStyle | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
  }
  const wchar_t* WindowClass(const TControl&) const override {
    static const bool Registered =
        (BaseStaticProc = Superclass(L"STATIC", L"TLabel", BoundedProcedure<LabelProc>, true), true);
    (void)Registered;
    return L"TLabel";
  }
};

} // namespace

const TWindowDriver& LabelDriver() {
  static const TLabelDriver Driver;
  return Driver;
}

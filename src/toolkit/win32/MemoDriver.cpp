// The output area's native window: the system's multi-line edit under the toolkit's class name. Its
// text is native; the program only appends to it, and while a box is open nothing reaches it.
#include "Boundary.h"
#include "ControlWindows.h"
#include "Drivers.h"

#include "core/StdCtrls.h"

namespace {

WNDPROC BaseEditProc = nullptr;

LRESULT CALLBACK MemoProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (LRESULT Answer = 0; AnswerBeforeControl(Window, Message, WParam, LParam, Answer)) return Answer;
  const LRESULT Result = ::CallWindowProcW(BaseEditProc, Window, Message, WParam, LParam);
  if (Message == WM_SETFOCUS) NoteFocus(Window);
  return Result;
}

class TMemoDriver final : public TWindowDriver {
public:
  // Without ES_AUTOVSCROLL an insertion of more lines than fit would be undone.
  TWindowStyle Style(const TControl& Control) const override {
    const auto& Memo = static_cast<const TMemo&>(Control);
    DWORD Style = ChildStyle | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    if (Memo.ScrollBars == ssBoth || Memo.ScrollBars == ssVertical) Style |= WS_VSCROLL;
    if (Memo.ScrollBars == ssBoth || Memo.ScrollBars == ssHorizontal) Style |= WS_HSCROLL;
    if (!Memo.WordWrap) Style |= ES_AUTOHSCROLL;
    return {Style, WS_EX_CLIENTEDGE};
  }
  const wchar_t* WindowClass(const TControl&) const override {
    static const bool Registered =
        (BaseEditProc = Superclass(L"EDIT", L"TMemo", BoundedProcedure<MemoProc>, true), true);
    (void)Registered;
    return L"TMemo";
  }
  // The edit's default limit would silently drop appended text.
  void Created(TControl&, HWND Window) const override { ::SendMessageW(Window, EM_SETLIMITTEXT, 0, 0); }
};

} // namespace

const TWindowDriver& MemoDriver() {
  static const TMemoDriver Driver;
  return Driver;
}

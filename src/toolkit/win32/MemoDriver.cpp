// The output area's native window: the system's multi-line edit under the toolkit's class name. Its
// text is native; the program only appends to it, and while a box is open nothing reaches it.
#include "EditReads.h"
#include "SuperclassDriver.h"
#include "ToolkitWindow.h"

#include "core/StdCtrls.h"

namespace {

class TMemoDriver final : public TSuperclassDriver {
public:
  TMemoDriver() : TSuperclassDriver(L"EDIT", L"TMemo") {}
  // Without ES_AUTOVSCROLL an insertion of more lines than fit would be undone.
  TWindowStyle Style(const TControl& Control) const override {
    const auto& Memo = static_cast<const TMemo&>(Control);
    DWORD Style = ChildStyle | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    if (Memo.ScrollBars == ssBoth || Memo.ScrollBars == ssVertical) Style |= WS_VSCROLL;
    if (Memo.ScrollBars == ssBoth || Memo.ScrollBars == ssHorizontal) Style |= WS_HSCROLL;
    if (!Memo.WordWrap) Style |= ES_AUTOHSCROLL;
    return {Style, WS_EX_CLIENTEDGE};
  }
  // The edit's default limit would silently drop appended text: appending never fails.
  void Created(TControl&, HWND Window) const override { WriteWindow(Window, EM_SETLIMITTEXT, 0, 0); }
  bool ReadsOnly(UINT Message) const override { return EditReadsOnly(Message); }
  // What another program would change of the view: a text limit (EM_SETLIMITTEXT, which is
  // EM_LIMITTEXT) would drop later reports; another buffer (EM_SETHANDLE) would lose the output and
  // fault at the next append; margins or a formatting rectangle would show the lines elsewhere than
  // the toolkit put them (a font from outside no window takes). The toolkit writes its own straight
  // to the edit.
  std::optional<LRESULT> Message(TControl&, HWND, UINT Message, WPARAM, LPARAM) const override {
    switch (Message) {
    case EM_SETLIMITTEXT:
    case EM_SETHANDLE:
    case EM_SETMARGINS:
    case EM_SETRECT:
    case EM_SETRECTNP: return 0;
    default: return std::nullopt;
    }
  }
};

} // namespace

const TWindowDriver& MemoDriver() {
  static const TMemoDriver Driver;
  return Driver;
}

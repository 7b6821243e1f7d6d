// The appends waiting for their controls, and the one point where they are written.
#include "PendingAppends.h"

#include "ControlWindow.h"
#include "ToolkitWindow.h"

#include <map>

namespace {

std::map<const TControl*, std::wstring>& Pending() {
  static std::map<const TControl*, std::wstring> Appends;
  return Appends;
}

// At the very end of each control, whatever its caret: EM_SETSEL with the length, not -1, which would
// keep the caret where the user left it. A control without a window (it went) takes nothing.
void WriteAppends() {
  auto Waiting = std::move(Pending());
  Pending().clear();
  for (auto& [Control, Text] : Waiting) {
    const HWND Edit = HandleOf(*Control);
    if (!Edit) continue;
    const auto Length = static_cast<WPARAM>(DefaultHandling(Edit, WM_GETTEXTLENGTH, 0, 0));
    WriteWindow(Edit, EM_SETSEL, Length, static_cast<LPARAM>(Length));
    WriteWindow(Edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Text.c_str()));
  }
}

} // namespace

void QueueAppend(TControl& Control, std::wstring Text) {
  Pending()[&Control] += Text;
}

// Before the wait, so that whatever comes next finds the lines in their controls: a repaint, the
// user's next key, another program's question (a screen reader reading the output area after a
// live-region event, the value of the output area) and the painting of a box opened over the report,
// which comes from the box's own loop. The handling that appended is over, or waits for that box.
BOOL NextMessage(MSG& Message) {
  WriteAppends();
  return ::GetMessageW(&Message, nullptr, 0, 0);
}

void DropAppends(const TControl& Control) {
  Pending().erase(&Control);
}

std::wstring WaitingText(const TControl& Control) {
  const auto It = Pending().find(&Control);
  return It == Pending().end() ? std::wstring() : It->second;
}

std::optional<wchar_t> LastPendingChar(const TControl& Control) {
  const auto It = Pending().find(&Control);
  if (It == Pending().end() || It->second.empty()) return std::nullopt;
  return It->second.back();
}

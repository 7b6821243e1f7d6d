// The appends waiting for their controls.
#include "PendingAppends.h"

#include "ControlWindow.h"
#include "ProgramEdits.h"

#include <map>

namespace {

std::map<const TControl*, std::wstring>& Pending() {
  static std::map<const TControl*, std::wstring> Appends;
  return Appends;
}

} // namespace

void QueueAppend(TControl& Control, std::wstring Text) {
  Pending()[&Control] += Text;
}

// EM_SETSEL with the length, not -1, which would keep the caret where the user left it. A control
// without a window (it went) takes nothing.
void FlushAppends() {
  auto Waiting = std::move(Pending());
  Pending().clear();
  const TProgramEdit Own;
  for (auto& [Control, Text] : Waiting) {
    const HWND Edit = HandleOf(*Control);
    if (!Edit) continue;
    const auto Length = static_cast<WPARAM>(::GetWindowTextLengthW(Edit));
    ::SendMessageW(Edit, EM_SETSEL, Length, static_cast<LPARAM>(Length));
    ::SendMessageW(Edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Text.c_str()));
  }
}

void DropAppends(const TControl& Control) {
  Pending().erase(&Control);
}

bool HasPendingAppends(const TControl& Control) {
  return Pending().contains(&Control);
}

std::optional<wchar_t> LastPendingChar(const TControl& Control) {
  const auto It = Pending().find(&Control);
  if (It == Pending().end() || It->second.empty()) return std::nullopt;
  return It->second.back();
}

// TMemo: text owned by its native view, appended to at the end.
#include "StdCtrls.h"

#include "SysUtils.h"
#include "WidgetSet.h"

TMemo::TMemo(std::string Name) : TWinControl(std::move(Name)) {
  Color = clWindow;
  TabStop = true;
}

std::string TMemo::Text() const {
  return Handle() ? WidgetSet().GetText(*this) : FText;
}

void TMemo::AppendLine(const std::string& Line) {
  const bool LineOpen =
      Handle() ? !WidgetSet().LastLine(*this).empty() : !FText.empty() && FText.back() != '\n';
  const std::string Addition = LineOpen ? std::string(sLineBreak) + Line : Line + std::string(sLineBreak);
  if (Handle())
    WidgetSet().AppendText(*this, Addition);
  else
    FText += Addition;
}

bool TMemo::WantsKey(TKey Key, TShiftState Shift) const {
  return Key != vkTab && Key != vkEscape && !Shift.Alt;
}

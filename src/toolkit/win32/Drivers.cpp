// The drivers' shared defaults, and choosing a control's driver by its class.
#include "Drivers.h"

#include "Gdi.h"

#include "core/Buttons.h"
#include "core/ExtCtrls.h"
#include "core/Forms.h"
#include "core/Mask.h"
#include "core/StdCtrls.h"
#include "core/SysUtils.h"

#include <ranges>
#include <vector>

namespace {

// The driver is held by address, so it must outlive every later lookup.
struct TDriverEntry {
  bool (*Shows)(const TControl& Control);
  const TWindowDriver* Driver;
};

std::vector<TDriverEntry>& Entries() {
  // Built on the first call, so these six entries come before any that RegisterDriver appends.
  static std::vector<TDriverEntry> Registered{
      {IsOf<TForm>, &FormDriver()},     {IsOf<TPanel>, &PanelDriver()},       {IsOf<TLabel>, &LabelDriver()},
      {IsOf<TBitBtn>, &BitBtnDriver()}, {IsOf<TMaskEdit>, &MaskEditDriver()}, {IsOf<TMemo>, &MemoDriver()}};
  return Registered;
}

} // namespace

std::optional<LRESULT> TWindowDriver::FromParent(TControl& Control, HWND, UINT Message, WPARAM WParam,
                                                 LPARAM) const {
  if (!IsColourRequest(Message)) return std::nullopt;
  const HDC Dc = reinterpret_cast<HDC>(WParam);
  ::SetTextColor(Dc, ColorRefOf(Control.EffectiveFont().Color));
  ::SetBkColor(Dc, ColorRefOf(Control.Color));
  // The system fills the control's background with this brush, which matches the colour set behind
  // the text.
  return reinterpret_cast<LRESULT>(BrushOf(Control.Color));
}

void RegisterDriver(bool (*Shows)(const TControl& Control), const TWindowDriver& Driver) {
  Entries().push_back({Shows, &Driver});
}

const TWindowDriver& DriverOf(const TControl& Control) {
  // Searched from the end: a driver added for a class derived from TBitBtn sits at index 6 or
  // later, so it is met before the TBitBtn entry at index 3, which accepts that control too.
  for (const TDriverEntry& Entry : std::views::reverse(Entries()))
    if (Entry.Shows(Control)) return *Entry.Driver;
  // CreateControlWindow asks for the driver first, so this leaves no window behind.
  throw Exception(std::string("No native window for the class ") + Control.ClassName());
}

// Choosing a control's driver by its class.
#include "Drivers.h"

#include "core/Buttons.h"
#include "core/ExtCtrls.h"
#include "core/Forms.h"
#include "core/Mask.h"
#include "core/StdCtrls.h"
#include "core/SysUtils.h"

const TWindowDriver& DriverOf(const TControl& Control) {
  if (dynamic_cast<const TForm*>(&Control)) return FormDriver();
  if (dynamic_cast<const TPanel*>(&Control)) return PanelDriver();
  if (dynamic_cast<const TLabel*>(&Control)) return LabelDriver();
  if (dynamic_cast<const TBitBtn*>(&Control)) return BitBtnDriver();
  if (dynamic_cast<const TMaskEdit*>(&Control)) return MaskEditDriver();
  if (dynamic_cast<const TMemo*>(&Control)) return MemoDriver();
  throw Exception(std::string("No native window for the class ") + Control.ClassName());
}

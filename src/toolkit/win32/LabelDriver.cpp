// The label's native window: the system's static text under the toolkit's class name, so that a
// screen reader names the control after it by its text.
#include "SuperclassDriver.h"

namespace {

class TLabelDriver final : public TSuperclassDriver {
public:
  TLabelDriver() : TSuperclassDriver(L"STATIC", L"TLabel") {}
  TWindowStyle Style(const TControl&) const override {
    return {ChildStyle | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
  }
  bool ReadsOnly(UINT Message) const override { return Message == STM_GETICON || Message == STM_GETIMAGE; }
};

} // namespace

const TWindowDriver& LabelDriver() {
  static const TLabelDriver Driver;
  return Driver;
}

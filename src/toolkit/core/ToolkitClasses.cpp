// The toolkit's own control classes, each described beside its code.
#include "Buttons.h"
#include "ControlClass.h"
#include "ExtCtrls.h"
#include "Mask.h"
#include "StdCtrls.h"

std::vector<TControlClass> ToolkitClasses() {
  return {LabelClass(), PanelClass(), BitBtnClass(), MaskEditClass(), MemoClass()};
}

// Links the headless backend as the process's widget set.
#include "HeadlessWidgetSet.h"

THeadlessWidgetSet& Headless() {
  static THeadlessWidgetSet WidgetSet;
  return WidgetSet;
}

TWidgetSet& WidgetSet() {
  return Headless();
}

// Links the headless backend as the process's widget set and system services.
#include "HeadlessWidgetSet.h"

THeadlessWidgetSet& Headless() {
  static THeadlessWidgetSet WidgetSet;
  return WidgetSet;
}

TWidgetSet& WidgetSet() {
  return Headless();
}

TSystemServices& SystemServices() {
  return Headless();
}

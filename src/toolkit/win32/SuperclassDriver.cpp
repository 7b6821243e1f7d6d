// The superclassed controls' window classes.
#include "SuperclassDriver.h"

#include "WindowProcedure.h"

// Registered by the first window of the class; later ones find it registered.
const wchar_t* TSuperclassDriver::WindowClass(const TControl&) const {
  return RegisterToolkitClass({FName, FSystemClass, 0, FDoubleClicks});
}

// The error raised on request by the test tools.
//
// Why it exists: an error escaping a handler must reach the error report while the message loop
// goes on. The i686 exe unwinds with DWARF-2 tables, which end at the first Windows frame (an
// exception that escaped a window procedure would end the process), so only the real exe shows
// that the handler's error is caught inside our own frames.
//
// Why a registered message: the exe runs unchanged (no switch, no environment variable), nothing
// a user types or clicks can send it, and a process that registers the same name can do no more
// with it than any unexpected error does: show the report, after which the program goes on.
#include "TestHook.h"

#include "core/SysUtils.h"

#include <string>

UINT RaiseErrorMessage() {
  static const UINT Message = ::RegisterWindowMessageW(L"Quorvix.RaiseErrorForTest");
  return Message;
}

void RaiseRequestedError(WPARAM Code) {
  throw Exception("Error " + std::to_string(Code) + " raised on request");
}

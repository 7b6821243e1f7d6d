// A private window message that makes a form raise an error inside its guarded handling, so that
// end-to-end tests can see the error report of the real exe.
#pragma once

#include "Win32Api.h"

// The message's number, registered under a name only the test tools use.
UINT RaiseErrorMessage();
// Throws the error the message asks for; its text names Code, the message's wParam.
[[noreturn]] void RaiseRequestedError(WPARAM Code);

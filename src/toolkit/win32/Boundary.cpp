// Errors that escaped a window procedure, and the text of failed system calls.
#include "Boundary.h"

#include "core/Forms.h"

#include <string>
#include <system_error>

void ThrowLastError(const char* What) {
  throw Exception(std::string(What) + ": " +
                  std::system_category().message(static_cast<int>(::GetLastError())));
}

// The loop is woken, so that a procedure's error outside any handling (a message sent while the loop
// waited) is reported at once after it, not with the next message.
void ReportEscapedError(const std::exception* Error) noexcept {
  if (!Application) return;
  Application->HandleException(Error);
  ::PostThreadMessageW(::GetCurrentThreadId(), WM_NULL, 0, 0);
}

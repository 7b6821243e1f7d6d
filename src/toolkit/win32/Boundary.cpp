// Errors that escaped a window procedure, and the text of failed system calls.
#include "Boundary.h"

#include "core/Forms.h"

#include <string>
#include <system_error>

void ThrowLastError(const char* What) {
  throw Exception(std::string(What) + ": " +
                  std::system_category().message(static_cast<int>(::GetLastError())));
}

void ReportEscapedError(const std::exception* Error) noexcept {
  if (Application) Application->HandleException(Error);
}

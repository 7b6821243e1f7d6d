// Errors that escaped a window procedure: kept, then reported from the message loop.
#include "Boundary.h"

#include "core/Forms.h"

#include <string>
#include <system_error>

namespace {

// The first error not yet reported; later ones before its report add nothing a user could act on.
std::string Pending;
bool Waiting = false;
HWND ReportWindow = nullptr;

} // namespace

void ThrowLastError(const char* What) {
  throw Exception(std::string(What) + ": " +
                  std::system_category().message(static_cast<int>(::GetLastError())));
}

void SetErrorReportWindow(HWND Window) {
  ReportWindow = Window;
}

void ReportEscapedError(const std::exception* Error) noexcept {
  if (Waiting) return;
  try {
    Pending = Error ? Error->what() : "An unexpected error occurred";
  } catch (...) {
    Pending.clear(); // out of memory even for the text: the report says what it can
  }
  Waiting = ::PostMessageW(ReportWindow, EscapedErrorMessage, 0, 0) != FALSE;
}

void ShowEscapedError() noexcept {
  if (!Waiting) return;
  Waiting = false;
  if (!Application) return;
  try {
    Application->ShowException(Exception(Pending.empty() ? "Out of memory" : Pending));
  } catch (...) {
    // Nothing is left to report with; the program goes on.
  }
}

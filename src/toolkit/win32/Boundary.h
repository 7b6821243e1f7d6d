// The edge between Windows and the toolkit: no C++ exception may unwind into user32 or COM (on the
// 32-bit exe such an unwinding ends the process). Window procedures and COM methods run behind it.
#pragma once

#include "Win32Api.h"

#include <exception>
#include <new>

// Throws the error report's text for a failed system call: What, then the system's words for why.
[[noreturn]] void ThrowLastError(const char* What);

// Hands an error that escaped a window procedure to the application's one path for errors, and wakes
// the loop to report it.
void ReportEscapedError(const std::exception* Error) noexcept;

// A window procedure behind the boundary: an escaping error is reported later and the message
// answers 0.
template <WNDPROC Procedure>
LRESULT CALLBACK BoundedProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) noexcept {
  try {
    return Procedure(Window, Message, WParam, LParam);
  } catch (const std::exception& Error) {
    ReportEscapedError(&Error);
  } catch (...) {
    ReportEscapedError(nullptr);
  }
  return 0;
}

// A COM method's body behind the boundary: an escaping error becomes the call's failure code.
template <class TBody> HRESULT BoundedCall(TBody&& Body) noexcept {
  try {
    return Body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

// Probe commands for activation between programs: a top-level window of the probe's own, the foreground.
#include "ProbeCommands.h"

namespace {

constexpr wchar_t WindowClass[] = L"TProbeWindow";

LRESULT CALLBACK ProbeWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (Msg == WM_DESTROY) ::PostQuitMessage(0);
  return ::DefWindowProcW(Wnd, Msg, WParam, LParam);
}

struct TWindowStart {
  HANDLE Ready;
  HWND Wnd;
};

// The window's own thread: the probe's main thread blocks on its input, so it could not pump messages.
DWORD WINAPI WindowThread(void* Param) {
  auto* Start = static_cast<TWindowStart*>(Param);
  WNDCLASSW Class{};
  Class.lpfnWndProc = ProbeWindowProc;
  Class.hInstance = ::GetModuleHandleW(nullptr);
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  Class.lpszClassName = WindowClass;
  ::RegisterClassW(&Class); // fails harmlessly when an earlier window registered it
  HWND Wnd = ::CreateWindowExW(0, WindowClass, L"Probe", WS_OVERLAPPEDWINDOW, 0, 0, 240, 120, nullptr,
                               nullptr, Class.hInstance, nullptr);
  if (Wnd) ::ShowWindow(Wnd, SW_SHOWNOACTIVATE);
  Start->Wnd = Wnd;
  ::SetEvent(Start->Ready);
  if (!Wnd) return 1;
  MSG Message;
  while (::GetMessageW(&Message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&Message);
    ::DispatchMessageW(&Message);
  }
  return 0;
}

} // namespace

// window: shows a top-level window of another program than the one under test, without activating it;
// answers its handle. WM_CLOSE posted to it ends it and its thread.
TAnswer CmdWindow(const TWords& /*Args*/) {
  TWindowStart Start{::CreateEventW(nullptr, TRUE, FALSE, nullptr), nullptr};
  HANDLE Thread = ::CreateThread(nullptr, 0, WindowThread, &Start, 0, nullptr);
  if (!Thread) {
    ::CloseHandle(Start.Ready);
    return {"failed"};
  }
  ::WaitForSingleObject(Start.Ready, INFINITE);
  ::CloseHandle(Start.Ready);
  ::CloseHandle(Thread);
  return {Start.Wnd ? FormatWnd(Start.Wnd) : std::string("failed")};
}

// foreground: the window the user works in now.
TAnswer CmdForeground(const TWords& /*Args*/) {
  return {FormatWnd(::GetForegroundWindow())};
}

// setforeground HWND: brings the window to the foreground, as Alt+Tab does.
TAnswer CmdSetForeground(const TWords& Args) {
  return {::SetForegroundWindow(ParseWnd(Args.at(0))) ? "ok" : "failed"};
}

// The intrusion hook in GlyphHook.dll: probe.exe sets it as a WH_CALLWNDPROC hook on the program's
// thread. When the program's own thread sends the watched message to the watched window, the hook,
// before the window has it, sends WM_SETTEXT to the target: a message the program did not send,
// arriving while one it did send is on its way.
#include "GlyphHook.h"

namespace {

// The probe keeps the block while the hook is set; the view stays mapped for the process's life.
TIntrusionBlock* Block() {
  static TIntrusionBlock* const View = [] {
    const HANDLE Shared = ::OpenFileMappingW(FILE_MAP_WRITE, FALSE, IntrusionBlockName);
    return Shared ? static_cast<TIntrusionBlock*>(
                        ::MapViewOfFile(Shared, FILE_MAP_WRITE, 0, 0, sizeof(TIntrusionBlock)))
                  : nullptr;
  }();
  return View;
}

HWND WindowOf(unsigned Value) {
  return reinterpret_cast<HWND>(static_cast<ULONG_PTR>(Value));
}

} // namespace

// InSendMessage: a message another thread sent is not the program's own.
extern "C" __declspec(dllexport) LRESULT CALLBACK IntrusionHookProc(int Code, WPARAM WParam, LPARAM LParam) {
  const auto* Sent = reinterpret_cast<const CWPSTRUCT*>(LParam);
  TIntrusionBlock* Watch = Code == HC_ACTION && !::InSendMessage() ? Block() : nullptr;
  if (Watch && !Watch->Done && Sent->hwnd == WindowOf(Watch->Window) && Sent->message == Watch->Message) {
    Watch->Done = 1;
    Watch->Answer =
        ::SendMessageW(WindowOf(Watch->Target), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Watch->Text));
  }
  return ::CallNextHookEx(nullptr, Code, WParam, LParam);
}

// Probe commands for the program's message boxes: a message sent and answered, and boxes refused by
// a hook that GlyphHook.dll runs inside the program's thread.
#include "../glyphhook/GlyphHook.h"
#include "ProbeCommands.h"
#include "ProbeHookDll.h"

#include <string>

namespace {

constexpr unsigned SendTimeoutMs = 5000;

// The refusal hook stays set between commands: it is removed by `allow` or when the probe ends.
HHOOK Refusal = nullptr;

void RemoveRefusal() {
  if (Refusal) ::UnhookWindowsHookEx(Refusal);
  Refusal = nullptr;
}

} // namespace

// send HWND MSG WPARAM LPARAM: sends one message and answers its result once the window has handled
// it, or "\?" when the window's thread did not answer in time.
TAnswer CmdSend(const TWords& Args) {
  const auto Msg = static_cast<UINT>(ParseInt(Args.at(1)));
  const auto WParam = static_cast<WPARAM>(ParseInt(Args.at(2)));
  const auto LParam = static_cast<LPARAM>(ParseInt(Args.at(3)));
  DWORD_PTR Result = 0;
  if (!::SendMessageTimeoutW(ParseWnd(Args.at(0)), Msg, WParam, LParam, SMTO_ABORTIFHUNG, SendTimeoutMs,
                             &Result))
    return {"\\?"};
  return {std::to_string(static_cast<LONG_PTR>(Result))};
}

// refuse HWND: from now on the thread owning HWND cannot create message boxes (TMessageForm windows).
TAnswer CmdRefuse(const TWords& Args) {
  const auto Proc = HookProcedure(RefuseHookProcName);
  if (!Proc) return {"error GlyphHook.dll is missing or has no refusal hook"};
  RemoveRefusal();
  Refusal =
      ::SetWindowsHookExW(WH_CBT, Proc, HookDll(), ::GetWindowThreadProcessId(ParseWnd(Args.at(0)), nullptr));
  return {Refusal ? "ok" : "failed"};
}

// allow: removes the refusal hook; boxes are created again.
TAnswer CmdAllow(const TWords&) {
  RemoveRefusal();
  return {"ok"};
}

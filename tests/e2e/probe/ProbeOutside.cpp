// Probe commands that act as other programs on the desktop do: text sent into the program's controls,
// also while the program sends itself one of its own, and a clipboard that holds odd data or is held
// open.
#include "../glyphhook/GlyphHook.h"
#include "ProbeCommands.h"
#include "ProbeHookDll.h"
#include "ProbeText.h"

#include <algorithm>

namespace {

constexpr unsigned SendTimeoutMs = 10000;

} // namespace

// sendtext HWND MSG WPARAM TEXT: sends a message whose lParam points at TEXT (WM_SETTEXT, EM_REPLACESEL:
// the system carries the text across processes); answers the result, or "\?" when it was not answered.
TAnswer CmdSendText(const TWords& Args) {
  const std::wstring Text = Unescape(Args.at(3));
  DWORD_PTR Result = 0;
  if (!::SendMessageTimeoutW(ParseWnd(Args.at(0)), static_cast<UINT>(ParseInt(Args.at(1))),
                             static_cast<WPARAM>(ParseInt(Args.at(2))),
                             reinterpret_cast<LPARAM>(Text.c_str()), SMTO_ABORTIFHUNG, SendTimeoutMs,
                             &Result))
    return {"\\?"};
  return {std::to_string(static_cast<long long>(Result))};
}

// sendcreate HWND MSG PARAMS: sends a creation message (WM_NCCREATE, WM_CREATE) whose CREATESTRUCT
// carries PARAMS as lpCreateParams, as a hostile program can; answers the result, or "\?".
TAnswer CmdSendCreate(const TWords& Args) {
  CREATESTRUCTW Create{};
  Create.lpCreateParams = reinterpret_cast<void*>(static_cast<INT_PTR>(ParseInt(Args.at(2))));
  Create.lpszName = L"";
  Create.lpszClass = L"";
  DWORD_PTR Result = 0;
  if (!::SendMessageTimeoutW(ParseWnd(Args.at(0)), static_cast<UINT>(ParseInt(Args.at(1))), 0,
                             reinterpret_cast<LPARAM>(&Create), SMTO_ABORTIFHUNG, SendTimeoutMs, &Result))
    return {"\\?"};
  return {std::to_string(static_cast<long long>(Result))};
}

// redraw HWND: invalidates the window and its descendants, so they paint again.
TAnswer CmdRedraw(const TWords& Args) {
  return {::RedrawWindow(ParseWnd(Args.at(0)), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN)
              ? "ok"
              : "failed"};
}

// rawclip TEXT: puts TEXT on the clipboard as CF_UNICODETEXT in a block that holds exactly its
// characters, with no terminating NUL, as a careless program might.
TAnswer CmdRawClip(const TWords& Args) {
  const std::wstring Text = Unescape(Args.at(0));
  const HGLOBAL Data = ::GlobalAlloc(GMEM_MOVEABLE, Text.size() * sizeof(wchar_t));
  if (!Data) return {"failed"};
  auto* Chars = static_cast<wchar_t*>(::GlobalLock(Data));
  std::copy(Text.begin(), Text.end(), Chars);
  ::GlobalUnlock(Data);
  if (!::OpenClipboard(nullptr)) {
    ::GlobalFree(Data);
    return {"failed"};
  }
  ::EmptyClipboard();
  const bool Set = ::SetClipboardData(CF_UNICODETEXT, Data) != nullptr;
  if (!Set) ::GlobalFree(Data);
  ::CloseClipboard();
  return {Set ? "ok" : "failed"};
}

// holdclip: opens the clipboard and keeps it open, so no other program can read or write it.
TAnswer CmdHoldClip(const TWords&) {
  return {::OpenClipboard(nullptr) ? "ok" : "failed"};
}

// releaseclip: closes the clipboard that holdclip opened.
TAnswer CmdReleaseClip(const TWords&) {
  return {::CloseClipboard() ? "ok" : "failed"};
}

namespace {

// The intrusion hook and its block stay set between `intrude` and `intruded`.
HHOOK Intrusion = nullptr;
HANDLE IntrusionShared = nullptr;
TIntrusionBlock* IntrusionView = nullptr;

void EndIntrusion() {
  if (Intrusion) ::UnhookWindowsHookEx(Intrusion);
  if (IntrusionView) ::UnmapViewOfFile(IntrusionView);
  if (IntrusionShared) ::CloseHandle(IntrusionShared);
  Intrusion = nullptr;
  IntrusionView = nullptr;
  IntrusionShared = nullptr;
}

unsigned WindowValue(const std::wstring& Word) {
  return static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(ParseWnd(Word)));
}

} // namespace

// intrude WINDOW MSG TARGET TEXT: from now on, the first time the program's thread sends itself MSG to
// WINDOW, WM_SETTEXT with TEXT reaches TARGET first, from inside that thread (GlyphHook.dll).
TAnswer CmdIntrude(const TWords& Args) {
  const auto Proc = HookProcedure(IntrusionHookProcName);
  if (!Proc) return {"error GlyphHook.dll is missing or has no intrusion hook"};
  EndIntrusion();
  IntrusionShared = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                         sizeof(TIntrusionBlock), IntrusionBlockName);
  if (IntrusionShared)
    IntrusionView =
        static_cast<TIntrusionBlock*>(::MapViewOfFile(IntrusionShared, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  if (!IntrusionView) {
    EndIntrusion();
    return {"failed"};
  }
  const std::wstring Text = Unescape(Args.at(3)).substr(0, IntrusionTextChars - 1);
  *IntrusionView = {};
  IntrusionView->Window = WindowValue(Args.at(0));
  IntrusionView->Message = static_cast<unsigned>(ParseInt(Args.at(1)));
  IntrusionView->Target = WindowValue(Args.at(2));
  std::copy(Text.begin(), Text.end(), IntrusionView->Text);
  const HWND Window = ParseWnd(Args.at(0));
  Intrusion =
      ::SetWindowsHookExW(WH_CALLWNDPROC, Proc, HookDll(), ::GetWindowThreadProcessId(Window, nullptr));
  if (!Intrusion) EndIntrusion();
  return {Intrusion ? "ok" : "failed"};
}

// intruded: "DONE ANSWER", whether the intrusion happened and what WM_SETTEXT answered; ends it.
TAnswer CmdIntruded(const TWords&) {
  if (!IntrusionView) return {"failed"};
  const std::string Answer =
      std::to_string(IntrusionView->Done) + " " + std::to_string(IntrusionView->Answer);
  EndIntrusion();
  return {Answer};
}

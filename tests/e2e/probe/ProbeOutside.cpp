// Probe commands that act as other programs on the desktop do: text sent into the program's controls,
// and a clipboard that holds odd data or is held open.
#include "ProbeCommands.h"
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

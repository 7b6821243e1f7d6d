// Probe commands that act on the program's windows: posted messages, session end, resizing, typing, timing.
#include "ProbeCommands.h"
#include "ProbeText.h"

#include <cstdint>

namespace {

const auto LogOff = static_cast<LPARAM>(static_cast<int32_t>(ENDSESSION_LOGOFF));

// The lParam of a key message: repeat count 1, the scan code, and for WM_KEYUP the transition bits.
LPARAM KeyParam(UINT Key, bool Up) {
  const auto Scan = static_cast<uint32_t>(::MapVirtualKeyW(Key, MAPVK_VK_TO_VSC));
  const uint32_t Bits = 1u | (Scan << 16) | (Up ? 0xC0000000u : 0u);
  return static_cast<LPARAM>(static_cast<int32_t>(Bits));
}

int64_t Microseconds(const LARGE_INTEGER& From, const LARGE_INTEGER& To) {
  LARGE_INTEGER Frequency{};
  ::QueryPerformanceFrequency(&Frequency);
  return (To.QuadPart - From.QuadPart) * 1000000 / Frequency.QuadPart;
}

} // namespace

// post HWND MSG WPARAM LPARAM: posts one message, e.g. 16 (WM_CLOSE).
TAnswer CmdPost(const TWords& Args) {
  const auto Msg = static_cast<UINT>(ParseInt(Args.at(1)));
  const auto WParam = static_cast<WPARAM>(ParseInt(Args.at(2)));
  const auto LParam = static_cast<LPARAM>(ParseInt(Args.at(3)));
  return {::PostMessageW(ParseWnd(Args.at(0)), Msg, WParam, LParam) ? "ok" : "failed"};
}

// msgid NAME: the number of the window message registered under NAME, for `post`.
TAnswer CmdMsgId(const TWords& Args) {
  return {std::to_string(::RegisterWindowMessageW(Args.at(0).c_str()))};
}

// endsession HWND: asks as a log-off would, then tells the window that the session ends.
TAnswer CmdEndSession(const TWords& Args) {
  HWND Wnd = ParseWnd(Args.at(0));
  DWORD_PTR Answer = 0;
  if (!::SendMessageTimeoutW(Wnd, WM_QUERYENDSESSION, 0, LogOff, SMTO_ABORTIFHUNG, 5000, &Answer))
    return {"noanswer"};
  // A program may end inside WM_ENDSESSION, so this send may never be answered: no result is read.
  ::SendMessageTimeoutW(Wnd, WM_ENDSESSION, Answer ? TRUE : FALSE, LogOff, SMTO_ABORTIFHUNG, 5000, nullptr);
  return {"query " + std::to_string(Answer)};
}

// move HWND LEFT TOP WIDTH HEIGHT: the outer rectangle, as a user's dragging would set it.
TAnswer CmdMove(const TWords& Args) {
  const bool Done = ::SetWindowPos(ParseWnd(Args.at(0)), nullptr, ParseInt(Args.at(1)), ParseInt(Args.at(2)),
                                   ParseInt(Args.at(3)), ParseInt(Args.at(4)), SWP_NOZORDER | SWP_NOACTIVATE);
  return {Done ? "ok" : "failed"};
}

// show HWND CMD: ShowWindow from this process, as a tool that maximises or restores windows calls it.
TAnswer CmdShow(const TWords& Args) {
  ::ShowWindow(ParseWnd(Args.at(0)), ParseInt(Args.at(1)));
  return {"ok"};
}

// chars HWND TEXT: posts one WM_CHAR per character, as TranslateMessage would produce them.
TAnswer CmdChars(const TWords& Args) {
  HWND Wnd = ParseWnd(Args.at(0));
  for (const wchar_t Char : Unescape(Args.at(1)))
    ::PostMessageW(Wnd, WM_CHAR, static_cast<WPARAM>(Char), 1);
  return {"ok"};
}

// dpi N: the screen density for programs started afterwards, as the display settings would store it.
TAnswer CmdDpi(const TWords& Args) {
  HKEY Key = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &Key, nullptr) != ERROR_SUCCESS)
    return {"failed"};
  const auto Dpi = static_cast<DWORD>(ParseInt(Args.at(0)));
  const LONG Result =
      ::RegSetValueExW(Key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Dpi), sizeof(Dpi));
  ::RegCloseKey(Key);
  return {Result == ERROR_SUCCESS ? "ok" : "failed"};
}

// True once Text has grown by at least Block past Before characters and ends with Block: a report
// equal to the previous one is told apart from it by the length.
bool EndsWithNewBlock(const std::wstring& Text, size_t Before, const std::wstring& Block) {
  return Text.size() >= Before + Block.size() &&
         Text.compare(Text.size() - Block.size(), Block.size(), Block) == 0;
}

// latency FIELD MEMO TIMEOUTMS BLOCK: posts Enter to the field, then reads the memo until BLOCK has been
// appended to it; answers the microseconds from the post to the first complete reading, and the reads.
TAnswer CmdLatency(const TWords& Args) {
  HWND Field = ParseWnd(Args.at(0));
  HWND Memo = ParseWnd(Args.at(1));
  const auto TimeoutMs = static_cast<unsigned>(ParseInt(Args.at(2)));
  const std::wstring Block = Unescape(Args.at(3));
  std::wstring Text;
  if (!ReadWindowText(Memo, TimeoutMs, Text)) return {"timeout"};
  const size_t Before = Text.size();
  LARGE_INTEGER Start{}, Now{};
  ::QueryPerformanceCounter(&Start);
  ::PostMessageW(Field, WM_KEYDOWN, VK_RETURN, KeyParam(VK_RETURN, false));
  ::PostMessageW(Field, WM_KEYUP, VK_RETURN, KeyParam(VK_RETURN, true));
  for (int Reads = 1;; ++Reads) {
    // Each read waits for the program's thread, so a busy program is measured, not spun against.
    const bool Read = ReadWindowText(Memo, TimeoutMs, Text);
    ::QueryPerformanceCounter(&Now);
    const int64_t Elapsed = Microseconds(Start, Now);
    if (Read && EndsWithNewBlock(Text, Before, Block))
      return {std::to_string(Elapsed) + " " + std::to_string(Reads)};
    if (Elapsed > static_cast<int64_t>(TimeoutMs) * 1000) return {"timeout"};
  }
}

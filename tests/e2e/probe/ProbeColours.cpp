// The system colour change and a window painted over: both made inside the program's process by the
// colour hook of GlyphHook.dll, which a thread hook loads there.
#include "../glyphhook/GlyphHook.h"
#include "ProbeCommands.h"
#include "ProbeHookDll.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace {

constexpr unsigned ChangeTimeoutMs = 10000;

// "RRGGBB", as a picture's pixels are written, from a COLORREF (0x00BBGGRR) and back.
std::string RgbWord(COLORREF Colour) {
  char Word[8];
  std::snprintf(Word, sizeof(Word), "%02X%02X%02X", GetRValue(Colour), GetGValue(Colour), GetBValue(Colour));
  return Word;
}

COLORREF ColourOf(const std::wstring& Word) {
  const auto Value = std::stoul(Word, nullptr, 16);
  return RGB((Value >> 16) & 0xFF, (Value >> 8) & 0xFF, Value & 0xFF);
}

// The pairs "ELEMENT RRGGBB ..." into the block; false when there are none or too many.
bool ReadPairs(const std::wstring& Text, TSysColorsBlock& Block) {
  std::wistringstream Words(Text);
  std::wstring Element;
  std::wstring Colour;
  Block.Count = 0;
  while (Words >> Element >> Colour) {
    if (Block.Count == SysColorsMax) return false;
    Block.Elements[Block.Count] = ParseInt(Element);
    Block.Values[Block.Count] = ColourOf(Colour);
    ++Block.Count;
  }
  return Block.Count > 0;
}

// Sends the message to the window with the colour hook set on its thread; false when it did not answer.
bool SendThroughHook(HWND Window, const wchar_t* Message, WPARAM WParam) {
  const auto Proc = HookProcedure(SysColorsHookProcName);
  if (!Proc) throw std::runtime_error("GlyphHook.dll is missing or has no colour hook");
  const HHOOK Hook =
      ::SetWindowsHookExW(WH_CALLWNDPROC, Proc, HookDll(), ::GetWindowThreadProcessId(Window, nullptr));
  DWORD_PTR Ignored = 0;
  const bool Answered = ::SendMessageTimeoutW(Window, ::RegisterWindowMessageW(Message), WParam, 0,
                                              SMTO_ABORTIFHUNG, ChangeTimeoutMs, &Ignored);
  ::UnhookWindowsHookEx(Hook);
  return Answered;
}

} // namespace

// syscolors HWND ELEMENT RRGGBB...: sets those system colours in the process of HWND's thread and
// answers the colours they had, "ELEMENT RRGGBB..." in the same order, or "\?" when the program
// did not answer.
TAnswer CmdSysColors(const TWords& Args) {
  const HANDLE Shared = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                             sizeof(TSysColorsBlock), SysColorsBlockName);
  auto* Block = static_cast<TSysColorsBlock*>(::MapViewOfFile(Shared, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  *Block = {};
  TAnswer Answer{"error expected ELEMENT RRGGBB pairs"};
  if (ReadPairs(Args.at(1), *Block)) {
    SendThroughHook(ParseWnd(Args.at(0)), SysColorsMessage, 0);
    std::string Before;
    for (int Index = 0; Index < Block->Count; ++Index)
      Before +=
          (Index ? " " : "") + std::to_string(Block->Elements[Index]) + " " + RgbWord(Block->Before[Index]);
    Answer = {Block->Done == 1 ? Before : Block->Done == -1 ? "error SetSysColors failed" : "\\?"};
  }
  ::UnmapViewOfFile(Block);
  ::CloseHandle(Shared);
  return Answer;
}

// smear HWND RRGGBB: paints the window and its descendants in one colour inside the program's
// process, without telling them, so that only a repaint of their own brings their picture back.
TAnswer CmdSmear(const TWords& Args) {
  return {SendThroughHook(ParseWnd(Args.at(0)), SmearMessage, ColourOf(Args.at(1))) ? "ok" : "\\?"};
}

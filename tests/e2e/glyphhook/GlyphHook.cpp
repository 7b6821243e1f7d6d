// GlyphHook.dll: probe.exe hooks the program's thread with it, which loads it into the program's
// process. There, on the probe's query message, it checks a window's text against the window's own
// font (a font handle is valid only in the process that made it) and leaves the answer in memory
// shared with the probe: "MISSING CHARSET WIDTH HEIGHT FACE", where MISSING counts the text's printable
// characters that the font has no glyph for, WIDTH is the text's width in that font and HEIGHT its
// line height.
#include "GlyphHook.h"
#include "HookAnswer.h"

#include <string>
#include <vector>

namespace {

std::wstring WindowText(HWND Window) {
  std::wstring Text(static_cast<size_t>(::GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(static_cast<size_t>(::GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
  return Text;
}

std::wstring Measure(HWND Window) {
  const std::wstring Text = WindowText(Window);
  const auto Font = reinterpret_cast<HFONT>(::SendMessageW(Window, WM_GETFONT, 0, 0));
  const HDC Dc = ::GetDC(Window);
  const HGDIOBJ Old = ::SelectObject(Dc, Font ? static_cast<HGDIOBJ>(Font) : ::GetStockObject(SYSTEM_FONT));
  std::vector<WORD> Glyphs(Text.size() + 1);
  ::GetGlyphIndicesW(Dc, Text.c_str(), static_cast<int>(Text.size()), Glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
  int Missing = 0;
  for (size_t Index = 0; Index < Text.size(); ++Index)
    if (Text[Index] >= L' ' && Glyphs[Index] == 0xFFFF) ++Missing;
  SIZE Extent{};
  ::GetTextExtentPoint32W(Dc, Text.c_str(), static_cast<int>(Text.size()), &Extent);
  TEXTMETRICW Metrics{};
  ::GetTextMetricsW(Dc, &Metrics);
  wchar_t Face[LF_FACESIZE] = {};
  ::GetTextFaceW(Dc, LF_FACESIZE, Face);
  ::SelectObject(Dc, Old);
  ::ReleaseDC(Window, Dc);
  return std::to_wstring(Missing) + L" " + std::to_wstring(Metrics.tmCharSet) + L" " +
         std::to_wstring(Extent.cx) + L" " + std::to_wstring(Metrics.tmHeight) + L" " + Face;
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK GlyphHookProc(int Code, WPARAM WParam, LPARAM LParam) {
  static const UINT Query = ::RegisterWindowMessageW(GlyphQueryMessage);
  const auto* Sent = reinterpret_cast<const CWPSTRUCT*>(LParam);
  if (Code == HC_ACTION && Sent->message == Query)
    WriteAnswer(GlyphAnswerName, GlyphAnswerChars, Measure(Sent->hwnd));
  return ::CallNextHookEx(nullptr, Code, WParam, LParam);
}

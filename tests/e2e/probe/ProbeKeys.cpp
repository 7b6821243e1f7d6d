// The keyboard check: the unit tests' key translation against the keyboard of the program's thread.
#include "../../unit/KeyTranslation.h"
#include "ProbeCommands.h"

#include <cstdio>

namespace {

// What TranslateMessage gives the focused control for Key with Shift and Ctrl as given (Num Lock on).
char32_t KeyboardChar(TKey Key, TShiftState Shift, HKL Layout) {
  BYTE State[256] = {};
  if (Shift.Shift) State[VK_SHIFT] = State[VK_LSHIFT] = 0x80;
  if (Shift.Ctrl) State[VK_CONTROL] = State[VK_LCONTROL] = 0x80;
  State[VK_NUMLOCK] = 0x01;
  wchar_t Out[8] = {};
  const UINT Scan = ::MapVirtualKeyExW(Key, MAPVK_VK_TO_VSC, Layout);
  const int Count = ::ToUnicodeEx(Key, Scan, State, Out, 8, 0, Layout);
  if (Count < 0) ::ToUnicodeEx(Key, Scan, State, Out, 8, 0, Layout); // a dead key: clear it again
  return Count == 1 ? static_cast<char32_t>(Out[0]) : NoChar;
}

// Where Wine's keyboard is known to answer otherwise than Windows' US layout, which the translation
// follows: Ctrl+Backspace is DEL (0x7F) on Windows and BS on Wine, Ctrl+Space a blank on Windows and
// NUL on Wine, and Ctrl with the numeric pad makes nothing on Windows but X's control characters on Wine.
bool WineDiffers(TKey Key, TShiftState Shift) {
  return Shift.Ctrl && (Key == vkBack || Key == vkSpace || (Key >= 0x60 && Key <= 0x69));
}

std::string Describe(char32_t Char) {
  if (Char == NoChar) return "none";
  char Text[16];
  std::snprintf(Text, sizeof(Text), "U+%04X", static_cast<unsigned>(Char));
  return Text;
}

} // namespace

// keycheck HWND: one line "VK SHIFT CTRL expected got" for each key and Shift/Ctrl state where the
// tests' translation and the keyboard of HWND's thread differ; no lines when they agree. (With Alt a
// key makes a system character, not one for the control, on every layout.)
TAnswer CmdKeyCheck(const TWords& Args) {
  const HKL Layout = ::GetKeyboardLayout(::GetWindowThreadProcessId(ParseWnd(Args.at(0)), nullptr));
  TAnswer Differences;
  for (const TKey Key : TranslatedKeys)
    for (int Bits = 0; Bits < 4; ++Bits) {
      const TShiftState Shift{.Shift = (Bits & 1) != 0, .Ctrl = (Bits & 2) != 0};
      if (WineDiffers(Key, Shift)) continue;
      const char32_t Expected = TranslatedChar(Key, Shift);
      const char32_t Got = KeyboardChar(Key, Shift, Layout);
      if (Expected != Got)
        Differences.push_back(std::to_string(Key) + " " + std::to_string(Shift.Shift) + " " +
                              std::to_string(Shift.Ctrl) + " " + Describe(Expected) + " " + Describe(Got));
    }
  return Differences;
}

// The character TranslateMessage makes of a key down on the US keyboard layout, for the keys the
// tests press: what the win32 loop hands the focused control once the core has left the key. Shared
// by every test that delivers keys; the end-to-end keyboard check holds it against the real exe's
// keyboard under Wine.
#pragma once

#include "core/Keys.h"

// No character: the key makes none, or (with Alt) a system one that goes to the window's menu.
inline constexpr char32_t NoChar = 0xFFFFFFFF;

inline constexpr char32_t TranslatedChar(TKey Key, TShiftState Shift) {
  if (Shift.Alt) return NoChar;
  if (Key >= 'A' && Key <= 'Z') return Shift.Ctrl ? Key & 0x1Fu : Shift.Shift ? Key : Key + 0x20u;
  if (Key >= '0' && Key <= '9') {
    if (Shift.Ctrl) return NoChar;
    return Shift.Shift ? U")!@#$%^&*("[Key - '0'] : char32_t{Key};
  }
  // The numeric pad with Num Lock on; with Shift its keys arrive as navigation keys instead.
  if (Key >= 0x60 && Key <= 0x69) return Shift.Shift || Shift.Ctrl ? NoChar : U'0' + (Key - 0x60u);
  switch (Key) {
  case vkBack: return Shift.Ctrl ? U'\x7f' : U'\b';
  case vkReturn: return !Shift.Ctrl ? U'\r' : Shift.Shift ? NoChar : U'\n';
  case vkEscape: return U'\x1b';
  case vkSpace: return U' ';
  case vkTab: return Shift.Ctrl ? NoChar : U'\t';
  default: return NoChar;
  }
}

// The keys the tests press, each checked under every combination of Shift, Ctrl and Alt.
inline constexpr TKey TranslatedKeys[] = {vkBack, vkTab, vkReturn, vkEscape, vkSpace,  vkEnd,    vkHome,
                                          vkLeft, vkUp,  vkRight,  vkDown,   vkInsert, vkDelete, vkF4,
                                          'A',    'C',   'V',      'X',      'Z',      '0',      '3',
                                          '5',    '9',   0x60,     0x63,     0x65};

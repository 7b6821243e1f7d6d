// Virtual key codes and shift states, as the platform numbers them, so backends pass them through.
#pragma once

#include <cstdint>

using TKey = std::uint16_t;

inline constexpr TKey vkBack = 0x08;
inline constexpr TKey vkTab = 0x09;
inline constexpr TKey vkReturn = 0x0D;
inline constexpr TKey vkEscape = 0x1B;
inline constexpr TKey vkSpace = 0x20;
inline constexpr TKey vkEnd = 0x23;
inline constexpr TKey vkHome = 0x24;
inline constexpr TKey vkLeft = 0x25;
inline constexpr TKey vkUp = 0x26;
inline constexpr TKey vkRight = 0x27;
inline constexpr TKey vkDown = 0x28;
inline constexpr TKey vkInsert = 0x2D;
inline constexpr TKey vkDelete = 0x2E;
inline constexpr TKey vkF4 = 0x73;

struct TShiftState {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool None() const { return !Shift && !Ctrl && !Alt; }
  // Compares all three flags, so Ctrl+Shift is not equal to Ctrl alone.
  bool operator==(const TShiftState&) const = default;
};

// String helpers: trimming, strict decimal conversion, UTF-8 characters and captions' mnemonics.
#include "SysUtils.h"

#include <limits>

namespace {

bool IsControlOrBlank(char Char) {
  // The cast matters where char is signed: a byte from 0x80 up would be negative, count as blank,
  // and Trim would eat UTF-8 letters at either end.
  return static_cast<unsigned char>(Char) <= 32;
}

} // namespace

std::string Trim(std::string_view Text) {
  std::size_t First = 0;
  std::size_t Last = Text.size();
  while (First < Last && IsControlOrBlank(Text[First]))
    ++First;
  while (Last > First && IsControlOrBlank(Text[Last - 1]))
    --Last;
  // For a text of blanks only, First has reached Text.size() and the length is 0, which substr
  // accepts and answers with an empty string.
  return std::string(Text.substr(First, Last - First));
}

std::int32_t StrToInt(std::string_view Text) {
  constexpr std::int64_t MaxValue = std::numeric_limits<std::int32_t>::max();
  if (Text.empty()) throw EConvertError("'' is not a valid integer value");
  std::int64_t Value = 0;
  for (const char Char : Text) {
    if (Char < '0' || Char > '9')
      throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
    // Value is at most 2147483647 before this step, so it reaches at most 21474836479, which only
    // the 64-bit type holds.
    Value = Value * 10 + (Char - '0');
    if (Value > MaxValue) // checked per digit, so no length of text can overflow
      throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
  }
  return static_cast<std::int32_t>(Value);
}

std::string IntToStr(std::int64_t Value) {
  return std::to_string(Value);
}

std::size_t Utf8CharLength(std::string_view Text, std::size_t Index) {
  const auto Lead = static_cast<unsigned char>(Text[Index]);
  // Bytes below 0xC2 stand alone: ASCII, continuation bytes, and 0xC0 and 0xC1, which begin no
  // valid character. From 0xF5 up a lead would pass U+10FFFF.
  const std::size_t Length = Lead < 0xC2 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : Lead < 0xF5 ? 4 : 1;
  // A character cut off by the end of the text counts one byte: E2 82 with nothing after it gives
  // 1, then 1 again.
  if (Length == 1 || Length > Text.size() - Index) return 1;
  for (std::size_t Next = Index + 1; Next < Index + Length; ++Next)
    if ((static_cast<unsigned char>(Text[Next]) & 0xC0) != 0x80) return 1;
  return Length;
}

namespace {

// The lower-case letter of a title-case one, or the code itself.
char32_t LowerOfTitleCase(char32_t Code) {
  switch (Code) {
  case 0x01C5:
  case 0x01C8:
  case 0x01CB:
  case 0x01F2: return Code + 1;
  case 0x1FBC:
  case 0x1FCC:
  case 0x1FFC: return Code - 9;
  default: break;
  }
  // Each of these blocks of eight lies just above its lower-case letters: 0x1F88 becomes 0x1F80.
  const bool Prosgegrammeni = (Code >= 0x1F88 && Code <= 0x1F8F) || (Code >= 0x1F98 && Code <= 0x1F9F) ||
                              (Code >= 0x1FA8 && Code <= 0x1FAF);
  return Prosgegrammeni ? Code - 8 : Code;
}

} // namespace

// Every title-case letter takes two or three bytes, and its lower-case letter the same bytes but the
// last: only the last byte changes, and it stays a continuation byte.
std::string LowerTitleCaseLetters(std::string_view Text) {
  std::string Lowered(Text);
  for (std::size_t Index = 0; Index < Lowered.size();) {
    const std::size_t Length = Utf8CharLength(Lowered, Index);
    const auto Byte = [&](std::size_t At) {
      return static_cast<char32_t>(static_cast<unsigned char>(Lowered[At]));
    };
    char32_t Code = 0;
    if (Length == 2) Code = (Byte(Index) & 0x1F) << 6 | (Byte(Index + 1) & 0x3F);
    if (Length == 3)
      Code = (Byte(Index) & 0x0F) << 12 | (Byte(Index + 1) & 0x3F) << 6 | (Byte(Index + 2) & 0x3F);
    // The difference is unsigned and wraps when the lower-case code is the higher one, yet the
    // byte comes out right: C7 85 (0x01C5) becomes C7 86, and E1 BE BC (0x1FBC) becomes E1 BE B3.
    // Code is still 0 for one-byte and four-byte characters, which stay as they are.
    if (Code)
      Lowered[Index + Length - 1] =
          static_cast<char>(Byte(Index + Length - 1) - (Code - LowerOfTitleCase(Code)));
    Index += Length;
  }
  return Lowered;
}

char MnemonicOf(std::string_view Caption) {
  for (std::size_t Index = 0; Index + 1 < Caption.size(); ++Index) {
    if (Caption[Index] != '&') continue;
    // The step onto the next character also consumes the second '&' of a pair, so it cannot start
    // a mark of its own.
    const char Next = Caption[++Index];
    if (Next == '&') continue;
    const bool Letter = (Next >= 'a' && Next <= 'z') || (Next >= 'A' && Next <= 'Z');
    if (Letter) return static_cast<char>(Next & ~0x20);
    return Next >= '0' && Next <= '9' ? Next : 0;
  }
  return 0;
}

std::string WithoutMnemonicMarks(std::string_view Caption) {
  std::string Shown;
  for (std::size_t Index = 0; Index < Caption.size(); ++Index) {
    // The character after an '&' is copied unseen, so "&&" leaves one ampersand; an '&' at the
    // very end is dropped.
    if (Caption[Index] == '&' && ++Index == Caption.size()) break;
    Shown += Caption[Index];
  }
  return Shown;
}

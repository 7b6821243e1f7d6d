// String helpers: trimming, strict decimal conversion, UTF-8 characters and captions' mnemonics.
#include "SysUtils.h"

#include <limits>

namespace {

bool IsControlOrBlank(char Char) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and Trim would
  // strip UTF-8 letters from the ends.
  return static_cast<unsigned char>(Char) <= 32;
}

} // namespace

std::string Trim(std::string_view Text) {
  std::size_t First = 0;
  std::size_t Last = Text.size();
  while (First < Last && IsControlOrBlank(Text[First]))
    ++First;
  // Stops at First, so a text of blanks alone gives an empty string.
  while (Last > First && IsControlOrBlank(Text[Last - 1]))
    --Last;
  return std::string(Text.substr(First, Last - First));
}

std::int32_t StrToInt(std::string_view Text) {
  constexpr std::int64_t MaxValue = std::numeric_limits<std::int32_t>::max();
  if (Text.empty()) throw EConvertError("'' is not a valid integer value");
  std::int64_t Value = 0;
  for (const char Char : Text) {
    if (Char < '0' || Char > '9')
      throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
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
  // Continuation bytes, 0xC0, 0xC1 and bytes from 0xF5 up cannot start a character, so they count
  // as one byte.
  const std::size_t Length = Lead < 0xC2 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : Lead < 0xF5 ? 4 : 1;
  // A sequence cut off by the end of the text counts one byte, so the loop below never reads past
  // it.
  if (Length == 1 || Length > Text.size() - Index) return 1;
  for (std::size_t Next = Index + 1; Next < Index + Length; ++Next)
    if ((static_cast<unsigned char>(Text[Next]) & 0xC0) != 0x80) return 1;
  return Length;
}

char MnemonicOf(std::string_view Caption) {
  for (std::size_t Index = 0; Index + 1 < Caption.size(); ++Index) {
    if (Caption[Index] != '&') continue;
    // Stepping onto the marked character keeps the second '&' of a pair from starting a new mark.
    const char Next = Caption[++Index];
    if (Next == '&') continue;
    const bool Letter = (Next >= 'a' && Next <= 'z') || (Next >= 'A' && Next <= 'Z');
    // Clearing bit 0x20 makes the letter upper case: 'q' (0x71) becomes 'Q' (0x51).
    if (Letter) return static_cast<char>(Next & ~0x20);
    // The first single '&' decides, so "&-&A" gives 0.
    return Next >= '0' && Next <= '9' ? Next : 0;
  }
  return 0;
}

std::string WithoutMnemonicMarks(std::string_view Caption) {
  std::string Shown;
  for (std::size_t Index = 0; Index < Caption.size(); ++Index) {
    // Skips the mark so that the character after it is copied, even another '&'; a lone '&' at the
    // end is dropped.
    if (Caption[Index] == '&' && ++Index == Caption.size()) break;
    Shown += Caption[Index];
  }
  return Shown;
}

// UTF-8 and UTF-16 conversion through the platform's converter.
#include "Unicode.h"

#include "Win32Api.h"

// Converts each way in two passes, one measuring the result and one filling it, and cuts UTF-16
// text to a number of characters. Sizes are passed explicitly, so embedded NULs are converted and
// no terminator is counted. Empty text returns early because the converter treats a zero size as
// an error.
std::wstring Widen(std::string_view Text) {
  if (Text.empty()) return {};
  const int Size = static_cast<int>(Text.size());
  const int Length = ::MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, nullptr, 0);
  std::wstring Result(static_cast<std::size_t>(Length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, Result.data(), Length);
  return Result;
}

std::string Narrow(std::wstring_view Text) {
  if (Text.empty()) return {};
  const int Size = static_cast<int>(Text.size());
  const int Length = ::WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, nullptr, 0, nullptr, nullptr);
  std::string Result(static_cast<std::size_t>(Length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, Result.data(), Length, nullptr, nullptr);
  return Result;
}

std::wstring_view LeadingChars(std::wstring_view Block, std::size_t MaxChars) {
  std::size_t End = 0;
  for (std::size_t Chars = 0; Chars < MaxChars && End < Block.size() && Block[End] != L'\0'; ++Chars) {
    // With MaxChars 2, the units 0061 D83D DE00 0062 move End to 1, then to 3, so the pair stays
    // whole. A surrogate without its partner counts as one character.
    const bool Pair = Block[End] >= 0xD800 && Block[End] < 0xDC00 && End + 1 < Block.size() &&
                      Block[End + 1] >= 0xDC00 && Block[End + 1] < 0xE000;
    End += Pair ? 2 : 1;
  }
  return Block.substr(0, End);
}

// Two units a character at most: the bounded length never reads past the characters that count.
std::wstring_view LeadingChars(const wchar_t* Text, std::size_t MaxChars) {
  if (!Text) return {};
  std::size_t Units = 0;
  while (Units < 2 * MaxChars && Text[Units] != L'\0')
    ++Units;
  // The view points into the caller's text, so it is valid only as long as that text.
  return LeadingChars(std::wstring_view(Text, Units), MaxChars);
}

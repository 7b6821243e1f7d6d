// String helpers: trimming and strict decimal conversion.
#include "SysUtils.h"

#include <limits>

namespace {

bool IsControlOrBlank(char Char) {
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

// Trim, StrToInt and IntToStr on any bytes, each against an oracle that does not use them:
// a conversion succeeds exactly for a string of digits whose value is 0..2147483647.
#include "core/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* What, std::string_view Text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", What, static_cast<int>(Text.size()), Text.data());
  std::abort();
}

bool IsBlankOrControl(char Char) {
  return static_cast<unsigned char>(Char) <= 32;
}

bool IsDigit(char Char) {
  return Char >= '0' && Char <= '9';
}

// The trimmed text starts at the first byte above 32, ends with a byte above 32 (or is empty), and
// leaves only blanks and controls after it.
void CheckTrim(std::string_view Text) {
  const std::string Trimmed = Trim(Text);
  const auto First =
      static_cast<std::size_t>(std::find_if_not(Text.begin(), Text.end(), IsBlankOrControl) - Text.begin());
  if (Text.substr(First, Trimmed.size()) != Trimmed)
    Fail("Trim: not the text from its first printable byte", Text);
  if (!Trimmed.empty() && IsBlankOrControl(Trimmed.back())) Fail("Trim: ends in a blank", Text);
  const std::string_view Rest = Text.substr(std::min(Text.size(), First + Trimmed.size()));
  if (!std::all_of(Rest.begin(), Rest.end(), IsBlankOrControl)) Fail("Trim: dropped a printable byte", Text);
}

// Digits only, and without their leading zeros at most "2147483647" compared as decimal strings.
void CheckStrToInt(std::string_view Text) {
  const bool Digits = !Text.empty() && std::all_of(Text.begin(), Text.end(), IsDigit);
  std::string_view Significant = Text.substr(std::min(Text.find_first_not_of('0'), Text.size()));
  constexpr std::string_view Largest = "2147483647";
  const bool InRange =
      Significant.size() < Largest.size() || (Significant.size() == Largest.size() && Significant <= Largest);
  try {
    const std::int32_t Value = StrToInt(Text);
    if (!Digits || !InRange) Fail("StrToInt accepted", Text);
    if (IntToStr(Value) != (Significant.empty() ? "0" : Significant)) Fail("StrToInt: wrong value of", Text);
  } catch (const EConvertError& Error) {
    if (Digits && InRange) Fail("StrToInt refused", Text);
    // what() ends at the first NUL the text may hold.
    const std::string Message = "'" + std::string(Text) + "' is not a valid integer value";
    if (std::string_view(Error.what()) != std::string_view(Message.c_str()))
      Fail("StrToInt: unexpected message for", Text);
  }
}

// Plain decimal that reads back as the same value: no leading zero, a minus sign only when negative.
void CheckIntToStr(std::int64_t Value) {
  const std::string Text = IntToStr(Value);
  std::int64_t Back = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Back);
  if (Error != std::errc() || End != Text.data() + Text.size() || Back != Value) Fail("IntToStr", Text);
  const std::string_view Digits = std::string_view(Text).substr(Value < 0 ? 1 : 0);
  if ((Value < 0) != (Text.front() == '-') || Digits.empty() || (Digits.size() > 1 && Digits.front() == '0'))
    Fail("IntToStr: not plain decimal", Text);
  if (Value >= 0 && Value <= 2147483647 && StrToInt(Text) != Value) Fail("IntToStr does not read back", Text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  CheckTrim(Text);
  CheckStrToInt(Text);
  CheckStrToInt(Trim(Text)); // as the Run command reads the field
  std::int64_t Value = 0;
  std::memcpy(&Value, Data, std::min(Size, sizeof Value));
  CheckIntToStr(Value);
  CheckIntToStr(Value % 4294967296); // the 32-bit range more often
  return 0;
}

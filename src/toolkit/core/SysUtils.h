// Exceptions and the string helpers of the program's handlers and the toolkit.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The line break of the platform's multi-line text: every line the toolkit writes ends in it.
inline constexpr std::string_view sLineBreak = "\r\n";

// One more in Count for as long as it stands, whatever escapes meanwhile: a box open, a write or a
// message being handled.
class TScopedCount {
public:
  explicit TScopedCount(int& Count) : FCount(++Count) {}
  ~TScopedCount() { --FCount; }
  TScopedCount(const TScopedCount&) = delete;
  TScopedCount& operator=(const TScopedCount&) = delete;

private:
  int& FCount;
};

// Base of the toolkit's errors; its message is what the error report shows.
class Exception : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Raised when a text is not a number of the expected kind.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// Removes every character with a code of 32 or less from both ends.
std::string Trim(std::string_view Text);

// Converts a decimal number from 0 to 2147483647 (leading zeros allowed, nothing else);
// throws EConvertError for any other text, a larger value included.
std::int32_t StrToInt(std::string_view Text);

// Plain decimal, with a minus sign for negative values.
std::string IntToStr(std::int64_t Value);

// Bytes in the UTF-8 character at Index (Index < Text.size()). A malformed sequence counts its first
// byte as a character of its own, so any byte string splits into characters.
std::size_t Utf8CharLength(std::string_view Text, std::size_t Index);

// The text with each title-case letter (Unicode's category Lt: Dz, Lj, Nj and Dz as one letter, the
// Greek capitals with a prosgegrammeni) turned into its lower-case letter, everything else as it is.
// A platform's lower-case mapping may leave these letters alone.
std::string LowerTitleCaseLetters(std::string_view Text);

// The mnemonic of a caption: the character after a single '&', in upper case, or 0 when there is
// none. "&&" stands for one ampersand shown, so "Save && &Quit" has the mnemonic Q. Only letters and
// digits can be mnemonics, as only their keys are offered as such.
char MnemonicOf(std::string_view Caption);
// The caption as it shows: each "&&" one ampersand, every other '&' left out.
std::string WithoutMnemonicMarks(std::string_view Caption);

// Trimming, the strict decimal conversion and captions' mnemonics.
#include "core/SysUtils.h"

#include <gtest/gtest.h>

TEST(SysUtils, TrimRemovesControlsAndBlanksAtBothEnds) {
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim("          "), "");
  EXPECT_EQ(Trim("\t\r\n 12 \x01"), "12");
  // Only the ends are trimmed: the two blanks between the digits survive, so a number with a gap
  // still reaches the conversion as text it refuses.
  EXPECT_EQ(Trim(" 1  4 "), "1  4");
  EXPECT_EQ(Trim("Число"), "Число") << "bytes above 127 are not blanks";
}

TEST(SysUtils, StrToIntAcceptsExactlyTheNonNegativeInt32Range) {
  // Leading zeros add length but no value, so the limit has to be judged by value: 02147483647 has
  // eleven digits and still fits.
  const struct {
    const char* Text;
    std::int32_t Value;
  } Accepted[] = {
      {"0", 0},
      {"0000000000", 0},
      {"0012", 12},
      {"2147483647", 2147483647},
      {"02147483647", 2147483647},
      {"000000000000000000000000000001", 1},
  };
  for (const auto& Case : Accepted)
    EXPECT_EQ(StrToInt(Case.Text), Case.Value) << Case.Text;

  // 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits, so overflow must be caught before
  // the value is narrowed. Blanks are refused here too; trimming is a separate step.
  const char* Refused[] = {
      "",     "2147483648", "4294967296", "4294967297", "9999999999", "99999999999999999999999",
      "-1",   "+1",         "1 4",        " 1",         "1 ",         "12a",
      "0x10", "١"};
  for (const char* Text : Refused)
    EXPECT_THROW(StrToInt(Text), EConvertError) << '"' << Text << '"';
}

// "&&" is an ampersand shown, never a mnemonic; only a letter or digit after a single '&' is one.
TEST(SysUtils, MnemonicIsTheLetterOrDigitAfterASingleAmpersand) {
  // A mnemonic is reported in upper case, and 0 means none. Marks pair from the left: in "&&&Quit"
  // the first two give a shown ampersand and the third marks Q. With "&a&b" the first mark wins,
  // yet both are removed.
  const struct {
    const char* Caption;
    char Mnemonic;
    const char* Shown;
  } Cases[] = {
      {"&Close", 'C', "Close"}, {"OK", 0, "OK"},           {"Save && &Quit", 'Q', "Save & Quit"},
      {"&&Quit", 0, "&Quit"},   {"&&&Quit", 'Q', "&Quit"}, {"Fi&le", 'L', "File"},
      {"&1st", '1', "1st"},     {"Last&", 0, "Last"},      {"& Space", 0, " Space"},
      {"&Выход", 0, "Выход"},   {"&a&b", 'A', "ab"},       {"", 0, ""},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(MnemonicOf(C.Caption), C.Mnemonic) << C.Caption;
    EXPECT_EQ(WithoutMnemonicMarks(C.Caption), C.Shown) << C.Caption;
  }
}

// Each title-case letter becomes its lower-case letter; capitals, lower-case letters, other scripts and
// malformed bytes stay as they are.
TEST(SysUtils, TitleCaseLettersAreLowered) {
  // In the mixed case the bytes C7 85 form a title-case letter and are lowered, while the lone C7
  // after them has no second byte and is copied unchanged.
  const struct {
    const char* Text;
    const char* Lowered;
  } Cases[] = {
      {"ǅemal", "ǆemal"},
      {"ǄǅǆǇǈǉǊǋǌǱǲǳ", "ǄǆǆǇǉǉǊǌǌǱǳǳ"},
      {"ᾈᾏᾘᾟᾨᾯ", "ᾀᾇᾐᾗᾠᾧ"},
      {"ᾼῌῼ", "ᾳῃῳ"},
      {"ᾀᾰΆ", "ᾀᾰΆ"},
      {"ÀÉÎ Mivo Шрифт 𐐀", "ÀÉÎ Mivo Шрифт 𐐀"},
      {"\xC7\x85\xC7", "ǆ\xC7"},
      {"\xC7", "\xC7"},
      {"", ""},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(LowerTitleCaseLetters(C.Text), C.Lowered) << C.Text;
}

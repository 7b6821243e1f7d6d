// Trimming and the strict decimal conversion.
#include "core/SysUtils.h"

#include <gtest/gtest.h>

TEST(SysUtils, TrimRemovesControlsAndBlanksAtBothEnds) {
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim("          "), "");
  EXPECT_EQ(Trim("\t\r\n 12 \x01"), "12");
  EXPECT_EQ(Trim(" 1  4 "), "1  4");
  EXPECT_EQ(Trim("Число"), "Число") << "bytes above 127 are not blanks";
}

TEST(SysUtils, StrToIntAcceptsExactlyTheNonNegativeInt32Range) {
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

  const char* Refused[] = {
      "",     "2147483648", "4294967296", "4294967297", "9999999999", "99999999999999999999999",
      "-1",   "+1",         "1 4",        " 1",         "1 ",         "12a",
      "0x10", "١"};
  for (const char* Text : Refused)
    EXPECT_THROW(StrToInt(Text), EConvertError) << '"' << Text << '"';
}

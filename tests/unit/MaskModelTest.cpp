// The number field's cells: typing, blanking, paste and Escape.
#include "core/MaskModel.h"

#include <gtest/gtest.h>

TEST(MaskModel, TypingOverwritesAndMovesOn) {
  const struct {
    const char* Before;
    int Cursor;
    char32_t Key;
    const char* After;
    int CursorAfter;
    bool Beep;
  } Cases[] = {
      {"          ", 0, U'7', "7         ", 1, false},   {"7         ", 1, U'a', "7         ", 1, true},
      {"7         ", 1, U' ', "7         ", 1, true},    {"7         ", 1, U'-', "7         ", 1, true},
      {"1234567890", 10, U'5', "1234567890", 10, false}, // past the last cell: dropped silently
      {"1234567890", 3, U'0', "1230567890", 4, false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(testing::Message() << '"' << C.Before << "\" at " << C.Cursor);
    TMaskModel M;
    M.SetText(C.Before);
    M.PlaceCursor(C.Cursor);
    EXPECT_EQ(M.TypeChar(C.Key), C.Beep);
    EXPECT_EQ(M.Text(), C.After);
    EXPECT_EQ(M.SelStart(), C.CursorAfter);
  }
}

TEST(MaskModel, BlankingNeverShifts) {
  TMaskModel M;
  M.SetText("1234567890");
  M.PlaceCursor(4);
  M.DeleteKey();
  EXPECT_EQ(M.Text(), "1234 67890");
  EXPECT_EQ(M.SelStart(), 4);
  M.Backspace();
  EXPECT_EQ(M.Text(), "123  67890");
  EXPECT_EQ(M.SelStart(), 3);
  M.Select(6, 3);
  EXPECT_EQ(M.TypeChar(U'x'), true);
  EXPECT_EQ(M.Text(), "123  6   0");
}

TEST(MaskModel, SetTextClearsToTenBlanksWithTheCursorFirst) {
  TMaskModel M;
  M.SetText("12");
  M.SelectAll();
  M.SetText("");
  EXPECT_EQ(M.Text(), std::string(10, ' '));
  EXPECT_EQ(M.SelStart(), 0);
  EXPECT_EQ(M.SelLength(), 1);
}

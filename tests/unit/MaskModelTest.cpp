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
  M.Select(6, 3); // a refused character still blanks the selection it was typed over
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

// One cell per UTF-8 character; a malformed byte is a character of its own, never a digit.
TEST(MaskModel, CountsUtf8CharactersOnePerCell) {
  const struct {
    const char* Text;
    const char* Cells;
  } Cases[] = {
      {"1\xf0\x9f\x98\x80"
       "2",
       "1 2       "}, // a four-byte character
      {"1\xe2\x82"
       "2",
       "1  2      "}, // a sequence cut short: each byte alone
      {"\xc0\xb1"
       "2",
       "  2       "}, // an overlong '1' is no digit
      {"\x80\xbf"
       "3",
       "  3       "}, // stray continuation bytes
      {"\xf8\x88\x80\x80\x80"
       "4",
       "     4    "},                     // no lead byte beyond 0xF4
      {"12345678\xe2\x82", "12345678  "}, // cut short at the very end
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Cells);
    TMaskModel M;
    M.SetText(C.Text);
    EXPECT_EQ(M.Text(), C.Cells);
    M.SetText("");
    M.Paste(C.Text);
    EXPECT_EQ(M.Text(), C.Cells) << "paste";
  }
}

// Out-of-range requests (a backend's stray mouse positions) are clamped to the cells.
TEST(MaskModel, SelectionStaysWithinTheCells) {
  const struct {
    int Start;
    int Length;
    int SelStart;
    int SelLength;
  } Cases[] = {
      {-5, 3, 0, 3}, {8, 5, 8, 2},   {12, 4, 10, 0}, {4, -1, 4, 1},
      {4, 0, 4, 1},  {10, 0, 10, 0}, {0, 99, 0, 10},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(testing::Message() << "Select(" << C.Start << ", " << C.Length << ')');
    TMaskModel M;
    M.Select(C.Start, C.Length);
    EXPECT_EQ(M.SelStart(), C.SelStart);
    EXPECT_EQ(M.SelLength(), C.SelLength);
  }
}

TEST(MaskModel, RestoreGoesBackToTheMarkedText) {
  TMaskModel M;
  M.SetText("42");
  EXPECT_FALSE(M.CanRestore());
  EXPECT_FALSE(M.Restore());
  M.TypeChar(U'7');
  M.MarkRestorePoint(); // as on receiving the focus
  M.TypeChar(U'8');
  EXPECT_TRUE(M.CanRestore());
  EXPECT_TRUE(M.Restore());
  EXPECT_EQ(M.Text(), "72        ");
  EXPECT_EQ(M.SelStart(), 0);
}

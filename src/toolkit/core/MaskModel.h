// TMaskModel: the ten optional digit cells of the number field, its cursor and selection.
// It knows no controls: each edit returns what the view must show and whether to beep.
#pragma once

#include <array>
#include <string>
#include <string_view>

class TMaskModel {
public:
  static constexpr int CellCount = 10;
  static constexpr char Blank = ' ';

  TMaskModel() { FCells.fill(Blank); }

  // The ten cells in order, a digit or a blank each.
  std::string Text() const { return {FCells.begin(), FCells.end()}; }
  // Sets the cells from the program: digits fill cells from the first, anything else leaves a blank;
  // the cursor goes to the first cell. This text is what Escape restores to.
  void SetText(std::string_view Text);

  // The highlight: one cell under the cursor, several when selected, none after the last cell.
  int SelStart() const { return FSelStart; }
  int SelLength() const { return FSelLength; }
  std::string SelectedText() const {
    return Text().substr(static_cast<std::size_t>(FSelStart), static_cast<std::size_t>(FSelLength));
  }

  void SelectAll();
  // Puts the one-cell cursor on Cell (0..CellCount; CellCount is after the last cell).
  void PlaceCursor(int Cell);
  void Select(int Start, int Length);
  // Remembers the current text as the one Escape restores (on receiving the focus).
  void MarkRestorePoint() { FRestoreText = Text(); }

  // A typed character; returns true when it is refused with a beep.
  bool TypeChar(char32_t Char);
  void DeleteKey();
  void Backspace();
  // Fills cells from the cursor, one character per cell; non-digits leave their cell blank.
  void Paste(std::string_view Clip);
  // Blanks the selected cells and returns what they held.
  std::string Cut();
  // Restores the text of the last restore point; returns false when nothing was edited since.
  bool Escape();

private:
  void BlankSelection();

  std::array<char, CellCount> FCells{};
  int FSelStart = 0;
  int FSelLength = 1;
  std::string FRestoreText = std::string(CellCount, Blank);
};

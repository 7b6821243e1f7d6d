// TMaskModel: the optional digit cells of the number field, its cursor and selection.
// It knows no controls: each edit changes the cells and the highlight and says whether to beep.
#pragma once

#include <string>
#include <string_view>

class TMaskModel {
public:
  static constexpr char Blank = ' ';

  // Count blank cells (at least one).
  explicit TMaskModel(int Count = 10);

  int CellCount() const { return static_cast<int>(FCells.size()); }
  // The cells in order, a digit or a blank each.
  const std::string& Text() const { return FCells; }
  // Sets the cells from the program, one UTF-8 character per cell from the first; a character that
  // is not a digit leaves its cell blank. The cursor goes to the first cell; Escape restores this text.
  void SetText(std::string_view Text);

  // The highlight: the cell under the cursor, several cells when selected, none after the last cell.
  int SelStart() const;
  int SelLength() const;
  std::string SelectedText() const;

  // Puts the one-cell cursor on Cell (0..CellCount; CellCount is after the last cell).
  void PlaceCursor(int Cell);
  // The cell after the last digit: the first cell when all are blank, CellCount when the last holds one.
  int AfterLastDigit() const;
  // Selects Length cells from Start; fewer than two cells is the one-cell cursor on Start.
  void Select(int Start, int Length);
  void SelectAll() { Select(0, CellCount()); }
  // Plain arrows: a selection collapses to its first cell (Left) or the cell after it (Right).
  void MoveLeft();
  void MoveRight();
  // Shift with an arrow, Home or End: moves the selection's free end to Cell; the cell the
  // selection started from stays selected.
  void ExtendTo(int Cell);
  // The selection's free end, where Shift+Left and Shift+Right move from.
  int Caret() const { return FCaret; }

  // A typed character; returns true when it is refused with a beep. A refused control character
  // changes nothing; any other refused one has blanked the selection it was typed over.
  bool TypeChar(char32_t Char);
  // Delete: blanks the highlight; the cursor stays on its first cell.
  void DeleteKey();
  // Backspace: blanks a selection, or moves one cell left and blanks that cell.
  void Backspace();
  // Fills cells from the cursor, one UTF-8 character per cell; non-digits leave their cell blank.
  // A selection is blanked first. Empty text changes nothing.
  void Paste(std::string_view Text);
  // Blanks the highlight (what it held is the caller's to copy first).
  void Cut();

  // Remembers the current text as the one Escape restores (on receiving the focus).
  void MarkRestorePoint() { FRestoreText = Text(); }
  // Whether the text differs from the one Escape restores.
  bool CanRestore() const { return Text() != FRestoreText; }
  // Escape: restores the remembered text and puts the cursor on the first cell; false when nothing
  // was edited since.
  bool Restore();

private:
  void SetCells(std::string_view Text);
  // Writes one character per cell from Cell on; returns the cell after the last one written.
  int FillFrom(int Cell, std::string_view Text);
  void BlankSelection();
  void CollapseToStart() { PlaceCursor(SelStart()); }

  std::string FCells;
  // The highlight covers the cells from the lower to the higher of the two ends, both included;
  // an end at CellCount stands for "after the last cell" and covers nothing.
  int FAnchor = 0;
  int FCaret = 0;
  std::string FRestoreText;
};

// The number field's cell editing: overwrite typing, blanking without shifting, paste and Escape.
#include "MaskModel.h"

#include <algorithm>

namespace {

bool IsDigit(char32_t Char) {
  return Char >= U'0' && Char <= U'9';
}

} // namespace

void TMaskModel::SetText(std::string_view Text) {
  FCells.fill(Blank);
  for (int Cell = 0; Cell < CellCount && Cell < static_cast<int>(Text.size()); ++Cell)
    if (IsDigit(static_cast<unsigned char>(Text[static_cast<std::size_t>(Cell)])))
      FCells[static_cast<std::size_t>(Cell)] = Text[static_cast<std::size_t>(Cell)];
  PlaceCursor(0);
  MarkRestorePoint();
}

void TMaskModel::SelectAll() {
  Select(0, CellCount);
}

void TMaskModel::PlaceCursor(int Cell) {
  Cell = std::clamp(Cell, 0, CellCount);
  Select(Cell, Cell < CellCount ? 1 : 0);
}

void TMaskModel::Select(int Start, int Length) {
  FSelStart = std::clamp(Start, 0, CellCount);
  FSelLength = std::clamp(Length, 0, CellCount - FSelStart);
}

bool TMaskModel::TypeChar(char32_t Char) {
  if (FSelLength > 1) {
    BlankSelection();
    PlaceCursor(FSelStart);
  }
  if (!IsDigit(Char)) return true;
  if (FSelStart >= CellCount) return false; // past the last cell: dropped silently
  FCells[static_cast<std::size_t>(FSelStart)] = static_cast<char>(Char);
  PlaceCursor(FSelStart + 1);
  return false;
}

void TMaskModel::DeleteKey() {
  BlankSelection();
  PlaceCursor(FSelStart);
}

void TMaskModel::Backspace() {
  if (FSelLength > 1) {
    DeleteKey();
    return;
  }
  if (FSelStart == 0) return;
  PlaceCursor(FSelStart - 1);
  BlankSelection();
}

void TMaskModel::Paste(std::string_view Clip) {
  if (FSelLength > 1) BlankSelection();
  int Cell = FSelStart;
  for (std::size_t Index = 0; Index < Clip.size() && Cell < CellCount; ++Index, ++Cell) {
    const char Char = Clip[Index];
    FCells[static_cast<std::size_t>(Cell)] = IsDigit(static_cast<unsigned char>(Char)) ? Char : Blank;
  }
  PlaceCursor(Cell);
  MarkRestorePoint();
}

std::string TMaskModel::Cut() {
  std::string Taken = SelectedText();
  DeleteKey();
  return Taken;
}

bool TMaskModel::Escape() {
  if (Text() == FRestoreText) return false;
  SetText(FRestoreText);
  return true;
}

void TMaskModel::BlankSelection() {
  std::fill_n(FCells.begin() + FSelStart, FSelLength, Blank);
}

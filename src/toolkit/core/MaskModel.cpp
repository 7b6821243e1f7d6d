// The number field's cell editing: overwrite typing, blanking without shifting, paste and Escape.
#include "MaskModel.h"

#include "SysUtils.h"

#include <algorithm>

namespace {

bool IsDigit(char32_t Char) {
  return Char >= U'0' && Char <= U'9';
}

// C0 and C1 controls and DEL: what Ctrl with a letter and the like type.
bool IsControl(char32_t Char) {
  return Char < U' ' || (Char >= U'\x7f' && Char < U'\xa0');
}

std::size_t At(int Cell) {
  return static_cast<std::size_t>(Cell);
}

} // namespace

TMaskModel::TMaskModel(int Count)
    : FCells(static_cast<std::size_t>(std::max(Count, 1)), Blank), FRestoreText(FCells) {}

void TMaskModel::SetText(std::string_view Text) {
  SetCells(Text);
  PlaceCursor(0);
  MarkRestorePoint();
}

int TMaskModel::SelStart() const {
  return std::min(FAnchor, FCaret);
}

// The highlight ends after the higher end's cell; an end after the last cell adds nothing.
int TMaskModel::SelLength() const {
  const int End = std::min(std::max(FAnchor, FCaret) + 1, CellCount());
  return End - SelStart();
}

std::string TMaskModel::SelectedText() const {
  return Text().substr(At(SelStart()), At(SelLength()));
}

void TMaskModel::PlaceCursor(int Cell) {
  FAnchor = FCaret = std::clamp(Cell, 0, CellCount());
}

int TMaskModel::AfterLastDigit() const {
  const auto LastDigit =
      std::find_if(FCells.rbegin(), FCells.rend(), [](char Cell) { return Cell != Blank; });
  return static_cast<int>(FCells.rend() - LastDigit);
}

void TMaskModel::Select(int Start, int Length) {
  Start = std::clamp(Start, 0, CellCount());
  Length = std::clamp(Length, 0, CellCount() - Start);
  PlaceCursor(Start);
  if (Length > 1) FCaret = Start + Length - 1;
}

// Left from a one-cell cursor steps back; from a selection it only drops the rest of it.
void TMaskModel::MoveLeft() {
  PlaceCursor(SelLength() > 1 ? SelStart() : SelStart() - 1);
}

void TMaskModel::MoveRight() {
  PlaceCursor(SelStart() + 1);
}

// The free end stops on the last cell unless the selection started after it, so that every step
// of Shift+Right changes what is highlighted.
void TMaskModel::ExtendTo(int Cell) {
  FCaret = std::clamp(Cell, 0, FAnchor < CellCount() ? CellCount() - 1 : CellCount());
}

// A selection is blanked before a printable character is judged: a refused one still clears it. A
// control character (Ctrl+Z, Ctrl+A) is refused before that and changes nothing.
bool TMaskModel::TypeChar(char32_t Char) {
  if (IsControl(Char)) return SelStart() < CellCount(); // after the last cell: dropped silently
  if (SelLength() > 1) {
    BlankSelection();
    CollapseToStart();
  }
  const int Cell = SelStart();
  if (Cell >= CellCount()) return false; // after the last cell every key is dropped silently
  if (!IsDigit(Char)) return true;
  FCells[At(Cell)] = static_cast<char>(Char);
  PlaceCursor(Cell + 1);
  return false;
}

void TMaskModel::DeleteKey() {
  BlankSelection();
  CollapseToStart();
}

void TMaskModel::Backspace() {
  if (SelLength() > 1) {
    DeleteKey();
    return;
  }
  if (SelStart() == 0) return; // nothing left of the first cell
  PlaceCursor(SelStart() - 1);
  BlankSelection();
}

void TMaskModel::Paste(std::string_view Text) {
  if (Text.empty()) return;
  if (SelLength() > 1) BlankSelection();
  PlaceCursor(FillFrom(SelStart(), Text));
  MarkRestorePoint();
}

void TMaskModel::Cut() {
  DeleteKey();
}

// The text comes back as the program would set it, cursor on the first cell.
bool TMaskModel::Restore() {
  if (!CanRestore()) return false;
  SetCells(FRestoreText);
  PlaceCursor(0);
  return true;
}

void TMaskModel::SetCells(std::string_view Text) {
  std::fill(FCells.begin(), FCells.end(), Blank);
  FillFrom(0, Text);
}

// Only as many characters are read as there are cells left, so a huge clipboard costs nothing.
int TMaskModel::FillFrom(int Cell, std::string_view Text) {
  for (std::size_t Index = 0; Index < Text.size() && Cell < CellCount(); ++Cell) {
    const std::size_t Length = Utf8CharLength(Text, Index);
    FCells[At(Cell)] = Length == 1 && IsDigit(static_cast<unsigned char>(Text[Index])) ? Text[Index] : Blank;
    Index += Length;
  }
  return Cell;
}

void TMaskModel::BlankSelection() {
  std::fill_n(FCells.begin() + SelStart(), SelLength(), Blank);
}

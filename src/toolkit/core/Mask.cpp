// TMaskEdit: routes keys, clicks and pastes into the cell model and mirrors it in the view.
#include "Mask.h"

#include "WidgetSet.h"

TMaskEdit::TMaskEdit(std::string Name) : TWinControl(std::move(Name)) {
  Color = clWindow;
  TabStop = true;
}

void TMaskEdit::SetText(const std::string& Text) {
  FModel.SetText(Text);
  UpdateView();
}

bool TMaskEdit::WantsKey(TKey Key, TShiftState Shift) const {
  if (Shift.Alt) return false;
  switch (Key) {
  case vkLeft:
  case vkRight:
  case vkUp:
  case vkDown:
  case vkHome:
  case vkEnd:
  case vkDelete:
  case vkBack:
  case vkEscape: return true;
  default: return false;
  }
}

bool TMaskEdit::DoKeyDown(TKey Key, TShiftState Shift) {
  switch (Key) {
  case vkHome: FModel.PlaceCursor(0); break;
  case vkEnd: FModel.PlaceCursor(TMaskModel::CellCount); break;
  case vkLeft: FModel.PlaceCursor(FModel.SelStart() - 1); break;
  case vkRight: FModel.PlaceCursor(FModel.SelStart() + 1); break;
  case vkDelete: FModel.DeleteKey(); break;
  case vkUp:
  case vkDown: break;
  default: return false;
  }
  (void)Shift;
  UpdateView();
  return true;
}

bool TMaskEdit::DoChar(char32_t Char) {
  switch (Char) {
  case U'\r':
  case U'\t': return false;
  case U'\b': FModel.Backspace(); break;
  case U'\x1b': FModel.Escape(); break;
  default:
    if (FModel.TypeChar(Char)) WidgetSet().Beep();
  }
  UpdateView();
  return true;
}

void TMaskEdit::DoEnter(bool ByMouse) {
  FModel.MarkRestorePoint();
  if (!ByMouse) FModel.SelectAll();
  UpdateView();
}

void TMaskEdit::DoClickCell(int Cell) {
  FModel.PlaceCursor(Cell);
  UpdateView();
}

void TMaskEdit::DoPaste(const std::string& Clip) {
  FModel.Paste(Clip);
  UpdateView();
}

void TMaskEdit::UpdateView() {
  if (!Handle()) return;
  WidgetSet().SetText(*this, FModel.Text());
  WidgetSet().SetSelection(*this, FModel.SelStart(), FModel.SelLength());
}

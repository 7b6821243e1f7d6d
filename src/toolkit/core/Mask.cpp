// TMaskEdit: routes keys, characters, clicks and clipboard commands into the cell model and
// mirrors the model in the native view.
#include "Mask.h"

#include "StdCtrls.h"
#include "WidgetSet.h"

#include <algorithm>

TMaskEdit::TMaskEdit(std::string Name) : TWinControl(std::move(Name)) {
  Color = clWindow;
  TabStop = true;
}

// The program's text: the cursor goes to the first cell, and Escape comes back to this text.
void TMaskEdit::SetText(const std::string& Text) {
  FModel.SetText(Text);
  UpdateView();
}

// Claimed keys never reach the form's dialog keys; Alt combinations stay mnemonics.
bool TMaskEdit::WantsKey(TKey Key, TShiftState Shift) const {
  if (Shift.Alt) return false;
  switch (Key) {
  case vkLeft:
  case vkRight:
  case vkUp:
  case vkDown:
  case vkHome:
  case vkEnd:
  case vkInsert:
  case vkDelete:
  case vkBack:
  case vkEscape: return true;
  default: return false;
  }
}

// Every key the field claims is consumed here, even Up and Down, which a single-line native edit
// would otherwise take as Left and Right behind the model's back.
bool TMaskEdit::DoKeyDown(TKey Key, TShiftState Shift) {
  if (Shift.Alt) return false;
  if (!DoNavigationKey(Key, Shift.Shift) && !DoEditingKey(Key, Shift)) return false;
  UpdateView();
  return true;
}

// Shift with an arrow, Home or End moves the selection's free end instead of the cursor.
bool TMaskEdit::DoNavigationKey(TKey Key, bool Extend) {
  constexpr int AfterLast = TMaskModel::CellCount;
  switch (Key) {
  case vkUp:
  case vkDown: return true;
  case vkHome: Extend ? FModel.ExtendTo(0) : FModel.PlaceCursor(0); return true;
  case vkEnd: Extend ? FModel.ExtendTo(AfterLast) : FModel.PlaceCursor(AfterLast); return true;
  case vkLeft: Extend ? FModel.ExtendTo(FModel.Caret() - 1) : FModel.MoveLeft(); return true;
  case vkRight: Extend ? FModel.ExtendTo(FModel.Caret() + 1) : FModel.MoveRight(); return true;
  default: return false;
  }
}

bool TMaskEdit::DoEditingKey(TKey Key, TShiftState Shift) {
  if (Key == vkDelete) {
    if (Shift.Shift)
      DoCut();
    else
      FModel.DeleteKey();
    return true;
  }
  if (Key != vkInsert) return false;
  if (Shift.Shift && !Shift.Ctrl) DoPaste();
  if (Shift.Ctrl && !Shift.Shift) DoCopy();
  return true;
}

// Enter and Tab did their work at key down (the default button, the next control): their
// characters, like the other command characters, never beep.
bool TMaskEdit::DoChar(char32_t Char) {
  switch (Char) {
  case U'\r':
  case U'\t': return true;
  case U'\b': FModel.Backspace(); break;
  case U'\x1b': FModel.Restore(); break;
  case U'\x03': DoCopy(); return true;
  case U'\x16': DoPaste(); return true;
  case U'\x18': DoCut(); return true;
  default:
    if (FModel.TypeChar(Char)) WidgetSet().Beep();
  }
  UpdateView();
  return true;
}

// The text Escape restores is the one the field had when it received the focus, however it came.
void TMaskEdit::DoEnter(bool ByMouse) {
  FModel.MarkRestorePoint();
  if (!ByMouse) FModel.SelectAll();
  UpdateView();
}

TAccessibility TMaskEdit::Accessibility() const {
  TAccessibility Facts = TWinControl::Accessibility();
  Facts.Role = arText;
  Facts.Name = AccessibleName.empty() ? LabelCaptionFor(*this) : AccessibleName;
  Facts.Value = FModel.Text();
  std::erase(Facts.Value, TMaskModel::Blank);
  return Facts;
}

void TMaskEdit::DoClickCell(int Cell) {
  FModel.PlaceCursor(Cell);
  UpdateView();
}

void TMaskEdit::DoSelectCells(int Start, int Length) {
  FModel.Select(Start, Length);
  UpdateView();
}

// Copying nothing (the cursor after the last cell) leaves the clipboard as it was.
void TMaskEdit::DoCopy() {
  if (const std::string Selected = FModel.SelectedText(); !Selected.empty())
    WidgetSet().SetClipboardText(Selected);
}

// The cut cells are blanked, never removed: the cells after them stay where they are.
void TMaskEdit::DoCut() {
  DoCopy();
  FModel.Cut();
  UpdateView();
}

// The clipboard is read here, at the moment of pasting, never cached.
void TMaskEdit::DoPaste() {
  FModel.Paste(WidgetSet().ClipboardText());
  UpdateView();
}

void TMaskEdit::DoClear() {
  FModel.DeleteKey();
  UpdateView();
}

void TMaskEdit::DoUndo() {
  FModel.Restore();
  UpdateView();
}

// The text is sent only when it changed: a native edit repaints and notifies on every set.
void TMaskEdit::UpdateView() {
  if (!Handle()) return;
  if (const std::string Cells = FModel.Text(); WidgetSet().GetText(*this) != Cells)
    WidgetSet().SetText(*this, Cells);
  WidgetSet().SetSelection(*this, FModel.SelStart(), FModel.SelLength());
}

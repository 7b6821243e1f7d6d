// TMaskEdit: the number field, a native edit that only shows its TMaskModel.
#pragma once

#include "Controls.h"
#include "MaskModel.h"

#include <optional>

struct TControlClass;

// Where each input is handled, as a Windows edit does it, so the native view never edits by itself:
// - key downs (DoKeyDown): arrows, Home, End, Delete, and the clipboard keys that make no character:
//   Ctrl+Insert copies, Shift+Insert pastes, Shift+Delete cuts;
// - characters (DoChar): digits and every other typed character, Backspace, Escape, and Ctrl+C,
//   Ctrl+V, Ctrl+X as the control characters 0x03, 0x16, 0x18 (so they follow the keyboard layout).
//   Backspace and Escape are left at key down (no control takes them as a dialog key), so that their
//   characters arrive;
// - the mouse on the cells (TClickCellInput, TExtendToCellInput), selections made from outside
//   (TSelectCellsInput), the clipboard commands (TEditCommandInput);
// - text other programs set or insert (assistive technology, dictation, automation: TSetTextInput,
//   TInsertTextInput); characters they send as such arrive like typed ones.
// Each enters through TControl::Input, which refuses all of them while a modal box is open.
class TMaskEdit : public TWinControl {
public:
  explicit TMaskEdit(std::string Name);
  const char* ClassName() const override { return "TMaskEdit"; }

  // The mask the cells come from: one optional digit cell per '9', nothing else before the first ';';
  // then, optionally, ";0" or ";1" (whether literals are kept: the field has none, so either is the
  // same) and "; " (a blank cell shows as a space), e.g. "9999999999;1; ". False, and nothing
  // changed, for any other mask.
  const std::string& EditMask() const { return FEditMask; }
  bool SetEditMask(const std::string& Mask);
  // The most characters the field takes (0: as many as the mask has cells); fewer cuts the cells.
  // False for a negative length.
  int MaxLength() const { return FMaxLength; }
  bool SetMaxLength(int Length);

  // A digit or a blank per cell.
  std::string Text() const override { return FModel.Text(); }
  void SetText(const std::string& Text) override;
  const TMaskModel& Model() const { return FModel; }
  // The highlight as a selection of the text.
  TControlState State() const override {
    return {.SelStart = FModel.SelStart(), .SelLength = FModel.SelLength()};
  }

  bool TypesText() const override { return true; }
  void DoEnter(bool ByMouse) override;
  // Widened to show ten digits of its font whole, where they do not fit the width it was given.
  void DoCreated() override;
  // Named by its label; its value is the cells as Enter reads them, trimmed at both ends.
  TAccessibility Accessibility() const override;
  std::string AccessibleValue() const override;

  // Called by the backend when the native view's text changed by itself: the cells are shown again.
  void DoViewChanged();
  // Whether an undo command would change anything, for the context menu.
  bool CanUndo() const { return FModel.CanRestore(); }

protected:
  // The mouse, selections, clipboard commands and outside text; keys and characters as TWinControl's.
  TInputAnswer DoInput(const TInput& Input) override;
  bool DoKeyDown(TKey Key, TShiftState Shift) override;
  // Takes every character, so the native view never inserts one; refused ones beep.
  bool DoChar(char32_t Char) override;

private:
  // A click on a cell (CellCount: past the last cell, which puts the cursor after the last digit).
  void ClickCell(int Cell);
  // Copies, cuts (blanks the cut cells), pastes at the cursor, blanks the highlight as Delete does, or
  // restores the text Escape restores.
  void DoCommand(TEditCommand Command);
  // Copies the highlight; false when the clipboard refused it (after a beep).
  bool Copy();
  void Cut();
  void Paste();
  // Text set from outside, as the program sets it: at most ten digits or blanks, one per cell from the
  // first. Any other text is refused with a beep and changes nothing; returns whether it was taken.
  bool SetTextFromOutside(const std::string& Text);
  bool DoNavigationKey(TKey Key, bool Extend);
  bool DoEditingKey(TKey Key, TShiftState Shift);
  // Shows the model's cells and highlight in the native view.
  void UpdateView();
  void ShapeCells();
  // The cells the native view was last given: the view is written only when they change, never read.
  std::optional<std::string> FShown;

  std::string FEditMask;
  int FMaskCells = 10;
  int FMaxLength = 0;
  TMaskModel FModel{FMaskCells};
};

// The class as window definitions name it, with its EditMask and MaxLength.
TControlClass MaskEditClass();

// TMaskEdit: the number field, a native edit that only shows its TMaskModel.
#pragma once

#include "Controls.h"
#include "MaskModel.h"

class TMaskEdit : public TWinControl {
public:
  explicit TMaskEdit(std::string Name);
  const char* ClassName() const override { return "TMaskEdit"; }

  std::string EditMask;
  int MaxLength = 0;

  // Always ten characters, a digit or a blank per cell.
  std::string Text() const override { return FModel.Text(); }
  void SetText(const std::string& Text) override;
  const TMaskModel& Model() const { return FModel; }

  // Keys the field edits itself; Enter, Tab and Escape-free keys go on to the form.
  bool WantsKey(TKey Key, TShiftState Shift) const override;
  bool DoKeyDown(TKey Key, TShiftState Shift) override;
  bool DoChar(char32_t Char) override;
  void DoEnter(bool ByMouse) override;
  // Called by the backend for a click on a cell, and for the clipboard commands.
  void DoClickCell(int Cell);
  void DoPaste(const std::string& Clip);

private:
  // Shows the model's cells and highlight in the native view.
  void UpdateView();

  TMaskModel FModel;
};

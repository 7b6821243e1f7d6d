// TMaskEdit: routes keys, characters, clicks and clipboard commands into the cell model and
// mirrors the model in the native view.
#include "Mask.h"

#include "ControlClass.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "SystemServices.h"
#include "WidgetSet.h"

#include <algorithm>
#include <optional>

TMaskEdit::TMaskEdit(std::string Name) : TWinControl(std::move(Name)) {
  Color = clWindow;
  TabStop = true;
}

// The program's text: the cursor goes to the first cell, and Escape comes back to this text.
void TMaskEdit::SetText(const std::string& Text) {
  FModel.SetText(Text);
  UpdateView();
}

// The keys the field acts on are used up here, so that no dialog key follows and no character: even Up
// and Down, which a single-line native edit would otherwise take as Left and Right behind the model's
// back. Alt combinations stay mnemonics.
bool TMaskEdit::DoKeyDown(TKey Key, TShiftState Shift) {
  if (Shift.Alt) return false;
  if (!DoNavigationKey(Key, Shift.Shift) && !DoEditingKey(Key, Shift)) return false;
  UpdateView();
  return true;
}

// Shift with an arrow, Home or End moves the selection's free end instead of the cursor.
bool TMaskEdit::DoNavigationKey(TKey Key, bool Extend) {
  const int AfterLast = FModel.CellCount();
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
      Cut();
    else
      FModel.DeleteKey();
    return true;
  }
  if (Key != vkInsert) return false;
  if (Shift.Shift && !Shift.Ctrl) Paste();
  if (Shift.Ctrl && !Shift.Shift) Copy();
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
  case U'\x03': Copy(); return true;
  case U'\x16': Paste(); return true;
  case U'\x18': Cut(); return true;
  default:
    if (FModel.TypeChar(Char)) SystemServices().Beep();
  }
  UpdateView();
  return true;
}

// The text Escape restores is the one the field had when it received the focus, however it came (the
// program's setting of the text and a paste move it too).
void TMaskEdit::DoEnter(bool ByMouse) {
  FModel.MarkRestorePoint();
  if (!ByMouse) FModel.SelectAll();
  UpdateView();
}

// A font wider than the one the field was designed with would hide a cell of ten digits, and Home
// would not bring it back: the field grows to the right instead. Digits may differ in width.
void TMaskEdit::DoCreated() {
  FShown = FModel.Text(); // a window is made showing its control's text
  int Needed = 0;
  for (char Digit = '0'; Digit <= '9'; ++Digit)
    Needed = std::max(Needed, WidgetSet().WidthToShow(*this, std::string(FModel.Text().size(), Digit)));
  if (const TRect& B = BoundsRect(); Needed > B.Width) SetBounds({B.Left, B.Top, Needed, B.Height});
}

TAccessibility TMaskEdit::Accessibility() const {
  TAccessibility Facts = TWinControl::Accessibility();
  Facts.Role = arText;
  Facts.HasValue = true;
  Facts.Name = AccessibleName.empty() ? LabelCaptionFor(*this) : AccessibleName;
  return Facts;
}

// The cells as Enter reads them: blanks at both ends left out, those between digits kept.
std::string TMaskEdit::AccessibleValue() const {
  return Trim(FModel.Text());
}

TInputAnswer TMaskEdit::DoInput(const TInput& Input) {
  constexpr auto Taken = TInputAnswer::Taken;
  return std::visit(TOverloaded{
                        [&](const TClickCellInput& Click) {
                          ClickCell(Click.Cell);
                          return Taken;
                        },
                        [&](const TExtendToCellInput& Extend) {
                          FModel.ExtendTo(Extend.Cell);
                          UpdateView();
                          return Taken;
                        },
                        [&](const TSelectCellsInput& Cells) {
                          FModel.Select(Cells.Start, Cells.Length);
                          UpdateView();
                          return Taken;
                        },
                        [&](const TEditCommandInput& Command) {
                          DoCommand(Command.Command);
                          return Taken;
                        },
                        [&](const TSetTextInput& Set) {
                          return SetTextFromOutside(Set.Text) ? Taken : TInputAnswer::Refused;
                        },
                        [&](const TInsertTextInput& Insert) {
                          FModel.Paste(Insert.Text);
                          UpdateView();
                          return Taken;
                        },
                        [&](const auto&) { return TWinControl::DoInput(Input); },
                    },
                    Input);
}

// A click past the last cell lands where an ordinary edit box puts its caret: after the last digit.
// The cursor after the tenth cell, where keys are dropped, is reached only by filling the field.
void TMaskEdit::ClickCell(int Cell) {
  FModel.PlaceCursor(Cell < FModel.CellCount() ? Cell : FModel.AfterLastDigit());
  UpdateView();
}

void TMaskEdit::DoCommand(TEditCommand Command) {
  switch (Command) {
  case TEditCommand::Copy: Copy(); return;
  case TEditCommand::Cut: Cut(); return;
  case TEditCommand::Paste: Paste(); return;
  case TEditCommand::Clear: FModel.DeleteKey(); break;
  case TEditCommand::Undo: FModel.Restore(); break;
  }
  UpdateView();
}

// Copying nothing (the cursor after the last cell) leaves the clipboard as it was. A clipboard that
// cannot be written is answered with a beep.
bool TMaskEdit::Copy() {
  const std::string Selected = FModel.SelectedText();
  if (Selected.empty() || SystemServices().SetClipboardText(Selected)) return true;
  SystemServices().Beep();
  return false;
}

// The cut cells are blanked, never removed: the cells after them stay where they are. Cells that
// could not be copied are kept.
void TMaskEdit::Cut() {
  if (!Copy()) return;
  FModel.Cut();
  UpdateView();
}

// The clipboard is read here, at the moment of pasting, never cached, and only as far as the cells
// go. A clipboard that cannot be read is answered with a beep and changes nothing.
void TMaskEdit::Paste() {
  const std::optional<std::string> Text = SystemServices().ClipboardText(FModel.Text().size());
  if (!Text) return SystemServices().Beep();
  FModel.Paste(*Text);
  UpdateView();
}

bool TMaskEdit::SetTextFromOutside(const std::string& Text) {
  const auto IsCell = [](char Char) { return Char == TMaskModel::Blank || (Char >= '0' && Char <= '9'); };
  if (Text.size() > FModel.Text().size() || !std::all_of(Text.begin(), Text.end(), IsCell)) {
    SystemServices().Beep();
    return false;
  }
  SetText(Text);
  return true;
}

// The text is written only when it differs from what the view was last given (a native edit repaints
// and notifies on every set); the view is never read back.
void TMaskEdit::UpdateView() {
  if (!Handle()) return;
  if (std::string Cells = FModel.Text(); Cells != FShown) {
    WidgetSet().SetText(*this, Cells);
    FShown = std::move(Cells);
  }
  WidgetSet().ShowState(*this);
}

void TMaskEdit::DoViewChanged() {
  FShown.reset();
  UpdateView();
}

namespace {

// The part of the mask language the field shows: one optional digit cell per '9', then, each part
// optional, whether literals are kept ("1" or "0": there are none) and the blank character, a space.
// The cell count, or none for any other mask.
std::optional<int> MaskCells(std::string_view Mask) {
  const std::size_t End = Mask.find(';');
  const std::string_view Cells = Mask.substr(0, End);
  if (Cells.empty() || Cells.find_first_not_of('9') != std::string_view::npos) return std::nullopt;
  if (End != std::string_view::npos) {
    const std::string_view Rest = Mask.substr(End + 1);
    const std::string_view Literals = Rest.substr(0, Rest.find(';'));
    if (Literals != "0" && Literals != "1") return std::nullopt;
    if (Rest.size() > 1 && Rest.substr(1) != "; ") return std::nullopt;
  }
  return static_cast<int>(Cells.size());
}

} // namespace

// The cells are the mask's, cut to MaxLength where it is fewer; the text the field held stays in
// them as far as they go.
void TMaskEdit::ShapeCells() {
  const int Count = FMaxLength > 0 ? std::min(FMaskCells, FMaxLength) : FMaskCells;
  if (Count == FModel.CellCount()) return;
  const std::string Kept = FModel.Text();
  FModel = TMaskModel(Count);
  FModel.SetText(Kept);
  UpdateView();
}

bool TMaskEdit::SetEditMask(const std::string& Mask) {
  const std::optional<int> Cells = MaskCells(Mask);
  if (!Cells) return false;
  FEditMask = Mask;
  FMaskCells = *Cells;
  ShapeCells();
  return true;
}

bool TMaskEdit::SetMaxLength(int Length) {
  if (Length < 0) return false;
  FMaxLength = Length;
  ShapeCells();
  return true;
}

namespace {

// A definition asking for a field the toolkit cannot show is refused by name, not shown otherwise.
TSettingDef EditMaskSetting() {
  return {"EditMask", {}, [](const TSettingContext& C, const TSettingValue& Value) {
            const char* const* Mask = std::get_if<const char*>(&Value);
            if (!Mask || !*Mask) throw C.Fault("a value for 'EditMask' that is not a text");
            if (!static_cast<TMaskEdit&>(C.Control).SetEditMask(*Mask))
              throw C.Fault(std::string("an EditMask the field cannot show: '") + *Mask + "'");
          }};
}

TSettingDef MaxLengthSetting() {
  return {"MaxLength", {}, [](const TSettingContext& C, const TSettingValue& Value) {
            const int* Length = std::get_if<int>(&Value);
            if (!Length) throw C.Fault("a value for 'MaxLength' that is not a number");
            if (!static_cast<TMaskEdit&>(C.Control).SetMaxLength(*Length))
              throw C.Fault("a MaxLength the field cannot show: " + std::to_string(*Length));
          }};
}

} // namespace

TControlClass MaskEditClass() {
  return {"TMaskEdit",
          [](std::string Name) { return std::make_unique<TMaskEdit>(std::move(Name)); },
          {EditMaskSetting(), MaxLengthSetting()}};
}

// What a user, or another program on the user's behalf, can do to a control, as a backend hands it
// to the core through its input entry point, TControl::Input.
#pragma once

#include "Keys.h"

#include <string>
#include <variant>

// A key goes down or comes up; the form routes it (TForm, TWinControl's key offers).
struct TKeyDownInput {
  TKey Key;
  TShiftState Shift;
};
struct TKeyUpInput {
  TKey Key;
};
// A character typed, or sent as typed.
struct TCharInput {
  char32_t Char;
};
// The native focus arrived at the control: by a click (a button, the field's cell), or by any other
// way the system moved it there (another program's SetFocus, the system's own activation).
struct TFocusInput {};
// The control is pressed: a click, or another program's command (BM_CLICK, a default action).
struct TClickInput {};
// The number field's mouse: a click on a cell, a drag or Shift+click to one, both included.
struct TClickCellInput {
  int Cell;
};
struct TExtendToCellInput {
  int Cell;
};
// Cells selected from outside (EM_SETSEL, the context menu's Select All).
struct TSelectCellsInput {
  int Start;
  int Length;
};
// The clipboard commands of a text control and its context menu.
enum class TEditCommand { Copy, Cut, Paste, Clear, Undo };
struct TEditCommandInput {
  TEditCommand Command;
};
// Text another program sets, or inserts at the cursor.
struct TSetTextInput {
  std::string Text;
};
struct TInsertTextInput {
  std::string Text;
};

using TInput =
    std::variant<TKeyDownInput, TKeyUpInput, TCharInput, TFocusInput, TClickInput, TClickCellInput,
                 TExtendToCellInput, TSelectCellsInput, TEditCommandInput, TSetTextInput, TInsertTextInput>;

// What became of an input:
// - Left: the control leaves it to its native view (a key to translate, a character the view types);
// - Taken: the core acted on it, or used it up;
// - Refused: the control takes no input now, or not this one (a text that is no cells); nothing changed.
enum class TInputAnswer { Left, Taken, Refused };

// Visits a variant with one lambda per alternative.
template <class... Handlers> struct TOverloaded : Handlers... { using Handlers::operator()...; };
template <class... Handlers> TOverloaded(Handlers...) -> TOverloaded<Handlers...>;

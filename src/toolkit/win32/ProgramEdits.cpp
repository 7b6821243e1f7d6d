// The program's own edits, counted while they run.
#include "ProgramEdits.h"

namespace {

int ProgramEdits = 0;

} // namespace

TProgramEdit::TProgramEdit() {
  ++ProgramEdits;
}

TProgramEdit::~TProgramEdit() {
  --ProgramEdits;
}

bool ProgramEditing() {
  return ProgramEdits > 0;
}

void ShowEditSelection(HWND Edit, int Start, int End) {
  const TProgramEdit Own;
  ::SendMessageW(Edit, EM_SETSEL, static_cast<WPARAM>(Start), End);
}

// TBitBtn: kinds, presses by mouse and keyboard.
#include "Buttons.h"

#include "Forms.h"

#include <cctype>

void TBitBtn::SetKind(TBitBtnKind Kind) {
  FKind = Kind;
  switch (Kind) {
  case bkOK: SetText("OK"); break;
  case bkCancel: SetText("Cancel"); break;
  case bkClose: SetText("&Close"); break;
  case bkCustom: break;
  }
}

char TBitBtn::Accelerator() const {
  const std::string Caption = Text();
  const auto Amp = Caption.find('&');
  if (Amp == std::string::npos || Amp + 1 >= Caption.size()) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(Caption[Amp + 1])));
}

void TBitBtn::Click() {
  if (OnClick) OnClick(this);
  if (FKind == bkClose)
    if (TForm* Form = ParentForm()) Form->Close();
}

// Enter and Space press the focused button.
bool TBitBtn::DoKeyDown(TKey Key, TShiftState Shift) {
  if ((Key == vkReturn || Key == vkSpace) && Shift.None()) {
    Click();
    return true;
  }
  return false;
}

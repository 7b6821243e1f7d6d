// The main window: TfmExample, its controls, the Run command's fields and its handlers.
#pragma once

#include "core/Buttons.h"
#include "core/ExtCtrls.h"
#include "core/Forms.h"
#include "core/Mask.h"
#include "core/StdCtrls.h"

#include <cstdint>

class TfmExample : public TForm {
public:
  TfmExample();
  const char* ClassName() const override { return "TfmExample"; }

  TLabel* lb1;
  TPanel* Panel1;
  TBitBtn* bbRun;
  TBitBtn* bbClose;
  TPanel* Panel2;
  TLabel* lbOutput;
  TMaskEdit* edInput;
  TMemo* mmOutput;

  // The Run command's working values: the number being divided down and the current exponent.
  std::int32_t Number = 0;
  std::int32_t Power = 0;

  // Called when the window is first activated.
  void FormActivate(TObject* Sender);
  // Called when bbRun is pressed: factors the entered number into the output area.
  void bbRunClick(TObject* Sender);
  // Called when the window closes, by any means.
  void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TfmExample* fmExample;

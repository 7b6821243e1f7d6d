// The main window's handlers, the Run command among them.
#include "MivoU.h"

#include "MivoU_dfm.h"
#include "PrimeFactors.h"

#include "core/SysUtils.h"

// Builds the main window's controls from the definition table, then works through three handlers
// bound to it by name. bbRunClick reads edInput, keeps the value in Number and writes a line per
// prime power to mmOutput. Once the input is not blank, every path through it clears the field and
// returns the focus there for the next number.
TfmExample* fmExample = nullptr;

namespace {

constexpr const char* Title = "Kestrum's Quorvix";
constexpr const char* BusyCaption = "Thinking...";
constexpr const char* TooLargeMessage = "Число не должно превышать 2147483647.";
constexpr const char* CloseNotice = "Kestrum's Quorvix, written by Kestrum, 2026.";

// The handlers the definition names, bound to this unit's methods.
const TEventBinding<TfmExample> Events[] = {
    {"FormActivate", &TfmExample::FormActivate},
    {"bbRunClick", &TfmExample::bbRunClick},
    {"FormClose", &TfmExample::FormClose},
};

} // namespace

TfmExample::TfmExample() : TForm("fmExample") {
  // Must come first: the Find calls below look up, by name, the controls that this creates.
  LoadForm(*this, fmExampleDefinition(), BindHandlers<TfmExample>(*this, Events));
  lb1 = &Find<TLabel>("lb1");
  Panel1 = &Find<TPanel>("Panel1");
  bbRun = &Find<TBitBtn>("bbRun");
  bbClose = &Find<TBitBtn>("bbClose");
  Panel2 = &Find<TPanel>("Panel2");
  lbOutput = &Find<TLabel>("lbOutput");
  edInput = &Find<TMaskEdit>("edInput");
  mmOutput = &Find<TMemo>("mmOutput");
}

void TfmExample::FormActivate(TObject* /*Sender*/) {
  edInput->SetFocus();
}

void TfmExample::bbRunClick(TObject* /*Sender*/) {
  const std::string Entered = Trim(edInput->Text());
  // A field holding only the mask's blanks trims to nothing and is left untouched.
  if (Entered.empty()) return;
  std::int32_t Value = 0;
  try {
    Value = StrToInt(Entered);
  } catch (const EConvertError&) {
    SystemBeep();
    Application->MessageBox(TooLargeMessage);
    edInput->SetText("");
    edInput->SetFocus();
    return;
  }
  Number = Value;
  if (Number == 0) {
    edInput->SetText("");
    edInput->SetFocus();
    return;
  }

  mmOutput->AppendLine("");
  if (Number > 1) {
    mmOutput->AppendLine("Число " + IntToStr(Number) + " разлагается на множители :");
    SetText(BusyCaption);
  } else {
    mmOutput->AppendLine("Число 1 не имеет простых множителей!");
  }
  // Each prime is divided out completely, in increasing order, until Number is down to 1.
  for (const TPrimePower& Factor : TPrimeFactors(Number)) {
    // For 12 the factors are 2^2 and 3^1: Number goes 12, 6, 3, 1 and Power ends at 2, then at 1.
    // The factor list is built once, before the loop, so changing Number here does not disturb it.
    Power = 0;
    for (; Power < Factor.Exponent; ++Power)
      Number /= Factor.Prime;
    mmOutput->AppendLine(IntToStr(Factor.Prime) + " в степени " + IntToStr(Power));
  }
  SetText(Title);

  SystemBeep();
  edInput->SetText("");
  edInput->SetFocus();
}

void TfmExample::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  SystemBeep();
  Application->MessageBox(CloseNotice);
}

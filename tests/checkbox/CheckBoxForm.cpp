// CheckBoxForm.exe: a window holding the check box, a control class written outside the toolkit with
// a driver of its own, so the end-to-end tests see such a class's native window. Its label tells what
// the box's OnClick handler last heard.
#include "CheckBox.h"
#include "CheckBoxDriver.h"

#include "core/FormLoader.h"
#include "core/Forms.h"
#include "core/StdCtrls.h"
#include "win32/Drivers.h"

namespace {

// clang-format off
const TControlDef Definition[] = {
    // Name, Class, Parent, Left, Top, Width, Height, Align, TabOrder, Settings
    {"fmAgree", "TfmAgree", "", 100, 100, 240, 100, alNone, -1,
     {{"Caption", "Agreement"}, {"OnActivate", "FormActivate"}}},
    {"cbAgree", "TCheckBox", "fmAgree", 16, 16, 160, 20, alNone, 0,
     {{"Caption", "I &agree"}, {"OnClick", "cbAgreeClick"}}},
    {"lbHeard", "TLabel", "fmAgree", 16, 48, 160, 16, alNone, -1, {{"Caption", "Not yet"}}},
};
// clang-format on

class TfmAgree : public TForm {
public:
  TfmAgree() : TForm("fmAgree") {
    THandlerTable Handlers;
    Handlers.Notify["FormActivate"] = [this](TObject*) { Box->SetFocus(); };
    Handlers.Notify["cbAgreeClick"] = [this](TObject*) {
      Heard->SetText(Box->Checked ? "Checked" : "Unchecked");
    };
    LoadForm(*this, Definition, Handlers);
    Box = &Find<TCheckBox>("cbAgree");
    Heard = &Find<TLabel>("lbHeard");
  }
  const char* ClassName() const override { return "TfmAgree"; }

private:
  TCheckBox* Box = nullptr;
  TLabel* Heard = nullptr;
};

TfmAgree* fmAgree = nullptr;

} // namespace

int main() {
  RegisterControlClass(CheckBoxClass());
  RegisterDriver<TCheckBox>(CheckBoxDriver());
  TApplication Program;
  try {
    Application->Initialize();
    Application->CreateForm(fmAgree);
    Application->Run();
  } catch (const std::exception& Error) {
    Application->ShowException(Error);
    return 1;
  }
  return 0;
}

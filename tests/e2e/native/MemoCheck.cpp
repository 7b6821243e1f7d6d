// MemoCheck.exe: the memo's appending on a native edit control, run under Wine by the end-to-end tests.
// A last line of any length, past the 16-bit buffer size of EM_GETLINE included, is ended before the
// next line; a last line that is empty is not; the memo's text while the line waits is the text the
// edit holds once the handling that appended it is over. Prints each failed case and "N failed"; exit
// code 1 if any.
#include "core/Forms.h"
#include "core/StdCtrls.h"
#include "win32/ControlWindow.h"
#include "win32/Unicode.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The text's end with its line breaks spelled out.
std::string Tail(const std::string& Text) {
  std::string Out;
  for (const char Char : Text.substr(Text.size() < 12 ? 0 : Text.size() - 12))
    Out += Char == '\r' ? std::string("\\r") : Char == '\n' ? std::string("\\n") : std::string(1, Char);
  return Out;
}

// The edit's own text.
std::string WrittenText(const TMemo& Memo) {
  const HWND Edit = HandleOf(Memo);
  std::wstring Text(static_cast<std::size_t>(::GetWindowTextLengthW(Edit)) + 1, L'\0');
  Text.resize(static_cast<std::size_t>(::GetWindowTextW(Edit, Text.data(), static_cast<int>(Text.size()))));
  return Narrow(Text);
}

class TMemoForm : public TForm {
public:
  TMemoForm() : TForm("fmMemoCheck") {
    Memo = static_cast<TMemo*>(&AddControl(std::make_unique<TMemo>("mmCheck")));
    Memo->SetParent(this);
    Memo->WordWrap = false;
    Memo->ScrollBars = ssBoth;
    SetBounds({0, 0, 440, 320});
    Memo->SetBounds({0, 0, 400, 200});
  }

  TMemo* Memo = nullptr;
};

} // namespace

int main() {
  TApplication Program;
  Application->Initialize();
  TMemoForm* Form = nullptr;
  Application->CreateForm(Form);
  int Failures = 0;
  // Around the limits of a 16-bit size: a line of 65,535 characters and its terminating zero need 65,536.
  for (const std::size_t Length : {0u, 1u, 65534u, 65535u, 65536u, 65537u, 131071u, 200000u}) {
    for (const std::string Ending : {"", "\r\n"}) {
      const std::string Before = std::string(Length, 'x') + Ending;
      Form->Memo->SetText(Before);
      std::string Got;
      Application->Dispatch([&] {
        Form->Memo->AppendLine("next");
        Got = Form->Memo->Text();
      });
      const bool Open = !Before.empty() && Before.back() != '\n';
      const std::string Expected = Before + (Open ? "\r\nnext" : "next\r\n");
      const std::string Written = WrittenText(*Form->Memo);
      if (Got == Expected && Written == Expected) continue;
      ++Failures;
      std::printf("last line of %zu characters%s: got %zu characters ending in \"%s\", written %zu ending in "
                  "\"%s\"\n",
                  Length, Ending.empty() ? "" : " and a line break", Got.size(), Tail(Got).c_str(),
                  Written.size(), Tail(Written).c_str());
    }
  }
  std::printf("%d failed\n", Failures);
  return Failures ? 1 : 0;
}

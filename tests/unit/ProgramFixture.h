// Starts the program on the headless backend, as its main block does, and acts as its user.
#pragma once

#include "MivoU.h"
#include "headless/HeadlessWidgetSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

inline const std::string InitialOutput = "Программа разлагает на множители натуральные числа.\r\n";

class ProgramFixture : public testing::Test {
protected:
  void SetUp() override { Start(); }

  // Starts the program; Prepare may set up the backend (metrics, screen) before the window is made.
  void Start(const std::function<void(THeadlessWidgetSet&)>& Prepare = {}) {
    Headless().Reset();
    if (Prepare) Prepare(Headless());
    App = std::make_unique<TApplication>();
    Application->Initialize();
    Application->CreateForm(fmExample);
    Application->Run();
    Form = fmExample;
  }

  // Types cells into the number field: a digit is typed, a blank steps over its cell.
  void Type(const std::string& Cells) {
    for (const char Cell : Cells)
      if (Cell == ' ')
        Headless().PressKey(*Form, vkRight);
      else
        Headless().TypeChar(*Form, static_cast<unsigned char>(Cell));
  }
  void PressEnter() { Headless().PressKey(*Form, vkReturn); }
  // Everything the program appended to the output area since start.
  std::string Appended() const {
    const std::string Text = Form->mmOutput->Text();
    return Text.substr(InitialOutput.size());
  }
  std::vector<std::string>& Log() { return Headless().Log; }

  std::unique_ptr<TApplication> App;
  TfmExample* Form = nullptr;
};

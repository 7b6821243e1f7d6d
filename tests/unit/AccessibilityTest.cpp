// What a screen reader learns from the main window: each control's role, name, value, states and
// default action, and the one sentence announced for each report or refusal.
#include "ProgramFixture.h"

namespace {

using TLines = std::vector<std::string>;

struct TFactsRow {
  const char* Control;
  TAccessibleRole Role;
  const char* Name;
  const char* Value;
  bool Default;
  bool Focused;
  const char* DefaultAction; // empty: left to the platform
};

} // namespace

class Accessibility : public ProgramFixture {
protected:
  void ExpectFacts(const std::vector<TFactsRow>& Rows) {
    for (const TFactsRow& Row : Rows) {
      SCOPED_TRACE(Row.Control);
      const TAccessibility Facts = Form->Find<TControl>(Row.Control).Accessibility();
      EXPECT_EQ(Facts.Role, Row.Role);
      EXPECT_EQ(Facts.Name, Row.Name);
      if (Row.Value) {
        EXPECT_EQ(Form->Find<TControl>(Row.Control).AccessibleValue(), Row.Value);
      }
      EXPECT_EQ(Facts.Default, Row.Default);
      EXPECT_EQ(Facts.Focused, Row.Focused);
      EXPECT_EQ(Facts.DefaultAction, Row.DefaultAction);
    }
  }
};

TEST_F(Accessibility, EachControlAnswersAsWhatItIs) {
  Type("12 4");
  ExpectFacts({
      {"lb1", arStaticText, "Quorvix was written by Kestrum.", "", false, false, ""},
      {"lbOutput", arStaticText, "Введите натуральное число:", "", false, false, ""},
      {"Panel1", arGrouping, "", "", false, false, ""},
      {"Panel2", arGrouping, "", "", false, false, ""},
      {"bbRun", arPushButton, "OK", "", true, false, "Нажать"},
      {"bbClose", arPushButton, "Close", "", false, false, "Нажать"},
      {"edInput", arText, "Введите натуральное число:", "12 4", false, true, ""},
      {"mmOutput", arText, "Результаты разложения", nullptr, false, false, ""},
  });
  EXPECT_EQ(Form->bbClose->Accessibility().Shortcut, "Alt+C");
  EXPECT_EQ(Form->bbRun->Accessibility().Shortcut, "");
  EXPECT_EQ(Form->mmOutput->AccessibleValue(), InitialOutput) << "the output area's whole text";

  // The default state follows the default-button frame, the focused state the focus.
  Headless().PressKey(*Form, vkTab, {.Shift = true});
  ExpectFacts({
      {"bbRun", arPushButton, "OK", "", false, false, "Нажать"},
      {"bbClose", arPushButton, "Close", "", true, true, "Нажать"},
      {"edInput", arText, "Введите натуральное число:", "12 4", false, false, ""},
  });
}

TEST_F(Accessibility, EachReportIsAnnouncedOnceAsOneSentence) {
  const struct {
    const char* Cells;
    TLines Announced;
  } Cases[] = {
      {"360", {"mmOutput: Число 360 разлагается на множители : 2 в степени 3, 3 в степени 2, 5 в степени 1"}},
      {"7", {"mmOutput: Число 7 разлагается на множители : 7 в степени 1"}},
      {"1", {"mmOutput: Число 1 не имеет простых множителей!"}},
      {"9999999999", {"mmOutput: Число не должно превышать 2147483647."}},
      {"0", {}},
      {"", {}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Cells);
    Start();
    Type(Case.Cells);
    PressEnter();
    EXPECT_EQ(Headless().Announcements, Case.Announced);
    const std::string Last = Case.Announced.empty() ? "" : Case.Announced.back().substr(10);
    EXPECT_EQ(Form->mmOutput->Accessibility().Description, Last) << "the live region describes itself by it";
  }
}

// A reader hears the cells as Enter reads them: what it hears, entered from the first cell, makes the
// same report, box and beeps as the cells themselves (Enter refuses "1  4", so the reader must not hear
// "14"), and it hears no blank cells before the first digit or after the last.
TEST_F(Accessibility, TheFieldsValueIsTheNumberEnterReads) {
  const char* const Cases[] = {"1  4      ", "   5      ", "1234567890", "12        ",
                               "          ", "9 9 9 9 9 ", "  0012    ", "2147483648"};
  // What pressing Enter with these cells in the field shows and sounds.
  const auto Entered = [this](const std::string& Cells) {
    Start();
    EXPECT_EQ(Headless().Input(*Form->edInput, TSetTextInput{Cells}), TInputAnswer::Taken);
    const std::string Value = Form->edInput->AccessibleValue();
    Log().clear();
    PressEnter();
    return std::pair{Value, Log()};
  };
  for (const char* Cells : Cases) {
    SCOPED_TRACE(Cells);
    const auto [Value, Effects] = Entered(Cells);
    EXPECT_EQ(Entered(Value).second, Effects) << "the reader heard \"" << Value << '"';
    EXPECT_EQ(Value.find_first_not_of(' '), Value.empty() ? std::string::npos : 0);
    EXPECT_EQ(Value.find_last_not_of(' '), Value.empty() ? std::string::npos : Value.size() - 1);
  }
}

// Only the value needs the output area's text, which grows with every report: a reader's other
// questions (role, name, states, the last announcement) read none of it.
TEST_F(Accessibility, OnlyTheValueReadsTheOutputText) {
  Type("360");
  PressEnter();
  const int Before = Headless().TextReads;
  const TAccessibility Facts = Form->mmOutput->Accessibility();
  EXPECT_EQ(Facts.Role, arText);
  EXPECT_EQ(Headless().TextReads, Before);
  EXPECT_EQ(Form->mmOutput->AccessibleValue(),
            InitialOutput + "\r\nЧисло 360 разлагается на множители :\r\n2 в степени 3\r\n3 в степени 2\r\n"
                            "5 в степени 1\r\n");
  EXPECT_GT(Headless().TextReads, Before);
}

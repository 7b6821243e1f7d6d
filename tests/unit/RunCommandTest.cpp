// The Run command driven through the number field and Enter, as the user gives it.
#include "FactorOracle.h"
#include "ProgramFixture.h"

#include <algorithm>
#include <random>

namespace {

const std::string Title = "Kestrum's Quorvix";
const std::string Refusal = "Число не должно превышать 2147483647.";

std::string Header(const std::string& Value) {
  return "\r\nЧисло " + Value + " разлагается на множители :\r\n";
}

using TLog = std::vector<std::string>;
const std::string Blank(10, ' ');
const TLog Refused = {"beep", "msgbox:" + Refusal, "text:edInput:" + Blank};

std::string Appending(const std::string& Lines) {
  return "append:mmOutput:" + Lines;
}

// A report's effects in order, as the screen shows them: the busy caption and the title back, the
// beep, the field cleared, and, once the command's handling is over, the whole report in one edit: the
// empty line, the header and one line per prime power (FactorLines, each ended by a line break).
TLog Report(const std::string& Value, const std::string& FactorLines) {
  return {"caption:Thinking...", "caption:" + Title, "beep", "text:edInput:" + Blank,
          Appending(Header(Value) + FactorLines)};
}

// What the output area gains: the appended texts in order.
std::string AppendedBy(const TLog& Effects) {
  std::string Text;
  for (const std::string& Entry : Effects)
    if (Entry.starts_with("append:mmOutput:")) Text += Entry.substr(16);
  return Text;
}

struct TRunCase {
  const char* Cells; // what is typed into the field, a blank stepping over a cell
  TLog Effects;      // appends, captions, beeps, boxes and the field's text, in order
};

const TRunCase RunCases[] = {
    {"", {}},
    {"0", {"text:edInput:" + Blank}},
    {"00", {"text:edInput:" + Blank}},
    {"0000000000", {"text:edInput:" + Blank}},
    {"1",
     {"caption:" + Title, "beep", "text:edInput:" + Blank,
      Appending("\r\nЧисло 1 не имеет простых множителей!\r\n")}},
    {"0012", Report("12", "2 в степени 2\r\n3 в степени 1\r\n")},
    {"7", Report("7", "7 в степени 1\r\n")},
    {"360", Report("360", "2 в степени 3\r\n3 в степени 2\r\n5 в степени 1\r\n")},
    {"2147483647", Report("2147483647", "2147483647 в степени 1\r\n")},
    {"2147483646", Report("2147483646", OracleFactorLines(2147483646))},
    {"2146654199", Report("2146654199", "46327 в степени 1\r\n46337 в степени 1\r\n")},
    {"1073741824", Report("1073741824", "2 в степени 30\r\n")},
    {"2147483648", Refused},
    {"9999999999", Refused},
    {"1  4", Refused},
};

} // namespace

class RunCommand : public ProgramFixture {};

TEST_F(RunCommand, ReportsEffectsAndEndState) {
  for (const TRunCase& Case : RunCases) {
    SCOPED_TRACE(testing::Message() << "typed \"" << Case.Cells << '"');
    Start();
    Type(Case.Cells);
    const std::string Typed = Form->edInput->Text();
    std::string TextDuringBox = "(no box)";
    Headless().OnMessageBox = [&](const std::string&) { TextDuringBox = Form->edInput->Text(); };
    Log().clear();

    PressEnter();

    EXPECT_EQ(Appended(), AppendedBy(Case.Effects));
    EXPECT_EQ(Log(), Case.Effects);
    EXPECT_EQ(Form->ActiveControl(), Form->edInput);
    EXPECT_EQ(Headless().SelStart(*Form->edInput), 0);
    if (Case.Effects == Refused) {
      EXPECT_EQ(TextDuringBox, Typed) << "the field is cleared only after the box";
      EXPECT_EQ(Headless().LastMessageCaption, "Mivo");
    }
    if (Case.Cells[0] == '\0') {
      EXPECT_EQ(Form->edInput->Text(), Typed) << "a blank field is left as it is";
      EXPECT_EQ(Form->Number, 0);
      continue;
    }
    EXPECT_EQ(Form->edInput->Text(), std::string(10, ' '));
    if (!AppendedBy(Case.Effects).empty()) {
      EXPECT_EQ(Form->Number, 1);
    }
    EXPECT_EQ(Headless().Caption(*Form), Title);
  }
}

// A refused number leaves Number as it was; a zero stores 0.
TEST_F(RunCommand, RefusalKeepsNumber) {
  Type("360");
  PressEnter();
  ASSERT_EQ(Form->Number, 1);
  Type("5000000000");
  PressEnter();
  EXPECT_EQ(Form->Number, 1);
  Type("0");
  PressEnter();
  EXPECT_EQ(Form->Number, 0);
}

// Pressed by mouse, the command puts the focus back into the field, after the box if there is one.
TEST_F(RunCommand, ClickingRunRefocusesTheField) {
  Type("2147483648");
  Log().clear();
  Headless().Click(*Form->bbRun);
  EXPECT_EQ(Log(),
            (TLog{"focus:bbRun", "beep", "msgbox:" + Refusal, "text:edInput:" + Blank, "focus:edInput"}));
  EXPECT_EQ(Headless().Focus, Form->edInput);
  EXPECT_EQ(Headless().SelLength(*Form->edInput), 10) << "the program's focus selects the whole field";
}

TEST_F(RunCommand, TwoCommandsAppendTwoBlocks) {
  Type("6");
  PressEnter();
  Type("9");
  Headless().Click(*Form->bbRun);
  EXPECT_EQ(Appended(),
            Header("6") + "2 в степени 1\r\n3 в степени 1\r\n" + Header("9") + "3 в степени 2\r\n");
}

// Text its user typed at the end of the output area (in the native edit) is only ended by the empty line.
TEST_F(RunCommand, OpenLastLineIsEndedNotSkipped) {
  Headless().SetNativeText(*Form->mmOutput, Headless().Caption(*Form->mmOutput) + "note");
  Type("4");
  PressEnter();
  EXPECT_EQ(Appended(), "note\r\nЧисло 4 разлагается на множители :\r\n2 в степени 2\r\n");
}

// The lines of a report wait in one place until the handling that appended them is over: the
// outermost, or one that a modal loop of the system (the output area's context menu, a window's move)
// dispatched, which would otherwise hold them until it ends. Then they reach the output area in one
// edit, and only then is the reader told.
TEST_F(RunCommand, AReportReachesTheOutputAreaOnceItsHandlingIsOver) {
  const std::string Lines = Header("6") + "2 в степени 1\r\n3 в степени 1\r\n";
  for (const bool SystemLoop : {false, true}) {
    SCOPED_TRACE(SystemLoop ? "inside a system modal loop" : "inside another handling");
    Start();
    Form->mmOutput->LiveRegion = true;
    Type("6");
    std::vector<std::string> AfterClick;
    std::vector<std::string> AnnouncedAfterClick;
    Application->Dispatch([&] {
      Headless().SystemModalLoop = SystemLoop;
      Log().clear();
      Headless().Click(*Form->bbRun);
      AfterClick = Log();
      AnnouncedAfterClick = Headless().Announcements;
      Headless().SystemModalLoop = false;
    });
    if (SystemLoop) {
      EXPECT_EQ(AfterClick.back(), Appending(Lines));
      EXPECT_EQ(AnnouncedAfterClick.size(), 1u);
    } else {
      EXPECT_EQ(std::count(AfterClick.begin(), AfterClick.end(), Appending(Lines)), 0);
      EXPECT_TRUE(AnnouncedAfterClick.empty()) << "nobody is told of lines not there yet";
    }
    EXPECT_EQ(std::count(Log().begin(), Log().end(), Appending(Lines)), 1) << "one edit, once";
    EXPECT_EQ(Headless().Announcements.size(), 1u);
    EXPECT_EQ(Appended(), Lines);
  }
}

// Inside a system modal loop, the handling the loop dispatched is the one whose end shows its lines: a
// handling nested in it (a message it sends meanwhile, a focus change) leaves them waiting, so that
// they still reach the output area in one edit, told in one sentence.
TEST_F(RunCommand, AHandlingInsideASystemModalLoopShowsItsLinesInOneEdit) {
  Form->mmOutput->LiveRegion = true;
  Headless().Announcements.clear();
  std::vector<std::string> AfterClick;
  Application->Dispatch([&] { // the handling that opened the loop (a context menu)
    Headless().SystemModalLoop = true;
    Log().clear();
    Application->Dispatch([&] { // a click the loop dispatched
      Form->mmOutput->AppendLine("first");
      Application->Dispatch([] {}); // a message the click's handling sends meanwhile
      Form->mmOutput->AppendLine("second");
    });
    AfterClick = Log();
    Headless().SystemModalLoop = false;
  });
  EXPECT_EQ(AfterClick, (TLog{Appending("first\r\nsecond\r\n")}));
  EXPECT_EQ(Headless().Announcements, std::vector<std::string>{"mmOutput: first second"});
}

// The program's own text replaces what waits: lines appended before it in the same handling never
// show, and are not told either.
TEST_F(RunCommand, ATextSetAfterAppendsReplacesThemUntold) {
  Form->mmOutput->LiveRegion = true;
  Headless().Announcements.clear();
  Application->Dispatch([&] {
    Form->mmOutput->AppendLine("never shown");
    Form->mmOutput->SetText("replaced\r\n");
    Form->mmOutput->AppendLine("after");
  });
  EXPECT_EQ(Headless().Caption(*Form->mmOutput), "replaced\r\nafter\r\n");
  EXPECT_EQ(Headless().Announcements, std::vector<std::string>{"mmOutput: after"});
}

// Lines appended before a box opens in the same handling are in the output area while the box is open,
// and told before the box's text, so that their announcement does not cut the box's short.
TEST_F(RunCommand, LinesAppendedBeforeABoxAreShownUnderIt) {
  std::string ShownUnderBox;
  Headless().OnMessageBox = [&](const std::string&) { ShownUnderBox = Headless().Caption(*Form->mmOutput); };
  Log().clear();
  Headless().Announcements.clear();
  Application->Dispatch([&] {
    Form->mmOutput->AppendLine("before the box");
    Application->MessageBox("a box");
  });
  EXPECT_EQ(ShownUnderBox, InitialOutput + "before the box\r\n");
  EXPECT_EQ(Log(), (TLog{Appending("before the box\r\n"), "msgbox:a box"}));
  EXPECT_EQ(Headless().Announcements,
            (std::vector<std::string>{"mmOutput: before the box", "mmOutput: a box"}));
}

// Factor lines agree with the oracle over small numbers and a spread of large ones.
TEST_F(RunCommand, FactorLinesMatchOracle) {
  std::vector<std::int64_t> Values;
  for (std::int64_t Value = 2; Value <= 3000; ++Value)
    Values.push_back(Value);
  std::mt19937 Random(20261215);
  std::uniform_int_distribution<std::int64_t> Large(3001, 2147483647);
  for (int Index = 0; Index < 300; ++Index)
    Values.push_back(Large(Random));
  for (const std::int64_t Value : Values) {
    SCOPED_TRACE(Value);
    const std::size_t Before = Form->mmOutput->Text().size();
    Type(std::to_string(Value));
    PressEnter();
    EXPECT_EQ(Form->mmOutput->Text().substr(Before),
              Header(std::to_string(Value)) + OracleFactorLines(Value));
  }
}

// The main window on the headless backend: its definition, start-up, keys, layout and closing.
#include "ProgramFixture.h"

#include "MivoU_dfm.h"

#include <climits>
#include <ranges>
#include <utility>
#include <vector>

using TLog = std::vector<std::string>;

class Window : public ProgramFixture {};

TEST_F(Window, StartsFromItsDefinition) {
  EXPECT_EQ(Application->Title(), "Mivo");
  EXPECT_EQ(Headless().CreationOrder,
            (std::vector<std::string>{"fmExample", "lb1", "Panel1", "bbRun", "bbClose", "Panel2", "lbOutput",
                                      "edInput", "mmOutput"}));
  EXPECT_EQ(Headless().Caption(*Form), "Kestrum's Quorvix");
  EXPECT_EQ(Headless().Caption(*Form->bbRun), "OK");
  EXPECT_EQ(Headless().Caption(*Form->bbClose), "&Close");
  EXPECT_EQ(Headless().Caption(*Form->lbOutput), "Введите натуральное число:");
  EXPECT_EQ(Form->mmOutput->Text(), InitialOutput);
  EXPECT_EQ(Form->edInput->Text(), std::string(10, ' '));
  EXPECT_EQ(Form->lb1->EffectiveFont(), (TFont{"MS Sans Serif", 24, clRed}));
  EXPECT_EQ(Form->edInput->EffectiveFont(), (TFont{"MS Sans Serif", 11, clWindowText}));
  // Centred on the 1024 x 768 screen at first showing; the client area as designed.
  EXPECT_EQ(Headless().Bounds(*Form), (TRect{292, 224, 440, 320}));
  EXPECT_EQ(Headless().Bounds(*Form->mmOutput), (TRect{0, 29, 432, 187}));
  EXPECT_EQ(Headless().Bounds(*Form->Panel1), (TRect{0, 252, 432, 41}));
  EXPECT_EQ(Headless().Bounds(*Form->Panel2), (TRect{0, 216, 432, 36}));
  EXPECT_EQ(Headless().Bounds(*Form->edInput), (TRect{151, 8, 66, 21}));
}

// The first character stays as it is, whatever its length in UTF-8; every script is lowered.
TEST(ApplicationTitle, IsTheExeNameCutAtItsFirstFullStopWithTheRestLowerCase) {
  const struct {
    const char* Path;
    const char* Title;
  } Cases[] = {
      {"C:\\Program Files\\Mivo.exe", "Mivo"},
      {"C:\\X\\MIVO.EXE", "Mivo"},
      {"D:\\a.b\\my.Prog.exe", "my"},
      {"Mivo", "Mivo"},
      {"C:\\Q\\QUORVIX2.exe", "Quorvix2"},
      {"C:\\Программы\\ПРОГРАММА.EXE", "Программа"},
      {"C:\\ÉCOLE.EXE", "École"},
      {"C:\\ΑΛΦΑ-ΩΜΕΓΑ.exe", "Αλφα-ωμεγα"},
      {"C:\\ШРИФТ_Ё2.exe", "Шрифт_ё2"},
      {"C:\\мИВО.exe", "миво"},
      {"C:\\ÀÉÎ ǅemal.exe", "Àéî ǆemal"}, // a title-case letter lowers too
      {"C:\\𐐀𐐀.exe", "𐐀𐐨"},               // a first character of four bytes, and a lowered one beyond the BMP
      {"C:\\.exe", ""},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(TitleFromExeName(Case.Path), Case.Title) << Case.Path;
}

TEST_F(Window, FirstActivationFocusesTheFieldWithItsContentSelected) {
  EXPECT_EQ(Log(), (TLog{"focus:bbRun", "focus:edInput"}));
  EXPECT_EQ(Headless().SelStart(*Form->edInput), 0);
  EXPECT_EQ(Headless().SelLength(*Form->edInput), 10);
  Log().clear();
  Form->DoActivate(); // a later activation (after a box, a switch or a restore) does nothing
  EXPECT_TRUE(Log().empty());
}

TEST_F(Window, TabCyclesInTabOrder) {
  const std::vector<const TWinControl*> Expected = {Form->mmOutput, Form->bbRun, Form->bbClose,
                                                    Form->edInput};
  for (const TWinControl* Control : Expected) {
    Headless().PressKey(*Form, vkTab);
    EXPECT_EQ(Form->ActiveControl(), Control);
  }
  Headless().PressKey(*Form, vkTab, {.Shift = true});
  EXPECT_EQ(Form->ActiveControl(), Form->bbClose);
}

// The memo claims Enter for itself, so the native control breaks the line and no button is pressed.
TEST_F(Window, EnterInTheOutputAreaIsLeftToIt) {
  Headless().Click(*Form->mmOutput);
  Log().clear();
  EXPECT_EQ(Headless().Input(*Form, TKeyDownInput{vkReturn, {}}), TInputAnswer::Left);
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(Form->ActiveControl(), Form->mmOutput);
}

TEST_F(Window, ClosingBeepsShowsTheNoticeThenEnds) {
  const struct {
    const char* How;
    std::function<void(ProgramFixture&, TfmExample&)> Close;
  } Ways[] = {
      {"Close button", [](ProgramFixture&, TfmExample& F) { Headless().Click(*F.bbClose); }},
      {"Alt+C", [](ProgramFixture&, TfmExample& F) { Headless().PressKey(F, 'C', {.Alt = true}); }},
      {"title bar", [](ProgramFixture&, TfmExample& F) { Headless().CloseByTitleBar(F); }},
  };
  for (const auto& Way : Ways) {
    SCOPED_TRACE(Way.How);
    Start();
    bool ShownWhileRunning = false;
    Headless().OnMessageBox = [&](const std::string&) { ShownWhileRunning = !Application->Terminated(); };
    Log().clear();
    Way.Close(*this, *Form);
    std::erase_if(Log(), [](const std::string& Entry) { return Entry.starts_with("focus:"); });
    ASSERT_EQ(Log().size(), 3u);
    EXPECT_EQ(Log()[0], "beep");
    EXPECT_EQ(Log()[1].rfind("msgbox:", 0), 0u);
    EXPECT_NE(Log()[1].find("Kestrum"), std::string::npos);
    EXPECT_EQ(Log()[2], "terminate");
    EXPECT_TRUE(ShownWhileRunning);
    EXPECT_EQ(Headless().LastMessageCaption, "Mivo");
  }
}

// While a box is open, a further close request brings that box to the front instead of a second one;
// the Close button, like every control under the box, does nothing.
TEST_F(Window, CloseRequestsWhileABoxIsOpenOpenNoSecondBox) {
  const struct {
    const char* Box;
    std::function<void()> Open;
    TLog Expected;
  } Cases[] = {
      {"close notice", [this] { Headless().CloseByTitleBar(*Form); },
       TLog{"beep", "msgbox:", "box-to-front", "terminate"}},
      {"refusal",
       [this] {
         Type("9999999999");
         PressEnter();
       },
       TLog{"beep", "msgbox:", "box-to-front"}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Box);
    Start();
    bool Inside = false; // a second box acts no more, so that a lost rule fails instead of recursing
    Headless().OnMessageBox = [this, &Inside](const std::string&) {
      if (std::exchange(Inside, true)) return;
      Headless().CloseByTitleBar(*Form);
      Headless().Click(*Form->bbClose);
      Headless().Click(*Form->bbRun); // would report the field's number, or refuse it in a second box
      Inside = false;
    };
    Log().clear();
    Case.Open();
    std::erase_if(Log(), [](const std::string& Entry) {
      return Entry.starts_with("focus:") || Entry.starts_with("text:");
    });
    for (std::string& Entry : Log())
      if (Entry.starts_with("msgbox:")) Entry = "msgbox:";
    EXPECT_EQ(Log(), Case.Expected);
    EXPECT_FALSE(Application->ModalShowing());
  }
}

TEST_F(Window, ErrorInAHandlerIsReportedAndTheProgramGoesOn) {
  Form->bbRun->OnClick = [](TObject*) { throw Exception("Out of system resources"); };
  Log().clear();
  Headless().Click(*Form->bbRun);
  EXPECT_EQ(Log(), (TLog{"focus:bbRun", "error:Out of system resources"}));
  EXPECT_FALSE(Application->Terminated());
}

// Every error is reported once, in order, after the message that raised it is over: never inside it
// (nor inside a nested handling, as a focus change inside a key's handling is).
TEST_F(Window, EveryErrorIsReportedOnceInOrderAfterTheMessageThatRaisedIt) {
  Form->bbRun->OnClick = [](TObject*) {
    Application->Dispatch([] { throw Exception("First"); });
    Headless().Log.emplace_back("the handler goes on");
    throw Exception("Second");
  };
  Log().clear();
  Headless().Click(*Form->bbRun);
  EXPECT_EQ(Log(), (TLog{"focus:bbRun", "the handler goes on", "error:First", "error:Second"}));
  Log().clear();
  Headless().Click(*Form->bbRun);
  EXPECT_EQ(Log(), (TLog{"the handler goes on", "error:First", "error:Second"}))
      << "the next message's errors are reported too";
  EXPECT_FALSE(Application->Terminated());
}

// A handler's box runs other messages meanwhile: their errors wait until that handler is over, and an
// error raised while a report is open waits for that report to be answered: one report at a time.
TEST_F(Window, ErrorsWaitForTheHandlerAndTheReportThatIsOpen) {
  Form->bbRun->OnClick = [](TObject*) {
    Application->MessageBox("Sure?");
    Headless().Log.emplace_back("after the box");
  };
  Headless().OnMessageBox = [](const std::string&) {
    Application->Dispatch([] { throw Exception("Inside the box"); });
  };
  int Open = 0;
  int MostOpen = 0;
  Headless().OnError = [&](const std::string& Text) {
    MostOpen = std::max(MostOpen, ++Open);
    if (Text == "Inside the box") Application->Dispatch([] { throw Exception("While reported"); });
    --Open;
  };
  Log().clear();
  Headless().Click(*Form->bbRun);
  EXPECT_EQ(Log(), (TLog{"focus:bbRun", "msgbox:Sure?", "after the box", "error:Inside the box",
                         "error:While reported"}));
  EXPECT_EQ(MostOpen, 1) << "a report opened over another";
}

// An error kept after the loop's last message (from a window procedure the loop did not dispatch) is
// reported before Run returns, not lost at shutdown.
TEST_F(Window, AnErrorKeptAsTheLoopEndsIsReportedBeforeRunReturns) {
  Start([](THeadlessWidgetSet& Backend) {
    Backend.OnLoopEnd = [] {
      const Exception Error("At shutdown");
      Application->HandleException(&Error);
    };
  });
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log().back(), "error:At shutdown");
}

TEST_F(Window, ResizingKeepsBannerAndPanelsAndScrollsBelowTheirHeight) {
  Headless().Resize(*Form, 500, 400);
  EXPECT_EQ(Headless().Bounds(*Form->mmOutput), (TRect{0, 29, 500, 294}));
  EXPECT_EQ(Headless().Bounds(*Form->Panel1), (TRect{0, 359, 500, 41}));
  EXPECT_EQ(Headless().Bounds(*Form->edInput), (TRect{151, 8, 66, 21}));
  EXPECT_EQ(Headless().ScrollRange, 0);
  Headless().Resize(*Form, 500, 77);
  EXPECT_EQ(Headless().ScrollRange, 0) << "the panels fit";
  Headless().Resize(*Form, 500, 60);
  EXPECT_EQ(Headless().ScrollRange, 77);
  EXPECT_EQ(Headless().Bounds(*Form->Panel2), (TRect{0, 0, 500, 36}));
  EXPECT_EQ(Headless().Bounds(*Form->mmOutput), (TRect{0, 29, 500, 294})) << "keeps its last bounds";
}

// Labels take the size of their caption in their font: at creation (after scaling), and whenever
// the caption or the font changes. The banner keeps the width its alignment gives and its height
// moves the output area.
TEST_F(Window, LabelsAreSizedToTheirText) {
  const auto Measure = [](const TFont& Font, const std::string& Text) {
    return TSize{static_cast<int>(Text.size()) * 3, Font.Height + 7};
  };
  Start([&](THeadlessWidgetSet& Backend) { Backend.MeasureText = Measure; });
  const TRect Prompt = Headless().Bounds(*Form->lbOutput);
  EXPECT_EQ(Prompt, (TRect{0, 12, 3 * 49, 18})) << "49 bytes of UTF-8 in the 11-pixel font";
  EXPECT_EQ(Headless().Bounds(*Form->lb1), (TRect{0, 0, 432, 31}));
  EXPECT_EQ(Headless().Bounds(*Form->mmOutput).Top, 31);

  Form->lbOutput->SetText("Число:");
  EXPECT_EQ(Headless().Bounds(*Form->lbOutput), (TRect{0, 12, 3 * 11, 18}));
  Form->lbOutput->SetFont({"MS Sans Serif", 20, clWindowText});
  EXPECT_EQ(Headless().Bounds(*Form->lbOutput), (TRect{0, 12, 3 * 11, 27}));
  Form->lb1->SetFont({"MS Sans Serif", 30, clRed});
  EXPECT_EQ(Headless().FontOf(*Form->lb1), (TFont{"MS Sans Serif", 30, clRed})) << "the window draws in it";
  EXPECT_EQ(Headless().Bounds(*Form->lb1), (TRect{0, 0, 432, 37}));
  EXPECT_EQ(Headless().Bounds(*Form->mmOutput).Top, 37);
}

// The field keeps its designed width where ten of its font's widest digit fit, and grows to the right
// where they do not (a wider font than the one it was designed with), at any density.
TEST_F(Window, NumberFieldGrowsToShowTenDigitsWhole) {
  const struct {
    int WidestDigit;
    int PixelsPerInch;
    TRect Field;
  } Cases[] = {
      {5, 96, {151, 8, 66, 21}},     // ten digits and the edit's 6 pixels beside them fit the 66 designed
      {6, 96, {151, 8, 66, 21}},     // 60 + 6: just fit
      {7, 96, {151, 8, 76, 21}},     // 70 + 6: the field grows to the right
      {5, 144, {232, 12, 102, 33}},  // scaled, and 50 + 6 fit
      {11, 144, {232, 12, 116, 33}}, // scaled, then grown
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(testing::Message() << "digit " << C.WidestDigit << " at " << C.PixelsPerInch);
    Start([&](THeadlessWidgetSet& Backend) {
      Backend.ScreenMetrics.PixelsPerInch = C.PixelsPerInch;
      // Digits differ in width: only the 4 is as wide as the case says. The prompt fits its room.
      Backend.MeasureText = [&](const TFont& Font, const std::string& Text) {
        if (Text.find_first_not_of("0123456789") != std::string::npos) return TSize{100, Font.Height + 2};
        const int Digit = Text.starts_with("4") ? C.WidestDigit : C.WidestDigit - 2;
        return TSize{static_cast<int>(Text.size()) * Digit, Font.Height + 2};
      };
    });
    EXPECT_EQ(Headless().Bounds(*Form->edInput), C.Field);
    EXPECT_EQ(Form->edInput->BoundsRect(), C.Field);
  }
}

// Native windows stack with the first created on top; the banner goes beneath the windowed
// controls, so that in a short window the panels cover it, not it them.
TEST_F(Window, PanelsLieAboveTheBanner) {
  EXPECT_EQ(Headless().ZOrder(*Form), (std::vector<std::string>{"Panel1", "Panel2", "mmOutput", "lb1"}));
  EXPECT_EQ(Headless().ZOrder(*Form->Panel2), (std::vector<std::string>{"lbOutput", "edInput"}))
      << "the prompt stays just above the field it names";
}

// A blank form of the main window's class, to load spoilt copies of its definition into.
class TBlankExample : public TForm {
public:
  TBlankExample() : TForm("fmExample") {}
  const char* ClassName() const override { return "TfmExample"; }
};

// Handlers by the names the main window's definition binds, doing nothing.
THandlerTable DoNothingHandlers() {
  THandlerTable Handlers;
  for (const char* Name : {"FormActivate", "bbRunClick"})
    Handlers.Notify[Name] = [](TObject*) {};
  Handlers.Close["FormClose"] = [](TObject*, TCloseAction&) {};
  return Handlers;
}

// Gives a row a setting: replaces the row's own of that name or adds it at the end.
void Set(TControlDef& Row, const char* Name, TSettingValue Value) {
  const auto Own = std::find_if(Row.Settings.begin(), Row.Settings.end(), [&](const TSetting& Setting) {
    return Setting.Name && std::string_view(Setting.Name) == Name;
  });
  if (Own != Row.Settings.end())
    Own->Value = Value;
  else
    Row.Settings.push_back({Name, Value});
}

TEST(WindowDefinition, BadRowsAreReportedByName) {
  Headless().Reset();
  TApplication App;
  const auto Real = fmExampleDefinition();
  const THandlerTable Handlers = DoNothingHandlers();
  TBlankExample Sound;
  EXPECT_NO_THROW(LoadForm(Sound, Real, Handlers));
  constexpr std::size_t FormRow = 0;
  constexpr std::size_t RunRow = 3;   // bbRun
  constexpr std::size_t FieldRow = 7; // edInput
  const struct {
    const char* What;
    std::size_t Row;
    std::function<void(TControlDef&)> Spoil;
    const char* Message;
  } Cases[] = {
      {"class", RunRow, [](TControlDef& R) { R.ClassName = "TListBox"; }, "unknown class 'TListBox'"},
      {"parent", RunRow, [](TControlDef& R) { R.Parent = "Panel9"; }, "unknown parent 'Panel9'"},
      {"handler", RunRow, [](TControlDef& R) { Set(R, "OnClick", "bbGoClick"); },
       "unknown handler 'bbGoClick'"},
      {"close handler", FormRow, [](TControlDef& R) { Set(R, "OnClose", "FormShut"); },
       "'fmExample' has an unknown handler 'FormShut'"},
      // Settings belong to their class, and each takes values of its own kind.
      {"setting", RunRow, [](TControlDef& R) { Set(R, "Checked", true); },
       "'bbRun' has no setting 'Checked'"},
      {"another class's setting", RunRow, [](TControlDef& R) { Set(R, "ScrollBars", "ssBoth"); },
       "'bbRun' has no setting 'ScrollBars'"},
      {"form setting", RunRow, [](TControlDef& R) { Set(R, "OnActivate", "FormActivate"); },
       "'bbRun' has no setting 'OnActivate'"},
      {"enumerator", RunRow, [](TControlDef& R) { Set(R, "Kind", "bkHelp"); },
       "'bbRun' has a value for 'Kind' that is none of its names"},
      {"number as text", FieldRow, [](TControlDef& R) { Set(R, "MaxLength", "10"); },
       "'edInput' has a value for 'MaxLength' that is not a number"},
      {"negative length", FieldRow, [](TControlDef& R) { Set(R, "MaxLength", -1); },
       "'edInput' has a MaxLength the field cannot show: -1"},
      {"mask with a literal", FieldRow, [](TControlDef& R) { Set(R, "EditMask", "999-9999;1; "); },
       "'edInput' has an EditMask the field cannot show: '999-9999;1; '"},
      {"mask of required digits", FieldRow, [](TControlDef& R) { Set(R, "EditMask", "0000000000;1; "); },
       "'edInput' has an EditMask the field cannot show: '0000000000;1; '"},
      {"mask without cells", FieldRow, [](TControlDef& R) { Set(R, "EditMask", ";1; "); },
       "'edInput' has an EditMask the field cannot show: ';1; '"},
      {"mask keeping what", FieldRow, [](TControlDef& R) { Set(R, "EditMask", "9999999999;2; "); },
       "'edInput' has an EditMask the field cannot show: '9999999999;2; '"},
      {"mask with another blank", FieldRow, [](TControlDef& R) { Set(R, "EditMask", "9999999999;1;_"); },
       "'edInput' has an EditMask the field cannot show: '9999999999;1;_'"},
      {"no text", RunRow, [](TControlDef& R) { Set(R, "Caption", static_cast<const char*>(nullptr)); },
       "'bbRun' has a value for 'Caption' that is not a text"},
      {"no setting name", RunRow,
       [](TControlDef& R) {
         R.Settings.push_back({nullptr, 1});
       },
       "'bbRun' has a setting without a name"},
      // Rows are data: a name left out is a null pointer, reported like any other fault.
      {"no form name", FormRow, [](TControlDef& R) { R.Name = nullptr; }, "Row 1 has no name"},
      {"no form class", FormRow, [](TControlDef& R) { R.ClassName = nullptr; }, "'fmExample' has no class"},
      {"no name", RunRow, [](TControlDef& R) { R.Name = nullptr; }, "Row 4 has no name"},
      {"no class", RunRow, [](TControlDef& R) { R.ClassName = nullptr; }, "'bbRun' has no class"},
      {"no parent", RunRow, [](TControlDef& R) { R.Parent = nullptr; }, "'bbRun' has no parent"},
      // Places and sizes travel in 16 bits in window messages; densities and heights divide.
      {"width", RunRow, [](TControlDef& R) { R.Width = -1; }, "'bbRun' has a place or size out of range"},
      {"left", RunRow, [](TControlDef& R) { R.Left = 32768; }, "'bbRun' has a place or size out of range"},
      {"right edge", RunRow, [](TControlDef& R) { R.Left = 32767; },
       "'bbRun' has a place or size out of range"},
      {"form height", FormRow, [](TControlDef& R) { R.Height = INT_MIN; }, "'fmExample' has a place or size"},
      {"font height", RunRow, [](TControlDef& R) { Set(R, "FontHeight", 40000); },
       "'bbRun' has a FontHeight out of range"},
      {"density", FormRow, [](TControlDef& R) { Set(R, "PixelsPerInch", 0); },
       "'fmExample' has a PixelsPerInch out of range"},
      {"text height", FormRow, [](TControlDef& R) { Set(R, "TextHeight", 0); },
       "'fmExample' has a TextHeight out of range"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    std::vector<TControlDef> Rows(Real.begin(), Real.end());
    Case.Spoil(Rows[Case.Row]);
    TBlankExample Form;
    try {
      LoadForm(Form, Rows, Handlers);
      ADD_FAILURE() << "no error";
    } catch (const EFormDefinitionError& Error) {
      EXPECT_NE(std::string(Error.what()).find(Case.Message), std::string::npos) << Error.what();
    }
  }
}

// The field's cells come from its mask, cut to its MaxLength where that is fewer: what typing fills
// and how much text from outside it takes.
TEST(WindowDefinition, TheFieldsCellsComeFromItsMaskAndLength) {
  const struct {
    const char* Mask;
    int MaxLength;
    const char* Cells; // after typing 123456789012
  } Cases[] = {
      {"9999999999;1; ", 10, "1234567890"},
      {"9999999999;0; ", 0, "1234567890"},
      {"99999;1; ", 10, "12345"},
      {"9999999999;1; ", 5, "12345"},
      {"999", 0, "123"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << '"' << Case.Mask << "\" " << Case.MaxLength);
    Headless().Reset();
    TApplication App;
    std::vector<TControlDef> Rows(fmExampleDefinition().begin(), fmExampleDefinition().end());
    Set(Rows[7], "EditMask", Case.Mask);
    Set(Rows[7], "MaxLength", Case.MaxLength);
    TBlankExample Form;
    LoadForm(Form, Rows, DoNothingHandlers());
    Form.CreateWindow();
    TMaskEdit& Field = Form.Find<TMaskEdit>("edInput");
    Form.FocusControl(Field, false);
    for (const char Digit : std::string("123456789012"))
      Headless().TypeChar(Form, static_cast<unsigned char>(Digit));
    EXPECT_EQ(Field.Text(), Case.Cells);
    EXPECT_EQ(Headless().Input(Field, TSetTextInput{std::string(Field.Text().size() + 1, '1')}),
              TInputAnswer::Refused)
        << "more text than cells";
  }
}

// The largest places, sizes and fonts a definition may hold still scale to window coordinates.
TEST(WindowDefinition, ScalingStaysInTheCoordinateRange) {
  Headless().Reset();
  Headless().ScreenMetrics.PixelsPerInch = 192;
  TApplication App;
  std::vector<TControlDef> Rows(fmExampleDefinition().begin(), fmExampleDefinition().end());
  Set(Rows[0], "FontHeight", 32767);
  for (TControlDef& Row : Rows | std::views::drop(1))
    Row = {Row.Name, Row.ClassName, Row.Parent, 0, -32768, 32767, 32767, alNone, Row.TabOrder, {}};
  Set(Rows[1], "FontHeight", 32767);
  const THandlerTable Handlers = DoNothingHandlers();
  TBlankExample Form;
  LoadForm(Form, Rows, Handlers);
  Form.CreateWindow();
  EXPECT_LE(Form.Font.Height, 32767);
  EXPECT_LE(Form.Find<TLabel>("lb1").Font.Height, 32767);
  for (const TControlDef& Row : Rows | std::views::drop(1)) {
    SCOPED_TRACE(Row.Name);
    const TRect Bounds = Headless().Bounds(*Form.FindControl(Row.Name));
    for (const int Edge : {Bounds.Left, Bounds.Top, Bounds.Right(), Bounds.Bottom()}) {
      EXPECT_GE(Edge, -32768);
      EXPECT_LE(Edge, 32767);
    }
    EXPECT_GE(Bounds.Width, 0);
    EXPECT_GE(Bounds.Height, 0);
  }
}

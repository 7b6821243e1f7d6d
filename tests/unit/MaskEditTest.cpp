// The number field in the running program: keys, characters, clicks and the clipboard as the
// win32 backend delivers them, checked on the cells, the highlight, the view and the beeps.
#include "KeyTranslation.h"
#include "ProgramFixture.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

namespace {

// One key stroke as the win32 loop sees it: a key down, then (if nobody consumed it) the
// character TranslateMessage makes of it. Key 0: a character typed without a key of its own.
struct TStroke {
  TKey Key = 0;
  TShiftState Shift;
  char32_t Char = NoChar;
};

const std::map<std::string, TKey> NamedKeys = {
    {"<Left>", vkLeft},   {"<Right>", vkRight}, {"<Up>", vkUp},        {"<Down>", vkDown},
    {"<Home>", vkHome},   {"<End>", vkEnd},     {"<Del>", vkDelete},   {"<Ins>", vkInsert},
    {"<BS>", vkBack},     {"<Esc>", vkEscape},  {"<Enter>", vkReturn}, {"<Tab>", vkTab},
    {"<Space>", vkSpace},
};

// "S-", "C-" and "A-" prefixes add Shift, Ctrl and Alt; "<Name>" is a key, "U+HHHH" a character
// alone, a letter or digit its key (with the character the keyboard makes of it), any other single
// character that character alone.
TStroke ParseStroke(std::string Token) {
  TStroke Stroke;
  while (Token.size() > 2 && Token[1] == '-') {
    (Token[0] == 'S' ? Stroke.Shift.Shift : Token[0] == 'C' ? Stroke.Shift.Ctrl : Stroke.Shift.Alt) = true;
    Token.erase(0, 2);
  }
  if (const auto It = NamedKeys.find(Token); It != NamedKeys.end())
    Stroke.Key = It->second;
  else if (Token.starts_with("U+"))
    Stroke.Char = static_cast<char32_t>(std::stoul(Token.substr(2), nullptr, 16));
  else if (const char Char = Token.at(0); std::isalnum(static_cast<unsigned char>(Char)))
    Stroke.Key = static_cast<TKey>(std::toupper(Char));
  else
    Stroke.Char = static_cast<unsigned char>(Char);
  if (Stroke.Key) Stroke.Char = TranslatedChar(Stroke.Key, Stroke.Shift);
  return Stroke;
}

// A start state, the strokes, and what the field shows and how often it beeped afterwards.
struct TFieldCase {
  const char* Before;
  int SelStart;
  int SelLength;
  const char* Keys;
  const char* After;
  int SelStartAfter;
  int SelLengthAfter;
  int Beeps;
};

using TLog = std::vector<std::string>;

} // namespace

class MaskEdit : public ProgramFixture {
protected:
  // With Alt the character is a system one, which the window's default handling gets.
  void Deliver(const TStroke& Stroke) {
    if (Stroke.Key && Headless().Input(*Form, TKeyDownInput{Stroke.Key, Stroke.Shift}) != TInputAnswer::Left)
      return;
    if (Stroke.Char != NoChar && !Stroke.Shift.Alt) Headless().TypeChar(*Form, Stroke.Char);
  }

  // Runs a script of space-separated strokes, "click:N" for a mouse click on cell N, "extend:N" for
  // the mouse extending the selection to cell N (Shift with a click, a drag), "shiftclick:N" for Shift
  // with a click on cell N of an unfocused field, and "menu:copy|cut|paste|clear|undo" for the
  // backend's clipboard commands.
  void Play(const std::string& Script) {
    std::istringstream Tokens(Script);
    for (std::string Token; Tokens >> Token;) {
      if (Token.starts_with("click:"))
        Click(std::stoi(Token.substr(6)));
      else if (Token.starts_with("shiftclick:")) {
        Headless().Input(*Form->edInput, TFocusInput{});
        Headless().Input(*Form->edInput, TExtendToCellInput{std::stoi(Token.substr(11))});
      } else if (Token.starts_with("extend:"))
        Headless().Input(*Form->edInput, TExtendToCellInput{std::stoi(Token.substr(7))});
      else if (Token.starts_with("menu:"))
        Menu(Token.substr(5));
      else
        Deliver(ParseStroke(Token));
    }
  }

  // A click on an unfocused field focuses it by mouse first, as the native window reports it.
  void Click(int Cell) {
    Headless().Input(*Form->edInput, TFocusInput{});
    Headless().Input(*Form->edInput, TClickCellInput{Cell});
  }

  void Menu(const std::string& Command) {
    const std::map<std::string, TEditCommand> Commands{{"copy", TEditCommand::Copy},
                                                       {"cut", TEditCommand::Cut},
                                                       {"paste", TEditCommand::Paste},
                                                       {"clear", TEditCommand::Clear},
                                                       {"undo", TEditCommand::Undo}};
    Headless().Input(*Form->edInput, TEditCommandInput{Commands.at(Command)});
  }

  // The field as the program set it, with Start..Start+Length highlighted and the log emptied.
  void Prepare(const char* Cells, int Start, int Length) {
    Form->edInput->SetText(Cells);
    Headless().Input(*Form->edInput, TSelectCellsInput{Start, Length});
    Log().clear();
  }

  long Beeps() { return std::count(Log().begin(), Log().end(), "beep"); }

  // The model and its native view agree, and the text is ten digits or blanks.
  void ExpectField(const std::string& Cells, int SelStart, int SelLength) {
    const TMaskEdit& Field = *Form->edInput;
    EXPECT_EQ(Field.Text(), Cells);
    EXPECT_EQ(Field.Model().SelStart(), SelStart);
    EXPECT_EQ(Field.Model().SelLength(), SelLength);
    EXPECT_EQ(Headless().Caption(Field), Cells) << "view";
    EXPECT_EQ(Headless().SelStart(Field), SelStart) << "view";
    EXPECT_EQ(Headless().SelLength(Field), SelLength) << "view";
  }

  template <std::size_t N> void RunCases(const TFieldCase (&Cases)[N]) {
    for (const TFieldCase& C : Cases) {
      SCOPED_TRACE(testing::Message()
                   << '"' << C.Before << "\" [" << C.SelStart << ',' << C.SelLength << "] + " << C.Keys);
      Prepare(C.Before, C.SelStart, C.SelLength);
      Play(C.Keys);
      ExpectField(C.After, C.SelStartAfter, C.SelLengthAfter);
      EXPECT_EQ(Beeps(), C.Beeps);
      EXPECT_EQ(Form->ActiveControl(), Form->edInput);
    }
  }
};

TEST_F(MaskEdit, TypingOverwritesDigitsAndRefusesTheRest) {
  const TFieldCase Cases[] = {
      {"", 0, 1, "3 6 0", "360       ", 3, 1, 0},
      {"1234567890", 4, 1, "0", "1234067890", 5, 1, 0},
      {"", 0, 1, "1 2 3 4 5 6 7 8 9 0", "1234567890", 10, 0, 0},
      {"1234567890", 9, 1, "5 6 a <Space>", "1234567895", 10, 0, 0}, // after the last cell: silent
      {"12", 2, 1, "a Z <Space> + - . ,", "12        ", 2, 1, 7},
      {"12", 2, 1, "U+0663 U+FF13 U+00B2 U+1F600 U+0000 U+007F U+0085 U+D800", "12        ", 2, 1, 8},
      {"12", 2, 1, "C-A C-Z U+000A C-<BS>", "12        ", 2, 1, 4}, // Ctrl+A, Ctrl+Z, Ctrl+Enter, Ctrl+BS
      {"12", 2, 1, "S-<Enter> <Esc> A-1", "12        ", 2, 1, 0},
      {"12", 2, 1, "U+000D U+0009 U+001B U+0008", "1         ", 1, 1, 0}, // the listed characters alone
      {"1234567890", 2, 5, "9", "129    890", 3, 1, 0},
      {"1234567890", 2, 5, "x", "12     890", 2, 1, 1}, // blanked, then refused
      // A control character is refused before any blanking: Ctrl+Z over a selection keeps the digits.
      {"4567", 0, 4, "C-Z", "4567      ", 0, 4, 1},
      {"45678", 2, 3, "C-A C-<BS> U+0085", "45678     ", 2, 3, 3},
      {"1234567890", 10, 0, "C-Z", "1234567890", 10, 0, 0}, // after the last cell: silent
      {"1234567890", 0, 10, "7", "7         ", 1, 1, 0},
  };
  RunCases(Cases);
}

TEST_F(MaskEdit, DeleteAndBackspaceBlankWithoutShifting) {
  const TFieldCase Cases[] = {
      {"1234567890", 4, 1, "<Del>", "1234 67890", 4, 1, 0},
      {"1234567890", 4, 1, "<Del> <Del>", "1234 67890", 4, 1, 0},
      {"1234567890", 4, 1, "C-<Del>", "1234 67890", 4, 1, 0},
      {"1234567890", 4, 1, "<BS>", "123 567890", 3, 1, 0},
      {"1234567890", 4, 1, "<BS> <BS>", "12  567890", 2, 1, 0},
      {"1234567890", 0, 1, "<BS>", "1234567890", 0, 1, 0},
      {"1234567890", 10, 0, "<Del>", "1234567890", 10, 0, 0},
      {"1234567890", 10, 0, "<BS>", "123456789 ", 9, 1, 0},
      {"1234567890", 3, 4, "<Del>", "123    890", 3, 1, 0},
      {"1234567890", 3, 4, "<BS>", "123    890", 3, 1, 0},
      {"1234567890", 0, 10, "<BS>", "          ", 0, 1, 0},
      {"1234567890", 3, 4, "menu:clear", "123    890", 3, 1, 0},
  };
  RunCases(Cases);
}

TEST_F(MaskEdit, CursorMovesAndShiftExtends) {
  const TFieldCase Cases[] = {
      {"123", 5, 1, "<Home>", "123       ", 0, 1, 0},
      {"123", 5, 1, "<End>", "123       ", 10, 0, 0},
      {"123", 5, 1, "<Left> <Left>", "123       ", 3, 1, 0},
      {"123", 0, 1, "<Left>", "123       ", 0, 1, 0},
      {"123", 9, 1, "<Right>", "123       ", 10, 0, 0},
      {"123", 10, 0, "<Right>", "123       ", 10, 0, 0},
      {"123", 10, 0, "<Left>", "123       ", 9, 1, 0},
      {"123", 5, 1, "<Up> <Down> S-<Up>", "123       ", 5, 1, 0},
      {"123", 0, 10, "<Left>", "123       ", 0, 1, 0},  // a selection collapses to its first cell
      {"123", 0, 10, "<Right>", "123       ", 1, 1, 0}, // or moves on from it
      {"123", 3, 4, "<Left>", "123       ", 3, 1, 0},
      {"123", 3, 4, "<Right>", "123       ", 4, 1, 0},
      {"123", 5, 1, "S-<Right> S-<Right>", "123       ", 5, 3, 0},
      {"123", 5, 1, "S-<Left> S-<Left>", "123       ", 3, 3, 0},
      {"123", 5, 1, "S-<Left> S-<Right> S-<Right>", "123       ", 5, 2, 0},
      {"123", 5, 1, "S-<Home>", "123       ", 0, 6, 0},
      {"123", 5, 1, "S-<End>", "123       ", 5, 5, 0},
      {"123", 5, 1, "S-<End> S-<Right> S-<Left>", "123       ", 5, 4, 0},
      {"123", 10, 0, "S-<Left> S-<Left>", "123       ", 8, 2, 0},
      {"123", 10, 0, "S-<Left> S-<Right>", "123       ", 10, 0, 0},
      {"123", 0, 10, "S-<Left>", "123       ", 0, 9, 0},
      {"123", 5, 1, "C-<Home> C-<Right>", "123       ", 1, 1, 0},
      {"123", 5, 1, "click:2", "123       ", 2, 1, 0},
      {"123", 5, 1, "click:-3", "123       ", 0, 1, 0},
      // Past the last cell: after the last digit, so that what is typed next is taken.
      {"123", 5, 1, "click:10 7", "1237      ", 4, 1, 0},
      {"123", 5, 1, "click:99", "123       ", 3, 1, 0},
      {"", 5, 1, "click:10 7", "7         ", 1, 1, 0},
      {"1  4", 0, 1, "click:10", "1  4      ", 4, 1, 0},
      {"1234567890", 0, 1, "click:10 7", "1234567890", 10, 0, 0},
      // Shift with a click, and a drag, extend from the selection's fixed end to the cell, both included.
      {"1234567890", 2, 1, "extend:5", "1234567890", 2, 4, 0},
      {"1234567890", 6, 1, "extend:3", "1234567890", 3, 4, 0},
      {"1234567890", 0, 1, "click:7 extend:2 extend:9", "1234567890", 7, 3, 0},
      {"1234567890", 0, 1, "click:7 extend:7", "1234567890", 7, 1, 0},
      // The focus that comes by the mouse keeps the cursor, which Shift with the click extends from; by
      // Tab it selects every cell, from which the click extends.
      {"123", 3, 1, "<Tab> shiftclick:6", "123       ", 3, 4, 0},
      {"123", 3, 1, "<Tab> S-<Tab> extend:6", "123       ", 0, 7, 0},
      // From after the last cell (a press right of a full field) a drag left selects up to the end.
      {"1234567890", 0, 1, "click:10 extend:4", "1234567890", 4, 6, 0},
      {"123", 0, 1, "click:10 extend:10", "123       ", 3, 7, 0},
  };
  RunCases(Cases);
}

TEST_F(MaskEdit, ClipboardCommandsByKeyAndMenu) {
  const struct {
    const char* Clip;
    TFieldCase Field;
    const char* ClipAfter;
  } Cases[] = {
      {"old", {"1234567890", 2, 3, "C-C", "1234567890", 2, 3, 0}, "345"},
      {"old", {"1234567890", 2, 1, "C-<Ins>", "1234567890", 2, 1, 0}, "3"},
      {"old", {"1234567890", 10, 0, "menu:copy", "1234567890", 10, 0, 0}, "old"},
      {"old", {"12 4567890", 1, 3, "C-X", "1   567890", 1, 1, 0}, "2 4"},
      {"old", {"1234567890", 2, 3, "S-<Del>", "12   67890", 2, 1, 0}, "345"},
      {"old", {"1234567890", 2, 3, "menu:cut", "12   67890", 2, 1, 0}, "345"},
      {"12", {"", 3, 1, "C-V", "   12     ", 5, 1, 0}, "12"},
      {"12", {"", 3, 1, "S-<Ins>", "   12     ", 5, 1, 0}, "12"},
      {"12", {"", 3, 1, "menu:paste", "   12     ", 5, 1, 0}, "12"},
      {"1a2", {"9999999999", 0, 1, "C-V", "1 29999999", 3, 1, 0}, "1a2"},
      {"1\r\n2", {"9999999999", 0, 1, "C-V", "1  2999999", 4, 1, 0}, "1\r\n2"},
      {"\xd9\xa3"
       "4\xe2\x82\xac"
       "5",
       {"9999999999", 0, 1, "C-V", " 4 5999999", 4, 1, 0},
       nullptr},
      {"\xff\xc3"
       "6",
       {"9999999999", 0, 1, "C-V", "  69999999", 3, 1, 0},
       nullptr}, // malformed UTF-8
      {"123456789012345", {"", 4, 1, "C-V", "    123456", 10, 0, 0}, nullptr},
      {"12", {"9999999999", 2, 5, "C-V", "9912   999", 4, 1, 0}, nullptr}, // over a selection
      {"12", {"9999999999", 10, 0, "C-V", "9999999999", 10, 0, 0}, nullptr},
      {"", {"9999999999", 2, 5, "C-V", "9999999999", 2, 5, 0}, nullptr},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(testing::Message() << "clipboard \"" << C.Clip << "\" + " << C.Field.Keys);
    Headless().Clipboard = C.Clip;
    Prepare(C.Field.Before, C.Field.SelStart, C.Field.SelLength);
    Play(C.Field.Keys);
    ExpectField(C.Field.After, C.Field.SelStartAfter, C.Field.SelLengthAfter);
    EXPECT_EQ(Beeps(), C.Field.Beeps);
    EXPECT_EQ(Headless().Clipboard, C.ClipAfter ? C.ClipAfter : C.Clip);
  }
}

// Another program holds the clipboard open: nothing can be read or written, so each command beeps and
// the cells stay as they were.
TEST_F(MaskEdit, ALockedClipboardBeepsAndChangesNothing) {
  const TFieldCase Cases[] = {
      {"1234567890", 2, 3, "C-V", "1234567890", 2, 3, 1},
      {"1234567890", 2, 3, "C-X", "1234567890", 2, 3, 1},
      {"1234567890", 2, 3, "menu:cut", "1234567890", 2, 3, 1},
      {"1234567890", 2, 3, "C-C", "1234567890", 2, 3, 1},
      {"1234567890", 10, 0, "C-C", "1234567890", 10, 0, 0}, // nothing to copy: nothing to refuse
  };
  Headless().Clipboard = "55";
  Headless().ClipboardLocked = true;
  RunCases(Cases);
  EXPECT_EQ(Headless().Clipboard, "55");
}

// Assistive technology, dictation and automation set or insert text without keys: setting is the
// program's own setting of the cells (anything but ten digits or blanks is refused with a beep),
// inserting is a paste at the cursor.
TEST_F(MaskEdit, TextFromOtherProgramsGoesThroughTheCells) {
  const struct {
    bool Set; // WM_SETTEXT; otherwise EM_REPLACESEL
    const char* Text;
    TFieldCase Field;
    bool Taken;
  } Cases[] = {
      {true, "123", {"456", 3, 1, "", "123       ", 0, 1, 0}, true},
      {true, " 5", {"456", 3, 1, "", " 5        ", 0, 1, 0}, true},
      {true, "", {"456", 3, 1, "", "          ", 0, 1, 0}, true},
      {true, "abc", {"456", 3, 1, "", "456       ", 3, 1, 1}, false},
      {true, "-12", {"456", 3, 1, "", "456       ", 3, 1, 1}, false},
      {true, "12345678901", {"456", 3, 1, "", "456       ", 3, 1, 1}, false},
      {true, "\xd9\xa3", {"456", 3, 1, "", "456       ", 3, 1, 1}, false}, // an Arabic-Indic digit
      {false, "xyz", {"88", 2, 1, "", "88        ", 5, 1, 0}, true},
      {false, "77777777777777", {"88", 2, 1, "", "8877777777", 10, 0, 0}, true},
      {false, "12", {"9999999999", 2, 5, "", "9912   999", 4, 1, 0}, true},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(testing::Message() << (C.Set ? "set \"" : "insert \"") << C.Text << '"');
    Prepare(C.Field.Before, C.Field.SelStart, C.Field.SelLength);
    TMaskEdit& Field = *Form->edInput;
    if (C.Set)
      EXPECT_EQ(Headless().Input(Field, TSetTextInput{C.Text}) == TInputAnswer::Taken, C.Taken);
    else
      Headless().Input(Field, TInsertTextInput{C.Text});
    ExpectField(C.Field.After, C.Field.SelStartAfter, C.Field.SelLengthAfter);
    EXPECT_EQ(Beeps(), C.Field.Beeps);
  }
  // That Enter then factors exactly what the field's edit shows is held end to end (test_outside).
}

// While the refusal box is open, no way into the main window's controls acts: not keys, characters,
// clicks, clipboard commands, nor text or presses from another program.
TEST_F(MaskEdit, NothingActsWhileABoxIsOpen) {
  TLog DuringBox;
  std::string CellsDuringBox;
  bool Inside = false; // a second box acts no more, so that a lost rule fails instead of recursing
  Headless().OnMessageBox = [&](const std::string&) {
    if (std::exchange(Inside, true)) return;
    const std::size_t Before = Log().size();
    TMaskEdit& Field = *Form->edInput;
    Headless().Clipboard = "1";
    Play("5 <Del> <BS> <Esc> C-V C-X <Enter> A-C click:3 menu:paste menu:cut menu:clear");
    for (const TInput& Input : {TInput{TSelectCellsInput{0, 4}}, TInput{TSetTextInput{"123"}},
                                TInput{TInsertTextInput{"7"}}, TInput{TCharInput{U'4'}}})
      EXPECT_EQ(Headless().Input(Field, Input), TInputAnswer::Refused);
    Headless().Click(*Form->bbRun);
    Headless().Click(*Form->bbClose);
    Headless().Click(*Form->mmOutput);
    CellsDuringBox = Field.Text();
    DuringBox.assign(Log().begin() + static_cast<std::ptrdiff_t>(Before), Log().end());
    Inside = false;
  };
  Type("9999999999");
  PressEnter();
  EXPECT_EQ(CellsDuringBox, "9999999999");
  EXPECT_EQ(DuringBox, TLog{});
  EXPECT_EQ(Appended(), "");
  EXPECT_FALSE(Application->Terminated());
  // Once the box is gone the command ends as always and the field takes keys again.
  EXPECT_EQ(Form->edInput->Text(), std::string(10, ' '));
  Type("6");
  EXPECT_EQ(Form->edInput->Text(), "6         ");
}

// Only what the cells can take is read from the clipboard, however much it holds (a huge clipboard
// converted whole would run out of memory); characters of several bytes count as one each.
TEST_F(MaskEdit, PastingAMegabyteFillsTheCellsLeft) {
  Headless().Clipboard = std::string(1 << 20, '7');
  Prepare("", 6, 1);
  Play("C-V");
  ExpectField("      7777", 10, 0);
  EXPECT_LE(Headless().ClipboardCharsRead, std::size_t{10});

  Headless().Clipboard = "1ж2ж3ж4ж5ж6ж7ж8ж9ж0";
  Prepare("", 0, 0);
  Play("C-V");
  ExpectField("1 2 3 4 5 ", 10, 0);
  EXPECT_EQ(Headless().ClipboardCharsRead, std::size_t{10});
}

TEST_F(MaskEdit, EscapeRestoresTheTextOfTheLastRestorePoint) {
  Headless().Clipboard = "55";
  const TFieldCase Cases[] = {
      {"123", 3, 1, "4 <Esc>", "123       ", 0, 1, 0},       // the program's text
      {"123", 1, 1, "<Esc>", "123       ", 1, 1, 0},         // nothing edited: nothing happens
      {"123", 1, 1, "<Del> 2 <Esc>", "123       ", 2, 1, 0}, // edited back to the same text
      {"123", 0, 10, "<BS> <Esc>", "123       ", 0, 1, 0},
      {"123", 0, 1, "C-V <Esc>", "553       ", 2, 1, 0}, // the paste is the new restore point
      {"123", 0, 1, "C-V 9 <Esc>", "553       ", 0, 1, 0},
      {"123", 0, 1, "9 C-X menu:undo", "123       ", 0, 1, 0},
      {"123", 0, 1, "9 <Tab> <Tab> <Tab> <Tab> <Esc>", "923       ", 0, 10, 0}, // focus: restore point
      {"123", 0, 1, "9 <Tab> <Tab> <Tab> click:5 4 <Esc>", "923       ", 0, 1, 0},
  };
  RunCases(Cases);
}

TEST_F(MaskEdit, EscapeNeverReachesTheWindow) {
  for (const char* Keys : {"<Esc>", "4 <Esc>", "4 <Esc> <Esc> S-<Esc> C-<Esc>"}) {
    SCOPED_TRACE(Keys);
    Prepare("123", 3, 1);
    Play(Keys);
    EXPECT_EQ(Form->ActiveControl(), Form->edInput);
    std::erase_if(Log(), [](const std::string& Entry) { return Entry.starts_with("text:edInput:"); });
    EXPECT_EQ(Log(), TLog{}) << "only the field's own text changes";
    EXPECT_FALSE(Application->Terminated());
  }
}

// Tab or the program select everything; the mouse puts the one-cell cursor on the clicked cell.
TEST_F(MaskEdit, ReceivingTheFocus) {
  Prepare("12 4", 2, 1);
  Play("<Tab>");
  EXPECT_EQ(Form->ActiveControl(), Form->mmOutput);
  EXPECT_TRUE(Log() == (TLog{"focus:mmOutput"})) << "leaving the field never complains";
  Play("S-<Tab>");
  ExpectField("12 4      ", 0, 10);
  Play("<Tab> click:3");
  ExpectField("12 4      ", 3, 1);
  Play("<Tab>");
  Form->edInput->SetFocus();
  ExpectField("12 4      ", 0, 10);
  Play("click:6");
  Form->edInput->SetFocus(); // already focused: the cursor stays
  ExpectField("12 4      ", 6, 1);
}

TEST_F(MaskEdit, ProgramTextIsReadCellByCell) {
  const struct {
    const char* Text;
    const char* Cells;
  } Cases[] = {
      {"", "          "},
      {"360", "360       "},
      {"1 2", "1 2       "},
      {"12345678901", "1234567890"},
      {"a1\xd0\x96"
       "2",
       " 1 2      "},
      {"\r\n7", "  7       "},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    Prepare(C.Text, 4, 3);
    Form->edInput->SetText(C.Text);
    ExpectField(C.Cells, 0, 1);
  }
}

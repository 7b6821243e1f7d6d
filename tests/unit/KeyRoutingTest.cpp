// The main window's key routing: which key presses which button, moves the focus, or is left to
// the focused control, as the win32 loop asks the core at each key down.
#include "KeyTranslation.h"
#include "ProgramFixture.h"

namespace {

constexpr TShiftState Shift{.Shift = true};
constexpr TShiftState Ctrl{.Ctrl = true};
constexpr TShiftState Alt{.Alt = true};

struct TRouteCase {
  const char* Focus;
  TKey Key;
  TShiftState State;
  const char* Pressed;
  const char* FocusAfter;
  bool Consumed;
};

const TRouteCase Cases[] = {
    {"edInput", vkReturn, {}, "bbRun", "edInput", true},
    {"edInput", vkReturn, Shift, "", "edInput", false},
    {"edInput", vkReturn, Ctrl, "", "edInput", false},
    {"edInput", vkReturn, Alt, "", "edInput", false},
    {"edInput", 'C', Alt, "bbClose", "edInput", true},
    {"edInput", 'C', {}, "", "edInput", false},
    {"edInput", 'X', Alt, "", "edInput", true}, // no such mnemonic: swallowed
    {"edInput", vkF4, Alt, "", "edInput", false},
    {"edInput", vkEscape, {}, "", "edInput", false},
    {"edInput", vkSpace, {}, "", "edInput", false},
    {"edInput", vkLeft, {}, "", "edInput", true},
    {"edInput", vkTab, {}, "", "mmOutput", true},
    {"edInput", vkTab, Shift, "", "bbClose", true},
    {"bbRun", vkReturn, {}, "bbRun", "bbRun", true},
    {"bbRun", vkSpace, {}, "bbRun", "bbRun", true},
    {"bbRun", 'C', {}, "bbClose", "bbRun", true},
    {"bbRun", 'C', Shift, "bbClose", "bbRun", true},
    {"bbRun", 'C', Ctrl, "", "bbRun", false},
    {"bbRun", 0x63, {}, "", "bbRun", false}, // numeric pad 3 shares its code with 'c'
    {"bbRun", vkRight, {}, "", "bbClose", true},
    {"bbRun", vkDown, {}, "", "bbClose", true},
    {"bbRun", vkLeft, {}, "", "bbClose", true},
    {"bbRun", vkUp, {}, "", "bbClose", true},
    {"bbRun", vkEscape, {}, "", "bbRun", false},
    {"bbRun", vkTab, Shift, "", "mmOutput", true},
    {"bbClose", vkReturn, {}, "bbClose", "bbClose", true},
    {"bbClose", vkSpace, {}, "bbClose", "bbClose", true},
    {"bbClose", vkRight, {}, "", "bbRun", true}, // from the last back to the first
    {"bbClose", vkLeft, {}, "", "bbRun", true},
    {"bbClose", vkTab, {}, "", "edInput", true},
    {"mmOutput", vkReturn, {}, "", "mmOutput", false}, // the memo's own line break
    {"mmOutput", 'C', {}, "", "mmOutput", false},
    {"mmOutput", 'C', Alt, "bbClose", "mmOutput", true},
    {"mmOutput", vkEscape, {}, "", "mmOutput", false},
    {"mmOutput", vkLeft, {}, "", "mmOutput", false},
    {"mmOutput", vkTab, {}, "", "bbRun", true},
};

} // namespace

class KeyRouting : public ProgramFixture {
protected:
  // A fresh window with the focus on the named control and the buttons' presses recorded.
  void Begin(const std::string& Focus) {
    Start();
    Pressed.clear();
    Form->bbRun->OnClick = [this](TObject*) { Pressed += "bbRun"; };
    Form->bbClose->OnClick = [this](TObject*) { Pressed += "bbClose"; };
    Form->FocusControl(Form->Find<TWinControl>(Focus), false);
    Log().clear();
  }

  // As the win32 loop: the key down first; a key the core leaves goes on to the native control,
  // which gets its character (none with Alt: that is a system character); then the key up.
  bool Deliver(TKey Key, TShiftState State) {
    const char32_t Char = TranslatedChar(Key, State);
    const bool Consumed = Headless().Input(*Form, TKeyDownInput{Key, State}) != TInputAnswer::Left;
    if (!Consumed && Char != NoChar) Headless().TypeChar(*Form, Char);
    Headless().KeyUp(*Form, Key);
    return Consumed;
  }

  std::string Pressed;
};

TEST_F(KeyRouting, KeysPressButtonsMoveTheFocusOrStayWithTheControl) {
  for (const TRouteCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Focus << ": key 0x" << std::hex << C.Key
                                    << (C.State.Shift ? " Shift" : "") << (C.State.Ctrl ? " Ctrl" : "")
                                    << (C.State.Alt ? " Alt" : ""));
    Begin(C.Focus);
    EXPECT_EQ(Deliver(C.Key, C.State), C.Consumed);
    EXPECT_EQ(Pressed, C.Pressed);
    EXPECT_EQ(Form->ActiveControl()->Name(), C.FocusAfter);
    EXPECT_EQ(Application->Terminated(), Pressed == "bbClose");
  }
}

// The form matches mnemonics by each control's caption: "&&" shows an ampersand and is no mnemonic.
TEST_F(KeyRouting, MnemonicsFollowTheCaption) {
  const struct {
    TKey Key;
    const char* Pressed;
  } Keys[] = {{'Q', "bbClose"}, {'S', ""}, {'C', ""}, {'7', ""}};
  for (const auto& K : Keys) {
    SCOPED_TRACE(testing::Message() << "Alt+" << static_cast<char>(K.Key));
    Begin("edInput");
    Form->bbClose->SetText("Save && &Quit");
    EXPECT_TRUE(Deliver(K.Key, Alt)) << "an Alt mnemonic nobody has is dropped";
    EXPECT_EQ(Pressed, K.Pressed);
  }
  EXPECT_EQ(Form->bbClose->Accessibility().Name, "Save & Quit");
  EXPECT_EQ(Form->bbClose->Accessibility().Shortcut, "Alt+Q");
}

// The default-button frame: bbRun's while the focus is in the field or the output area.
TEST_F(KeyRouting, FramedButtonFollowsTheFocus) {
  const struct {
    const char* Focus;
    const char* Framed;
  } Frames[] = {{"edInput", "bbRun"}, {"mmOutput", "bbRun"}, {"bbRun", "bbRun"}, {"bbClose", "bbClose"}};
  for (const auto& F : Frames) {
    SCOPED_TRACE(F.Focus);
    Begin(F.Focus);
    ASSERT_NE(Form->FramedButton(), nullptr);
    EXPECT_EQ(Form->FramedButton()->Name(), F.Framed);
  }
}

// Space pushes a focused button in; the press comes once, when Space is released. Its repeats do
// nothing, and leaving the button before the release cancels the press.
TEST_F(KeyRouting, SpaceOnAButtonPressesOnReleaseOnce) {
  Begin("bbRun");
  for (int Repeat = 0; Repeat < 20; ++Repeat)
    Headless().KeyDown(*Form, vkSpace);
  EXPECT_EQ(Pressed, "");
  EXPECT_EQ(Log(), (std::vector<std::string>{"pushed:bbRun"}));
  Headless().KeyUp(*Form, vkSpace);
  EXPECT_EQ(Pressed, "bbRun");
  EXPECT_EQ(Log(), (std::vector<std::string>{"pushed:bbRun", "released:bbRun"}));

  Begin("bbRun");
  Headless().KeyDown(*Form, vkSpace);
  Headless().PressKey(*Form, vkTab);
  Headless().KeyUp(*Form, vkSpace);
  EXPECT_EQ(Pressed, "");
  EXPECT_EQ(Form->ActiveControl(), Form->bbClose);
  EXPECT_EQ(Log(), (std::vector<std::string>{"pushed:bbRun", "released:bbRun", "focus:bbClose"}));
}

// The route of each kind of key, step by step as TWinControl's key offers describe it: whether the
// key down is used up (no character follows), and what it does. The field holds "12" with its cursor
// on the "2", so that each key that edits or moves shows.
TEST_F(KeyRouting, EachKindOfKeyTakesItsRoute) {
  const struct {
    const char* Kind;
    const char* Focus;
    TKey Key;
    TShiftState State;
    bool UsedUp;
    const char* Field; // the field's cells afterwards
    int Cursor;        // and the cell its cursor is on
    const char* Pressed;
    const char* FocusAfter;
  } Routes[] = {
      {"used up: moves the cursor", "edInput", vkLeft, {}, true, "12        ", 0, "", "edInput"},
      {"used up: edits", "edInput", vkDelete, {}, true, "1         ", 1, "", "edInput"},
      {"its character edits", "edInput", vkBack, {}, false, " 2        ", 0, "", "edInput"},
      {"its character restores", "edInput", vkEscape, {}, false, "          ", 0, "", "edInput"},
      {"a typed character", "edInput", '5', {}, false, "15        ", 2, "", "edInput"},
      {"the default button's Enter", "edInput", vkReturn, {}, true, "12        ", 1, "bbRun", "edInput"},
      {"a mnemonic with Alt", "edInput", 'C', Alt, true, "12        ", 1, "bbClose", "edInput"},
      {"Tab", "edInput", vkTab, {}, true, "12        ", 1, "", "mmOutput"},
      {"a button's arrow", "bbRun", vkRight, {}, true, "12        ", 1, "", "bbClose"},
      {"a bare mnemonic on a button", "bbRun", 'C', {}, true, "12        ", 1, "bbClose", "bbRun"},
      {"the memo's own Enter, claimed from the default button",
       "mmOutput",
       vkReturn,
       {},
       false,
       "12        ",
       1,
       "",
       "mmOutput"},
  };
  for (const auto& R : Routes) {
    SCOPED_TRACE(R.Kind);
    Begin("edInput");
    Headless().TypeText(*Form, "12");
    Headless().Input(*Form->edInput, TClickCellInput{1});
    Form->FocusControl(Form->Find<TWinControl>(R.Focus), false);
    EXPECT_EQ(Deliver(R.Key, R.State), R.UsedUp);
    EXPECT_EQ(Form->edInput->Text(), R.Field);
    EXPECT_EQ(Form->edInput->Model().SelStart(), R.Cursor);
    EXPECT_EQ(Pressed, R.Pressed);
    EXPECT_EQ(Form->ActiveControl()->Name(), R.FocusAfter);
  }
}

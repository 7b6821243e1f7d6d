// The main window's key routing: which key presses which button, moves the focus, or is left to
// the focused control, as the win32 loop asks the core at each key down.
#include "ProgramFixture.h"

namespace {

constexpr char32_t NoChar = 0xFFFFFFFF;
constexpr TShiftState Shift{.Shift = true};
constexpr TShiftState Ctrl{.Ctrl = true};
constexpr TShiftState Alt{.Alt = true};

struct TRouteCase {
  const char* Focus;
  TKey Key;
  TShiftState State;
  char32_t Char; // what TranslateMessage makes of the key when the core leaves it
  const char* Pressed;
  const char* FocusAfter;
  bool Consumed;
};

const TRouteCase Cases[] = {
    {"edInput", vkReturn, {}, U'\r', "bbRun", "edInput", true},
    {"edInput", vkReturn, Shift, U'\r', "", "edInput", false},
    {"edInput", vkReturn, Ctrl, U'\n', "", "edInput", false},
    {"edInput", vkReturn, Alt, NoChar, "", "edInput", false},
    {"edInput", 'C', Alt, NoChar, "bbClose", "edInput", true},
    {"edInput", 'C', {}, U'c', "", "edInput", false},
    {"edInput", 'X', Alt, NoChar, "", "edInput", true}, // no such mnemonic: swallowed
    {"edInput", vkF4, Alt, NoChar, "", "edInput", false},
    {"edInput", vkEscape, {}, U'\x1b', "", "edInput", false},
    {"edInput", vkSpace, {}, U' ', "", "edInput", false},
    {"edInput", vkLeft, {}, NoChar, "", "edInput", true},
    {"edInput", vkTab, {}, U'\t', "", "mmOutput", true},
    {"edInput", vkTab, Shift, U'\t', "", "bbClose", true},
    {"bbRun", vkReturn, {}, U'\r', "bbRun", "bbRun", true},
    {"bbRun", vkSpace, {}, U' ', "bbRun", "bbRun", true},
    {"bbRun", 'C', {}, U'c', "bbClose", "bbRun", true},
    {"bbRun", 'C', Shift, U'C', "bbClose", "bbRun", true},
    {"bbRun", 'C', Ctrl, U'\x03', "", "bbRun", false},
    {"bbRun", 0x63, {}, U'3', "", "bbRun", false}, // numeric pad 3 shares its code with 'c'
    {"bbRun", vkRight, {}, NoChar, "", "bbClose", true},
    {"bbRun", vkDown, {}, NoChar, "", "bbClose", true},
    {"bbRun", vkLeft, {}, NoChar, "", "bbClose", true},
    {"bbRun", vkUp, {}, NoChar, "", "bbClose", true},
    {"bbRun", vkEscape, {}, U'\x1b', "", "bbRun", false},
    {"bbRun", vkTab, Shift, U'\t', "", "mmOutput", true},
    {"bbClose", vkReturn, {}, U'\r', "bbClose", "bbClose", true},
    {"bbClose", vkSpace, {}, U' ', "bbClose", "bbClose", true},
    {"bbClose", vkRight, {}, NoChar, "", "bbRun", true}, // from the last back to the first
    {"bbClose", vkLeft, {}, NoChar, "", "bbRun", true},
    {"bbClose", vkTab, {}, U'\t', "", "edInput", true},
    {"mmOutput", vkReturn, {}, U'\r', "", "mmOutput", false}, // the memo's own line break
    {"mmOutput", 'C', {}, U'c', "", "mmOutput", false},
    {"mmOutput", 'C', Alt, NoChar, "bbClose", "mmOutput", true},
    {"mmOutput", vkEscape, {}, U'\x1b', "", "mmOutput", false},
    {"mmOutput", vkLeft, {}, NoChar, "", "mmOutput", false},
    {"mmOutput", vkTab, {}, U'\t', "", "bbRun", true},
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
  bool Deliver(TKey Key, TShiftState State, char32_t Char) {
    bool Consumed = false;
    Application->Dispatch([&] { Consumed = Form->DoKeyDown(Key, State); });
    if (!Consumed && Char != NoChar && !State.Alt) Headless().TypeChar(*Form, Char);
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
    EXPECT_EQ(Deliver(C.Key, C.State, C.Char), C.Consumed);
    EXPECT_EQ(Pressed, C.Pressed);
    EXPECT_EQ(Form->ActiveControl()->Name(), C.FocusAfter);
    EXPECT_EQ(Application->Terminated(), Pressed == "bbClose");
  }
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

// A control class written outside the toolkit (tests/checkbox): a two-state check box loaded from a
// definition with its own setting, shown (its checked state too), pressed and told to a screen reader
// on the headless backend.
#include "CheckBox.h"
#include "core/FormLoader.h"
#include "core/WidgetSet.h"
#include "headless/HeadlessWidgetSet.h"

#include <gtest/gtest.h>

namespace {

class TAgreementForm : public TForm {
public:
  TAgreementForm() : TForm("fmAgree") {}
  const char* ClassName() const override { return "TfmAgree"; }
};

std::vector<TControlDef> Definition(std::vector<TSetting> BoxSettings) {
  return {{"fmAgree", "TfmAgree", "", 0, 0, 200, 100, alNone, -1, {{"Caption", "Agree"}}},
          {"cbAgree", "TCheckBox", "fmAgree", 8, 8, 120, 17, alNone, 0, std::move(BoxSettings)}};
}

class ControlClass : public testing::Test {
protected:
  void SetUp() override {
    Headless().Reset();
    RegisterControlClass(CheckBoxClass());
    Handlers.Notify["cbAgreeClick"] = [this](TObject*) { ++Clicks; };
  }

  TApplication App;
  THandlerTable Handlers;
  int Clicks = 0;
};

} // namespace

TEST_F(ControlClass, DefinedOutsideTheToolkitLoadsShowsAndPresses) {
  TAgreementForm Form;
  LoadForm(Form, Definition({{"Caption", "I &agree"}, {"Checked", true}, {"OnClick", "cbAgreeClick"}}),
           Handlers);
  Form.CreateWindow();
  Form.DoActivate();
  auto& Box = Form.Find<TCheckBox>("cbAgree");
  EXPECT_TRUE(Box.Checked);
  EXPECT_EQ(Headless().Caption(Box), "I &agree");
  EXPECT_EQ(Headless().Bounds(Box), (TRect{8, 8, 120, 17}));
  EXPECT_EQ(Form.ActiveControl(), &Box);

  // Space pushes it in and turns it over on release; its mnemonic turns it over at once.
  Headless().KeyDown(Form, vkSpace);
  EXPECT_TRUE(Box.Checked);
  Headless().KeyUp(Form, vkSpace);
  EXPECT_FALSE(Box.Checked);
  Headless().PressKey(Form, 'A', {.Alt = true});
  EXPECT_TRUE(Box.Checked);
  EXPECT_EQ(Clicks, 2);
  // A screen reader hears the state the box keeps.
  const TAccessibility Facts = Box.Accessibility();
  EXPECT_EQ(Facts.Role, arCheckButton);
  EXPECT_TRUE(Facts.Checked);
  EXPECT_EQ(Facts.Name, "I agree");
  EXPECT_EQ(Facts.DefaultAction, "Uncheck");
  EXPECT_EQ(Headless().Log, (std::vector<std::string>{"focus:cbAgree", "pushed:cbAgree", "released:cbAgree",
                                                      "unchecked:cbAgree", "checked:cbAgree"}));
}

TEST_F(ControlClass, TakesOnlyItsOwnSettings) {
  TAgreementForm Form;
  try {
    LoadForm(Form, Definition({{"Kind", "bkOK"}}), Handlers);
    ADD_FAILURE() << "no error";
  } catch (const EFormDefinitionError& Error) {
    EXPECT_STREQ(Error.what(), "Control 'cbAgree' has no setting 'Kind'");
  }
}

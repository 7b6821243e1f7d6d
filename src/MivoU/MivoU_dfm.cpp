// The main window's definition: controls, their places at 96 pixels per inch, settings and handler names.
#include "MivoU_dfm.h"

namespace {

// clang-format off
const TControlDef Definition[] = {
    // Name, Class, Parent, Left, Top, Width, Height, Align, TabOrder, Settings
    {"fmExample", "TfmExample", "", 198, 163, 440, 320, alNone, -1,
     {{"Caption", "Kestrum's Quorvix"}, {"FontName", "MS Sans Serif"}, {"FontHeight", 11},
      {"FontColor", "clWindowText"}, {"Color", "clBtnFace"}, {"Position", "poScreenCenter"},
      {"PixelsPerInch", 96}, {"TextHeight", 13}, {"OnActivate", "FormActivate"}, {"OnClose", "FormClose"}}},
    {"lb1", "TLabel", "fmExample", 0, 0, 432, 29, alTop, -1,
     {{"Caption", "Quorvix was written by Kestrum."}, {"FontName", "MS Sans Serif"}, {"FontHeight", 24},
      {"FontColor", "clRed"}}},
    {"Panel1", "TPanel", "fmExample", 0, 252, 432, 41, alBottom, 0, {{"Caption", ""}, {"BevelOuter", "bvRaised"}}},
    {"bbRun", "TBitBtn", "Panel1", 24, 8, 75, 25, alNone, 0, {{"Kind", "bkOK"}, {"OnClick", "bbRunClick"}}},
    {"bbClose", "TBitBtn", "Panel1", 120, 8, 75, 25, alNone, 1, {{"Kind", "bkClose"}}},
    {"Panel2", "TPanel", "fmExample", 0, 216, 432, 36, alBottom, 1, {{"Caption", ""}, {"BevelOuter", "bvNone"}}},
    {"lbOutput", "TLabel", "Panel2", 0, 12, 144, 13, alNone, -1, {{"Caption", "Введите натуральное число:"}}},
    {"edInput", "TMaskEdit", "Panel2", 151, 8, 66, 21, alNone, 0,
     {{"Caption", "          "}, {"EditMask", "9999999999;1; "}, {"MaxLength", 10}}},
    {"mmOutput", "TMemo", "fmExample", 0, 29, 432, 187, alClient, 2,
     {{"Lines", "Программа разлагает на множители натуральные числа."}, {"ScrollBars", "ssBoth"},
      {"WordWrap", false}, {"AccessibleName", "Результаты разложения"}, {"LiveRegion", true}}},
};
// clang-format on

} // namespace

// Returns a view of the static table, not a copy, so it stays valid for the whole run. Rows refer
// to each other and to the code by text: each parent's row stands before its children's, the
// handler names must match the Events table in MivoU.cpp, and the control names must match the
// constructor's Find calls. The places stack without gaps: lb1 ends at 29, mmOutput at 29 + 187 =
// 216, Panel2 at 252 and Panel1 at 293. In tab order bbRun comes before edInput, which is why
// FormActivate moves the focus.
std::span<const TControlDef> fmExampleDefinition() {
  return Definition;
}

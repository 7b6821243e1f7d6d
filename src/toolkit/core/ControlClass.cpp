// The settings every control takes, and the classes a definition may name.
#include "ControlClass.h"

namespace {

// A font setting gives the control a font of its own, starting from the one it had from its parent.
TFont& OwnFont(TControl& Control) {
  // The copy happens once, while the control still follows its parent. A row that gives FontName
  // and then FontHeight copies the parent's font on the first setting and clears ParentFont, so
  // the second changes the height and keeps the name. A parent must be set by then; without one
  // the control's own Font is the start.
  if (Control.ParentFont && Control.Parent()) Control.Font = Control.Parent()->EffectiveFont();
  Control.ParentFont = false;
  return Control.Font;
}

const std::vector<std::pair<const char*, TColor>>& ColorNames() {
  static const std::vector<std::pair<const char*, TColor>> Names = {{"clBlack", clBlack},
                                                                    {"clRed", clRed},
                                                                    {"clBtnFace", clBtnFace},
                                                                    {"clWindow", clWindow},
                                                                    {"clWindowText", clWindowText}};
  return Names;
}

// Filled on first use from the toolkit's classes, so it does not depend on the order in which
// other files initialise. The std::less<> comparison lets a lookup take a plain C string without
// building a std::string.
std::map<std::string, TControlClass, std::less<>>& Registry() {
  static std::map<std::string, TControlClass, std::less<>> Classes = [] {
    std::map<std::string, TControlClass, std::less<>> Builtin;
    for (TControlClass& Class : ToolkitClasses())
      Builtin.emplace(Class.Name, std::move(Class));
    return Builtin;
  }();
  return Classes;
}

} // namespace

const std::vector<TSettingDef>& CommonSettings() {
  // The font and colour settings write the fields directly and tell no existing window, whereas
  // Caption goes through SetText, which does.
  static const std::vector<TSettingDef> Settings = {
      TextSetting<TControl>("Caption", [](TControl& C, const std::string& Text) { C.SetText(Text); }),
      TextSetting<TControl>("FontName", [](TControl& C, const std::string& Name) { OwnFont(C).Name = Name; }),
      IntSetting<TControl>("FontHeight", 0, MaxCoordinate,
                           [](TControl& C, int Height) { OwnFont(C).Height = Height; }),
      EnumSetting<TControl, TColor>("FontColor", ColorNames(),
                                    [](TControl& C, TColor Color) { OwnFont(C).Color = Color; }),
      EnumSetting<TControl, TColor>("Color", ColorNames(),
                                    [](TControl& C, TColor Color) { C.Color = Color; }),
      TextSetting<TControl>("AccessibleName",
                            [](TControl& C, const std::string& Name) { C.AccessibleName = Name; }),
      FlagSetting<TControl>("LiveRegion", [](TControl& C, bool Live) { C.LiveRegion = Live; }),
  };
  return Settings;
}

// Common settings are searched first, so an entry in Own with a common name, such as "Color", is
// never reached. The result points into one of the two vectors and is valid while that vector is
// unchanged.
const TSettingDef* FindSetting(const std::vector<TSettingDef>& Own, std::string_view Name) {
  for (const auto* Settings : {&CommonSettings(), &Own})
    for (const TSettingDef& Setting : *Settings)
      if (Name == Setting.Name) return &Setting;
  return nullptr;
}

const std::map<std::string, TControlClass, std::less<>>& ControlClasses() {
  return Registry();
}

void RegisterControlClass(TControlClass Class) {
  const std::string Name = Class.Name;
  // Replaces an entry of the same name, so registering a class under a toolkit class's name
  // overrides it for rows loaded afterwards.
  Registry().insert_or_assign(Name, std::move(Class));
}

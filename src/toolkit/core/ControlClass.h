// A control class as a window definition names it: what the loader makes of a row of that class and
// the settings the row may give it. Each class describes itself beside its code; the loader finds
// the description by the class's name.
#pragma once

#include "Controls.h"
#include "SysUtils.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A setting's value as a row writes it: a number, a flag, or a text (an enumerator by its name).
using TSettingValue = std::variant<int, bool, const char*>;

struct TSetting {
  const char* Name;
  TSettingValue Value;
};

// Handlers by the names a definition binds them with.
struct THandlerTable {
  std::map<std::string, TNotifyEvent, std::less<>> Notify;
  std::map<std::string, TCloseEvent, std::less<>> Close;
};

// Raised for a definition that names an unknown class, parent, setting, value or handler.
class EFormDefinitionError : public Exception {
public:
  using Exception::Exception;
};

// What a setting is set with. Its Fault builds the error for a value the setting cannot take.
struct TSettingContext {
  TControl& Control;
  const THandlerTable& Handlers;
  std::function<EFormDefinitionError(const std::string& What)> Fault;
};

struct TSettingDef {
  const char* Name;
  // The enumerator names a text value must be one of; empty for a free value.
  std::vector<const char*> Choices;
  std::function<void(const TSettingContext& Context, const TSettingValue& Value)> Apply;
};

struct TControlClass {
  const char* Name;
  std::function<std::unique_ptr<TControl>(std::string Name)> Make;
  // The class's own settings, beside the ones every control takes (CommonSettings).
  std::vector<TSettingDef> Settings;
};

// The settings every control takes: Caption, FontName, FontHeight, FontColor, Color,
// AccessibleName, LiveRegion.
const std::vector<TSettingDef>& CommonSettings();
// The setting of that name: a common one, or one of Own (a class's or the form's); null when none.
const TSettingDef* FindSetting(const std::vector<TSettingDef>& Own, std::string_view Name);

// The toolkit's own classes (ToolkitClasses.cpp).
std::vector<TControlClass> ToolkitClasses();
// The classes definitions may name: the toolkit's own and any registered.
const std::map<std::string, TControlClass, std::less<>>& ControlClasses();
// Makes a class known to the loader, as a program or a test adds a control class of its own.
void RegisterControlClass(TControlClass Class);

// Setting makers for a class's description. Each casts the control to the class it describes: the
// loader applies a class's settings only to controls that class made.
template <class TClass>
TSettingDef IntSetting(const char* Name, int Min, int Max, void (*Set)(TClass&, int)) {
  return {Name, {}, [=](const TSettingContext& C, const TSettingValue& Value) {
            const int* Number = std::get_if<int>(&Value);
            if (!Number) throw C.Fault(std::string("a value for '") + Name + "' that is not a number");
            if (*Number < Min || *Number > Max) throw C.Fault(std::string("a ") + Name + " out of range");
            Set(static_cast<TClass&>(C.Control), *Number);
          }};
}

template <class TClass> TSettingDef FlagSetting(const char* Name, void (*Set)(TClass&, bool)) {
  return {Name, {}, [=](const TSettingContext& C, const TSettingValue& Value) {
            const bool* Flag = std::get_if<bool>(&Value);
            if (!Flag) throw C.Fault(std::string("a value for '") + Name + "' that is not a flag");
            Set(static_cast<TClass&>(C.Control), *Flag);
          }};
}

template <class TClass> TSettingDef TextSetting(const char* Name, void (*Set)(TClass&, const std::string&)) {
  return {Name, {}, [=](const TSettingContext& C, const TSettingValue& Value) {
            const char* const* Text = std::get_if<const char*>(&Value);
            if (!Text || !*Text) throw C.Fault(std::string("a value for '") + Name + "' that is not a text");
            Set(static_cast<TClass&>(C.Control), *Text);
          }};
}

template <class TClass, class TEnum>
TSettingDef EnumSetting(const char* Name, std::vector<std::pair<const char*, TEnum>> Names,
                        void (*Set)(TClass&, TEnum)) {
  std::vector<const char*> Choices;
  for (const auto& Entry : Names)
    Choices.push_back(Entry.first);
  return {Name, Choices, [=](const TSettingContext& C, const TSettingValue& Value) {
            const char* const* Text = std::get_if<const char*>(&Value);
            for (const auto& [Spelled, Enumerator] : Names)
              if (Text && *Text && std::string_view(*Text) == Spelled)
                return Set(static_cast<TClass&>(C.Control), Enumerator);
            throw C.Fault(std::string("a value for '") + Name + "' that is none of its names");
          }};
}

// The handler a value names in one of the handler tables.
template <class TEvent>
const TEvent& NamedHandler(const TSettingContext& C, const std::map<std::string, TEvent, std::less<>>& Table,
                           const TSettingValue& Value) {
  const char* const* Text = std::get_if<const char*>(&Value);
  const std::string Handler = Text && *Text ? *Text : "";
  const auto It = Table.find(Handler);
  if (It == Table.end()) throw C.Fault("an unknown handler '" + Handler + "'");
  return It->second;
}

// An event bound to a handler by the handler's name.
template <class TClass>
TSettingDef EventSetting(const char* Name, void (*Set)(TClass&, const TNotifyEvent&)) {
  return {Name, {}, [=](const TSettingContext& C, const TSettingValue& Value) {
            Set(static_cast<TClass&>(C.Control), NamedHandler(C, C.Handlers.Notify, Value));
          }};
}

// A close event bound the same way.
template <class TClass>
TSettingDef CloseEventSetting(const char* Name, void (*Set)(TClass&, const TCloseEvent&)) {
  return {Name, {}, [=](const TSettingContext& C, const TSettingValue& Value) {
            Set(static_cast<TClass&>(C.Control), NamedHandler(C, C.Handlers.Close, Value));
          }};
}

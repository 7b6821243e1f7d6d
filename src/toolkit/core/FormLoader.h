// The window definition as data, and the loader that builds a form's controls from it.
#pragma once

#include "Forms.h"
#include "Types.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

// The settings a definition row may carry; unset ones keep the class's defaults.
struct TControlSettings {
  const char* Caption = nullptr; // caption, or the text of an edit
  const char* FontName = nullptr;
  int FontHeight = 0;
  std::optional<TColor> FontColor = {};
  std::optional<TColor> Color = {};
  TBitBtnKind Kind = bkCustom;
  std::optional<TBevelCut> BevelOuter = {};
  const char* EditMask = nullptr;
  int MaxLength = 0;
  const char* Lines = nullptr; // a memo's initial lines, separated by line breaks
  TScrollStyle ScrollBars = ssNone;
  bool WordWrap = true;
  TPosition Position = poDesigned;
  int PixelsPerInch = 96;
  int TextHeight = 13;
  const char* AccessibleName = nullptr;
  bool LiveRegion = false;
  const char* OnClick = nullptr;
  const char* OnActivate = nullptr;
  const char* OnClose = nullptr;
};

// One row per control; the first row is the form itself, the others follow their parents.
struct TControlDef {
  const char* Name;
  const char* ClassName;
  const char* Parent; // empty for the form; otherwise the form's or a control's name
  int Left, Top, Width, Height;
  TAlign Align;
  int TabOrder; // -1: not in the tab order
  TControlSettings Settings;
};

// Raised for a definition that names an unknown class, parent or handler.
class EFormDefinitionError : public Exception {
public:
  using Exception::Exception;
};

// Handlers by the names a definition binds them with.
struct THandlerTable {
  std::map<std::string, TNotifyEvent, std::less<>> Notify;
  std::map<std::string, TCloseEvent, std::less<>> Close;
};

template <class TOwner> struct TEventBinding {
  const char* Name;
  std::variant<void (TOwner::*)(TObject*), void (TOwner::*)(TObject*, TCloseAction&)> Handler;
};

// Binds a form's handler methods to their names.
template <class TOwner>
THandlerTable BindHandlers(TOwner& Owner, std::span<const TEventBinding<TOwner>> Bindings) {
  THandlerTable Table;
  for (const auto& Binding : Bindings) {
    if (auto* Notify = std::get_if<0>(&Binding.Handler))
      Table.Notify[Binding.Name] = [&Owner, Method = *Notify](TObject* Sender) { (Owner.*Method)(Sender); };
    else
      Table.Close[Binding.Name] = [&Owner, Method = std::get<1>(Binding.Handler)](TObject* Sender,
                                                                                  TCloseAction& Action) {
        (Owner.*Method)(Sender, Action);
      };
  }
  return Table;
}

// Builds Form's controls with their settings and binds their events; throws EFormDefinitionError.
void LoadForm(TForm& Form, std::span<const TControlDef> Definition, const THandlerTable& Handlers);

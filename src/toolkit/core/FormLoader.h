// The window definition as data, and the loader that builds a form's controls from it.
#pragma once

#include "ControlClass.h"
#include "Forms.h"
#include "Types.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

// One row per control; the first row is the form itself, the others follow their parents. Settings
// are applied in the order the row gives them; unset ones keep the class's defaults.
struct TControlDef {
  const char* Name;
  const char* ClassName;
  const char* Parent; // empty for the form; otherwise the form's or a control's name
  int Left, Top, Width, Height;
  TAlign Align;
  int TabOrder; // -1: not in the tab order
  std::vector<TSetting> Settings;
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

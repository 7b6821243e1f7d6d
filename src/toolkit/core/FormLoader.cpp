// Builds controls from definition rows: classes by name, parents by name, handlers by name.
#include "FormLoader.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Mask.h"
#include "StdCtrls.h"

#include <functional>
#include <memory>

namespace {

using TFactory = std::function<std::unique_ptr<TControl>(std::string Name)>;

const std::map<std::string, TFactory, std::less<>>& Factories() {
  static const std::map<std::string, TFactory, std::less<>> Table = {
      {"TLabel", [](std::string Name) { return std::make_unique<TLabel>(std::move(Name)); }},
      {"TPanel", [](std::string Name) { return std::make_unique<TPanel>(std::move(Name)); }},
      {"TBitBtn", [](std::string Name) { return std::make_unique<TBitBtn>(std::move(Name)); }},
      {"TMaskEdit", [](std::string Name) { return std::make_unique<TMaskEdit>(std::move(Name)); }},
      {"TMemo", [](std::string Name) { return std::make_unique<TMemo>(std::move(Name)); }},
  };
  return Table;
}

template <class TEvent>
TEvent FindHandler(const std::map<std::string, TEvent, std::less<>>& Handlers, const char* Name,
                   const TControlDef& Row) {
  if (!Name) return {};
  const auto It = Handlers.find(Name);
  if (It == Handlers.end())
    throw EFormDefinitionError(std::string("Control '") + Row.Name + "' names an unknown handler '" + Name +
                               "'");
  return It->second;
}

void ApplyFont(TControl& Control, const TControlSettings& S) {
  if (!S.FontName && !S.FontHeight && !S.FontColor) return;
  if (Control.Parent()) Control.Font = Control.Parent()->EffectiveFont();
  Control.ParentFont = false;
  if (S.FontName) Control.Font.Name = S.FontName;
  if (S.FontHeight) Control.Font.Height = S.FontHeight;
  if (S.FontColor) Control.Font.Color = *S.FontColor;
}

// Settings that only some classes have.
void ApplyClassSettings(TControl& Control, const TControlDef& Row, const THandlerTable& Handlers) {
  const TControlSettings& S = Row.Settings;
  if (auto* Button = dynamic_cast<TBitBtn*>(&Control)) {
    Button->SetKind(S.Kind);
    Button->OnClick = FindHandler(Handlers.Notify, S.OnClick, Row);
  } else if (auto* Panel = dynamic_cast<TPanel*>(&Control)) {
    if (S.BevelOuter) Panel->BevelOuter = *S.BevelOuter;
  } else if (auto* Edit = dynamic_cast<TMaskEdit*>(&Control)) {
    Edit->EditMask = S.EditMask ? S.EditMask : "";
    Edit->MaxLength = S.MaxLength;
  } else if (auto* Memo = dynamic_cast<TMemo*>(&Control)) {
    Memo->ScrollBars = S.ScrollBars;
    Memo->WordWrap = S.WordWrap;
    if (S.Lines) Memo->SetText(std::string(S.Lines) + std::string(sLineBreak));
  } else if (S.OnClick) {
    throw EFormDefinitionError(std::string("Control '") + Row.Name + "' has no OnClick event");
  }
}

void ApplyFormRow(TForm& Form, const TControlDef& Row, const THandlerTable& Handlers) {
  if (Form.ClassName() != std::string_view(Row.ClassName))
    throw EFormDefinitionError(std::string("The definition is of class '") + Row.ClassName +
                               "', the form of '" + Form.ClassName() + "'");
  const TControlSettings& S = Row.Settings;
  Form.SetBounds({Row.Left, Row.Top, Row.Width, Row.Height});
  if (S.Caption) Form.SetText(S.Caption);
  ApplyFont(Form, S);
  Form.ParentFont = false;
  if (S.Color) Form.Color = *S.Color;
  Form.Position = S.Position;
  Form.DesignPixelsPerInch = S.PixelsPerInch;
  Form.DesignTextHeight = S.TextHeight;
  Form.OnActivate = FindHandler(Handlers.Notify, S.OnActivate, Row);
  Form.OnClose = FindHandler(Handlers.Close, S.OnClose, Row);
}

TWinControl& FindParent(TForm& Form, const TControlDef& Row) {
  if (Form.Name() == Row.Parent) return Form;
  if (auto* Parent = dynamic_cast<TWinControl*>(Form.FindControl(Row.Parent))) return *Parent;
  throw EFormDefinitionError(std::string("Control '") + Row.Name + "' names an unknown parent '" +
                             Row.Parent + "'");
}

bool InRange(int Value, int Min, int Max) {
  return Value >= Min && Value <= Max;
}

// Places, sizes and the scaling's factors (densities, text and font heights) stay within window
// coordinates, where the scaling arithmetic is exact.
void CheckRanges(const TControlDef& Row) {
  const auto Fault = [&](const char* What) {
    return EFormDefinitionError(std::string("Control '") + Row.Name + "' has " + What + " out of range");
  };
  if (!InRange(Row.Left, MinCoordinate, MaxCoordinate) || !InRange(Row.Top, MinCoordinate, MaxCoordinate) ||
      !InRange(Row.Width, 0, MaxCoordinate) || !InRange(Row.Height, 0, MaxCoordinate) ||
      !InRange(Row.Left + Row.Width, MinCoordinate, MaxCoordinate) ||
      !InRange(Row.Top + Row.Height, MinCoordinate, MaxCoordinate))
    throw Fault("a place or size");
  const TControlSettings& S = Row.Settings;
  if (!InRange(S.FontHeight, 0, MaxCoordinate)) throw Fault("a font height");
  if (!InRange(S.PixelsPerInch, 1, MaxCoordinate)) throw Fault("a density");
  if (!InRange(S.TextHeight, 1, MaxCoordinate)) throw Fault("a text height");
}

// A row written as data may leave a text out: a null pointer is a fault like any other.
void CheckTextsGiven(const TControlDef& Row, std::size_t Index) {
  if (!Row.Name) throw EFormDefinitionError("Row " + std::to_string(Index + 1) + " has no name");
  if (!Row.ClassName) throw EFormDefinitionError(std::string("Control '") + Row.Name + "' has no class");
  if (!Row.Parent && Index > 0)
    throw EFormDefinitionError(std::string("Control '") + Row.Name + "' has no parent");
}

} // namespace

void LoadForm(TForm& Form, std::span<const TControlDef> Definition, const THandlerTable& Handlers) {
  for (std::size_t Index = 0; Index < Definition.size(); ++Index) {
    CheckTextsGiven(Definition[Index], Index);
    CheckRanges(Definition[Index]);
  }
  if (Definition.empty() || Form.Name() != Definition.front().Name)
    throw EFormDefinitionError("The definition does not start with the form '" + Form.Name() + "'");
  ApplyFormRow(Form, Definition.front(), Handlers);
  for (const TControlDef& Row : Definition.subspan(1)) {
    const auto Factory = Factories().find(Row.ClassName);
    if (Factory == Factories().end())
      throw EFormDefinitionError(std::string("Control '") + Row.Name + "' is of an unknown class '" +
                                 Row.ClassName + "'");
    if (Form.FindControl(Row.Name))
      throw EFormDefinitionError(std::string("Control '") + Row.Name + "' is defined twice");
    TWinControl& Parent = FindParent(Form, Row);
    TControl& Control = Form.AddControl(Factory->second(Row.Name));
    Control.SetParent(&Parent);
    Control.SetBounds({Row.Left, Row.Top, Row.Width, Row.Height});
    Control.Align = Row.Align;
    if (auto* WinControl = dynamic_cast<TWinControl*>(&Control)) WinControl->TabOrder = Row.TabOrder;
    if (Row.Settings.Color) Control.Color = *Row.Settings.Color;
    ApplyFont(Control, Row.Settings);
    ApplyClassSettings(Control, Row, Handlers);
    if (Row.Settings.AccessibleName) Control.AccessibleName = Row.Settings.AccessibleName;
    Control.LiveRegion = Row.Settings.LiveRegion;
    if (Row.Settings.Caption) Control.SetText(Row.Settings.Caption);
  }
}

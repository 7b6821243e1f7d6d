// Builds controls from definition rows: classes, parents, settings and handlers by name.
#include "FormLoader.h"

namespace {

EFormDefinitionError RowFault(const TControlDef& Row, const std::string& What) {
  return EFormDefinitionError(std::string("Control '") + Row.Name + "' " + What);
}

// Each setting by the class's description (or the form's), in the row's order.
void ApplySettings(TControl& Control, const TControlDef& Row, const std::vector<TSettingDef>& Own,
                   const THandlerTable& Handlers) {
  // Fault adds the row's name to a setting's complaint: "a FontHeight out of range" becomes
  // "Control 'Edit1' has a FontHeight out of range". It refers to Row, so the context must not
  // outlive this call.
  const TSettingContext Context{Control, Handlers,
                                [&](const std::string& What) { return RowFault(Row, "has " + What); }};
  for (const TSetting& Setting : Row.Settings) {
    // Checked before the lookup, which compares the name as a string_view and cannot take null.
    if (!Setting.Name) throw RowFault(Row, "has a setting without a name");
    const TSettingDef* Def = FindSetting(Own, Setting.Name);
    if (!Def) throw RowFault(Row, std::string("has no setting '") + Setting.Name + "'");
    Def->Apply(Context, Setting.Value);
  }
}

void ApplyFormRow(TForm& Form, const TControlDef& Row, const THandlerTable& Handlers) {
  if (Form.ClassName() != std::string_view(Row.ClassName))
    throw EFormDefinitionError(std::string("The definition is of class '") + Row.ClassName +
                               "', the form of '" + Form.ClassName() + "'");
  Form.SetBounds({Row.Left, Row.Top, Row.Width, Row.Height});
  // The form is the top of the tree, so its Font is the one that controls with ParentFont finally
  // reach.
  Form.ParentFont = false;
  ApplySettings(Form, Row, FormSettings(), Handlers);
}

// FindControl knows just the controls added so far, so a parent's row must come before its
// children's. The cast also turns away a control that is no TWinControl and cannot hold others; it
// gets the same error as a missing name.
TWinControl& FindParent(TForm& Form, const TControlDef& Row) {
  if (Form.Name() == Row.Parent) return Form;
  if (auto* Parent = dynamic_cast<TWinControl*>(Form.FindControl(Row.Parent))) return *Parent;
  throw RowFault(Row, std::string("names an unknown parent '") + Row.Parent + "'");
}

bool InRange(int Value, int Min, int Max) {
  return Value >= Min && Value <= Max;
}

// Places and sizes stay within window coordinates, where the scaling arithmetic is exact.
void CheckBounds(const TControlDef& Row) {
  // The sums are tested last, when both terms are known to be in range. Left at MaxCoordinate with
  // Width 1 passes the single tests and fails on the sum.
  if (!InRange(Row.Left, MinCoordinate, MaxCoordinate) || !InRange(Row.Top, MinCoordinate, MaxCoordinate) ||
      !InRange(Row.Width, 0, MaxCoordinate) || !InRange(Row.Height, 0, MaxCoordinate) ||
      !InRange(Row.Left + Row.Width, MinCoordinate, MaxCoordinate) ||
      !InRange(Row.Top + Row.Height, MinCoordinate, MaxCoordinate))
    throw RowFault(Row, "has a place or size out of range");
}

// A row written as data may leave a text out: a null pointer is a fault like any other.
void CheckTextsGiven(const TControlDef& Row, std::size_t Index) {
  // The name comes first because RowFault prints it; without one the row is told by its number,
  // counted from 1. The first row, the form, may leave Parent null.
  if (!Row.Name) throw EFormDefinitionError("Row " + std::to_string(Index + 1) + " has no name");
  if (!Row.ClassName) throw RowFault(Row, "has no class");
  if (!Row.Parent && Index > 0) throw RowFault(Row, "has no parent");
}

} // namespace

void LoadForm(TForm& Form, std::span<const TControlDef> Definition, const THandlerTable& Handlers) {
  // Every row is checked before the form is touched, so a missing text or bad bounds changes
  // nothing. Faults found further down, such as an unknown class or setting, are thrown with the
  // earlier rows already applied.
  for (std::size_t Index = 0; Index < Definition.size(); ++Index) {
    CheckTextsGiven(Definition[Index], Index);
    CheckBounds(Definition[Index]);
  }
  // The empty test must come first, as front() needs a row.
  if (Definition.empty() || Form.Name() != Definition.front().Name)
    throw EFormDefinitionError("The definition does not start with the form '" + Form.Name() + "'");
  ApplyFormRow(Form, Definition.front(), Handlers);
  for (const TControlDef& Row : Definition.subspan(1)) {
    const auto Class = ControlClasses().find(Row.ClassName);
    if (Class == ControlClasses().end())
      throw RowFault(Row, std::string("is of an unknown class '") + Row.ClassName + "'");
    if (Form.FindControl(Row.Name)) throw RowFault(Row, "is defined twice");
    TWinControl& Parent = FindParent(Form, Row);
    // The form owns the control from here on, so a fault in a later step does not leak it.
    TControl& Control = Form.AddControl(Class->second.Make(Row.Name));
    // The parent is set before the settings, since a font setting starts from the parent's font.
    Control.SetParent(&Parent);
    Control.SetBounds({Row.Left, Row.Top, Row.Width, Row.Height});
    Control.Align = Row.Align;
    if (auto* WinControl = Control.AsWinControl()) WinControl->TabOrder = Row.TabOrder;
    // These settings come from the same class entry that made the control, which the static_cast
    // in the setting makers relies on.
    ApplySettings(Control, Row, Class->second.Settings, Handlers);
  }
}

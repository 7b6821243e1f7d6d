// Window definitions decoded from bytes: names, parents and handlers from small vocabularies, classes
// and settings from the loader's descriptions, or raw bytes (null included), any numbers. The loader either
// builds the form, which then shows and lays out on the headless backend, or raises EFormDefinitionError with
// a message; nothing else.
#include "ByteReader.h"

#include "core/FormLoader.h"
#include "headless/HeadlessWidgetSet.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

namespace {

constexpr const char* FormName = "fmFuzz";

class TDefinitionDecoder {
public:
  explicit TDefinitionDecoder(TByteReader& Reader) : FReader(Reader) {}

  std::vector<TControlDef> Rows() {
    std::vector<TControlDef> Rows(static_cast<std::size_t>(1 + FReader.Below(10)));
    for (TControlDef& Row : Rows)
      Row = NextRow();
    return Rows;
  }

private:
  TControlDef NextRow() {
    TControlDef Row{};
    Row.Name = Word({FormName, "A", "B", "C", "D", ""});
    Row.ClassName = Word(ClassNames());
    Row.Parent = Word({FormName, "A", "B", "C", "D", ""});
    Row.Left = FReader.Int();
    Row.Top = FReader.Int();
    Row.Width = FReader.Int();
    Row.Height = FReader.Int();
    Row.Align = static_cast<TAlign>(FReader.Below(6));
    Row.TabOrder = FReader.Int();
    const int Count = FReader.Below(8);
    for (int Index = 0; Index < Count; ++Index)
      Row.Settings.push_back(NextSetting());
    return Row;
  }

  // The loader's own classes, the form's, and one it does not know.
  static std::vector<const char*> ClassNames() {
    std::vector<const char*> Names = {"TForm", "TEdit"};
    for (const auto& [Name, Class] : ControlClasses())
      Names.push_back(Class.Name);
    return Names;
  }

  // Any setting the descriptions name (common, a class's, the form's), with a value of any kind: one
  // of its enumerators, a number, a flag or a text.
  TSetting NextSetting() {
    std::vector<const TSettingDef*> Known;
    for (const TSettingDef& Def : CommonSettings())
      Known.push_back(&Def);
    for (const TSettingDef& Def : FormSettings())
      Known.push_back(&Def);
    for (const auto& [Name, Class] : ControlClasses())
      for (const TSettingDef& Def : Class.Settings)
        Known.push_back(&Def);
    const TSettingDef& Def = *Known[static_cast<std::size_t>(FReader.Below(static_cast<int>(Known.size())))];
    TSetting Setting{Word({Def.Name, "Bogus"}), 0};
    switch (FReader.Below(4)) {
    case 0: Setting.Value = Def.Choices.empty() ? Word({"", "Число", "FormClose"}) : Word(Def.Choices); break;
    case 1: Setting.Value = FReader.Below(2) ? FReader.Int() : FReader.Below(200); break;
    case 2: Setting.Value = FReader.Below(2) != 0; break;
    default: Setting.Value = Word({"Click", "Activate", "Close", "9999999999;1; "}); break;
    }
    return Setting;
  }

  // One of the words, a null pointer, or up to 15 raw bytes.
  const char* Word(const std::vector<const char*>& Words) {
    const int Choice = FReader.Below(static_cast<int>(Words.size()) + 2);
    if (Choice < static_cast<int>(Words.size())) return Words[static_cast<std::size_t>(Choice)];
    if (Choice == static_cast<int>(Words.size())) return nullptr;
    return FTexts.emplace_back(FReader.Bytes(FReader.Byte() % 16u)).c_str();
  }

  TByteReader& FReader;
  std::deque<std::string> FTexts; // keeps the raw words alive for the rows that point at them
};

bool InCoordinates(std::int64_t Value) {
  return Value >= MinCoordinate && Value <= MaxCoordinate;
}

// Every bound of the control and its children, in the core and in its window, lies in the window
// coordinate range, and no size is negative.
void CheckBounds(const TControl& Control) {
  for (const TRect& B : {Control.BoundsRect(), Headless().Bounds(Control)}) {
    const std::int64_t Right = std::int64_t{B.Left} + B.Width;
    const std::int64_t Bottom = std::int64_t{B.Top} + B.Height;
    if (B.Width < 0 || B.Height < 0 || !InCoordinates(B.Left) || !InCoordinates(B.Top) ||
        !InCoordinates(Right) || !InCoordinates(Bottom)) {
      std::fprintf(stderr, "'%s' lies at %d,%d size %dx%d\n", Control.Name().c_str(), B.Left, B.Top, B.Width,
                   B.Height);
      std::abort();
    }
  }
  if (const auto* Parent = dynamic_cast<const TWinControl*>(&Control))
    for (const TControl* Child : Parent->Controls())
      CheckBounds(*Child);
}

THandlerTable Handlers() {
  THandlerTable Table;
  Table.Notify["Click"] = [](TObject*) {};
  Table.Notify["Activate"] = [](TObject*) {};
  Table.Close["Close"] = [](TObject*, TCloseAction&) {};
  return Table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const int Densities[] = {96, 120, 144, 192, 72};
  TByteReader Reader(Data, Size);
  Headless().Reset();
  Headless().ScreenMetrics.PixelsPerInch = Densities[Reader.Below(5)];
  TDefinitionDecoder Decoder(Reader);
  const std::vector<TControlDef> Definition = Decoder.Rows();
  TForm Form(FormName);
  try {
    LoadForm(Form, Definition, Handlers());
  } catch (const EFormDefinitionError& Error) {
    if (std::string_view(Error.what()).empty()) {
      std::fprintf(stderr, "a definition error without a message\n");
      std::abort();
    }
    return 0;
  }
  // A definition the loader takes must show: scaled, created, activated and laid out at any size
  // a window message can carry.
  Form.CreateWindow();
  Form.DoActivate();
  Form.DoResize(Reader.Below(65536), Reader.Below(65536));
  CheckBounds(Form);
  return 0;
}

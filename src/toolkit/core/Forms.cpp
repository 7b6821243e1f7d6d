// TForm: ownership, creation, focus, key routing and closing; TApplication: the program's run.
#include "Forms.h"

#include "ControlClass.h"
#include "Counting.h"
#include "Layout.h"
#include "SystemServices.h"
#include "WidgetSet.h"

#include <algorithm>
#include <cstdint>

TApplication* Application = nullptr;

TForm::TForm(std::string Name) : TWinControl(std::move(Name)) {}

TForm::~TForm() {
  // Children first, while their parents still exist.
  for (auto It = FOwned.rbegin(); It != FOwned.rend(); ++It)
    if ((*It)->Handle()) WidgetSet().DestroyHandle(**It);
  if (Handle()) WidgetSet().DestroyHandle(*this);
  for (auto It = FOwned.rbegin(); It != FOwned.rend(); ++It)
    It->reset();
}

TControl& TForm::AddControl(std::unique_ptr<TControl> Control) {
  FOwned.push_back(std::move(Control));
  return *FOwned.back();
}

TControl* TForm::FindControl(const std::string& Name) const {
  for (const auto& Control : FOwned)
    if (Control->Name() == Name) return Control.get();
  return nullptr;
}

void TForm::CreateWindow() {
  const int PixelsPerInch = SystemServices().Screen().PixelsPerInch;
  if (PixelsPerInch != DesignPixelsPerInch) ScaleForDensity(PixelsPerInch);
  CreateHandles(*this);
}

// Parents first; each control is told once its siblings' windows exist too, since what it does then
// may depend on them (native windows stack in creation order, the first on top).
void TForm::CreateHandles(TControl& Control) {
  WidgetSet().CreateHandle(Control);
  TWinControl* Parent = Control.AsWinControl();
  if (!Parent) return;
  for (TControl* Child : Parent->Controls())
    CreateHandles(*Child);
  for (TControl* Child : Parent->Controls())
    Child->DoCreated();
}

namespace {

// Value * Numerator / Denominator rounded, in 64 bits, then held to the window coordinates.
int ScaleToCoordinate(int Value, int Numerator, int Denominator) {
  const std::int64_t Scaled = (std::int64_t{Value} * Numerator + Denominator / 2) / Denominator;
  return static_cast<int>(std::clamp<std::int64_t>(Scaled, MinCoordinate, MaxCoordinate));
}

} // namespace

// The font follows the density; positions, sizes and own fonts follow the new height of "0".
void TForm::ScaleForDensity(int PixelsPerInch) {
  Font.Height = ScaleToCoordinate(Font.Height, PixelsPerInch, DesignPixelsPerInch);
  const int NewTextHeight = SystemServices().DigitHeight(Font);
  const auto Scale = [&](int Value) { return ScaleToCoordinate(Value, NewTextHeight, DesignTextHeight); };
  for (const auto& Control : FOwned) {
    const TRect& B = Control->BoundsRect();
    const int Right = Scale(B.Right());
    const int Bottom = Scale(B.Bottom());
    Control->SetBounds({Scale(B.Left), Scale(B.Top), Right - Scale(B.Left), Bottom - Scale(B.Top)});
    if (!Control->ParentFont) Control->Font.Height = Scale(Control->Font.Height);
  }
}

void TForm::Announce(const std::string& Text) {
  for (const auto& Control : FOwned)
    if (Control->LiveRegion) return Control->Announce(Text);
}

void TForm::ShowAppended() {
  for (const auto& Control : FOwned)
    Control->ShowAppended();
}

void TForm::PlaceForFirstShow() {
  if (FPlaced) return;
  FPlaced = true;
  if (Position != poScreenCenter) return;
  const TScreenMetrics Screen = SystemServices().Screen();
  SetBounds({std::max(0, (Screen.Width - Width()) / 2), std::max(0, (Screen.Height - Height()) / 2), Width(),
             Height()});
}

void TForm::FocusControl(TWinControl& Control, bool ByMouse) {
  if (FActiveControl == &Control) return;
  if (FActiveControl) FActiveControl->DoExit();
  FActiveControl = &Control;
  if (Control.Handle()) WidgetSet().SetFocus(Control);
  Control.DoEnter(ByMouse);
}

namespace {

void CollectTabList(const TWinControl& Parent, std::vector<TWinControl*>& List) {
  std::vector<TWinControl*> Children;
  for (TControl* Child : Parent.Controls())
    if (TWinControl* WinChild = Child->AsWinControl(); WinChild && WinChild->TabOrder >= 0)
      Children.push_back(WinChild);
  std::stable_sort(Children.begin(), Children.end(),
                   [](const TWinControl* A, const TWinControl* B) { return A->TabOrder < B->TabOrder; });
  for (TWinControl* Child : Children) {
    if (Child->CanFocus()) List.push_back(Child);
    CollectTabList(*Child, List);
  }
}

// The control after (or before) Current in a cyclic list; from outside it, the first (or the last).
TWinControl* Neighbour(const std::vector<TWinControl*>& List, const TWinControl* Current, bool Forward) {
  const auto Count = static_cast<std::ptrdiff_t>(List.size());
  const auto Index = std::find(List.begin(), List.end(), Current) - List.begin();
  const auto Next = Index == Count ? (Forward ? 0 : Count - 1) : (Index + (Forward ? 1 : Count - 1)) % Count;
  return List[static_cast<std::size_t>(Next)];
}

} // namespace

std::vector<TWinControl*> TForm::TabList() const {
  std::vector<TWinControl*> List;
  CollectTabList(*this, List);
  return List;
}

void TForm::SelectNext(bool Forward) {
  if (const auto List = TabList(); !List.empty())
    FocusControl(*Neighbour(List, FActiveControl, Forward), false);
}

TWinControl* TForm::DefaultButton() const {
  for (TWinControl* Control : TabList())
    if (Control->Default()) return Control;
  return nullptr;
}

TWinControl* TForm::FramedButton() const {
  if (FActiveControl && FActiveControl->TakesDefaultFrame()) return FActiveControl;
  return DefaultButton();
}

bool TForm::AcceptsInput() const {
  return !Application || !Application->ModalShowing();
}

// A close request while a box is open only brings the box to the front.
void TForm::Close() {
  if (!AcceptsInput()) {
    SystemServices().BringModalToFront();
    return;
  }
  TCloseAction Action = caHide;
  if (OnClose) OnClose(this, Action);
  if (Application && Application->MainForm() == this) Application->Terminate();
}

// The first activation focuses the first control in tab order, then lets OnActivate move it.
void TForm::DoActivate() {
  if (FActivated) return;
  FActivated = true;
  if (const auto List = TabList(); !List.empty()) FocusControl(*List.front(), false);
  if (OnActivate) OnActivate(this);
}

TInputAnswer TForm::DoInput(const TInput& Input) {
  const auto Answer = [](bool Used) { return Used ? TInputAnswer::Taken : TInputAnswer::Left; };
  if (const auto* Down = std::get_if<TKeyDownInput>(&Input))
    return Answer(RouteKeyDown(Down->Key, Down->Shift));
  if (const auto* Up = std::get_if<TKeyUpInput>(&Input)) return Answer(RouteKeyUp(Up->Key));
  return TWinControl::DoInput(Input);
}

// The route of a key down, as TWinControl's key offers describe it (Controls.h); true: used up, so the
// loop translates no character from it.
bool TForm::RouteKeyDown(TKey Key, TShiftState Shift) {
  if (FActiveControl && FActiveControl->ClaimsKey(Key, Shift)) return FActiveControl->DoKeyDown(Key, Shift);
  if (FActiveControl && FActiveControl->DoKeyDown(Key, Shift)) return true;
  if (Key == vkTab && !Shift.Ctrl && !Shift.Alt) {
    SelectNext(!Shift.Shift);
    return true;
  }
  // Only the key codes of letters and digits can be mnemonics: F4 (0x73) and the numeric pad share
  // their codes with lower-case ASCII, and Alt+F4 must reach the system to close the window.
  const bool LetterOrDigit = (Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9');
  const bool Bare = !FActiveControl || !FActiveControl->TypesText();
  const TDialogKey Dialog{Key, Shift, LetterOrDigit && !Shift.Ctrl && (Shift.Alt || Bare)};
  for (TWinControl* Control : TabList()) {
    if (Dialog.Mnemonic && Control->Accelerator() == static_cast<char>(Key)) {
      Control->DoClick();
      return true;
    }
    if (Control->DoDialogKey(Dialog)) return true;
  }
  // Enter is the default button's whether or not there is one; an Alt mnemonic nobody has is dropped.
  return (Key == vkReturn && Shift.None()) || (Dialog.Mnemonic && Shift.Alt);
}

// Key releases go to the focused control only (a button held down by Space presses on release).
bool TForm::RouteKeyUp(TKey Key) {
  return FActiveControl && FActiveControl->DoKeyUp(Key);
}

// A client area larger than window coordinates carry is laid out as the largest they do.
void TForm::Realign() {
  if (FClientWidth > 0) Realign(*this, FClientWidth, FClientHeight);
}

void TForm::DoResize(int ClientWidth, int ClientHeight) {
  FClientWidth = std::clamp(ClientWidth, 0, MaxCoordinate);
  FClientHeight = std::clamp(ClientHeight, 0, MaxCoordinate);
  Realign(*this, FClientWidth, FClientHeight);
}

void TForm::Realign(TWinControl& Parent, int Width, int Height) {
  std::vector<TAlignItem> Items;
  for (const TControl* Child : Parent.Controls())
    Items.push_back({Child->Align, Child->BoundsRect()});
  const int Range = VerticalScrollRange(Items);
  const int AlignHeight = &Parent == this && Height < Range ? Range : Height;
  const auto Bounds = AlignControls(Width, AlignHeight, Items);
  for (std::size_t Index = 0; Index < Bounds.size(); ++Index)
    Parent.Controls()[Index]->SetBounds(Bounds[Index]);
  if (&Parent == this && Handle()) WidgetSet().SetScrollRange(*this, Height < Range ? Range : 0);
}

std::string TitleFromExeName(const std::string& ExePath) {
  const auto Slash = ExePath.find_last_of("\\/");
  std::string Name = Slash == std::string::npos ? ExePath : ExePath.substr(Slash + 1);
  Name = Name.substr(0, Name.find('.'));
  if (Name.empty()) return Name;
  const std::size_t First = Utf8CharLength(Name, 0);
  return Name.substr(0, First) + SystemServices().LowerCase(Name.substr(First));
}

TApplication::TApplication() {
  Application = this;
}

TApplication::~TApplication() {
  while (!FForms.empty())
    FForms.pop_back();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  FTitle = TitleFromExeName(SystemServices().ExeName());
}

void TApplication::AdoptForm(std::unique_ptr<TForm> Form) {
  Form->CreateWindow();
  if (!FMainForm) FMainForm = Form.get();
  FForms.push_back(std::move(Form));
}

// What the loop left unreported is reported before the program ends.
int TApplication::Run() {
  if (!FMainForm) return 0;
  FMainForm->PlaceForFirstShow();
  const int ExitCode = SystemServices().Run(*FMainForm);
  ReportErrors();
  return ExitCode;
}

void TApplication::Terminate() {
  FTerminated = true;
  SystemServices().Terminate();
}

void SystemBeep() {
  SystemServices().Beep();
}

bool TApplication::ModalShowing() const {
  CountBoxQuestion();
  return FOpenBoxes > 0;
}

// The lines a handling appended are in the output area before a box opens over it, and told before a
// message box's text is, so that their announcement does not replace it. A message box's text is
// announced too, so that a screen reader says it even where boxes are not read. A box is open from
// its showing until it is answered, also when what acts meanwhile throws.
void TApplication::OpenBox(const std::string& Text, bool Error) {
  ShowAppended();
  if (!Error && FMainForm) FMainForm->Announce(Text);
  const TScopedCount Open(FOpenBoxes);
  if (Error)
    SystemServices().ShowError(Text, FTitle);
  else
    SystemServices().MessageBox(Text, FTitle);
}

void TApplication::ShowAppended() {
  for (const auto& Form : FForms)
    Form->ShowAppended();
}

void TApplication::MessageBox(const std::string& Text) {
  OpenBox(Text, false);
}

// The report itself may fail (out of memory for its text): the program then goes on without it.
void TApplication::ShowException(const std::exception& Error) noexcept {
  try {
    OpenBox(Error.what(), true);
  } catch (...) {
    SystemServices().Beep();
  }
}

// What a handling appended reaches the views in one edit, and is then announced, once the outermost
// handling is over, or once a handling that a modal loop of the system dispatched is (that loop, a
// menu's or a window's move, would hold the lines until it ends): the first entered while the loop
// runs, not one nested in it; the errors it raised are reported once the outermost handling is over.
void TApplication::Dispatch(const std::function<void()>& Handling) noexcept {
  ++FDispatching;
  const auto Guard = [this](const auto& Step) noexcept {
    try {
      Step();
    } catch (const std::exception& Error) {
      HandleException(&Error);
    } catch (...) {
      HandleException(nullptr);
    }
  };
  bool LoopDispatched = false;
  Guard([&] { LoopDispatched = FLoopHandling == 0 && SystemServices().InSystemModalLoop(); });
  if (LoopDispatched) FLoopHandling = FDispatching;
  Guard(Handling);
  Guard([&] {
    if (FDispatching == 1 || LoopDispatched) ShowAppended();
  });
  if (LoopDispatched) FLoopHandling = 0;
  --FDispatching;
  ReportErrors();
}

void TApplication::HandleException(const std::exception* Error) noexcept {
  try {
    FErrors.emplace_back(Error ? Error->what() : "An unexpected error occurred");
  } catch (...) {
    FErrorTextLost = true; // out of memory even for the text: the report says what it can
  }
}

void TApplication::ReportErrors() noexcept {
  if (FDispatching > 0 || FReporting) return;
  FReporting = true;
  while (FErrorTextLost || !FErrors.empty()) {
    std::string Text = "Out of memory";
    if (FErrorTextLost) {
      FErrorTextLost = false;
    } else {
      Text.swap(FErrors.front());
      FErrors.pop_front();
    }
    try {
      OpenBox(Text, true);
    } catch (...) {
      SystemServices().Beep(); // nothing is left to report with; the program goes on
    }
  }
  FReporting = false;
}

const std::vector<TSettingDef>& FormSettings() {
  static const std::vector<TSettingDef> Settings = {
      EnumSetting<TForm, TPosition>("Position",
                                    {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}},
                                    [](TForm& Form, TPosition Position) { Form.Position = Position; }),
      IntSetting<TForm>("PixelsPerInch", 1, MaxCoordinate,
                        [](TForm& Form, int Density) { Form.DesignPixelsPerInch = Density; }),
      IntSetting<TForm>("TextHeight", 1, MaxCoordinate,
                        [](TForm& Form, int Height) { Form.DesignTextHeight = Height; }),
      EventSetting<TForm>("OnActivate",
                          [](TForm& Form, const TNotifyEvent& Event) { Form.OnActivate = Event; }),
      CloseEventSetting<TForm>("OnClose",
                               [](TForm& Form, const TCloseEvent& Event) { Form.OnClose = Event; }),
  };
  return Settings;
}

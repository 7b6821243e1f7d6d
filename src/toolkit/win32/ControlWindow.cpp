// A control's native window and how a container hands its children's notifications to their drivers.
#include "ControlWindow.h"

#include "Boundary.h"
#include "Gdi.h"
#include "Unicode.h"
#include "WindowProcedure.h"

#include "core/Forms.h"

namespace {

// The child a container's message is about: a command or notification a child sends up, an owner-drawn
// child's drawing, a child's colours. Other programs' copies carry whatever handle they like: only
// the container's own children are believed.
HWND ChildOfMessage(HWND Container, UINT Message, LPARAM LParam) {
  HWND Child = nullptr;
  if (Message == WM_COMMAND || IsColourRequest(Message) || Message == WM_VKEYTOITEM ||
      Message == WM_CHARTOITEM)
    Child = reinterpret_cast<HWND>(LParam);
  else if (const auto* Item = reinterpret_cast<const DRAWITEMSTRUCT*>(LParam); Message == WM_DRAWITEM && Item)
    Child = Item->hwndItem;
  return Child && ::GetParent(Child) == Container ? Child : nullptr;
}

} // namespace

LRESULT TControlWindow::Message(UINT Message, WPARAM WParam, LPARAM LParam) {
  if (const auto Answer = ChildMessage(Message, WParam, LParam)) return *Answer;
  if (const auto Answer = FDriver.Message(FControl, Handle(), Message, WParam, LParam)) return *Answer;
  const LRESULT Result = Default(Message, WParam, LParam);
  if (Message == WM_SETFOCUS) {
    NoteFocus();
    FDriver.FocusArrived(FControl, Handle());
  }
  return Result;
}

bool TControlWindow::HeldByOpenBox() const {
  return !FControl.AcceptsInput();
}

// A text its user types (the number field's cells, the output area) may come from other programs too,
// through the control's own rules; a caption is the program's.
bool TControlWindow::TakesOutsideText() const {
  const TWinControl* Control = FControl.AsWinControl();
  return Control && Control->TypesText();
}

// A child's notification while the toolkit writes it (EN_UPDATE, EN_CHANGE of a text it sets).
bool TControlWindow::EchoesWrite(UINT Message, LPARAM LParam) const {
  if (Message != WM_COMMAND) return false;
  const HWND Child = ChildOfMessage(Handle(), Message, LParam);
  const TToolkitWindow* Window = Child ? WindowObject(Child) : nullptr;
  return Window && Window->Writing();
}

std::optional<TAccessibility> TControlWindow::Accessibility() const {
  return FControl.Accessibility();
}

void TControlWindow::Attached() {
  FControl.SetHandle(Handle());
}

void TControlWindow::Detached() {
  if (FControl.Handle() == Handle()) FControl.SetHandle(nullptr);
}

std::optional<LRESULT> TControlWindow::ChildMessage(UINT Message, WPARAM WParam, LPARAM LParam) {
  const HWND Child = ChildOfMessage(Handle(), Message, LParam);
  auto* Window = Child ? dynamic_cast<TControlWindow*>(WindowObject(Child)) : nullptr;
  if (!Window) return std::nullopt;
  return Window->FDriver.FromParent(Window->FControl, Child, Message, WParam, LParam);
}

// The buttons repaint, since the default-button frame follows the focus.
void TControlWindow::NoteFocus() {
  TWinControl* Control = FControl.AsWinControl();
  IFormHost* Form = Control ? Control->Host() : nullptr;
  if (!Form) return;
  if (Form->ActiveControl() != Control) Deliver(*Control, TFocusInput{});
  for (TWinControl* Other : Form->TabList())
    if (Other->TakesDefaultFrame()) ::InvalidateRect(HandleOf(*Other), nullptr, FALSE);
}

HWND CreateControlWindow(TControl& Control, HWND TopOwner) {
  const TWindowDriver& Driver = DriverOf(Control);
  const TWindowStyle Style = Driver.Style(Control);
  const TRect& B = Control.BoundsRect();
  const HWND Parent = Control.Parent() ? HandleOf(*Control.Parent()) : TopOwner;
  const HWND Window = CreateToolkitWindow(
      std::make_unique<TControlWindow>(Control, Driver), Driver.WindowClass(Control),
      Widen(Control.Text()).c_str(), {Style.Style, Style.ExStyle, B.Left, B.Top, B.Width, B.Height, Parent});
  if (!Window) ThrowLastError(("Cannot create the window of " + Control.Name()).c_str());
  return Window;
}

TControlWindow* ControlWindowOf(const TControl& Control) {
  return dynamic_cast<TControlWindow*>(WindowObject(HandleOf(Control)));
}

TWindowState* WindowStateOf(HWND Window) {
  const auto* Object = dynamic_cast<const TControlWindow*>(WindowObject(Window));
  return Object ? Object->State() : nullptr;
}

TControl* ControlOf(HWND Window) {
  const TToolkitWindow* Object = WindowObject(Window);
  return Object ? Object->Control() : nullptr;
}

HWND HandleOf(const TControl& Control) {
  return static_cast<HWND>(Control.Handle());
}

void Guarded(const std::function<void()>& Handling) {
  if (Application) Application->Dispatch(Handling);
}

TInputAnswer Deliver(TControl& Control, const TInput& Input) {
  TInputAnswer Answer = TInputAnswer::Refused;
  Guarded([&] { Answer = Control.Input(Input); });
  return Answer;
}

// A control's native window: the toolkit window that stands for a control, shown and answered by the
// driver of the control's class, chosen once when the window is made. A container's window hands
// what it hears about a child (its notifications, drawing and colour requests) to the child's driver.
#pragma once

#include "Drivers.h"
#include "ToolkitWindow.h"

#include "core/Input.h"

#include <functional>

class TControlWindow final : public TToolkitWindow {
public:
  TControlWindow(TControl& Control, const TWindowDriver& Driver)
      : FControl(Control), FDriver(Driver), FState(Driver.NewState()) {}

  const TWindowDriver& Driver() const { return FDriver; }
  // What the driver keeps for this window (TWindowDriver::NewState), or null.
  TWindowState* State() const { return FState.get(); }

  LRESULT Message(UINT Message, WPARAM WParam, LPARAM LParam) override;
  bool HeldByOpenBox() const override;
  bool ReadsOnly(UINT Message) const override { return FDriver.ReadsOnly(Message); }
  bool TakesCloseRequests() const override { return FDriver.TakesCloseRequests(); }
  bool TakesOutsideText() const override;
  bool EchoesWrite(UINT Message, LPARAM LParam) const override;
  TControl* Control() const override { return &FControl; }
  std::optional<TAccessibility> Accessibility() const override;
  bool DoDefaultAction() override { return FDriver.DoDefaultAction(FControl, Handle()); }

private:
  void Attached() override;
  void Detached() override;
  // A notification or request about a child of this window, answered by the child's driver.
  std::optional<LRESULT> ChildMessage(UINT Message, WPARAM WParam, LPARAM LParam);
  // The native focus arrived: the form hears of it, and the buttons repaint their default frames.
  void NoteFocus();

  TControl& FControl;
  const TWindowDriver& FDriver;
  const std::unique_ptr<TWindowState> FState;
};

// Makes the control's window through its class's driver, as a child of its parent's window (a form's:
// owned by the task-bar window); throws when it cannot be made.
HWND CreateControlWindow(TControl& Control, HWND TopOwner);
// The control's window object, or null while it has none.
TControlWindow* ControlWindowOf(const TControl& Control);
// What the driver of a control's window keeps for it (TWindowDriver::NewState), or null.
TWindowState* WindowStateOf(HWND Window);
// The toolkit control behind a native window, or null.
TControl* ControlOf(HWND Window);
// The control's window, or null while it has none.
HWND HandleOf(const TControl& Control);
// Runs core handling for one message as one handling of the application (TApplication::Dispatch): an
// error that escapes it is kept and reported once the outermost handling is over; when this is the
// outermost (a message another program sent while nothing else was being handled), that is at its
// end, still inside the sender's SendMessage.
void Guarded(const std::function<void()>& Handling);
// Hands an input to the core (TControl::Input), as one guarded handling; an input whose handling
// failed counts as refused.
TInputAnswer Deliver(TControl& Control, const TInput& Input);

// Every native window the toolkit makes (a control's, a box's and its parts', the task-bar window's)
// stands for one TToolkitWindow, attached to it for the window's life. WindowProcedure.h makes the
// windows and runs the rules they share; this is the object, the record of which object each window
// is attached to, the toolkit's writes, and each window class's default handling.
#pragma once

#include "Win32Api.h"

#include <memory>
#include <optional>

struct TAccessibility;
class TControl;

class TToolkitWindow {
public:
  TToolkitWindow() = default;
  TToolkitWindow(const TToolkitWindow&) = delete;
  TToolkitWindow& operator=(const TToolkitWindow&) = delete;
  virtual ~TToolkitWindow() = default;

  // The window, from its WM_NCCREATE to its WM_NCDESTROY; null outside that time.
  HWND Handle() const { return FHandle; }

  // The toolkit's own change of the window (a text, a selection, an append, a state, a font, an icon):
  // made by the window's class procedure directly, never through the toolkit's window procedure, so
  // that every message that procedure sees is the system's or another program's.
  LRESULT Write(UINT Message, WPARAM WParam, LPARAM LParam);
  // Whether such a change is being made now: what the native control notifies meanwhile is its echo.
  bool Writing() const { return FWriting > 0; }
  // The class's handling of a message that passed the shared rules (Message), as the window procedure
  // hands it over; Handling() tells whether the window is inside such a message now.
  LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam);
  bool Handling() const { return FHandling > 0; }

  // The class's own handling of a message that passed the shared rules.
  virtual LRESULT Message(UINT Message, WPARAM WParam, LPARAM LParam) = 0;
  // Whether an open box holds the window's input now.
  virtual bool HeldByOpenBox() const = 0;
  // A message of the window's own class that only reads, and so passes while a box holds the window.
  virtual bool ReadsOnly(UINT /*Message*/) const { return false; }
  // Whether a close request (WM_CLOSE) is the window's to decide; no other window is closed from outside.
  virtual bool TakesCloseRequests() const { return false; }
  // Whether the message is a notification a child raised while the toolkit writes that child (its
  // EN_CHANGE, say): the echo of the toolkit's own change, which nobody needs to hear.
  virtual bool EchoesWrite(UINT /*Message*/, LPARAM /*LParam*/) const { return false; }
  // Whether a text set from outside (WM_SETTEXT) goes to the class's handling: a text the user types.
  // Every other window's text is the toolkit's, and such a text is refused.
  virtual bool TakesOutsideText() const { return false; }
  // The control the window stands for, if any.
  virtual TControl* Control() const { return nullptr; }
  // What a screen reader hears from the toolkit; none: the system's object answers alone.
  virtual std::optional<TAccessibility> Accessibility() const;
  // A screen reader's default action, done as the user's would be; false when the window has none.
  virtual bool DoDefaultAction() { return false; }

protected:
  // The handling of the window's class: the system control's it builds on, or DefWindowProc.
  LRESULT Default(UINT Message, WPARAM WParam, LPARAM LParam) const;
  // Once the window is attached to the object, and once it is detached (it goes).
  virtual void Attached() {}
  virtual void Detached() {}

private:
  friend class TWindowAttachments;
  HWND FHandle = nullptr;
  int FWriting = 0;
  int FHandling = 0;
};

// The object a window of the toolkit stands for, or null (another program's window, or one not attached yet).
TToolkitWindow* WindowObject(HWND Window);
// The default handling of a window of a toolkit class: the system control's it builds on, or
// DefWindowProc.
LRESULT DefaultHandling(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
// The toolkit's own change of a window (TToolkitWindow::Write); a window not attached takes it as its
// class's default handling.
LRESULT WriteWindow(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);

// For the window procedure alone (WindowProcedure.cpp): tying a window to its object at its
// WM_NCCREATE, untying it at its WM_NCDESTROY (the object goes with it when the window owns it), and
// each toolkit class's default handling by its atom.
class TWindowAttachments {
public:
  static void Attach(HWND Window, TToolkitWindow& Object, std::unique_ptr<TToolkitWindow> Owned);
  static void Detach(HWND Window);
  static void NoteDefault(ATOM Class, WNDPROC Procedure);
};

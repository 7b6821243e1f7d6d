// Which object each window is attached to, and each toolkit class's default handling.
#include "ToolkitWindow.h"

#include "core/SysUtils.h"
#include "core/Types.h"

#include <map>

namespace {

// Owned is empty when something else keeps the object alive; look-ups go through Object either
// way.
struct TAttachment {
  TToolkitWindow* Object;
  std::unique_ptr<TToolkitWindow> Owned;
};

std::map<HWND, TAttachment>& Attachments() {
  static std::map<HWND, TAttachment> Map;
  return Map;
}

std::map<ATOM, WNDPROC>& Defaults() {
  static std::map<ATOM, WNDPROC> Map;
  return Map;
}

} // namespace

std::optional<TAccessibility> TToolkitWindow::Accessibility() const {
  return std::nullopt;
}

LRESULT TToolkitWindow::Default(UINT Message, WPARAM WParam, LPARAM LParam) const {
  return DefaultHandling(FHandle, Message, WParam, LParam);
}

LRESULT TToolkitWindow::Write(UINT Message, WPARAM WParam, LPARAM LParam) {
  // A count rather than a flag, so a write made inside another leaves Writing() true until the
  // outer one ends.
  const TScopedCount Writing(FWriting);
  return Default(Message, WParam, LParam);
}

LRESULT TToolkitWindow::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam) {
  const TScopedCount Handling(FHandling);
  // The parameter hides the method of the same name, hence this->.
  return this->Message(Message, WParam, LParam);
}

TToolkitWindow* WindowObject(HWND Window) {
  const auto It = Attachments().find(Window);
  return It == Attachments().end() ? nullptr : It->second.Object;
}

LRESULT DefaultHandling(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  const auto It = Defaults().find(static_cast<ATOM>(::GetClassWord(Window, GCW_ATOM)));
  const WNDPROC Procedure = It == Defaults().end() ? ::DefWindowProcW : It->second;
  // CallWindowProcW, since a WNDPROC taken from a system class may be a handle rather than a
  // callable address.
  return ::CallWindowProcW(Procedure, Window, Message, WParam, LParam);
}

LRESULT WriteWindow(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  // Through the object, so that Writing() holds during the change.
  if (TToolkitWindow* Object = WindowObject(Window)) return Object->Write(Message, WParam, LParam);
  return DefaultHandling(Window, Message, WParam, LParam);
}

void TWindowAttachments::Attach(HWND Window, TToolkitWindow& Object, std::unique_ptr<TToolkitWindow> Owned) {
  Attachments()[Window] = {&Object, std::move(Owned)};
  Object.FHandle = Window;
  // Called last, so an override already finds Handle() set and WindowObject answering for the
  // window.
  Object.Attached();
}

// The object is deleted last, after the map has forgotten the window.
void TWindowAttachments::Detach(HWND Window) {
  const auto It = Attachments().find(Window);
  if (It == Attachments().end()) return;
  TToolkitWindow& Object = *It->second.Object;
  // Taken out before the erase, which would otherwise delete an owned object that the lines below
  // still use.
  const std::unique_ptr<TToolkitWindow> Owned = std::move(It->second.Owned);
  Attachments().erase(It);
  // Here Handle() still gives the window, though WindowObject no longer finds it.
  Object.Detached();
  Object.FHandle = nullptr;
}

void TWindowAttachments::NoteDefault(ATOM Class, WNDPROC Procedure) {
  Defaults()[Class] = Procedure;
}

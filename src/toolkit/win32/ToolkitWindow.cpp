// The ties of windows to their objects, and each toolkit class's default handling.
#include "ToolkitWindow.h"

#include "core/Types.h"

#include <map>

namespace {

struct TTie {
  TToolkitWindow* Object;
  std::unique_ptr<TToolkitWindow> Owned;
};

std::map<HWND, TTie>& Ties() {
  static std::map<HWND, TTie> Map;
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

// The count stands while the class's procedure runs, whatever escapes it.
LRESULT TToolkitWindow::Write(UINT Message, WPARAM WParam, LPARAM LParam) {
  struct TWriting {
    int& Count;
    explicit TWriting(int& Writing) : Count(++Writing) {}
    ~TWriting() { --Count; }
    TWriting(const TWriting&) = delete;
    TWriting& operator=(const TWriting&) = delete;
  } const Writing(FWriting);
  return Default(Message, WParam, LParam);
}

TToolkitWindow* WindowObject(HWND Window) {
  const auto It = Ties().find(Window);
  return It == Ties().end() ? nullptr : It->second.Object;
}

LRESULT DefaultHandling(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  const auto It = Defaults().find(static_cast<ATOM>(::GetClassWord(Window, GCW_ATOM)));
  const WNDPROC Procedure = It == Defaults().end() ? ::DefWindowProcW : It->second;
  return ::CallWindowProcW(Procedure, Window, Message, WParam, LParam);
}

LRESULT WriteWindow(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (TToolkitWindow* Object = WindowObject(Window)) return Object->Write(Message, WParam, LParam);
  return DefaultHandling(Window, Message, WParam, LParam);
}

void TWindowTies::Tie(HWND Window, TToolkitWindow& Object, std::unique_ptr<TToolkitWindow> Owned) {
  Ties()[Window] = {&Object, std::move(Owned)};
  Object.FHandle = Window;
  Object.Tied();
}

// The object is deleted last, after the map has forgotten the window.
void TWindowTies::Untie(HWND Window) {
  const auto It = Ties().find(Window);
  if (It == Ties().end()) return;
  TToolkitWindow& Object = *It->second.Object;
  const std::unique_ptr<TToolkitWindow> Owned = std::move(It->second.Owned);
  Ties().erase(It);
  Object.Untied();
  Object.FHandle = nullptr;
}

void TWindowTies::NoteDefault(ATOM Class, WNDPROC Procedure) {
  Defaults()[Class] = Procedure;
}

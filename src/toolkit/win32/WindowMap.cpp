// The map from native windows to the toolkit's controls, and the lifetime messages it believes.
#include "WindowMap.h"

#include "core/Controls.h"

#include <map>
#include <utility>

namespace {

std::map<HWND, TControl*>& Controls() {
  static std::map<HWND, TControl*> Map;
  return Map;
}

// A window the toolkit is making now; its address is the token only CreateWindowEx's caller passes.
struct TCreation {
  TControl* Control;
  HWND Window = nullptr; // set by its WM_NCCREATE
};

TCreation* Creating = nullptr;
// How many DestroyControlWindow calls are running: only inside one does a window really go.
int Destroying = 0;

// Sent by this thread itself (CreateWindowEx, DestroyWindow), not by another thread or program.
bool FromOwnThread() {
  return ::InSendMessageEx(nullptr) == ISMEX_NOSEND;
}

void Tie(HWND Window, TControl& Control) {
  Controls()[Window] = &Control;
  Control.SetHandle(Window);
}

void Untie(HWND Window) {
  const auto It = Controls().find(Window);
  if (It == Controls().end()) return;
  if (It->second->Handle() == Window) It->second->SetHandle(nullptr);
  Controls().erase(It);
}

// The WM_NCCREATE of the window being made carries the creation's token.
bool TieCreated(HWND Window, LPARAM LParam) {
  const auto* Create = reinterpret_cast<const CREATESTRUCTW*>(LParam);
  if (!Creating || Creating->Window || !Create || Create->lpCreateParams != Creating) return false;
  Creating->Window = Window;
  Tie(Window, *Creating->Control);
  return true;
}

// A window goes for real inside DestroyControlWindow, or when its creation fails after WM_NCCREATE.
bool Going(HWND Window) {
  return Destroying > 0 || (Creating && Creating->Window == Window);
}

} // namespace

HWND CreateControlWindow(TControl& Control, const std::function<HWND(void* Token)>& Create) {
  TCreation Creation{&Control};
  TCreation* const Outer = std::exchange(Creating, &Creation);
  HWND Window = nullptr;
  try {
    Window = Create(&Creation);
  } catch (...) {
    Creating = Outer;
    if (Creation.Window) Untie(Creation.Window);
    throw;
  }
  Creating = Outer;
  if (Creation.Window && Creation.Window != Window) Untie(Creation.Window);
  return Window == Creation.Window ? Window : nullptr;
}

void DestroyControlWindow(TControl& Control) {
  const HWND Window = HandleOf(Control);
  if (!Window) return;
  ++Destroying;
  ::DestroyWindow(Window);
  --Destroying;
  Untie(Window); // whatever Windows sent meanwhile, the control has no window now
}

bool ForeignLifetimeMessage(HWND Window, UINT Message, LPARAM LParam) {
  switch (Message) {
  case WM_NCCREATE: return !(FromOwnThread() && TieCreated(Window, LParam));
  case WM_CREATE: return !(FromOwnThread() && Creating && Creating->Window == Window);
  case WM_DESTROY: return !(FromOwnThread() && Going(Window));
  case WM_NCDESTROY:
    if (!FromOwnThread() || !Going(Window)) return true;
    Untie(Window);
    return false;
  default: return false;
  }
}

TControl* ControlOf(HWND Window) {
  const auto It = Controls().find(Window);
  return It == Controls().end() ? nullptr : It->second;
}

HWND HandleOf(const TControl& Control) {
  return static_cast<HWND>(Control.Handle());
}

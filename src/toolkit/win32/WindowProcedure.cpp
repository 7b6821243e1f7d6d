// The toolkit's one window procedure and the rules every window it makes shares; making and destroying
// those windows, and registering their classes.
#include "WindowProcedure.h"

#include "Accessible.h"
#include "Boundary.h"
#include "Gdi.h"

#include "core/Counting.h"
#include "core/SysUtils.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A window the toolkit is making now: its object is the token only CreateWindowEx's caller passes.
struct TCreation {
  TToolkitWindow* Object;
  std::unique_ptr<TToolkitWindow> Owned;
  HWND Window = nullptr; // set by its WM_NCCREATE
};

TCreation* Creating = nullptr;
// The windows DestroyToolkitWindow is destroying now, children included: only they really go.
std::vector<HWND> Going;

// The WM_NCCREATE of the window being made carries its object, which no other message can.
bool AttachCreated(HWND Window, LPARAM LParam) {
  if (!Creating || Creating->Window || WindowObject(Window)) return false;
  const auto* Create = reinterpret_cast<const CREATESTRUCTW*>(LParam);
  if (!Create || Create->lpCreateParams != Creating->Object) return false;
  Creating->Window = Window;
  TWindowAttachments::Attach(Window, *Creating->Object, std::move(Creating->Owned));
  return true;
}

// A window goes for real inside DestroyToolkitWindow, or when its own creation fails.
bool CausedByToolkit(HWND Window, UINT Message) {
  switch (Message) {
  case WM_CREATE: return Creating && Creating->Window == Window;
  case WM_DESTROY:
  case WM_NCDESTROY:
    return std::find(Going.begin(), Going.end(), Window) != Going.end() ||
           (Creating && Creating->Window == Window);
  default: return true;
  }
}

// What may reach a window that a box holds: painting, reading, screen readers' questions, and the
// system's notices of size, position, activation, focus leaving, enabling, timers, settings, the
// session's end and the window's own lifetime. Keys, system keys, characters, clicks, commands, text,
// scrolling and every message not named here (the class's own reads aside) are dropped, wherever they
// come from.
bool PassesWhileHeld(UINT Message) {
  if (IsColourRequest(Message)) return true; // painting
  switch (Message) {
  case WM_NULL:
  // painting
  case WM_PAINT:
  case WM_NCPAINT:
  case WM_SYNCPAINT:
  case WM_ERASEBKGND:
  case WM_PRINT:
  case WM_PRINTCLIENT:
  case WM_DRAWITEM:
  case WM_UPDATEUISTATE:
  case WM_CHANGEUISTATE:
  // reading
  case WM_GETTEXT:
  case WM_GETTEXTLENGTH:
  case WM_GETFONT:
  case WM_GETICON:
  case WM_GETDLGCODE:
  case WM_GETMINMAXINFO:
  case WM_QUERYUISTATE:
  case WM_NOTIFYFORMAT:
  // screen readers' questions
  case WM_GETOBJECT:
  // the system's notices
  case WM_NCCREATE:
  case WM_CREATE:
  case WM_DESTROY:
  case WM_NCDESTROY:
  case WM_NCCALCSIZE:
  case WM_NCHITTEST:
  case WM_NCACTIVATE:
  case WM_ACTIVATE:
  case WM_ACTIVATEAPP:
  case WM_WINDOWPOSCHANGING:
  case WM_WINDOWPOSCHANGED:
  case WM_MOVE:
  case WM_SIZE:
  case WM_SHOWWINDOW:
  case WM_SETCURSOR:
  case WM_KILLFOCUS:
  case WM_ENABLE:
  case WM_CANCELMODE:
  case WM_CAPTURECHANGED:
  case WM_STYLECHANGING:
  case WM_STYLECHANGED:
  case WM_PARENTNOTIFY:
  case WM_TIMER:
  case WM_IME_SETCONTEXT:
  case WM_IME_NOTIFY:
  case WM_SYSCOLORCHANGE:
  case WM_SETTINGCHANGE:
  case WM_THEMECHANGED:
  case WM_DISPLAYCHANGE:
  case WM_FONTCHANGE:
  case WM_QUERYENDSESSION:
  case WM_ENDSESSION: return true;
  default: return false;
  }
}

// What only the toolkit sets of a view, and writes straight to the class: a font, an icon, a button's
// style or image. Through the window procedure they come from another program.
bool SetsView(UINT Message) {
  return Message == WM_SETFONT || Message == WM_SETICON || Message == BM_SETSTYLE || Message == BM_SETIMAGE;
}

// A button's pushed or checked look, which the native button also sets itself, always inside its own
// handling of another message (a mouse press, Space, a click, losing the focus). Arriving while the
// window handles nothing, it comes from another program.
bool SetsButtonStateFromOutside(const TToolkitWindow& Object, UINT Message) {
  return (Message == BM_SETSTATE || Message == BM_SETCHECK) && !Object.Handling();
}

// The rules every window shares, before its class's own handling; an answer ends the message there.
std::optional<LRESULT> SharedRules(TToolkitWindow& Object, HWND Window, UINT Message, WPARAM WParam,
                                   LPARAM LParam) {
  if (!CausedByToolkit(Window, Message)) return 0;
  if (Object.EchoesWrite(Message, LParam)) return 0;
  // A close request is the window's to decide (a form's brings an open box to the front), or nothing.
  if (Message == WM_CLOSE) return Object.TakesCloseRequests() ? std::nullopt : std::optional<LRESULT>(0);
  if (Message == WM_GETOBJECT)
    if (const LRESULT Answer = AnswerGetObject(Object, WParam, LParam)) return Answer;
  if (!PassesWhileHeld(Message) && !Object.ReadsOnly(Message) && Object.HeldByOpenBox()) return 0;
  // A window that receives a WM_SETFOCUS without having the focus was only told so by someone.
  if (Message == WM_SETFOCUS && ::GetFocus() != Window) return 0;
  if (Message == WM_SETTEXT && !Object.TakesOutsideText()) return FALSE;
  if (SetsView(Message) || SetsButtonStateFromOutside(Object, Message)) return 0;
  return std::nullopt;
}

LRESULT CALLBACK WindowProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  const TCountedEntry Counted(Window, Message);
  if (Message == WM_NCCREATE && !AttachCreated(Window, LParam)) return WindowObject(Window) ? 0 : FALSE;
  TToolkitWindow* Object = WindowObject(Window);
  if (!Object) return DefaultHandling(Window, Message, WParam, LParam); // before its WM_NCCREATE
  if (const auto Answer = SharedRules(*Object, Window, Message, WParam, LParam)) return *Answer;
  const LRESULT Result = Object->HandleMessage(Message, WParam, LParam);
  if (Message == WM_NCDESTROY) TWindowAttachments::Detach(Window);
  return Result;
}

HWND Create(TCreation& Creation, const wchar_t* Class, const wchar_t* Text, const TWindowPlace& Place) {
  TCreation* const Outer = std::exchange(Creating, &Creation);
  const HWND Window = ::CreateWindowExW(
      Place.ExStyle, Class, Text, Place.Style, Place.Left, Place.Top, Place.Width, Place.Height, Place.Parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(Place.Id)), ::GetModuleHandleW(nullptr), Creation.Object);
  Creating = Outer;
  // A window attached but not made (its WM_CREATE failed) was detached by its own WM_NCDESTROY.
  if (Creation.Window && Creation.Window != Window) TWindowAttachments::Detach(Creation.Window);
  return Window && Window == Creation.Window ? Window : nullptr;
}

BOOL CALLBACK NoteGoing(HWND Child, LPARAM) {
  Going.push_back(Child);
  return TRUE;
}

} // namespace

// The name is kept with the class, so that the caller's may go.
const wchar_t* RegisterToolkitClass(const TWindowClass& Class) {
  static std::map<std::wstring, std::wstring> Registered; // name: base
  const std::wstring Base = Class.Base ? Class.Base : L"";
  if (const auto It = Registered.find(Class.Name); It != Registered.end()) {
    if (It->second != Base) throw Exception("Two window classes of one name on different system classes");
    return It->first.c_str();
  }
  WNDCLASSEXW Window{};
  Window.cbSize = sizeof(Window);
  WNDPROC Default = ::DefWindowProcW;
  if (Class.Base) {
    if (!::GetClassInfoExW(nullptr, Class.Base, &Window)) ThrowLastError("Cannot find a system window class");
    Default = Window.lpfnWndProc;
    if (!Class.DoubleClicks) Window.style &= ~static_cast<UINT>(CS_DBLCLKS);
  } else {
    Window.style = Class.Style;
    Window.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    Window.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  }
  Window.lpfnWndProc = BoundedProcedure<WindowProcedure>;
  Window.hInstance = ::GetModuleHandleW(nullptr);
  Window.lpszClassName = Class.Name;
  const ATOM Atom = ::RegisterClassExW(&Window);
  if (!Atom) ThrowLastError("Cannot register a window class");
  TWindowAttachments::NoteDefault(Atom, Default);
  return Registered.emplace(Class.Name, Base).first->first.c_str();
}

HWND CreateToolkitWindow(TToolkitWindow& Object, const wchar_t* Class, const wchar_t* Text,
                         const TWindowPlace& Place) {
  TCreation Creation{&Object, nullptr};
  return Create(Creation, Class, Text, Place);
}

HWND CreateToolkitWindow(std::unique_ptr<TToolkitWindow> Owned, const wchar_t* Class, const wchar_t* Text,
                         const TWindowPlace& Place) {
  TToolkitWindow* const Object = Owned.get();
  TCreation Creation{Object, std::move(Owned)};
  return Create(Creation, Class, Text, Place);
}

// Windows destroys the children with the window, each with its own WM_DESTROY and WM_NCDESTROY.
void DestroyToolkitWindow(HWND Window) {
  if (!WindowObject(Window)) return;
  const std::size_t Outer = Going.size();
  Going.push_back(Window);
  ::EnumChildWindows(Window, NoteGoing, 0);
  const std::vector<HWND> Windows(Going.begin() + static_cast<std::ptrdiff_t>(Outer), Going.end());
  ::DestroyWindow(Window);
  Going.resize(Outer);
  for (const HWND Gone : Windows) // whatever Windows sent meanwhile, none of them is attached now
    TWindowAttachments::Detach(Gone);
}

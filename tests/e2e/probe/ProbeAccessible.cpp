// Probe commands that ask and do what a screen reader does: MSAA facts and default actions, WinEvents.
#include "ProbeCommands.h"
#include "ProbeText.h"

#include <oleacc.h>

#include <cstdio>
#include <vector>

namespace {

std::string TakeText(BSTR Text) {
  const std::string Result = Text ? Escape(Text) : std::string();
  ::SysFreeString(Text);
  return Result;
}

struct TEvent {
  DWORD Event;
  HWND Wnd;
  LONG Object;
  LONG Child;
};

std::vector<TEvent>& Events() {
  static std::vector<TEvent> List;
  return List;
}

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD Event, HWND Wnd, LONG Object, LONG Child, DWORD, DWORD) {
  Events().push_back({Event, Wnd, Object, Child});
}

// The window's client object as a screen reader gets it, or nullptr.
IAccessible* ClientObject(const std::wstring& Word) {
  IAccessible* Object = nullptr;
  const HRESULT Result =
      ::AccessibleObjectFromWindow(ParseWnd(Word), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&Object));
  return SUCCEEDED(Result) ? Object : nullptr;
}

VARIANT Self() {
  VARIANT Child{};
  Child.vt = VT_I4;
  Child.lVal = CHILDID_SELF;
  return Child;
}

} // namespace

// acc HWND: the client object's role, state, then tab-separated name, value, description, keyboard
// shortcut and default action, each escaped; "\?" when the window has no accessible object.
TAnswer CmdAcc(const TWords& Args) {
  IAccessible* Object = ClientObject(Args.at(0));
  if (!Object) return {"\\?"};
  VARIANT Role{}, State{};
  Object->get_accRole(Self(), &Role);
  Object->get_accState(Self(), &State);
  BSTR Name = nullptr, Value = nullptr, Description = nullptr, Shortcut = nullptr, Action = nullptr;
  Object->get_accName(Self(), &Name);
  Object->get_accValue(Self(), &Value);
  Object->get_accDescription(Self(), &Description);
  Object->get_accKeyboardShortcut(Self(), &Shortcut);
  Object->get_accDefaultAction(Self(), &Action);
  Object->Release();
  return {std::to_string(Role.vt == VT_I4 ? Role.lVal : -1) + " " +
          std::to_string(State.vt == VT_I4 ? State.lVal : -1) + " " + TakeText(Name) + "\t" +
          TakeText(Value) + "\t" + TakeText(Description) + "\t" + TakeText(Shortcut) + "\t" +
          TakeText(Action)};
}

// accvalue HWND: get_accValue as a reader meets it: the HRESULT in hex, then "null" for no string
// or the escaped string; "\?" when the window has no accessible object.
TAnswer CmdAccValue(const TWords& Args) {
  IAccessible* Object = ClientObject(Args.at(0));
  if (!Object) return {"\\?"};
  BSTR Value = nullptr;
  const HRESULT Result = Object->get_accValue(Self(), &Value);
  Object->Release();
  char Code[16];
  std::snprintf(Code, sizeof(Code), "%08lx", static_cast<unsigned long>(Result));
  const bool Null = Value == nullptr;
  const std::string Text = TakeText(Value);
  return {std::string(Code) + " " + (Null ? "null" : "\"" + Text + "\"")};
}

// accdo HWND: asks the client object to do its default action; answers the HRESULT in hex, or "\?".
TAnswer CmdAccDo(const TWords& Args) {
  IAccessible* Object = ClientObject(Args.at(0));
  if (!Object) return {"\\?"};
  const HRESULT Result = Object->accDoDefaultAction(Self());
  Object->Release();
  char Text[16];
  std::snprintf(Text, sizeof(Text), "%08lx", static_cast<unsigned long>(Result));
  return {Text};
}

// accset HWND TEXT: a screen reader setting the client object's value; answers the HRESULT in hex, or "\?".
TAnswer CmdAccSet(const TWords& Args) {
  IAccessible* Object = ClientObject(Args.at(0));
  if (!Object) return {"\\?"};
  BSTR Value = ::SysAllocString(Unescape(Args.at(1)).c_str());
  const HRESULT Result = Object->put_accValue(Self(), Value);
  ::SysFreeString(Value);
  Object->Release();
  char Text[16];
  std::snprintf(Text, sizeof(Text), "%08lx", static_cast<unsigned long>(Result));
  return {Text};
}

// hook FIRST LAST: watches WinEvents in that range from every process, out of context.
TAnswer CmdHook(const TWords& Args) {
  const auto First = static_cast<DWORD>(ParseInt(Args.at(0)));
  const auto Last = static_cast<DWORD>(ParseInt(Args.at(1)));
  return {::SetWinEventHook(First, Last, nullptr, OnWinEvent, 0, 0, WINEVENT_OUTOFCONTEXT) ? "ok" : "failed"};
}

// events MS: lets the hooks' events arrive for that long, then answers those seen since the last
// call, one per line: event, window, object, child.
TAnswer CmdEvents(const TWords& Args) {
  const DWORD Until = ::GetTickCount() + static_cast<DWORD>(ParseInt(Args.at(0)));
  MSG Message;
  do {
    while (::PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE))
      ::DispatchMessageW(&Message);
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  } while (static_cast<LONG>(Until - ::GetTickCount()) > 0);
  TAnswer Lines;
  for (const TEvent& Event : Events())
    Lines.push_back(std::to_string(Event.Event) + " " + FormatWnd(Event.Wnd) + " " +
                    std::to_string(Event.Object) + " " + std::to_string(Event.Child));
  Events().clear();
  return Lines;
}

// reader 0|1: says system-wide that a screen reader runs, or no longer runs, as readers do.
TAnswer CmdReader(const TWords& Args) {
  const UINT Running = ParseInt(Args.at(0)) != 0 ? TRUE : FALSE;
  return {::SystemParametersInfoW(SPI_SETSCREENREADER, Running, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE)
              ? "ok"
              : "failed"};
}

// firstanswer HWND: a screen reader's first question to the window, its client object and that
// object's name; answers the microseconds both took, then the name, or "\?" without an object.
TAnswer CmdFirstAnswer(const TWords& Args) {
  LARGE_INTEGER Frequency{}, Start{}, End{};
  ::QueryPerformanceFrequency(&Frequency);
  ::QueryPerformanceCounter(&Start);
  IAccessible* Object = ClientObject(Args.at(0));
  if (!Object) return {"\\?"};
  BSTR Name = nullptr;
  Object->get_accName(Self(), &Name);
  ::QueryPerformanceCounter(&End);
  Object->Release();
  const long long Microseconds = (End.QuadPart - Start.QuadPart) * 1000000 / Frequency.QuadPart;
  return {std::to_string(Microseconds) + " " + TakeText(Name)};
}

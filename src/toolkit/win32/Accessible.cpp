// TAccessibleControl: an IAccessible that answers role, name, value, description, shortcut, states
// and the default action from the core and passes every other question to the system's object.
#include "Accessible.h"

#include "Boundary.h"
#include "ReaderLibraries.h"
#include "ToolkitWindow.h"
#include "Unicode.h"

#include "core/Controls.h"

// __uuidof, not IID_IAccessible: oleacc's import library offers that name as a thunk, not the GUID.
// oleacc itself is loaded when a reader first asks (ReaderLibraries.h).
#include <oleacc.h>

#include <new>
#include <optional>

namespace {

LONG RoleOf(TAccessibleRole Role) {
  switch (Role) {
  case arStaticText: return ROLE_SYSTEM_STATICTEXT;
  case arPushButton: return ROLE_SYSTEM_PUSHBUTTON;
  case arCheckButton: return ROLE_SYSTEM_CHECKBUTTON;
  case arText: return ROLE_SYSTEM_TEXT;
  case arGrouping: return ROLE_SYSTEM_GROUPING;
  case arClient: break;
  }
  return ROLE_SYSTEM_CLIENT;
}

bool IsSelf(const VARIANT& Child) {
  return Child.vt == VT_I4 && Child.lVal == CHILDID_SELF;
}

// A name, description, shortcut or action: none (S_FALSE and no string) when empty.
HRESULT ReturnText(const TComLibraries& Com, const std::string& Text, BSTR* Result) {
  if (!Result) return E_INVALIDARG;
  *Result = nullptr;
  if (Text.empty()) return S_FALSE;
  *Result = Com.SysAllocString(Widen(Text).c_str());
  return *Result ? S_OK : E_OUTOFMEMORY;
}

// A text control's value is a string even when empty, as the system's edit answers it.
HRESULT ReturnValue(const TComLibraries& Com, const std::string& Text, BSTR* Result) {
  if (!Result) return E_INVALIDARG;
  *Result = Com.SysAllocString(Widen(Text).c_str());
  return *Result ? S_OK : E_OUTOFMEMORY;
}

class TAccessibleControl final : public IAccessible {
public:
  TAccessibleControl(const TComLibraries& Com, HWND Window, IAccessible* Inner)
      : FCom(Com), FWindow(Window), FInner(Inner) {}
  TAccessibleControl(const TAccessibleControl&) = delete;
  TAccessibleControl& operator=(const TAccessibleControl&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Iid, void** Object) override {
    if (!Object) return E_POINTER;
    if (Iid == __uuidof(IUnknown) || Iid == __uuidof(IDispatch) || Iid == __uuidof(IAccessible)) {
      *Object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *Object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    return static_cast<ULONG>(::InterlockedIncrement(&FReferences));
  }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG Left = ::InterlockedDecrement(&FReferences);
    if (Left == 0) delete this;
    return static_cast<ULONG>(Left);
  }

  // IDispatch: not offered; readers use the IAccessible methods.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override {
    if (Count) *Count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible: what the core knows.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override {
    return BoundedCall([&]() -> HRESULT {
      if (const auto Own = Facts(Child)) return ReturnText(FCom, Own->Name, Name);
      return FInner->get_accName(Child, Name);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override {
    return BoundedCall([&]() -> HRESULT {
      if (const auto Own = Facts(Child)) {
        if (!Own->HasValue) return Value ? (*Value = nullptr, DISP_E_MEMBERNOTFOUND) : E_INVALIDARG;
        const TToolkitWindow* Object = WindowObject(FWindow);
        const TControl* Control = Object ? Object->Control() : nullptr;
        return ReturnValue(FCom, Control ? Control->AccessibleValue() : std::string(), Value);
      }
      return FInner->get_accValue(Child, Value);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Description) override {
    return BoundedCall([&]() -> HRESULT {
      if (const auto Own = Facts(Child)) return ReturnText(FCom, Own->Description, Description);
      return FInner->get_accDescription(Child, Description);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override {
    return BoundedCall([&]() -> HRESULT {
      const auto Own = Facts(Child);
      if (!Own) return FInner->get_accRole(Child, Role);
      if (!Role) return E_INVALIDARG;
      Role->vt = VT_I4;
      Role->lVal = RoleOf(Own->Role);
      return S_OK;
    });
  }
  // The system's states, with the default, focused and checked states as the core sees them.
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override {
    return BoundedCall([&]() -> HRESULT {
      const HRESULT Result = FInner->get_accState(Child, State);
      if (FAILED(Result) || State->vt != VT_I4) return Result;
      const auto Own = Facts(Child);
      if (!Own) return Result;
      State->lVal &= ~(STATE_SYSTEM_DEFAULT | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_CHECKED);
      if (Own->Default) State->lVal |= STATE_SYSTEM_DEFAULT;
      if (Own->Checked) State->lVal |= STATE_SYSTEM_CHECKED;
      if (Own->Focused && ::GetFocus() == FWindow) State->lVal |= STATE_SYSTEM_FOCUSED;
      return Result;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR* Shortcut) override {
    return BoundedCall([&]() -> HRESULT {
      if (const auto Own = Facts(Child)) return ReturnText(FCom, Own->Shortcut, Shortcut);
      return FInner->get_accKeyboardShortcut(Child, Shortcut);
    });
  }

  // IAccessible: the system's object answers the rest.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override {
    return FInner->get_accParent(Parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* Count) override {
    return FInner->get_accChildCount(Count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Object) override {
    return FInner->get_accChild(Child, Object);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR* Help) override {
    return FInner->get_accHelp(Child, Help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT Child, LONG* Topic) override {
    return FInner->get_accHelpTopic(File, Child, Topic);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Focus) override { return FInner->get_accFocus(Focus); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Selection) override {
    return FInner->get_accSelection(Selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override {
    return BoundedCall([&]() -> HRESULT {
      if (const auto Own = Facts(Child); Own && !Own->DefaultAction.empty())
        return ReturnText(FCom, Own->DefaultAction, Action);
      return FInner->get_accDefaultAction(Child, Action);
    });
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG Flags, VARIANT Child) override {
    return FInner->accSelect(Flags, Child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height,
                                        VARIANT Child) override {
    return FInner->accLocation(Left, Top, Width, Height, Child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG Direction, VARIANT Start, VARIANT* End) override {
    return FInner->accNavigate(Direction, Start, End);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG Left, LONG Top, VARIANT* Child) override {
    return FInner->accHitTest(Left, Top, Child);
  }
  // The window does it as the user's own action would be done (a press is a posted click: the command
  // may open a modal box, which must not run inside the reader's COM call). While a box holds the
  // window it takes no action, as it takes no click: the answer says so.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override {
    return BoundedCall([&]() -> HRESULT {
      const auto Own = Facts(Child);
      if (!Own || Own->DefaultAction.empty()) return FInner->accDoDefaultAction(Child);
      TToolkitWindow* Object = WindowObject(FWindow);
      if (!Object || Object->HeldByOpenBox()) return E_FAIL;
      return Object->DoDefaultAction() ? S_OK : E_FAIL;
    });
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT Child, BSTR Name) override {
    return FInner->put_accName(Child, Name);
  }
  // A reader setting a control's value sets its text as any program would, so the control's own rule
  // decides (the number field takes only its cells; nothing is taken while a box is open).
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override {
    return BoundedCall([&]() -> HRESULT {
      const auto Own = Facts(Child);
      if (!Own || !Own->HasValue) return FInner->put_accValue(Child, Value);
      const LPARAM Text = reinterpret_cast<LPARAM>(Value ? Value : L"");
      return ::SendMessageW(FWindow, WM_SETTEXT, 0, Text) ? S_OK : E_INVALIDARG;
    });
  }

private:
  ~TAccessibleControl() { FInner->Release(); }

  // The toolkit's facts when the question is about the window itself and it is still the toolkit's;
  // none when they cannot be built (out of memory), and the system's object answers instead.
  std::optional<TAccessibility> Facts(const VARIANT& Child) const {
    const TToolkitWindow* Object = IsSelf(Child) ? WindowObject(FWindow) : nullptr;
    if (!Object) return std::nullopt;
    try {
      return Object->Accessibility();
    } catch (...) { // no exception may leave a COM call
      return std::nullopt;
    }
  }

  const TComLibraries& FCom;
  HWND FWindow;
  IAccessible* FInner;
  LONG FReferences = 1;
};

constexpr int NotificationKindActionCompleted = 2;
constexpr int NotificationProcessingImportantMostRecent = 1;
// EVENT_OBJECT_LIVEREGIONCHANGED, which the headers give only to programs for Windows 8 and later.
constexpr DWORD LiveRegionChanged = 0x8019;

bool RaiseUiaNotification(HWND Window, const std::wstring& Text) {
  const TComLibraries* Com = ComLibraries();
  const TUiaLibrary* Uia = UiaLibrary();
  if (!Com || !Uia) return false;
  IUnknown* Provider = nullptr;
  if (FAILED(Uia->HostProviderFromHwnd(Window, &Provider)) || !Provider) return false;
  BSTR Display = Com->SysAllocString(Text.c_str());
  BSTR Activity = Com->SysAllocString(L"Report");
  const HRESULT Result =
      Uia->RaiseNotificationEvent(Provider, NotificationKindActionCompleted,
                                  NotificationProcessingImportantMostRecent, Display, Activity);
  Com->SysFreeString(Activity);
  Com->SysFreeString(Display);
  Provider->Release();
  return SUCCEEDED(Result);
}

} // namespace

// Without COM or oleacc the answer is 0, and the system's default object answers instead.
LRESULT AnswerGetObject(const TToolkitWindow& Object, WPARAM WParam, LPARAM LParam) {
  if (static_cast<LONG>(LParam) != OBJID_CLIENT || !Object.Accessibility()) return 0;
  const HWND Window = Object.Handle();
  const TOleAccLibrary* OleAcc = OleAccLibrary();
  if (!OleAcc) return 0;
  IAccessible* Inner = nullptr;
  if (FAILED(OleAcc->CreateStdAccessibleObject(Window, OBJID_CLIENT, __uuidof(IAccessible),
                                               reinterpret_cast<void**>(&Inner))))
    return 0;
  auto* Wrapped = new (std::nothrow) TAccessibleControl(*ComLibraries(), Window, Inner);
  if (!Wrapped) {
    Inner->Release();
    return 0;
  }
  const LRESULT Result = OleAcc->LresultFromObject(__uuidof(IAccessible), WParam, Wrapped);
  Wrapped->Release();
  return Result;
}

// A listening reader hears the notification event; where it is missing, and whenever no reader is
// known to listen, the live-region event tells hooks to read the control's description, which holds
// the last announcement. That event loads nothing and costs nothing without a hook.
void AnnounceFrom(HWND Window, const std::wstring& Text) {
  if (ReaderListening() && RaiseUiaNotification(Window, Text)) return;
  ::NotifyWinEvent(LiveRegionChanged, Window, OBJID_CLIENT, CHILDID_SELF);
}

// The refusal hook in GlyphHook.dll: probe.exe sets it as a WH_CBT hook on the program's thread, which
// loads the DLL there; from then on every window of the box class the thread creates is refused, as
// when the system has no room for another window.
#include "GlyphHook.h"

namespace {

// The class being created may be named by its atom (the high word is then zero) or by a string.
bool IsRefusedClass(LPCWSTR Class) {
  const auto Value = reinterpret_cast<ULONG_PTR>(Class);
  if (HIWORD(Value) != 0) return ::lstrcmpiW(Class, RefusedClassName) == 0;
  WNDCLASSEXW Info{};
  Info.cbSize = sizeof(Info);
  const auto Atom =
      static_cast<ATOM>(::GetClassInfoExW(::GetModuleHandleW(nullptr), RefusedClassName, &Info));
  return Atom != 0 && LOWORD(Value) == Atom;
}

} // namespace

// A non-zero answer to HCBT_CREATEWND makes CreateWindowEx fail.
extern "C" __declspec(dllexport) LRESULT CALLBACK RefuseBoxHookProc(int Code, WPARAM WParam, LPARAM LParam) {
  if (Code == HCBT_CREATEWND &&
      IsRefusedClass(reinterpret_cast<const CBT_CREATEWNDW*>(LParam)->lpcs->lpszClass))
    return 1;
  return ::CallNextHookEx(nullptr, Code, WParam, LParam);
}

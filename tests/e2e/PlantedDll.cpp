// A stand-in for a DLL the program loads on demand, planted beside the exe under that DLL's name: it
// writes FILE.loaded beside itself when a process loads it, and exports failing versions of what
// the program asks of oleacc and UIAutomationCore, so an exe that binds to it still starts.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE Instance, DWORD Reason, LPVOID) {
  if (Reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t Path[MAX_PATH + 8];
  const DWORD Length = ::GetModuleFileNameW(Instance, Path, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return TRUE;
  ::lstrcpyW(Path + Length, L".loaded");
  const HANDLE Marker =
      ::CreateFileW(Path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (Marker != INVALID_HANDLE_VALUE) ::CloseHandle(Marker);
  return TRUE;
}

// oleacc
extern "C" __declspec(dllexport) HRESULT WINAPI CreateStdAccessibleObject(HWND, LONG, REFIID, void** Object) {
  if (Object) *Object = nullptr;
  return E_FAIL;
}
extern "C" __declspec(dllexport) LRESULT WINAPI LresultFromObject(REFIID, WPARAM, IUnknown*) {
  return E_FAIL;
}

// UIAutomationCore
extern "C" __declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IUnknown** Provider) {
  if (Provider) *Provider = nullptr;
  return E_FAIL;
}
extern "C" __declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IUnknown*, int, int, BSTR, BSTR) {
  return E_FAIL;
}

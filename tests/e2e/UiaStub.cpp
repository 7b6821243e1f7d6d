// A stand-in for UIAutomationCore.dll with UI Automation's notification event, which Wine lacks:
// it writes each notification as a line "KIND PROCESSING ACTIVITY TEXT" (UTF-8) to
// UIAutomationCore.log beside itself, so a test can read what the program announced.
#include <windows.h>

#include <string>

namespace {

// One static object answers for every window, so the counts are constants: Release never reports
// zero and nothing is deleted.
struct TStubProvider : IUnknown {
  // Refuses even IUnknown; the pointer serves as an identity that UiaRaiseNotificationEvent
  // compares.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** Object) override {
    *Object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

TStubProvider Provider;
// Kept from DllMain because a null module would give the exe's path instead of this DLL's.
HMODULE Self = nullptr;

std::string Utf8(const wchar_t* Text) {
  if (!Text) return {};
  // A length of -1 makes the size count the terminating null, so "é" gives 3 and the string holds
  // 2 bytes; a failed conversion gives an empty string.
  const int Size = ::WideCharToMultiByte(CP_UTF8, 0, Text, -1, nullptr, 0, nullptr, nullptr);
  std::string Result(static_cast<size_t>(Size > 0 ? Size - 1 : 0), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, Text, -1, Result.data(), Size, nullptr, nullptr);
  return Result;
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE Instance, DWORD Reason, LPVOID) {
  if (Reason == DLL_PROCESS_ATTACH) Self = Instance;
  return TRUE;
}

extern "C" __declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND Window, IUnknown** Result) {
  *Result = Window ? &Provider : nullptr;
  return Window ? S_OK : E_INVALIDARG;
}

extern "C" __declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IUnknown* Element, int Kind, int Processing, BSTR Text, BSTR Activity) {
  wchar_t Path[MAX_PATH];
  const DWORD Length = ::GetModuleFileNameW(Self, Path, MAX_PATH);
  std::wstring LogPath(Path, Length);
  LogPath = LogPath.substr(0, LogPath.find_last_of(L'\\') + 1) + L"UIAutomationCore.log";
  // The line puts Activity before Text, the reverse of the parameters, and starts with "foreign "
  // when Element is not this stub's provider.
  const std::string Line = (Element == &Provider ? "" : "foreign ") + std::to_string(Kind) + " " +
                           std::to_string(Processing) + " " + Utf8(Activity) + " " + Utf8(Text) + "\n";
  // Append access with OPEN_ALWAYS keeps earlier lines, and read sharing lets a reader open the
  // log during a write.
  const HANDLE File = ::CreateFileW(LogPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) return E_FAIL;
  DWORD Written = 0;
  ::WriteFile(File, Line.data(), static_cast<DWORD>(Line.size()), &Written, nullptr);
  ::CloseHandle(File);
  return S_OK;
}

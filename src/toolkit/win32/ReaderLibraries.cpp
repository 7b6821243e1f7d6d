// Loading what only screen readers need, on first use: a program that no reader asks loads none of
// ole32, oleaut32, oleacc or UIAutomationCore, and keeps the private memory of a plain window.
#include "ReaderLibraries.h"

#include "SystemLibraries.h"

#include <objbase.h>

#include <optional>

namespace {

bool ComLoaded = false; // by a reader's question, an announcement to a reader, or a running reader

std::optional<TComLibraries> LoadCom() {
  const HMODULE Ole = LoadSystemLibrary(L"ole32.dll");
  const HMODULE Automation = LoadSystemLibrary(L"oleaut32.dll");
  using TCoInitializeEx = HRESULT(WINAPI*)(LPVOID, DWORD);
  const auto Initialize = LibraryFunction<TCoInitializeEx>(Ole, "CoInitializeEx");
  TComLibraries Com;
  Com.SysAllocString = LibraryFunction<decltype(Com.SysAllocString)>(Automation, "SysAllocString");
  Com.SysFreeString = LibraryFunction<decltype(Com.SysFreeString)>(Automation, "SysFreeString");
  if (!Initialize || !Com.SysAllocString || !Com.SysFreeString) return std::nullopt;
  // Accessible objects reach readers' processes through COM, marshalled from this thread's apartment.
  // COM stays up to the end, as it would have if started with the program.
  Initialize(nullptr, COINIT_APARTMENTTHREADED);
  ComLoaded = true;
  return Com;
}

std::optional<TOleAccLibrary> LoadOleAcc() {
  if (!ComLibraries()) return std::nullopt;
  const HMODULE Library = LoadSystemLibrary(L"oleacc.dll");
  TOleAccLibrary OleAcc;
  OleAcc.CreateStdAccessibleObject =
      LibraryFunction<decltype(OleAcc.CreateStdAccessibleObject)>(Library, "CreateStdAccessibleObject");
  OleAcc.LresultFromObject =
      LibraryFunction<decltype(OleAcc.LresultFromObject)>(Library, "LresultFromObject");
  if (!OleAcc.CreateStdAccessibleObject || !OleAcc.LresultFromObject) return std::nullopt;
  return OleAcc;
}

std::optional<TUiaLibrary> LoadUia() {
  if (!ComLibraries()) return std::nullopt;
  const HMODULE Library = LoadSystemLibrary(L"UIAutomationCore.dll");
  TUiaLibrary Uia;
  Uia.HostProviderFromHwnd =
      LibraryFunction<decltype(Uia.HostProviderFromHwnd)>(Library, "UiaHostProviderFromHwnd");
  Uia.RaiseNotificationEvent =
      LibraryFunction<decltype(Uia.RaiseNotificationEvent)>(Library, "UiaRaiseNotificationEvent");
  if (!Uia.HostProviderFromHwnd || !Uia.RaiseNotificationEvent) return std::nullopt;
  return Uia;
}

template <class TLibrary> const TLibrary* Found(const std::optional<TLibrary>& Library) {
  return Library ? &*Library : nullptr;
}

} // namespace

const TComLibraries* ComLibraries() {
  static const auto Com = LoadCom();
  return Found(Com);
}

const TOleAccLibrary* OleAccLibrary() {
  static const auto OleAcc = LoadOleAcc();
  return Found(OleAcc);
}

const TUiaLibrary* UiaLibrary() {
  static const auto Uia = LoadUia();
  return Found(Uia);
}

void PreloadForReader() {
  OleAccLibrary();
}

// UiaClientsAreListening would answer for UI Automation's clients too, but only once UIAutomationCore
// is loaded, which is what the question is to spare. Screen readers set SPI_SETSCREENREADER while they
// run; a reader that asked has loaded COM already, so telling it costs little more.
bool ReaderListening() {
  if (ComLoaded) return true;
  BOOL ScreenReader = FALSE;
  return ::SystemParametersInfoW(SPI_GETSCREENREADER, 0, &ScreenReader, 0) && ScreenReader;
}

// Text helpers of the probe: encoding conversions, escaping and cross-process WM_GETTEXT.
#include "ProbeText.h"

#include <vector>

// The probe's protocol is UTF-8; Windows' W functions take UTF-16.
std::wstring Utf8ToWide(const std::string& Text) {
  if (Text.empty()) return {};
  const int Size = static_cast<int>(Text.size());
  const int Needed = ::MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, nullptr, 0);
  std::wstring Result(static_cast<size_t>(Needed), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, Result.data(), Needed);
  return Result;
}

std::string WideToUtf8(const std::wstring& Text) {
  if (Text.empty()) return {};
  const int Size = static_cast<int>(Text.size());
  const int Needed = ::WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, nullptr, 0, nullptr, nullptr);
  std::string Result(static_cast<size_t>(Needed), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, Result.data(), Needed, nullptr, nullptr);
  return Result;
}

// The reverse of Unescape; the Python side of the protocol mirrors both.
std::string Escape(const std::wstring& Text) {
  std::wstring Out;
  for (const wchar_t Char : Text) {
    switch (Char) {
    case L'\\': Out += L"\\\\"; break;
    case L'\r': Out += L"\\r"; break;
    case L'\n': Out += L"\\n"; break;
    case L'\t': Out += L"\\t"; break;
    default: Out += Char;
    }
  }
  return WideToUtf8(Out);
}

std::wstring Unescape(const std::wstring& Text) {
  std::wstring Out;
  for (size_t Index = 0; Index < Text.size(); ++Index) {
    if (Text[Index] != L'\\' || Index + 1 == Text.size()) {
      Out += Text[Index];
      continue;
    }
    const wchar_t Next = Text[++Index];
    Out += Next == L'r' ? L'\r' : Next == L'n' ? L'\n' : Next == L't' ? L'\t' : Next;
  }
  return Out;
}

bool ReadWindowText(HWND Wnd, unsigned TimeoutMs, std::wstring& Text) {
  // Another process's control answers only when its thread pumps messages, hence the timeouts.
  DWORD_PTR Length = 0;
  if (!::SendMessageTimeoutW(Wnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, TimeoutMs, &Length)) return false;
  std::vector<wchar_t> Buffer(Length + 1, L'\0');
  DWORD_PTR Copied = 0;
  if (!::SendMessageTimeoutW(Wnd, WM_GETTEXT, Buffer.size(), reinterpret_cast<LPARAM>(Buffer.data()),
                             SMTO_ABORTIFHUNG, TimeoutMs, &Copied))
    return false;
  Text.assign(Buffer.data(), Copied);
  return true;
}

// Class names are at most 256 characters long, by the rules of RegisterClass.
std::wstring ClassOf(HWND Wnd) {
  wchar_t Name[256] = {};
  const int Length = ::GetClassNameW(Wnd, Name, 256);
  return std::wstring(Name, static_cast<size_t>(Length > 0 ? Length : 0));
}

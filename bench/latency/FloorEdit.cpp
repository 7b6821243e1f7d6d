// The floor for the report latency: a bare window whose multi-line EDIT receives each report in one
// EM_REPLACESEL, driven like the program (digits in a field, Enter posted to it).
#include <windows.h>

#include <string>

namespace {

HWND Field = nullptr;
HWND Output = nullptr;

// The report the program writes for Number, built by trial division up to the square root.
std::wstring Report(int Number) {
  if (Number == 1) return L"\r\nЧисло 1 не имеет простых множителей!\r\n";
  std::wstring Text = L"\r\nЧисло " + std::to_wstring(Number) + L" разлагается на множители :\r\n";
  for (int Divisor = 2; Number > 1; ++Divisor) {
    if (Divisor > Number / Divisor) Divisor = Number; // what is left is a prime
    int Power = 0;
    for (; Number % Divisor == 0; ++Power)
      Number /= Divisor;
    if (Power) Text += std::to_wstring(Divisor) + L" в степени " + std::to_wstring(Power) + L"\r\n";
  }
  return Text;
}

// Called for Enter in the field: one update of the output, placed at its end whatever the caret.
void RunCommand() {
  wchar_t Digits[16] = {};
  ::GetWindowTextW(Field, Digits, 16);
  ::SetWindowTextW(Field, L"");
  const long long Number = std::wcstoll(Digits, nullptr, 10);
  if (Number < 1 || Number > 2147483647) return;
  const auto End = static_cast<WPARAM>(::GetWindowTextLengthW(Output));
  ::SendMessageW(Output, EM_SETSEL, End, static_cast<LPARAM>(End));
  ::SendMessageW(Output, EM_REPLACESEL, FALSE,
                 reinterpret_cast<LPARAM>(Report(static_cast<int>(Number)).c_str()));
}

LRESULT CALLBACK FloorProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (Msg == WM_DESTROY) ::PostQuitMessage(0);
  return ::DefWindowProcW(Wnd, Msg, WParam, LParam);
}

// The same sizes and styles as the program's output area, so that painting costs the same.
void CreateWindows(HINSTANCE Instance) {
  WNDCLASSW Class{};
  Class.lpfnWndProc = FloorProc;
  Class.hInstance = Instance;
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = L"TFloor";
  ::RegisterClassW(&Class);
  HWND Form = ::CreateWindowExW(0, L"TFloor", L"Floor", WS_OVERLAPPEDWINDOW, 292, 224, 440, 320, nullptr,
                                nullptr, Instance, nullptr);
  const DWORD MemoStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                          ES_AUTOHSCROLL | ES_NOHIDESEL;
  Output =
      ::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"Программа разлагает на множители натуральные числа.\r\n",
                        MemoStyle, 0, 29, 432, 187, Form, nullptr, Instance, nullptr);
  ::SendMessageW(Output, EM_SETLIMITTEXT, 0, 0);
  Field = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 151, 224,
                            66, 21, Form, nullptr, Instance, nullptr);
  ::ShowWindow(Form, SW_SHOW);
  ::SetFocus(Field);
}

} // namespace

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int) {
  CreateWindows(Instance);
  MSG Message{};
  while (::GetMessageW(&Message, nullptr, 0, 0) > 0) {
    // Enter is taken before the EDIT sees it, as the program's key routing does.
    if (Message.message == WM_KEYDOWN && Message.hwnd == Field && Message.wParam == VK_RETURN) {
      RunCommand();
      continue;
    }
    ::TranslateMessage(&Message);
    ::DispatchMessageW(&Message);
  }
  return 0;
}

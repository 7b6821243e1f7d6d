// The floor for start-up time and memory: the program's window written as a plain Win32 program, with
// the same controls, texts, fonts, glyphs and icons, and no toolkit. The focus goes to the number field
// on activation. With the argument "taskbar" it also does what the program's window must beyond that:
// a window of its own carries the task-bar button with the application's title and icon (the main
// window, owned by it, has none), and the first activation gives the focus to the first control in tab
// order before the field.
#include <windows.h>

#include <cwchar>
#include <utility>

namespace {

constexpr int GlyphSize = 18;
bool WithTaskBarWindow = false;
HWND FirstInTabOrder = nullptr;
HWND Field = nullptr;
HFONT Font = nullptr;
HFONT BannerFont = nullptr;
HWND Banner = nullptr;

HFONT MakeFont(int Height) {
  return ::CreateFontW(-Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

// A raised frame, the glyph left of the caption, the focus rectangle.
void DrawButton(const DRAWITEMSTRUCT& Item) {
  if (Item.itemAction == ODA_FOCUS) { // painted whole with the next paint, as the program does
    ::InvalidateRect(Item.hwndItem, nullptr, FALSE);
    return;
  }
  RECT Frame = Item.rcItem;
  ::DrawFrameControl(Item.hDC, &Frame, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (Item.itemState & ODS_SELECTED ? DFCS_PUSHED : 0));
  wchar_t Caption[16] = {};
  ::GetWindowTextW(Item.hwndItem, Caption, 16);
  const auto Glyph = reinterpret_cast<HBITMAP>(::GetWindowLongPtrW(Item.hwndItem, GWLP_USERDATA));
  RECT Text{0, 0, 0, 0};
  ::DrawTextW(Item.hDC, Caption, -1, &Text, DT_CALCRECT | DT_SINGLELINE);
  const int Left = (Frame.right - GlyphSize - 4 - Text.right) / 2;
  const int Middle = Frame.bottom / 2;
  const HDC Memory = ::CreateCompatibleDC(Item.hDC);
  const HGDIOBJ Old = ::SelectObject(Memory, Glyph);
  ::GdiTransparentBlt(Item.hDC, Left, Middle - GlyphSize / 2, GlyphSize, GlyphSize, Memory, 0, 0, GlyphSize,
                      GlyphSize, ::GetPixel(Memory, 0, GlyphSize - 1));
  ::SelectObject(Memory, Old);
  ::DeleteDC(Memory);
  ::OffsetRect(&Text, Left + GlyphSize + 4, Middle - Text.bottom / 2);
  ::SetBkMode(Item.hDC, TRANSPARENT);
  ::DrawTextW(Item.hDC, Caption, -1, &Text, DT_SINGLELINE);
  if (Item.itemState & ODS_FOCUS) {
    ::InflateRect(&Frame, -3, -3);
    ::DrawFocusRect(Item.hDC, &Frame);
  }
}

// The banner in red, every other label and the edits in the system's colours.
LRESULT ColourChild(UINT Msg, WPARAM WParam, LPARAM LParam, HWND Wnd) {
  const auto Dc = reinterpret_cast<HDC>(WParam);
  if (reinterpret_cast<HWND>(LParam) == Banner) ::SetTextColor(Dc, RGB(255, 0, 0));
  return ::DefWindowProcW(Wnd, Msg, WParam, LParam);
}

LRESULT CALLBACK PanelProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
  case WM_PAINT: {
    PAINTSTRUCT Paint;
    const HDC Dc = ::BeginPaint(Wnd, &Paint);
    RECT Client;
    ::GetClientRect(Wnd, &Client);
    if (::GetWindowLongPtrW(Wnd, GWLP_USERDATA)) ::DrawEdge(Dc, &Client, BDR_RAISEDINNER, BF_RECT);
    ::EndPaint(Wnd, &Paint);
    return 0;
  }
  case WM_DRAWITEM: DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(LParam)); return TRUE;
  case WM_CTLCOLORSTATIC: return ColourChild(Msg, WParam, LParam, Wnd);
  default: return ::DefWindowProcW(Wnd, Msg, WParam, LParam);
  }
}

LRESULT CALLBACK FormProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
  case WM_ACTIVATE:
    if (LOWORD(WParam) == WA_INACTIVE) return 0;
    if (FirstInTabOrder) ::SetFocus(std::exchange(FirstInTabOrder, nullptr));
    ::SetFocus(Field);
    return 0;
  case WM_CTLCOLORSTATIC: return ColourChild(Msg, WParam, LParam, Wnd);
  case WM_DESTROY: ::PostQuitMessage(0); return 0;
  default: return ::DefWindowProcW(Wnd, Msg, WParam, LParam);
  }
}

void RegisterOwnClass(const wchar_t* Name, WNDPROC Procedure) {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof(Class);
  Class.lpfnWndProc = Procedure;
  Class.hInstance = ::GetModuleHandleW(nullptr);
  Class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = Name;
  ::RegisterClassExW(&Class);
}

HWND Child(DWORD ExStyle, const wchar_t* Class, const wchar_t* Text, DWORD Style, RECT Bounds, HWND Parent,
           HFONT ChildFont = Font) {
  const HWND Wnd =
      ::CreateWindowExW(ExStyle, Class, Text, WS_CHILD | WS_VISIBLE | Style, Bounds.left, Bounds.top,
                        Bounds.right, Bounds.bottom, Parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(Wnd, WM_SETFONT, reinterpret_cast<WPARAM>(ChildFont), FALSE);
  return Wnd;
}

void SetIcons(HWND Window, const wchar_t* Name) {
  const HINSTANCE Instance = ::GetModuleHandleW(nullptr);
  ::SendMessageW(Window, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(::LoadImageW(Instance, Name, IMAGE_ICON, 32, 32, 0)));
  ::SendMessageW(Window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(::LoadImageW(Instance, Name, IMAGE_ICON, 16, 16, 0)));
}

// The window that carries the task-bar button: no area of its own, captioned with the application title.
HWND CreateTaskBarWindow() {
  RegisterOwnClass(L"TPlainApplication", ::DefWindowProcW);
  return ::CreateWindowExW(0, L"TPlainApplication", L"Mivo",
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0, nullptr, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

HWND Button(const wchar_t* Caption, const wchar_t* Glyph, int Left, HWND Panel) {
  const HWND Wnd = Child(0, L"BUTTON", Caption, WS_TABSTOP | BS_OWNERDRAW, {Left, 8, 75, 25}, Panel);
  ::SetWindowLongPtrW(Wnd, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(::LoadBitmapW(::GetModuleHandleW(nullptr), Glyph)));
  return Wnd;
}

// The definition's places: a banner on top, the output area, the prompt's panel, the buttons' panel.
void CreateWindows() {
  Font = MakeFont(11);
  BannerFont = MakeFont(24);
  RegisterOwnClass(L"TPlainWindow", FormProc);
  RegisterOwnClass(L"TPlainPanel", PanelProc);
  const int Left = (::GetSystemMetrics(SM_CXSCREEN) - 440) / 2;
  const int Top = (::GetSystemMetrics(SM_CYSCREEN) - 320) / 2;
  const HWND TaskBarWindow = WithTaskBarWindow ? CreateTaskBarWindow() : nullptr;
  const HWND Form =
      ::CreateWindowExW(0, L"TPlainWindow", L"Kestrum's Quorvix", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, Left,
                        Top, 440, 320, TaskBarWindow, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  SetIcons(Form, L"WINDOWICON");
  RECT Client;
  ::GetClientRect(Form, &Client);
  const int Width = Client.right;
  Banner = Child(0, L"STATIC", L"Quorvix was written by Kestrum.", SS_LEFTNOWORDWRAP | SS_NOPREFIX,
                 {0, 0, Width, 29}, Form, BannerFont);
  const HWND Buttons = Child(WS_EX_CONTROLPARENT, L"TPlainPanel", L"", WS_CLIPCHILDREN,
                             {0, Client.bottom - 41, Width, 41}, Form);
  ::SetWindowLongPtrW(Buttons, GWLP_USERDATA, 1); // raised
  const HWND Ok = Button(L"OK", L"BBOK", 24, Buttons);
  if (WithTaskBarWindow) FirstInTabOrder = Ok;
  Button(L"&Close", L"BBCLOSE", 120, Buttons);
  const HWND Prompt = Child(WS_EX_CONTROLPARENT, L"TPlainPanel", L"", WS_CLIPCHILDREN,
                            {0, Client.bottom - 77, Width, 36}, Form);
  Child(0, L"STATIC", L"Введите натуральное число:", SS_LEFTNOWORDWRAP | SS_NOPREFIX, {0, 12, 144, 13},
        Prompt);
  Field =
      Child(WS_EX_CLIENTEDGE, L"EDIT", L"          ", WS_TABSTOP | ES_AUTOHSCROLL, {151, 8, 66, 21}, Prompt);
  ::SendMessageW(Field, EM_SETLIMITTEXT, 10, 0);
  const HWND Output = Child(
      WS_EX_CLIENTEDGE, L"EDIT", L"Программа разлагает на множители натуральные числа.\r\n",
      WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN,
      {0, 29, Width, Client.bottom - 29 - 77}, Form);
  ::SendMessageW(Output, EM_SETLIMITTEXT, 0, 0);
  ::ShowWindow(Form, SW_SHOWNORMAL);
  ::UpdateWindow(Form);
  if (TaskBarWindow) {
    SetIcons(TaskBarWindow, L"MAINICON");
    ::ShowWindow(TaskBarWindow, SW_SHOWNA);
  }
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR CommandLine, int) {
  WithTaskBarWindow = std::wcscmp(CommandLine, L"taskbar") == 0;
  CreateWindows();
  MSG Message{};
  while (::GetMessageW(&Message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&Message);
    ::DispatchMessageW(&Message);
  }
  return 0;
}

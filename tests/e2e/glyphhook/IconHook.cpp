// The icon hook in GlyphHook.dll: inside the program's process (WM_GETICON from another process answers
// nothing under Wine) it names the icons a window holds by their pixels: "BIG SMALL STATIC", each the
// name of the icon with the same pixels at the same size (MAINICON or WINDOWICON from the exe's
// resources, IDI_HAND and the other system icons), "none" without an icon, "other" for any other.
#include "IconHook.h"
#include "HookAnswer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct TCandidate {
  const wchar_t* Name;
  bool FromExe;
  const wchar_t* Resource;
};

// The system icons by their numbers (IDI_HAND and its kin), which windows.h spells for the A functions.
const TCandidate Candidates[] = {
    {L"MAINICON", true, L"MAINICON"},
    {L"WINDOWICON", true, L"WINDOWICON"},
    {L"IDI_HAND", false, MAKEINTRESOURCEW(32513)},
    {L"IDI_EXCLAMATION", false, MAKEINTRESOURCEW(32515)},
    {L"IDI_ASTERISK", false, MAKEINTRESOURCEW(32516)},
    {L"IDI_QUESTION", false, MAKEINTRESOURCEW(32514)},
    {L"IDI_APPLICATION", false, MAKEINTRESOURCEW(32512)},
};

// Appends a bitmap's pixels as 32-bit rows, top-down; false when they cannot be read.
bool AppendPixels(HBITMAP Bitmap, std::vector<std::uint32_t>& Pixels) {
  BITMAP Info{};
  if (!Bitmap || !::GetObjectW(Bitmap, sizeof(Info), &Info)) return false;
  BITMAPINFO Format{};
  Format.bmiHeader.biSize = sizeof(Format.bmiHeader);
  Format.bmiHeader.biWidth = Info.bmWidth;
  Format.bmiHeader.biHeight = -Info.bmHeight;
  Format.bmiHeader.biPlanes = 1;
  Format.bmiHeader.biBitCount = 32;
  Format.bmiHeader.biCompression = BI_RGB;
  const size_t Start = Pixels.size();
  Pixels.resize(Start + static_cast<size_t>(Info.bmWidth) * static_cast<size_t>(Info.bmHeight));
  const HDC Dc = ::GetDC(nullptr);
  const int Rows = ::GetDIBits(Dc, Bitmap, 0, static_cast<UINT>(Info.bmHeight), Pixels.data() + Start,
                               &Format, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, Dc);
  return Rows == Info.bmHeight;
}

// An icon's size and pixels (colour, then mask), or an empty picture when it cannot be read.
struct TPicture {
  LONG Width = 0;
  LONG Height = 0;
  std::vector<std::uint32_t> Pixels;
  bool operator==(const TPicture&) const = default;
};

TPicture PictureOf(HICON Icon) {
  TPicture Picture;
  ICONINFO Info{};
  if (!Icon || !::GetIconInfo(Icon, &Info)) return Picture;
  BITMAP Mask{};
  ::GetObjectW(Info.hbmMask, sizeof(Mask), &Mask);
  // A monochrome icon keeps its picture in the mask's lower half.
  Picture.Width = Mask.bmWidth;
  Picture.Height = Info.hbmColor ? Mask.bmHeight : Mask.bmHeight / 2;
  if ((Info.hbmColor && !AppendPixels(Info.hbmColor, Picture.Pixels)) ||
      !AppendPixels(Info.hbmMask, Picture.Pixels))
    Picture = {};
  if (Info.hbmColor) ::DeleteObject(Info.hbmColor);
  ::DeleteObject(Info.hbmMask);
  return Picture;
}

std::wstring NameOf(HICON Icon) {
  if (!Icon) return L"none";
  const TPicture Picture = PictureOf(Icon);
  if (Picture.Pixels.empty()) return L"unreadable";
  for (const TCandidate& Candidate : Candidates) {
    const HINSTANCE Module = Candidate.FromExe ? ::GetModuleHandleW(nullptr) : nullptr;
    // Not shared: a shared system icon may come in its standard size whatever size is asked for.
    const auto Loaded = static_cast<HICON>(
        ::LoadImageW(Module, Candidate.Resource, IMAGE_ICON, Picture.Width, Picture.Height, 0));
    const bool Same = Loaded && PictureOf(Loaded) == Picture;
    if (Loaded) ::DestroyIcon(Loaded);
    if (Same) return Candidate.Name;
  }
  return L"other";
}

HICON SentIcon(HWND Window, UINT Message, WPARAM WParam) {
  return reinterpret_cast<HICON>(::SendMessageW(Window, Message, WParam, 0));
}

// What the title bar and the task bar take: the icon set on the window, else its class's.
std::wstring Describe(HWND Window) {
  HICON Big = SentIcon(Window, WM_GETICON, ICON_BIG);
  if (!Big) Big = reinterpret_cast<HICON>(::GetClassLongPtrW(Window, GCLP_HICON));
  HICON Small = SentIcon(Window, WM_GETICON, ICON_SMALL);
  if (!Small) Small = reinterpret_cast<HICON>(::GetClassLongPtrW(Window, GCLP_HICONSM));
  wchar_t Class[32] = {};
  ::GetClassNameW(Window, Class, 32);
  // The system's static, or the program's box's text part built on it.
  const bool Static = ::lstrcmpiW(Class, L"Static") == 0 || ::lstrcmpiW(Class, L"TMessageText") == 0;
  const bool IconStatic = Static && (::GetWindowLongW(Window, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
  const HICON Shown = IconStatic ? SentIcon(Window, STM_GETICON, 0) : nullptr;
  return NameOf(Big) + L" " + NameOf(Small) + L" " + NameOf(Shown);
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK IconHookProc(int Code, WPARAM WParam, LPARAM LParam) {
  static const UINT Query = ::RegisterWindowMessageW(IconQueryMessage);
  const auto* Sent = reinterpret_cast<const CWPSTRUCT*>(LParam);
  if (Code == HC_ACTION && Sent->message == Query)
    WriteAnswer(IconAnswerName, IconAnswerChars, Describe(Sent->hwnd));
  return ::CallNextHookEx(nullptr, Code, WParam, LParam);
}

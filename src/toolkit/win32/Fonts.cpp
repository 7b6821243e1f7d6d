// Choosing a face with Cyrillic: "MS Sans Serif" is one bitmap font per code page, and on a Western
// system it is the Western one, which draws every Cyrillic letter as a box.
#include "Fonts.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// In order: MS Sans Serif's TrueType successor (same design and widths, with Cyrillic; Windows 2000
// and later), then the system's dialog face, which the font mapper resolves on every Windows.
constexpr std::array<const wchar_t*, 2> Substitutes{L"Microsoft Sans Serif", L"MS Shell Dlg"};

// Enumeration callbacks must be stdcall functions, which a lambda is not on 32-bit x86.
int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM Found) {
  *reinterpret_cast<bool*>(Found) = true;
  return 0; // one is enough
}

bool HasCyrillic(const std::wstring& Face) {
  LOGFONTW Wanted{};
  Wanted.lfCharSet = RUSSIAN_CHARSET;
  std::copy_n(Face.c_str(), std::min<std::size_t>(Face.size(), LF_FACESIZE - 1), Wanted.lfFaceName);
  bool Found = false;
  const HDC Screen = ::GetDC(nullptr);
  ::EnumFontFamiliesExW(Screen, &Wanted, NoteFound, reinterpret_cast<LPARAM>(&Found), 0);
  ::ReleaseDC(nullptr, Screen);
  return Found;
}

std::wstring FindFaceWithCyrillic(const std::wstring& Face) {
  if (HasCyrillic(Face)) return Face;
  for (const wchar_t* Substitute : Substitutes)
    if (HasCyrillic(Substitute)) return Substitute;
  // Still asked for Cyrillic, so the font mapper picks whichever face has it.
  return Substitutes.back();
}

// Each face is looked for once, whatever heights are made of it: every search enumerates the system's
// fonts, up to three times.
const std::wstring& FaceWithCyrillic(const std::wstring& Face) {
  static std::map<std::wstring, std::wstring> Found;
  auto It = Found.find(Face);
  if (It == Found.end()) It = Found.emplace(Face, FindFaceWithCyrillic(Face)).first;
  return It->second;
}

} // namespace

HFONT CreateCyrillicFont(const std::wstring& Face, int Height) {
  return ::CreateFontW(-Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       FaceWithCyrillic(Face).c_str());
}

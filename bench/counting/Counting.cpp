// The counting build's records: for every outermost entry into the window procedure, one line naming
// each entry it holds (its depth, message and window class), how deep they nested and how often the
// box question was asked meanwhile ("loose": asked outside any entry since the last line). The lines
// go to the file $MIVO_COUNTS names.
#include "core/Counting.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Depth = 0;
int Entries = 0;
int Deepest = 0;
int Questions = 0;
int Loose = 0;
std::string Path;

std::string ClassOf(void* Window) {
  wchar_t Wide[64] = L"";
  ::GetClassNameW(static_cast<HWND>(Window), Wide, 64);
  std::string Name;
  for (const wchar_t* Char = Wide; *Char; ++Char)
    Name += static_cast<char>(*Char < 0x80 ? *Char : '?');
  return Name;
}

void Write() {
  const char* File = std::getenv("MIVO_COUNTS");
  if (!File) return;
  if (FILE* Out = std::fopen(File, "a")) {
    std::fprintf(Out, "entries=%d nesting=%d questions=%d loose=%d path=%s\n", Entries, Deepest - 1,
                 Questions, Loose, Path.c_str());
    std::fclose(Out);
  }
}

} // namespace

TCountedEntry::TCountedEntry(void* Window, unsigned Message) {
  ++Depth;
  ++Entries;
  Deepest = std::max(Deepest, Depth);
  char Part[32];
  std::snprintf(Part, sizeof(Part), "%s%d:%04X@", Path.empty() ? "" : ",", Depth, Message);
  Path += Part + ClassOf(Window);
}

TCountedEntry::~TCountedEntry() {
  if (--Depth > 0) return;
  Write();
  Entries = Deepest = Questions = Loose = 0;
  Path.clear();
}

void CountBoxQuestion() {
  if (Depth > 0)
    ++Questions;
  else
    ++Loose;
}

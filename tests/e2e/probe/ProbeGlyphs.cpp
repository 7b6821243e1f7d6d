// The glyph query: a window's text against the window's own font, measured inside the program's
// process by GlyphHook.dll, which a thread hook loads there.
#include "../glyphhook/GlyphHook.h"
#include "ProbeCommands.h"
#include "ProbeHookDll.h"
#include "ProbeText.h"

// glyphs HWND: "MISSING CHARSET WIDTH FACE" for the window's text in its font (see GlyphHook.cpp),
// or "\?" when the program did not answer.
TAnswer CmdGlyphs(const TWords& Args) {
  return {AskInProcess(ParseWnd(Args.at(0)), GlyphHookProcName, GlyphQueryMessage, GlyphAnswerName,
                       GlyphAnswerChars)};
}

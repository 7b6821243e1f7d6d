// Which icon goes where: the icons a window holds, named inside the program's process by the icon hook
// of GlyphHook.dll, and a top-level window's owner and extended style, which decide its task-bar button.
#include "../glyphhook/IconHook.h"
#include "ProbeCommands.h"
#include "ProbeHookDll.h"
#include "ProbeText.h"

// icons HWND: "BIG SMALL STATIC", the names of the window's big and small icons and of the icon a
// SS_ICON static shows (see IconHook.cpp), or "\?" when the program did not answer.
TAnswer CmdIcons(const TWords& Args) {
  return {AskInProcess(ParseWnd(Args.at(0)), IconHookProcName, IconQueryMessage, IconAnswerName,
                       IconAnswerChars)};
}

// owner HWND: the window's owner (0 for none) and its extended style, or "gone".
TAnswer CmdOwner(const TWords& Args) {
  const HWND Window = ParseWnd(Args.at(0));
  if (!::IsWindow(Window)) return {"gone"};
  return {FormatWnd(::GetWindow(Window, GW_OWNER)) + " " +
          std::to_string(static_cast<unsigned long>(::GetWindowLongW(Window, GWL_EXSTYLE)))};
}

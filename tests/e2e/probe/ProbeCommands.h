// The probe's commands: each takes the words of one request line and returns the answer lines.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

using TWords = std::vector<std::wstring>;
using TAnswer = std::vector<std::string>;

HWND ParseWnd(const std::wstring& Word);
std::string FormatWnd(HWND Wnd);
int ParseInt(const std::wstring& Word);

// Window queries (ProbeQueries.cpp).
TAnswer CmdTop(const TWords& Args);
TAnswer CmdFind(const TWords& Args);
TAnswer CmdHit(const TWords& Args);
TAnswer CmdTops(const TWords& Args);
TAnswer CmdTree(const TWords& Args);
TAnswer CmdInfo(const TWords& Args);
TAnswer CmdText(const TWords& Args);
TAnswer CmdFocus(const TWords& Args);
TAnswer CmdCaret(const TWords& Args);
TAnswer CmdWaitFocus(const TWords& Args);
TAnswer CmdXid(const TWords& Args);
TAnswer CmdScreen(const TWords& Args);
TAnswer CmdWindowDpi(const TWords& Args);
TAnswer CmdSel(const TWords& Args);
TAnswer CmdCharPos(const TWords& Args);
TAnswer CmdClip(const TWords& Args);
TAnswer CmdWindows(const TWords& Args);

// A window's text against its own font, inside the program's process (ProbeGlyphs.cpp).
TAnswer CmdGlyphs(const TWords& Args);

// The system colours changed inside the program's process; a window painted over (ProbeColours.cpp).
TAnswer CmdSysColors(const TWords& Args);
TAnswer CmdSmear(const TWords& Args);

// Actions on the program's windows (ProbeActions.cpp).
TAnswer CmdPost(const TWords& Args);
TAnswer CmdMsgId(const TWords& Args);
TAnswer CmdEndSession(const TWords& Args);
TAnswer CmdMove(const TWords& Args);
TAnswer CmdShow(const TWords& Args);
TAnswer CmdChars(const TWords& Args);
TAnswer CmdDpi(const TWords& Args);
TAnswer CmdLatency(const TWords& Args);

// What a screen reader asks (ProbeAccessible.cpp).
TAnswer CmdAcc(const TWords& Args);
TAnswer CmdAccDo(const TWords& Args);
TAnswer CmdAccValue(const TWords& Args);
TAnswer CmdAccSet(const TWords& Args);
TAnswer CmdHook(const TWords& Args);
TAnswer CmdEvents(const TWords& Args);
TAnswer CmdReader(const TWords& Args);
TAnswer CmdFirstAnswer(const TWords& Args);

// The program's message boxes: a message sent and answered, boxes refused (ProbeBoxes.cpp).
TAnswer CmdSend(const TWords& Args);
TAnswer CmdRefuse(const TWords& Args);
TAnswer CmdAllow(const TWords& Args);

// Other programs' ways in: text sent into controls, also during the program's own message, the
// clipboard (ProbeOutside.cpp).
TAnswer CmdSendText(const TWords& Args);
TAnswer CmdSendCreate(const TWords& Args);
TAnswer CmdRedraw(const TWords& Args);
TAnswer CmdRawClip(const TWords& Args);
TAnswer CmdHoldClip(const TWords& Args);
TAnswer CmdReleaseClip(const TWords& Args);
TAnswer CmdIntrude(const TWords& Args);
TAnswer CmdIntruded(const TWords& Args);

// The tests' key translation against the program's keyboard (ProbeKeys.cpp).
TAnswer CmdKeyCheck(const TWords& Args);

// Activation between programs: a window of the probe's own, the foreground (ProbeActivation.cpp).
TAnswer CmdWindow(const TWords& Args);
TAnswer CmdForeground(const TWords& Args);
TAnswer CmdSetForeground(const TWords& Args);

// Which icon goes where, and what gives a window its task-bar button (ProbeIcons.cpp).
TAnswer CmdIcons(const TWords& Args);
TAnswer CmdOwner(const TWords& Args);

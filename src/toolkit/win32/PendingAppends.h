// Text appended to edit controls waits here until the thread waits for its next message: one edit per
// report, not one per line (each edit of a long text costs the whole text). Whatever reads a control
// meanwhile asks what waits for it, so nothing needs the lines written sooner.
#pragma once

#include "Win32Api.h"

#include <optional>
#include <string>

class TControl;

void QueueAppend(TControl& Control, std::wstring Text);
// Writes every waiting text, then waits for the thread's next message (GetMessageW's answer): every loop
// of the toolkit, the main one and a box's, waits here.
BOOL NextMessage(MSG& Message);
// Forgets what waits for a control (its text is being replaced, or it goes).
void DropAppends(const TControl& Control);
// What waits for a control, to go after its native text.
std::wstring WaitingText(const TControl& Control);
// The last character waiting for a control, if any.
std::optional<wchar_t> LastPendingChar(const TControl& Control);

// Text appended to edit controls waits here until the message's handling is over, or until the text is
// needed sooner (a box opens, the program is minimised, the text is read, a reader is told): one edit
// per report, not one per line (each edit of a long text costs the whole text).
#pragma once

#include <optional>
#include <string>

class TControl;

void QueueAppend(TControl& Control, std::wstring Text);
// Writes every waiting text at the very end of its control, whatever the control's caret.
void FlushAppends();
// Forgets what waits for a control (its text is being replaced, or it goes).
void DropAppends(const TControl& Control);
bool HasPendingAppends(const TControl& Control);
// The last character waiting for a control, if any.
std::optional<wchar_t> LastPendingChar(const TControl& Control);

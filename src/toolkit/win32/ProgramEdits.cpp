// The message the toolkit is sending as its own, the innermost when such sends nest.
#include "ProgramEdits.h"

namespace {

struct TOwnMessage {
  HWND Window;
  UINT Message;
  const TOwnMessage* Outer;
};

const TOwnMessage* Sending = nullptr;

// The record stands while the message is sent, whatever escapes the send.
class TSending {
public:
  TSending(HWND Window, UINT Message) : FOwn{Window, Message, Sending} { Sending = &FOwn; }
  ~TSending() { Sending = FOwn.Outer; }
  TSending(const TSending&) = delete;
  TSending& operator=(const TSending&) = delete;

private:
  TOwnMessage FOwn;
};

} // namespace

LRESULT SendOwn(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  const TSending Own(Window, Message);
  return ::SendMessageW(Window, Message, WParam, LParam);
}

// Only the innermost: what the window's own handling sends on (a notification to its parent, say) is
// not the toolkit's message.
bool IsOwnMessage(HWND Window, UINT Message) {
  return Sending && Sending->Window == Window && Sending->Message == Message;
}

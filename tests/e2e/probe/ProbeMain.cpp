// A long-running Win32 helper for the end-to-end tests: reads one command per line on stdin and answers
// with lines on stdout, closed by a line holding a single full stop. Built as a GUI-subsystem exe:
// Wine puts console programs started from Linux on a desktop of their own, out of EnumWindows' sight.
#include "ProbeCommands.h"
#include "ProbeText.h"

#include <exception>

namespace {

struct TCommand {
  const wchar_t* Name;
  size_t Words; // fixed words; a command with a text takes the rest of the line as its last word
  bool WithText;
  TAnswer (*Run)(const TWords&);
};

const TCommand Commands[] = {
    {L"accset", 1, true, CmdAccSet},
    {L"keycheck", 1, false, CmdKeyCheck},
    {L"sendtext", 3, true, CmdSendText},
    {L"sendcreate", 3, false, CmdSendCreate},
    {L"redraw", 1, false, CmdRedraw},
    {L"rawclip", 0, true, CmdRawClip},
    {L"holdclip", 0, false, CmdHoldClip},
    {L"releaseclip", 0, false, CmdReleaseClip},
    {L"intrude", 3, true, CmdIntrude},
    {L"intruded", 0, false, CmdIntruded},
    {L"top", 1, false, CmdTop},
    {L"tops", 0, false, CmdTops},
    {L"tree", 1, false, CmdTree},
    {L"info", 1, false, CmdInfo},
    {L"text", 1, false, CmdText},
    {L"focus", 1, false, CmdFocus},
    {L"waitfocus", 3, false, CmdWaitFocus},
    {L"reader", 1, false, CmdReader},
    {L"firstanswer", 1, false, CmdFirstAnswer},
    {L"xid", 1, false, CmdXid},
    {L"screen", 1, true, CmdScreen},
    {L"windpi", 1, false, CmdWindowDpi},
    {L"sel", 1, false, CmdSel},
    {L"charpos", 2, false, CmdCharPos},
    {L"clip", 0, false, CmdClip},
    {L"glyphs", 1, false, CmdGlyphs},
    {L"windows", 1, false, CmdWindows},
    {L"post", 4, false, CmdPost},
    {L"msgid", 1, false, CmdMsgId},
    {L"endsession", 1, false, CmdEndSession},
    {L"move", 5, false, CmdMove},
    {L"show", 2, false, CmdShow},
    {L"chars", 1, true, CmdChars},
    {L"dpi", 1, false, CmdDpi},
    {L"latency", 3, true, CmdLatency},
    {L"hit", 2, false, CmdHit},
    {L"find", 1, false, CmdFind},
    {L"caret", 1, false, CmdCaret},
    {L"acc", 1, false, CmdAcc},
    {L"hook", 2, false, CmdHook},
    {L"accdo", 1, false, CmdAccDo},
    {L"accvalue", 1, false, CmdAccValue},
    {L"events", 1, false, CmdEvents},
    {L"ping", 0, false, [](const TWords&) { return TAnswer{"pong"}; }},
    {L"send", 4, false, CmdSend},
    {L"refuse", 1, false, CmdRefuse},
    {L"allow", 0, false, CmdAllow},
    {L"syscolors", 1, true, CmdSysColors},
    {L"smear", 2, false, CmdSmear},
    {L"icons", 1, false, CmdIcons},
    {L"owner", 1, false, CmdOwner},
    {L"window", 0, false, CmdWindow},
    {L"foreground", 0, false, CmdForeground},
    {L"setforeground", 1, false, CmdSetForeground},
};

// Splits off the command name and its fixed words at single blanks; the rest stays whole.
TWords Split(const std::wstring& Line, size_t Count) {
  TWords Words;
  size_t Pos = 0;
  while (Words.size() < Count && Pos <= Line.size()) {
    const size_t Blank = Line.find(L' ', Pos);
    const size_t End = Blank == std::wstring::npos ? Line.size() : Blank;
    Words.push_back(Line.substr(Pos, End - Pos));
    Pos = End + 1;
  }
  Words.push_back(Pos <= Line.size() ? Line.substr(Pos) : std::wstring());
  return Words;
}

// Runs the command named by the line's first word; an unknown name is answered, not fatal.
TAnswer Dispatch(const std::wstring& Line) {
  const std::wstring Name = Line.substr(0, Line.find(L' '));
  for (const TCommand& Command : Commands) {
    if (Name != Command.Name) continue;
    TWords Words = Split(Line, Command.Words + 1);
    Words.erase(Words.begin());
    if (!Command.WithText) Words.pop_back();
    return Command.Run(Words);
  }
  return {"error unknown command"};
}

// Reads stdin byte by byte up to a line feed; false at the end of input. Unbuffered, so that nothing
// is read ahead of the command being answered.
bool ReadLine(HANDLE Input, std::string& Line) {
  Line.clear();
  char Char = 0;
  DWORD Got = 0;
  while (::ReadFile(Input, &Char, 1, &Got, nullptr) && Got == 1) {
    if (Char == '\n') return true;
    if (Char != '\r') Line += Char;
  }
  return !Line.empty();
}

// Raw bytes to the pipe: the C runtime's text mode would turn UTF-8 and line ends into something else.
void WriteAll(HANDLE Output, const std::string& Text) {
  DWORD Written = 0;
  ::WriteFile(Output, Text.data(), static_cast<DWORD>(Text.size()), &Written, nullptr);
}

} // namespace

int main() {
  // Real pixel sizes even where the system would scale an unaware process.
  ::SetProcessDPIAware();
  // Accessible objects come from the program through COM.
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  HANDLE Input = ::GetStdHandle(STD_INPUT_HANDLE);
  HANDLE Output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  std::string Line;
  while (ReadLine(Input, Line)) {
    if (Line == "quit") break;
    std::string Reply;
    try {
      for (const std::string& Answer : Dispatch(Utf8ToWide(Line)))
        Reply += Answer + "\n";
    } catch (const std::exception& Error) {
      Reply = std::string("error ") + Error.what() + "\n";
    }
    WriteAll(Output, Reply + ".\n");
  }
  return 0;
}

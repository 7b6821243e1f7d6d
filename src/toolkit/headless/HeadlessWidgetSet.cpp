// The in-memory backend: native views as plain records, effects as log lines.
#include "HeadlessWidgetSet.h"

#include "core/Forms.h"
#include "core/SysUtils.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <stdexcept>
#include <string_view>

namespace {

// Window frame of a sizeable top-level window at 96 pixels per inch: borders and title bar.
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 27;

// The code of one well-formed UTF-8 character, as Utf8CharLength delimits it.
char32_t DecodeUtf8(std::string_view Char) {
  const auto Lead = static_cast<unsigned char>(Char[0]);
  if (Char.size() == 1) return Lead;
  // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four. E2
  // 82 AC starts with 2, grows to 0x82 and ends as 0x20AC.
  char32_t Code = Lead & (0x7Fu >> Char.size());
  for (std::size_t Index = 1; Index < Char.size(); ++Index)
    Code = (Code << 6) | (static_cast<unsigned char>(Char[Index]) & 0x3F);
  return Code;
}

// The reverse of DecodeUtf8: the limits are the largest codes that 7, 11 and 16 payload bits can
// hold, and a larger code takes four bytes.
void AppendUtf8(std::string& Out, char32_t Code) {
  const auto Byte = [](char32_t Value) { return static_cast<char>(static_cast<unsigned char>(Value)); };
  if (Code < 0x80) {
    Out += Byte(Code);
  } else if (Code < 0x800) {
    Out += Byte(0xC0 | (Code >> 6));
    Out += Byte(0x80 | (Code & 0x3F));
  } else if (Code < 0x10000) {
    Out += Byte(0xE0 | (Code >> 12));
    Out += Byte(0x80 | ((Code >> 6) & 0x3F));
    Out += Byte(0x80 | (Code & 0x3F));
  } else {
    Out += Byte(0xF0 | (Code >> 18));
    Out += Byte(0x80 | ((Code >> 12) & 0x3F));
    Out += Byte(0x80 | ((Code >> 6) & 0x3F));
    Out += Byte(0x80 | (Code & 0x3F));
  }
}

} // namespace

// The object is overwritten in place, so references handed out by Headless() stay valid.
void THeadlessWidgetSet::Reset() {
  *this = THeadlessWidgetSet();
}

std::optional<std::string> THeadlessWidgetSet::ClipboardText(std::size_t MaxChars) {
  if (ClipboardLocked) return std::nullopt;
  std::size_t End = 0;
  // Counts characters while End counts bytes, so the cut never splits a character. The counter is
  // a member and keeps the number read after the call; a locked clipboard leaves it as it was.
  for (ClipboardCharsRead = 0; ClipboardCharsRead < MaxChars && End < Clipboard.size(); ++ClipboardCharsRead)
    End += Utf8CharLength(Clipboard, End);
  return Clipboard.substr(0, End);
}

bool THeadlessWidgetSet::SetClipboardText(const std::string& Text) {
  if (ClipboardLocked) return false;
  Clipboard = Text;
  return true;
}

// Lookup for the reading methods: a control without a record throws instead of getting an empty
// one, as operator[] in the writing methods would give it.
const THeadlessWidgetSet::TView& THeadlessWidgetSet::View(const TControl& Control) const {
  const auto It = FViews.find(&Control);
  if (It == FViews.end()) throw std::logic_error("no native view for '" + Control.Name() + "'");
  return It->second;
}

std::string THeadlessWidgetSet::Caption(const TControl& Control) const {
  return View(Control).Text;
}
TFont THeadlessWidgetSet::FontOf(const TControl& Control) const {
  return View(Control).Font;
}
TRect THeadlessWidgetSet::Bounds(const TControl& Control) const {
  return View(Control).Bounds;
}
int THeadlessWidgetSet::SelStart(const TControl& Control) const {
  return View(Control).State.SelStart;
}
int THeadlessWidgetSet::SelLength(const TControl& Control) const {
  return View(Control).State.SelLength;
}

void THeadlessWidgetSet::CreateHandle(TControl& Control) {
  // Must come before SetHandle: without a handle a memo's Text() answers from its own field, while
  // with one it would ask GetText for the very record being made here.
  FViews[&Control] = {Control.Text(), Control.EffectiveFont(), Control.BoundsRect(), Control.State()};
  CreationOrder.push_back(Control.Name());
  // Each parent's stack runs from front to back, so a new control goes beneath the siblings
  // created before it.
  FStacks[Control.Parent()].push_back(&Control);
  Control.SetHandle(reinterpret_cast<void*>(static_cast<std::intptr_t>(FNextHandle++)));
  // Comes last, so the form already has its record and handle when it lays itself out. It is told
  // its client size: 408 by 327 outside gives 400 by 300.
  if (auto* Form = dynamic_cast<TForm*>(&Control))
    Form->DoResize(Form->Width() - FrameWidth, Form->Height() - FrameHeight);
}

void THeadlessWidgetSet::DestroyHandle(TControl& Control) {
  FViews.erase(&Control);
  std::erase(FStacks[Control.Parent()], &Control);
  // With the handle gone, a memo's Text() no longer comes to GetText, which would throw now that
  // the record is erased.
  Control.SetHandle(nullptr);
}

void THeadlessWidgetSet::SetBounds(TControl& Control, const TRect& Bounds) {
  FViews[&Control].Bounds = Bounds;
}

void THeadlessWidgetSet::SendToBack(TControl& Control) {
  auto& Stack = FStacks[Control.Parent()];
  // Taken out before it is added again, so a control stands in its parent's stack only once.
  std::erase(Stack, &Control);
  Stack.push_back(&Control);
}

std::vector<std::string> THeadlessWidgetSet::ZOrder(const TControl& Parent) const {
  std::vector<std::string> Names;
  if (const auto It = FStacks.find(&Parent); It != FStacks.end())
    for (const TControl* Child : It->second)
      Names.push_back(Child->Name());
  return Names;
}

void THeadlessWidgetSet::SetText(TControl& Control, const std::string& Text) {
  FViews[&Control].Text = Text;
  // A form's entry carries no name ("caption:" and the text), any other control's does ("text:",
  // name, ":" and the text).
  Log.push_back((dynamic_cast<TForm*>(&Control) ? "caption:" : "text:" + Control.Name() + ":") + Text);
}

void THeadlessWidgetSet::SetFont(TControl& Control, const TFont& Font) {
  FViews[&Control].Font = Font;
}

std::string THeadlessWidgetSet::GetText(const TControl& Control) {
  // Counts the times the core reads a view back; Caption gives the same text without counting.
  ++TextReads;
  return View(Control).Text;
}

bool THeadlessWidgetSet::LastLineEmpty(const TControl& Control) {
  const std::string& Text = View(Control).Text;
  // Looking at the last byte is enough, since sLineBreak ends in '\n'. This does not count as a
  // text read.
  return Text.empty() || Text.back() == '\n';
}

void THeadlessWidgetSet::AppendText(TControl& Control, const std::string& Text) {
  FViews[&Control].Text += Text;
  // One entry per call: lines a memo has gathered and writes together in ShowAppended make a
  // single entry.
  Log.push_back("append:" + Control.Name() + ":" + Text);
}

// The view takes the control's state; a change of look is logged.
void THeadlessWidgetSet::ShowState(TControl& Control) {
  // A reference into the record, so both comparisons must run before the assignment below
  // overwrites the old state. A changed selection is stored without an entry.
  TControlState& Shown = FViews[&Control].State;
  const TControlState Now = Control.State();
  if (Now.Pushed != Shown.Pushed) Log.push_back((Now.Pushed ? "pushed:" : "released:") + Control.Name());
  if (Now.Checked != Shown.Checked) Log.push_back((Now.Checked ? "checked:" : "unchecked:") + Control.Name());
  Shown = Now;
}

void THeadlessWidgetSet::SetFocus(TControl& Control) {
  Focus = &Control;
  Log.push_back("focus:" + Control.Name());
}

void THeadlessWidgetSet::SetScrollRange(TForm&, int Range) {
  ScrollRange = Range;
}

// A font's digit is about 13/11 of its height without internal leading ("MS Sans Serif": 11 -> 13).
int THeadlessWidgetSet::DigitHeight(const TFont& Font) {
  if (MeasureDigit) return MeasureDigit(Font);
  // Adding 5 before dividing by 11 rounds to the nearest pixel: height 10 gives 135 / 11 = 12.
  return (Font.Height * 13 + 5) / 11;
}

// Without a measure of the test's own: half the height per UTF-8 character, and lines as high as the
// design font's ("MS Sans Serif": 11 -> 13, 24 -> 29).
TSize THeadlessWidgetSet::TextExtent(const TFont& Font, const std::string& Text) {
  if (MeasureText) return MeasureText(Font, Text);
  // Continuation bytes are left out, so a character counts once however many bytes it takes.
  const auto Chars = std::count_if(Text.begin(), Text.end(), [](char Byte) { return (Byte & 0xC0) != 0x80; });
  // Multiplied before halving, so an odd height loses at most half a pixel in all: three
  // characters at height 11 give 33 / 2 = 16. An empty text has width 0 but still a line's height.
  return {static_cast<int>(Chars) * Font.Height / 2, (Font.Height * 29 + 12) / 24};
}

int THeadlessWidgetSet::WidthToShow(const TControl& Control, const std::string& Text) {
  return TextExtent(Control.EffectiveFont(), Text).Width + EditChrome;
}

void THeadlessWidgetSet::Announce(TControl& Control, const std::string& Text) {
  Announcements.push_back(Control.Name() + ": " + Text);
}

// The C library's Unicode case table, as the platform's, independent of the process's locale.
std::string THeadlessWidgetSet::LowerCase(const std::string& Text) {
  // Created once, on the first call, and kept for the life of the process. A failure is kept as
  // well, so every later call throws too.
  static const locale_t Unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (!Unicode) throw std::runtime_error("the C.UTF-8 locale is missing");
  std::string Lower;
  for (std::size_t Index = 0; Index < Text.size();) {
    const std::size_t Length = Utf8CharLength(Text, Index);
    const std::string_view Char = std::string_view(Text).substr(Index, Length);
    Index += Length;
    if (Length == 1 && static_cast<unsigned char>(Char[0]) >= 0x80) { // a stray byte stays as it is
      Lower += Char;
      continue;
    }
    // Characters map one to one, but the lower-case one may take a different number of bytes,
    // hence a new string instead of a change in place.
    AppendUtf8(Lower, static_cast<char32_t>(::towlower_l(static_cast<wint_t>(DecodeUtf8(Char)), Unicode)));
  }
  return Lower;
}

void THeadlessWidgetSet::MessageBox(const std::string& Text, const std::string& Caption) {
  Log.push_back("msgbox:" + Text);
  LastMessageCaption = Caption;
  // The hook plays the time the box is open: it runs after the entry and caption are recorded, so
  // it can check them, and the caller goes on only when it returns.
  if (OnMessageBox) OnMessageBox(Text);
}

void THeadlessWidgetSet::ShowError(const std::string& Text, const std::string& Caption) {
  Log.push_back("error:" + Text);
  LastMessageCaption = Caption;
  if (OnError) OnError(Text);
}

// One message of the loop, handled as the loop hands every message to the application.
void THeadlessWidgetSet::Deliver(const std::function<void()>& Handling) {
  Application->Dispatch(Handling);
}

// Shows the form and activates it; the test then acts as the user.
int THeadlessWidgetSet::Run(TForm& MainForm) {
  // The record takes the form's bounds as they stand now, which may have changed since its
  // creation.
  FViews[&MainForm].Bounds = MainForm.BoundsRect();
  Deliver([&] { MainForm.DoActivate(); });
  // Called outside any dispatch, so each action the hook takes through Input, Resize or
  // CloseByTitleBar is delivered as a message of its own.
  if (OnLoopEnd) OnLoopEnd();
  return 0;
}

void THeadlessWidgetSet::PressKey(TForm& Form, TKey Key, TShiftState Shift) {
  KeyDown(Form, Key, Shift);
  KeyUp(Form, Key);
}

TInputAnswer THeadlessWidgetSet::Input(TControl& Control, const TInput& Input) {
  // Stands as the answer when the handling ends before Control.Input has returned one.
  TInputAnswer Answer = TInputAnswer::Refused;
  Deliver([&] { Answer = Control.Input(Input); });
  return Answer;
}

void THeadlessWidgetSet::KeyUp(TForm& Form, TKey Key) {
  Input(Form, TKeyUpInput{Key});
}

void THeadlessWidgetSet::KeyDown(TForm& Form, TKey Key, TShiftState Shift) {
  Input(Form, TKeyDownInput{Key, Shift});
}

// The character goes to the focused control's window.
void THeadlessWidgetSet::TypeChar(TForm& Form, char32_t Char) {
  // The focused control is looked up for every character, so when one moves the focus, the rest of
  // a TypeText goes to the new control. With no active control the character is dropped.
  if (TWinControl* Target = Form.ActiveControl()) Input(*Target, TCharInput{Char});
}

void THeadlessWidgetSet::TypeText(TForm& Form, const std::string& Text) {
  for (std::size_t Index = 0; Index < Text.size();) {
    const std::size_t Length = Utf8CharLength(Text, Index);
    // A malformed byte is a character of length 1 here and is sent with its own value as the code.
    TypeChar(Form, DecodeUtf8(std::string_view(Text).substr(Index, Length)));
    Index += Length;
  }
}

void THeadlessWidgetSet::SetNativeText(const TControl& Control, const std::string& Text) {
  // Acts as the user's edit in the native view: nothing is logged or dispatched, and the core sees
  // the new text only when it reads the view.
  FViews[&Control].Text = Text;
}

void THeadlessWidgetSet::Click(TControl& Control) {
  // Focus and click are two messages, as with a real mouse; the click follows whatever the answer
  // to the first.
  Input(Control, TFocusInput{});
  Input(Control, TClickInput{});
}

void THeadlessWidgetSet::Resize(TForm& Form, int ClientWidth, int ClientHeight) {
  // The sizes are the client area's already, so no frame is taken off as in CreateHandle, and the
  // recorded bounds are not touched here.
  Deliver([&] { Form.DoResize(ClientWidth, ClientHeight); });
}

void THeadlessWidgetSet::CloseByTitleBar(TForm& Form) {
  Deliver([&] { Form.Close(); });
}

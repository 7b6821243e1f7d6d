// THeadlessWidgetSet: an in-memory platform for tests. It keeps what a screen would show (captions,
// bounds, fonts, focus, selections) and logs the effects listed at Log. User actions enter the core
// through TControl::Input, the same entry point as the win32 backend's.
#pragma once

#include "core/Input.h"
#include "core/Keys.h"
#include "core/SystemServices.h"
#include "core/WidgetSet.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TWinControl;

class THeadlessWidgetSet : public TWidgetSet, public TSystemServices {
public:
  // These effects in order: "beep", "caption:T", "text:NAME:T" (a control's text set),
  // "append:NAME:T" (text added at the end, in one edit once the handling is over, as the screen shows it),
  // "focus:NAME", "msgbox:T", "error:T", "terminate", "pushed:NAME", "released:NAME", "checked:NAME",
  // "unchecked:NAME", "box-to-front".
  std::vector<std::string> Log;
  // What was announced to assistive technology, as "CONTROL: TEXT".
  std::vector<std::string> Announcements;
  TScreenMetrics ScreenMetrics;
  std::string ExePath = "C:\\Program Files\\Mivo.exe";
  // Called while a message box is up, before it is dismissed; may act as the user.
  std::function<void(const std::string& Text)> OnMessageBox;
  // Runs while an error report is open, as the user answers it.
  std::function<void(const std::string& Text)> OnError;
  // Runs once the loop's last message is over, outside any handling, as a window procedure the loop
  // did not dispatch would run at shutdown.
  std::function<void()> OnLoopEnd;

  // Forgets all state between tests.
  void Reset();

  // What the screen shows.
  std::string Caption(const TControl& Control) const;
  // The font the control's view was last given (SetFont), or the default one.
  TFont FontOf(const TControl& Control) const;
  TRect Bounds(const TControl& Control) const;
  std::vector<std::string> CreationOrder;
  // Each parent's children from top to bottom: created ones go beneath their elder siblings.
  std::vector<std::string> ZOrder(const TControl& Parent) const;
  // Font metrics; tests may replace the stand-ins.
  std::function<TSize(const TFont& Font, const std::string& Text)> MeasureText;
  std::function<int(const TFont& Font)> MeasureDigit;
  // What an edit view takes beside its text: a sunken edge and margins of 2 and 1 pixels a side, as the
  // number field's under Wine with MS Sans Serif.
  int EditChrome = 6;
  const TControl* Focus = nullptr;
  int SelStart(const TControl& Control) const;
  int SelLength(const TControl& Control) const;
  int ScrollRange = 0;
  // How often a control's native text was read (it costs its whole length on a real screen).
  int TextReads = 0;
  std::string LastMessageCaption;

  // What a native view holds once its user edited it there (typed into the output area): the native
  // control's own editing, which this backend does not emulate.
  void SetNativeText(const TControl& Control, const std::string& Text);
  // Set while a modal loop of the system runs (a menu's, a window's move), as a test says.
  bool SystemModalLoop = false;

  // The user's actions, each one handling of the application (TApplication::Dispatch), entering the
  // core through TControl::Input. What the core leaves to a native view changes nothing here: keys are
  // not translated into characters (a test types them), and the rules every native window shares are
  // not imitated.
  TInputAnswer Input(TControl& Control, const TInput& Input);
  // A tap: the key goes down and comes up.
  void PressKey(TForm& Form, TKey Key, TShiftState Shift = {});
  void KeyDown(TForm& Form, TKey Key, TShiftState Shift = {});
  void KeyUp(TForm& Form, TKey Key);
  void TypeChar(TForm& Form, char32_t Char);
  // Each UTF-8 character of Text typed.
  void TypeText(TForm& Form, const std::string& Text);
  // A mouse click: the focus by the click, then the press.
  void Click(TControl& Control);
  void Resize(TForm& Form, int ClientWidth, int ClientHeight);
  void CloseByTitleBar(TForm& Form);

  // TWidgetSet
  void CreateHandle(TControl& Control) override;
  void DestroyHandle(TControl& Control) override;
  void SetBounds(TControl& Control, const TRect& Bounds) override;
  void SendToBack(TControl& Control) override;
  void SetText(TControl& Control, const std::string& Text) override;
  void SetFont(TControl& Control, const TFont& Font) override;
  std::string GetText(const TControl& Control) override;
  bool LastLineEmpty(const TControl& Control) override;
  void AppendText(TControl& Control, const std::string& Text) override;
  int WidthToShow(const TControl& Control, const std::string& Text) override;
  void SetFocus(TControl& Control) override;
  void ShowState(TControl& Control) override;
  void SetScrollRange(TForm& Form, int Range) override;

  // TSystemServices
  TScreenMetrics Screen() override { return ScreenMetrics; }
  int DigitHeight(const TFont& Font) override;
  TSize TextExtent(const TFont& Font, const std::string& Text) override;
  std::string ExeName() override { return ExePath; }
  std::string LowerCase(const std::string& Text) override;
  std::string Clipboard;
  // Set while another program holds the clipboard open: it can be neither read nor written.
  bool ClipboardLocked = false;
  // How many characters the last read of the clipboard took.
  std::size_t ClipboardCharsRead = 0;
  std::optional<std::string> ClipboardText(std::size_t MaxChars) override;
  bool SetClipboardText(const std::string& Text) override;
  void Beep() override { Log.emplace_back("beep"); }
  void MessageBox(const std::string& Text, const std::string& Caption) override;
  void ShowError(const std::string& Text, const std::string& Caption) override;
  void Announce(TControl& Control, const std::string& Text) override;
  void BringModalToFront() override { Log.emplace_back("box-to-front"); }
  bool InSystemModalLoop() const override { return SystemModalLoop; }
  // Each user action below is one message of the loop: the report comes once it is over.
  int Run(TForm& MainForm) override;
  void Terminate() override { Log.emplace_back("terminate"); }

private:
  void Deliver(const std::function<void()>& Handling);
  struct TView {
    std::string Text;
    TFont Font;
    TRect Bounds;
    TControlState State;
  };
  const TView& View(const TControl& Control) const;
  std::map<const TControl*, TView> FViews;
  std::map<const TControl*, std::vector<const TControl*>> FStacks; // children, top first
  int FNextHandle = 1;
};

// The headless backend of this process.
THeadlessWidgetSet& Headless();

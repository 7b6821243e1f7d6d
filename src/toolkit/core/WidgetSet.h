// TWidgetSet: everything the toolkit core asks of a platform. One backend is linked into each program.
#pragma once

#include "Types.h"

#include <optional>
#include <string>

class TApplication;
class TControl;
class TForm;

class TWidgetSet {
public:
  virtual ~TWidgetSet() = default;

  // Native objects. Parents are created before their children, in the definition's order.
  virtual void CreateHandle(TControl& Control) = 0;
  virtual void DestroyHandle(TControl& Control) = 0;
  virtual void SetBounds(TControl& Control, const TRect& Bounds) = 0;
  // Puts a control beneath all its siblings.
  virtual void SendToBack(TControl& Control) = 0;
  // Caption or text of a control; a form's caption shows at once.
  virtual void SetText(TControl& Control, const std::string& Text) = 0;
  // Text the user can change natively (the memo); other controls answer from the core.
  virtual std::string GetText(const TControl& Control) = 0;
  // True when such a text has nothing after its last line break, or is empty; at any length.
  virtual bool LastLineEmpty(const TControl& Control) = 0;
  // Adds Text at the very end of an editable text, whatever its caret or selection.
  virtual void AppendText(TControl& Control, const std::string& Text) = 0;
  // Shows a selection (Length 0 is a caret) in an edit view.
  virtual void SetSelection(TControl& Control, int Start, int Length) = 0;
  virtual void SetFocus(TControl& Control) = 0;
  // Shows a button pushed in (while Space is held on it) or released.
  virtual void SetPushed(TControl& Control, bool Pushed) = 0;
  // Shows or hides the vertical scroll bar of a form over Range pixels (0 hides it).
  virtual void SetScrollRange(TForm& Form, int Range) = 0;

  // Screen and text metrics at creation.
  virtual TScreenMetrics Screen() = 0;
  // Height of the digit "0" in the given font, for scaling at densities other than 96 pixels per inch.
  virtual int DigitHeight(const TFont& Font) = 0;
  // The size of a caption drawn in the font: the width of its longest line and the height of its lines.
  virtual TSize TextExtent(const TFont& Font, const std::string& Text) = 0;
  // The running program's file name, for the application title.
  virtual std::string ExeName() = 0;
  // The text in lower case by the platform's Unicode case rules, the same in every locale.
  virtual std::string LowerCase(const std::string& Text) = 0;

  // The clipboard's text (UTF-8), empty when it holds none; nothing when it cannot be read.
  virtual std::optional<std::string> ClipboardText() = 0;
  // False when the clipboard cannot be written.
  virtual bool SetClipboardText(const std::string& Text) = 0;

  virtual void Beep() = 0;
  // Modal; returns when dismissed. Error reports carry an error icon, plain boxes none.
  virtual void MessageBox(const std::string& Text, const std::string& Caption) = 0;
  virtual void ShowError(const std::string& Text, const std::string& Caption) = 0;
  // Tells assistive technology a short sentence, as from the control (a live region).
  virtual void Announce(TControl& Control, const std::string& Text) = 0;
  // Brings the open modal box to the front and gives it the focus.
  virtual void BringModalToFront() = 0;

  // Shows the main form and dispatches events until Terminate; returns the exit code.
  virtual int Run(TForm& MainForm) = 0;
  virtual void Terminate() = 0;
};

// The backend linked into this program: win32 in the exe, headless in the tests.
TWidgetSet& WidgetSet();

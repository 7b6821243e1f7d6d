// TWidgetSet: what the toolkit core asks of a platform's native windows. One backend is linked into
// each program; its system services are in SystemServices.h.
#pragma once

#include "Types.h"

#include <string>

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
  // The font a control's window draws its text in, from now on.
  virtual void SetFont(TControl& Control, const TFont& Font) = 0;
  // The text the control's window holds now: the memo's, which its user edits. Every other control's
  // text is the core's, which never reads its views back.
  virtual std::string GetText(const TControl& Control) = 0;
  // True when such a text has nothing after its last line break, or is empty; at any length.
  virtual bool LastLineEmpty(const TControl& Control) = 0;
  // Adds Text at the very end of an editable text in one edit, whatever its caret or selection.
  virtual void AppendText(TControl& Control, const std::string& Text) = 0;
  // The outer width an edit view needs to show Text whole in its own font.
  virtual int WidthToShow(const TControl& Control, const std::string& Text) = 0;
  virtual void SetFocus(TControl& Control) = 0;
  // Shows the control's State() as its class shows it: a button pushed in, an edit's selection.
  virtual void ShowState(TControl& Control) = 0;
  // Shows or hides the vertical scroll bar of a form over Range pixels (0 hides it).
  virtual void SetScrollRange(TForm& Form, int Range) = 0;
  // Tells assistive technology a short sentence, as from the control (a live region).
  virtual void Announce(TControl& Control, const std::string& Text) = 0;
};

// The backend linked into this program: win32 in the exe, headless in the tests.
TWidgetSet& WidgetSet();

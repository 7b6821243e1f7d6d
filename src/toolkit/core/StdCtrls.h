// TLabel and TMemo.
#pragma once

#include "Controls.h"

#include <string>
#include <vector>

struct TControlClass;

// A static caption. It takes the size of its text in its font; along an aligned side it keeps the size
// its alignment gives (a top banner keeps the full width and takes the text's height).
class TLabel : public TControl {
public:
  using TControl::TControl;
  const char* ClassName() const override { return "TLabel"; }

  // Sizes the label to its caption once its window exists; the form calls it at creation, after scaling.
  void AdjustSize();
  // Sized to its caption, keeping its designed gap to the control it names; an aligned label is a
  // banner that lies beneath its windowed siblings, so that panels moving up over it in a short window
  // cover it rather than it covering their controls.
  void DoCreated() override;
  TAccessibility Accessibility() const override;
  // The control an unaligned label names: the one just after it in its parent.
  TControl* NamedControl() const;

protected:
  void Changed() override { AdjustSize(); }

private:
  // After growing from Before: moves Named right to keep the gap it had to the label's right edge.
  void KeepGapTo(TControl& Named, const TRect& Before);
};

// A multi-line text the user may edit; the program only ever appends to it.
class TMemo : public TWinControl {
public:
  explicit TMemo(std::string Name);
  const char* ClassName() const override { return "TMemo"; }

  TScrollStyle ScrollBars = ssNone;
  bool WordWrap = true;

  // The view's text (its user edits it) and what waits to be appended to it.
  std::string Text() const override;
  // The program's text: what waited to be appended goes, and is not told.
  void SetText(const std::string& Text) override;
  // Appends one line at the very end: after the text's last line break, or after a new one. The lines
  // wait here, the one place they wait, until the handling is over (ShowAppended).
  void AppendLine(const std::string& Line);
  // Writes the waiting lines to the view in one edit; then a live region announces them as one
  // sentence: the first line, then the others joined by commas; empty lines are left out.
  void ShowAppended() override;
  TAccessibility Accessibility() const override;
  std::string AccessibleValue() const override { return Text(); }
  bool TypesText() const override { return true; }

  // The memo keeps every key for its native edit but Tab and Alt combinations: Enter breaks a line
  // there instead of pressing the default button.
  bool ClaimsKey(TKey Key, TShiftState Shift) const override;

private:
  std::string FWaiting;
  std::vector<std::string> FAppended;
};

// The caption of the unaligned label just before a control in its parent, which names it.
std::string LabelCaptionFor(const TControl& Control);

// The classes as window definitions name them: a label takes the common settings; a memo also its
// Lines (its initial lines, separated by line breaks), ScrollBars and WordWrap.
TControlClass LabelClass();
TControlClass MemoClass();

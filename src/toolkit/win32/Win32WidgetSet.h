// TWin32WidgetSet: the toolkit's controls as native windows, through the W APIs.
#pragma once

#include "core/WidgetSet.h"

// Turns the core's calls on a control into messages to its window, found from the control each
// time; appended text is queued and counted by the reads.
class TWin32WidgetSet : public TWidgetSet {
public:
  void CreateHandle(TControl& Control) override;
  void DestroyHandle(TControl& Control) override;
  void SetBounds(TControl& Control, const TRect& Bounds) override;
  void SendToBack(TControl& Control) override;
  // Drops the appends still waiting, which would otherwise land after the new text.
  void SetText(TControl& Control, const std::string& Text) override;
  void SetFont(TControl& Control, const TFont& Font) override;
  std::string GetText(const TControl& Control) override;
  bool LastLineEmpty(const TControl& Control) override;
  void AppendText(TControl& Control, const std::string& Text) override;
  int WidthToShow(const TControl& Control, const std::string& Text) override;
  void SetFocus(TControl& Control) override;
  void ShowState(TControl& Control) override;
  // A Range of 300 gives positions 0 to 299 with the client height as page; zero or less hides the
  // bar.
  void SetScrollRange(TForm& Form, int Range) override;
  void Announce(TControl& Control, const std::string& Text) override;
};

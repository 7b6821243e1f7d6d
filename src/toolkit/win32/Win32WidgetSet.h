// TWin32WidgetSet: the toolkit's controls as native windows, through the W APIs.
#pragma once

#include "core/WidgetSet.h"

#include "Win32Api.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class TWinControl;

class TWin32WidgetSet : public TWidgetSet {
public:
  TWin32WidgetSet();
  ~TWin32WidgetSet() override;

  void CreateHandle(TControl& Control) override;
  void DestroyHandle(TControl& Control) override;
  void SetBounds(TControl& Control, const TRect& Bounds) override;
  void SendToBack(TControl& Control) override;
  void SetText(TControl& Control, const std::string& Text) override;
  std::string GetText(const TControl& Control) override;
  bool LastLineEmpty(const TControl& Control) override;
  void AppendText(TControl& Control, const std::string& Text) override;
  void SetSelection(TControl& Control, int Start, int Length) override;
  void SetFocus(TControl& Control) override;
  void SetPushed(TControl& Control, bool Pushed) override;
  void SetScrollRange(TForm& Form, int Range) override;
  TScreenMetrics Screen() override;
  int DigitHeight(const TFont& Font) override;
  TSize TextExtent(const TFont& Font, const std::string& Text) override;
  std::string ExeName() override;
  std::string LowerCase(const std::string& Text) override;
  std::optional<std::string> ClipboardText() override;
  bool SetClipboardText(const std::string& Text) override;
  void Beep() override;
  void MessageBox(const std::string& Text, const std::string& Caption) override;
  void ShowError(const std::string& Text, const std::string& Caption) override;
  void BringModalToFront() override;
  void Announce(TControl& Control, const std::string& Text) override;
  int Run(TForm& MainForm) override;
  void Terminate() override;

  // Writes appended text that is still waiting into its edit controls.
  void FlushAppends();
  HFONT FontHandle(const TFont& Font);
  // The background brush of a colour, for WM_CTLCOLOR* answers; the caller never deletes it.
  HBRUSH BrushOf(TColor Color);
  // The hidden owner window that carries the program's task-bar button.
  HWND AppWindow() const { return FAppWindow; }
  // Offers a key to the form that holds the window; true when the toolkit used it.
  bool PreTranslateKey(const MSG& Message);

  // Minimising goes through the task-bar window: the program's windows leave the screen and the
  // task-bar window is minimised; restoring it brings them back as they were, the focus included.
  void MinimizeApp();
  void RestoreApp();

private:
  HWND CreateNativeWindow(TControl& Control);
  void ShowModalText(const std::string& Text, const std::string& Caption, bool ErrorIcon);

  HWND FAppWindow = nullptr;
  std::vector<HWND> FMinimized; // the windows minimising took off the screen, the topmost first
  HWND FFocusBeforeMinimize = nullptr;
  std::map<TControl*, std::wstring> FPendingAppends;
  std::map<std::wstring, HFONT> FFonts;
  std::map<TColor, HBRUSH> FBrushes; // fixed colours only: system colours use the system's brushes
};

TWin32WidgetSet& Win32();

// The toolkit control behind a native window, or null.
TControl* ControlOf(HWND Window);
HWND HandleOf(const TControl& Control);
// System colours (negative) through the system's palette, the rest as they are.
COLORREF ColorRefOf(TColor Color);
// Repaints a window with all its children and frames in the system's current colours.
void RepaintInSystemColours(HWND Window);

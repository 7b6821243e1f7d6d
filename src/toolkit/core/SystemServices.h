// TSystemServices: what the toolkit core asks of the platform beside its windows: screen and text
// metrics, the program's file name, case mapping, the clipboard, the beep, modal boxes and the loop.
#pragma once

#include "Types.h"

#include <optional>
#include <string>

class TForm;

class TSystemServices {
public:
  virtual ~TSystemServices() = default;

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

  // The first MaxChars characters of the clipboard's text (UTF-8), so that a huge clipboard costs no
  // more than what the caller can take; empty when it holds none; nothing when it cannot be read.
  virtual std::optional<std::string> ClipboardText(std::size_t MaxChars) = 0;
  // False when the clipboard cannot be written.
  virtual bool SetClipboardText(const std::string& Text) = 0;

  virtual void Beep() = 0;
  // Modal; returns when dismissed. Error reports carry an error icon, plain boxes none.
  virtual void MessageBox(const std::string& Text, const std::string& Caption) = 0;
  virtual void ShowError(const std::string& Text, const std::string& Caption) = 0;
  // Brings the open modal box to the front and gives it the focus.
  virtual void BringModalToFront() = 0;
  // Whether a modal loop of the system runs now (a menu's, a window's move or sizing), dispatching the
  // messages that arrive meanwhile inside the handling that started it.
  virtual bool InSystemModalLoop() const = 0;

  // Shows the main form and dispatches events, each through Application->Dispatch, until the
  // application is terminated; returns the exit code.
  virtual int Run(TForm& MainForm) = 0;
  // The application was told to end: the loop returns once the running handling is over.
  virtual void Terminate() = 0;
};

// The backend's services, linked with its widget set.
TSystemServices& SystemServices();

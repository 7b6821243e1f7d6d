// TWin32System: the platform's services beside the windows: metrics, the file name, case mapping,
// the clipboard, the beep, the program's boxes, and the message loop.
#pragma once

#include "core/SystemServices.h"

#include "Win32Api.h"

class TWin32System : public TSystemServices {
public:
  TScreenMetrics Screen() override;
  int DigitHeight(const TFont& Font) override;
  TSize TextExtent(const TFont& Font, const std::string& Text) override;
  std::string ExeName() override;
  std::string LowerCase(const std::string& Text) override;
  std::optional<std::string> ClipboardText(std::size_t MaxChars) override;
  bool SetClipboardText(const std::string& Text) override;
  void Beep() override;
  void MessageBox(const std::string& Text, const std::string& Caption) override;
  void ShowError(const std::string& Text, const std::string& Caption) override;
  void BringModalToFront() override;
  bool InSystemModalLoop() const override;
  int Run(TForm& MainForm) override;
  void Terminate() override;

private:
  void ShowModalText(const std::string& Text, const std::string& Caption, bool ErrorIcon);
};

// TForm, a top-level window that owns its controls and routes keys, and TApplication.
#pragma once

#include "Controls.h"
#include "SysUtils.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TSettingDef;

class TForm : public TWinControl, public IFormHost {
public:
  explicit TForm(std::string Name);
  ~TForm() override;
  const char* ClassName() const override { return "TForm"; }
  IFormHost* AsHost() override { return this; }

  TPosition Position = poDesigned;
  int DesignPixelsPerInch = 96;
  int DesignTextHeight = 13;
  TNotifyEvent OnActivate;
  TCloseEvent OnClose;

  // Controls the form owns; each is created by the definition loader.
  TControl& AddControl(std::unique_ptr<TControl> Control);
  TControl* FindControl(const std::string& Name) const;
  // The named control as the class the program expects; throws if there is none such.
  template <class T> T& Find(const std::string& Name) const {
    auto* Control = dynamic_cast<T*>(FindControl(Name));
    if (!Control) throw Exception("Control '" + Name + "' of the expected class not found");
    return *Control;
  }

  int ClientWidth() const { return FClientWidth; }
  int ClientHeight() const { return FClientHeight; }

  // Scales to the screen's density, creates the native window and its controls' windows.
  void CreateWindow();
  // Moves the form to its first-showing place (centred on the screen for poScreenCenter).
  void PlaceForFirstShow();

  // IFormHost
  bool AcceptsInput() const override;
  TWinControl* ActiveControl() const override { return FActiveControl; }
  void FocusControl(TWinControl& Control, bool ByMouse) override;
  // Depth first, each parent's children by TabOrder.
  std::vector<TWinControl*> TabList() const override;
  bool ShowsDefaultFrame(const TWinControl& Control) const override { return FramedButton() == &Control; }
  // Runs OnClose; a main form then ends the application. While a modal box is open, a close request
  // only brings that box to the front.
  void Close() override;
  void Realign() override;

  void SelectNext(bool Forward);
  TWinControl* DefaultButton() const;
  // The control that shows the default-button frame: the focused button, else the default button.
  TWinControl* FramedButton() const;

  // Tells assistive technology a sentence through the form's live region, if it has one.
  void Announce(const std::string& Text);
  // Announces what was appended to the form's live regions since their last announcement.
  void ShowAppended() override;

  // Entry points for the backend (input enters by Input).
  void DoActivate();
  void DoResize(int ClientWidth, int ClientHeight);

protected:
  // Keys go down the route TWinControl's key offers describe (Controls.h).
  TInputAnswer DoInput(const TInput& Input) override;

private:
  bool RouteKeyDown(TKey Key, TShiftState Shift);
  bool RouteKeyUp(TKey Key);
  void ScaleForDensity(int PixelsPerInch);
  void CreateHandles(TControl& Control);
  void Realign(TWinControl& Parent, int Width, int Height);

  std::vector<std::unique_ptr<TControl>> FOwned;
  TWinControl* FActiveControl = nullptr;
  int FClientWidth = 0;
  int FClientHeight = 0;
  bool FActivated = false;
  bool FPlaced = false;
};

class TApplication {
public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The executable's file name without directory, cut at its first full stop: its first character as
  // it is, the rest in lower case (any script).
  const std::string& Title() const { return FTitle; }

  void Initialize();
  // Creates a form, its windows included; the first form created becomes the main form.
  template <class T> void CreateForm(T*& Reference) {
    auto Form = std::make_unique<T>();
    Reference = Form.get();
    AdoptForm(std::move(Form));
  }
  TForm* MainForm() const { return FMainForm; }
  // Runs the event loop until the application is told to end (or the system's WM_QUIT ends it), then
  // reports what errors are left; returns the exit code: 0 once told to end, else the WM_QUIT's.
  int Run();
  void Terminate();
  bool Terminated() const { return FTerminated; }

  void MessageBox(const std::string& Text);
  // Whether a modal box (a message or an error report) is open: the chain of boxes the application
  // opened and that are not answered yet, nested ones included.
  bool ModalShowing() const;
  // The default error report: the error's text with an error icon; the program goes on.
  void ShowException(const std::exception& Error) noexcept;
  // Runs one event's handling; what escapes it goes to HandleException, so no error leaves the loop.
  // When the outermost handling returns, the lines appended meanwhile reach their views and are
  // announced (ShowAppended; also when a handling a system modal loop dispatched returns), and the
  // errors kept meanwhile are reported (ReportErrors).
  void Dispatch(const std::function<void()>& Handling) noexcept;
  // The one path of an error that escaped a handler or a window procedure (null: not a std::exception):
  // its text is kept, never dropped, and reported after the handling that raised it.
  void HandleException(const std::exception* Error) noexcept;
  // Reports the errors kept, each once, in order, one report at a time: only when no handling runs
  // (never inside a handler, nor inside another handler's box), and only one call at a time (an error
  // raised while a report is open waits for the reports before it). The loop also calls it when it
  // ends, so that nothing is lost at shutdown.
  void ReportErrors() noexcept;

private:
  void AdoptForm(std::unique_ptr<TForm> Form);
  // Opens a box (an error report with its icon, or a message) and returns once it is answered; what
  // waits to be appended is in its views first.
  void OpenBox(const std::string& Text, bool Error);
  // What every form's controls have waiting reaches their views (TControl::ShowAppended).
  void ShowAppended();

  std::string FTitle;
  std::vector<std::unique_ptr<TForm>> FForms;
  TForm* FMainForm = nullptr;
  bool FTerminated = false;
  std::deque<std::string> FErrors;
  bool FErrorTextLost = false; // an error kept without its text: out of memory
  int FDispatching = 0;
  int FLoopHandling = 0; // the depth of the handling a system modal loop dispatched; 0: none runs
  bool FReporting = false;
  int FOpenBoxes = 0;
};

extern TApplication* Application;

// The default system sound; returns at once.
void SystemBeep();

// The default title for an executable path (see TApplication::Title).
std::string TitleFromExeName(const std::string& ExePath);

// The settings a form's own row takes beside the common ones: Position, PixelsPerInch, TextHeight
// (the density and text height it was designed at), OnActivate and OnClose.
const std::vector<TSettingDef>& FormSettings();

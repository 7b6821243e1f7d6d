// TControl and TWinControl: the state every control keeps, focus, tab order and key offers.
#pragma once

#include "Input.h"
#include "Keys.h"
#include "Types.h"

#include <string>
#include <vector>

class TForm;
class TWinControl;

// What a control may ask of the form that holds it. The form implements it, so a control never
// needs the whole form: it moves the focus, closes, frames the default button and lays out again.
class IFormHost {
public:
  // Whether the form's controls act on input now: not while a modal box of the program is open.
  virtual bool AcceptsInput() const = 0;
  virtual TWinControl* ActiveControl() const = 0;
  // Moves the focus; ByMouse tells a click from Tab or the program.
  virtual void FocusControl(TWinControl& Control, bool ByMouse) = 0;
  // The focusable controls in tab order.
  virtual std::vector<TWinControl*> TabList() const = 0;
  // Whether the control shows the default-button frame now.
  virtual bool ShowsDefaultFrame(const TWinControl& Control) const = 0;
  // Closes the form, as its title bar's close button does.
  virtual void Close() = 0;
  // Lays the controls out again after one of them changed its size.
  virtual void Realign() = 0;

protected:
  ~IFormHost() = default;
};

// A key the focused control left, offered down the tab list: Enter for the default button, or a
// mnemonic (Alt with a letter or digit, or the bare one where the focused control types no text).
struct TDialogKey {
  TKey Key;
  TShiftState Shift;
  bool Mnemonic;
};

class TControl : public TObject {
public:
  explicit TControl(std::string Name) : FName(std::move(Name)) {}
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  // The toolkit class the control is, and the window class its native window is registered under.
  virtual const char* ClassName() const = 0;
  const std::string& Name() const { return FName; }

  TWinControl* Parent() const { return FParent; }
  void SetParent(TWinControl* Parent);
  // The form that holds the control, or null while it has none.
  IFormHost* Host() const;
  // A form answers for itself; other controls have none of their own.
  virtual IFormHost* AsHost() { return nullptr; }
  // The control as one that has a window of its own and can take the focus, or null.
  virtual TWinControl* AsWinControl() { return nullptr; }

  const TRect& BoundsRect() const { return FBounds; }
  void SetBounds(const TRect& Bounds);
  int Left() const { return FBounds.Left; }
  int Top() const { return FBounds.Top; }
  int Width() const { return FBounds.Width; }
  int Height() const { return FBounds.Height; }

  TAlign Align = alNone;
  TColor Color = clBtnFace;
  TFont Font;
  bool ParentFont = true;
  const TFont& EffectiveFont() const;
  // Gives the control a font of its own, which its window draws in at once.
  void SetFont(const TFont& Font);

  // Caption or text: what the control shows and answers when asked for its text.
  virtual std::string Text() const { return FText; }
  virtual void SetText(const std::string& Text);

  // The backend's native object for this control, or null before it is created.
  void* Handle() const { return FHandle; }
  void SetHandle(void* Handle) { FHandle = Handle; }

  // What the control shows of its state now; a backend shows it when told (WidgetSet().ShowState).
  virtual TControlState State() const { return {}; }
  // The input entry point: every key, character, click and command a backend hands over enters the
  // core here, and is refused here while the control does not accept input (AcceptsInput). A backend
  // also asks AcceptsInput for what its native views would do by themselves.
  TInputAnswer Input(const TInput& Input);
  // Called once the windows of the control and of all its siblings exist (a label sizes itself to
  // its caption, a banner goes beneath its siblings).
  virtual void DoCreated() {}
  // The mnemonic character of the caption (the one after '&') in upper case, or 0. The form clicks
  // the control (DoClick) whose mnemonic a key names.
  virtual char Accelerator() const { return 0; }
  // Whether the control acts on input now: while a modal box of the program is open, no click, key,
  // character or command acts, wherever it comes from. Asked by Input, and by a backend's gate for
  // what its native views would do by themselves.
  bool AcceptsInput() const;

  // A name for assistive technology where the control shows none of its own.
  std::string AccessibleName;
  // Whether what is appended to the control is announced to assistive technology.
  bool LiveRegion = false;
  virtual TAccessibility Accessibility() const;
  // A text control's value for assistive technology; read only when asked, since it may be long.
  virtual std::string AccessibleValue() const { return {}; }
  // Tells assistive technology a sentence from this control; a live region describes itself by the last.
  void Announce(const std::string& Text);
  // Writes what waits to be appended to the control's view, in one edit, then announces it (a live
  // region's); for controls that are appended to. The application calls it when a handling is over.
  virtual void ShowAppended() {}

protected:
  friend class TForm; // routes the keys its own Input accepted to its controls, and mnemonics
  // What the control does with an input it accepts. A click presses it (DoClick); the rest is left
  // to its native view.
  virtual TInputAnswer DoInput(const TInput& Input);
  // A press; buttons run their OnClick.
  virtual void DoClick() {}
  // Called after the caption or the font changed.
  virtual void Changed() {}
  std::string FText;
  std::string FAnnouncement;

private:
  std::string FName;
  TWinControl* FParent = nullptr;
  TRect FBounds;
  void* FHandle = nullptr;
};

class TWinControl : public TControl {
public:
  using TControl::TControl;

  TWinControl* AsWinControl() override { return this; }
  const std::vector<TControl*>& Controls() const { return FControls; }
  void InsertControl(TControl& Control) { FControls.push_back(&Control); }
  void RemoveControl(TControl& Control);

  TAccessibility Accessibility() const override;

  int TabOrder = -1;
  bool TabStop = false;
  // Whether the control can take the focus: it is a tab stop. The form asks nothing else, for Tab,
  // the first focus, mnemonics, the default button and the buttons' arrows alike.
  virtual bool CanFocus() const { return TabStop; }
  bool Focused() const;
  // Gives the control the focus, as the program does it (not a click).
  void SetFocus();

  // Whether the control keeps a key from the form (the key route, below).
  virtual bool ClaimsKey(TKey /*Key*/, TShiftState /*Shift*/) const { return false; }
  // Whether the form's default button is this control: Enter presses it wherever the focus is not
  // on a control that takes Enter itself.
  virtual bool Default() const { return false; }
  // Whether the control shows the default-button frame while it has the focus (a push button).
  virtual bool TakesDefaultFrame() const { return false; }
  // Whether the control types text, so that a bare letter is a character for it, not a mnemonic.
  virtual bool TypesText() const { return false; }
  // Called when the control receives the focus; ByMouse tells a click from Tab or the program.
  virtual void DoEnter(bool /*ByMouse*/) {}
  virtual void DoExit() {}

protected:
  friend class TForm;
  // A character goes to DoChar, the native focus arriving (a click, or another program's) to the form;
  // the rest as TControl's.
  TInputAnswer DoInput(const TInput& Input) override;
  // The route of a key down, decided by the form (TKeyDownInput) and followed by the backend's loop:
  // 1. The focused control claims a key for itself (ClaimsKey, above): a claimed key goes no further,
  //    whatever DoKeyDown answers: it is neither Tab nor a dialog key (default button, mnemonic).
  // 2. DoKeyDown answers whether the key down is used up. True: the loop does not translate it, so no
  //    character follows. False: its character still comes to DoChar, or to the native view; that is
  //    how the memo's native edit takes Enter (claimed, so the default button never sees it, yet
  //    typed as a line break).
  // 3. A key neither claimed nor used: Tab moves the focus; anything else is a dialog key, offered down
  //    the tab list: a mnemonic clicks the control whose Accelerator it names, other keys go to
  //    DoDialogKey. A key the form leaves is translated; its character goes to DoChar.
  // While a box is open Input refuses every key: nothing acts and no character follows.
  virtual bool DoKeyDown(TKey /*Key*/, TShiftState /*Shift*/) { return false; }
  virtual bool DoKeyUp(TKey /*Key*/) { return false; }
  virtual bool DoChar(char32_t /*Char*/) { return false; }
  // A dialog key that neither the focused control nor a mnemonic took: true when this control uses it
  // (the default button Enter).
  virtual bool DoDialogKey(const TDialogKey& /*Key*/) { return false; }

private:
  std::vector<TControl*> FControls;
};

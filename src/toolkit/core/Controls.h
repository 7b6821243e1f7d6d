// TControl and TWinControl: the state every control keeps, focus, tab order and key offers.
#pragma once

#include "Keys.h"
#include "Types.h"

#include <string>
#include <vector>

class TWinControl;
class TForm;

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
  TForm* ParentForm();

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
  // Gives the control a font of its own.
  void SetFont(const TFont& Font);

  // Caption or text: what the control shows and answers when asked for its text.
  virtual std::string Text() const { return FText; }
  virtual void SetText(const std::string& Text);

  // The backend's native object for this control, or null before it is created.
  void* Handle() const { return FHandle; }
  void SetHandle(void* Handle) { FHandle = Handle; }

  // Called by the backend when the user clicks the control; buttons run their OnClick.
  virtual void DoClick() {}
  // Whether the control acts on input now: while a modal box of the program is open, no click, key,
  // character or command acts, wherever it comes from.
  bool AcceptsInput() const;

  // A name for assistive technology where the control shows none of its own.
  std::string AccessibleName;
  // Whether what is appended to the control is announced to assistive technology.
  bool LiveRegion = false;
  virtual TAccessibility Accessibility() const;
  // Tells assistive technology a sentence from this control; a live region describes itself by the last.
  void Announce(const std::string& Text);

protected:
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

  const std::vector<TControl*>& Controls() const { return FControls; }
  void InsertControl(TControl& Control) { FControls.push_back(&Control); }
  void RemoveControl(TControl& Control);

  TAccessibility Accessibility() const override;

  int TabOrder = -1;
  bool TabStop = false;
  // Whether the control can take the focus: visible, enabled and a tab stop.
  virtual bool CanFocus() const { return TabStop; }
  bool Focused() const;
  // Gives the control the focus, as the program does it (not a click).
  void SetFocus();

  // Key offers from the form's router; each returns true when the control uses the key.
  // The focused control is asked first whether it wants a key for itself.
  virtual bool WantsKey(TKey /*Key*/, TShiftState /*Shift*/) const { return false; }
  virtual bool DoKeyDown(TKey /*Key*/, TShiftState /*Shift*/) { return false; }
  virtual bool DoKeyUp(TKey /*Key*/) { return false; }
  virtual bool DoChar(char32_t /*Char*/) { return false; }
  // Called when the control receives the focus; ByMouse tells a click from Tab or the program.
  virtual void DoEnter(bool /*ByMouse*/) {}
  virtual void DoExit() {}

private:
  std::vector<TControl*> FControls;
};

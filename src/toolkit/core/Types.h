// Plain value types shared by the controls: geometry, fonts, colours and the settings' enumerations.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

class TObject {
public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// What closing a form does once its OnClose has run: it hides, and the main form's ends the program.
// The handler is given it, as the definition's handlers take it; there is no other action.
enum class TCloseAction { caHide };
using enum TCloseAction;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// Places and sizes travel in 16 bits in window messages.
inline constexpr int MinCoordinate = -32768;
inline constexpr int MaxCoordinate = 32767;

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool operator==(const TRect&) const = default;
};

// The rectangle kept inside window coordinates: its place, and its far edges through its size.
inline TRect HeldToCoordinates(TRect Bounds) {
  Bounds.Left = std::clamp(Bounds.Left, MinCoordinate, MaxCoordinate);
  Bounds.Top = std::clamp(Bounds.Top, MinCoordinate, MaxCoordinate);
  Bounds.Width = std::clamp(Bounds.Width, 0, MaxCoordinate - Bounds.Left);
  Bounds.Height = std::clamp(Bounds.Height, 0, MaxCoordinate - Bounds.Top);
  return Bounds;
}

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;

enum class TBitBtnKind { bkCustom, bkOK, bkClose };
using enum TBitBtnKind;

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
using enum TScrollStyle;

enum class TBevelCut { bvNone, bvLowered, bvRaised };
using enum TBevelCut;

enum class TPosition { poDesigned, poScreenCenter };
using enum TPosition;

// System colours are negative, as the platform's colour indices; the rest are 0x00BBGGRR.
enum class TColor : std::int32_t {
  clBlack = 0x000000,
  clRed = 0x0000FF,
  clBtnFace = -15,
  clWindow = -5,
  clWindowText = -8,
};
using enum TColor;

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = 11; // character height in pixels without internal leading
  TColor Color = clWindowText;
  bool operator==(const TFont&) const = default;
};

// What a control is to assistive technology.
enum class TAccessibleRole { arClient, arStaticText, arPushButton, arCheckButton, arText, arGrouping };
using enum TAccessibleRole;

// The facts a screen reader asks of a control; the platform layer only translates them. A control with
// a value (HasValue) is asked it apart (TControl::AccessibleValue), since only that question needs the
// text.
struct TAccessibility {
  TAccessibleRole Role = arClient;
  std::string Name;
  std::string Description;
  std::string Shortcut;      // e.g. "Alt+C"
  std::string DefaultAction; // e.g. "Press"; empty: the platform's own answer
  bool Default = false;      // shows the default-button frame
  bool Focused = false;
  bool Checked = false;
  bool HasValue = false; // a value a reader reads and sets (TControl::AccessibleValue, the text set)
};

// The default action of whatever is pressed ("Press"), in the language of the program's own texts.
inline constexpr const char* PressAction = "Нажать";

// What a control shows of itself beside its text and place: pushed in, checked, a selection in its
// text (Length 0 is a caret).
struct TControlState {
  bool Pushed = false;
  bool Checked = false;
  int SelStart = 0;
  int SelLength = 0;
  bool operator==(const TControlState&) const = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TSize&) const = default;
};

struct TScreenMetrics {
  int Width = 1024;
  int Height = 768;
  int PixelsPerInch = 96;
};

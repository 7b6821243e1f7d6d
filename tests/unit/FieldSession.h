// A user's session in the program's number field, one action at a time, and the invariants every
// action keeps. The actions come from a source of choices: a seeded generator in the unit test, the
// input bytes in the fuzz target.
#pragma once

#include "KeyTranslation.h"
#include "MivoU.h"
#include "headless/HeadlessWidgetSet.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <sstream>
#include <string>

namespace FieldActions {

// The characters the field takes as commands: none of them is ever refused.
inline constexpr char32_t CommandChars[] = {U'\r', U'\t', U'\b', U'\x1b', U'\x03', U'\x16', U'\x18'};
inline constexpr TKey Keys[] = {vkLeft,   vkRight, vkUp,     vkDown,   vkHome,  vkEnd, vkDelete,
                                vkInsert, vkBack,  vkEscape, vkReturn, vkSpace, 'C',   'V',
                                'X',      'Z',     'A',      '5',      0x65,    vkF4};

inline bool IsCommand(char32_t Char) {
  return std::find(std::begin(CommandChars), std::end(CommandChars), Char) != std::end(CommandChars);
}

inline bool IsDigit(char32_t Char) {
  return Char >= U'0' && Char <= U'9';
}

} // namespace FieldActions

// What a session asks of its source: a number below a bound, a typed character, a text to paste.
template <class T>
concept TChoiceSource = requires(T& Source, int Bound) {
  { Source.Below(Bound) } -> std::same_as<int>;
  { Source.Char() } -> std::same_as<char32_t>;
  { Source.Text() } -> std::same_as<std::string>;
};

class TFieldSession {
public:
  explicit TFieldSession(TfmExample& Form) : FForm(Form), FField(*Form.edInput) {}

  // One action on the field; returns what it was, for the failure message.
  template <TChoiceSource TSource> std::string Act(TSource& Source) {
    using namespace FieldActions;
    FBefore = FField.Text();
    FStartBefore = FField.Model().SelStart();
    Headless().Log.clear();
    FMayShift = true;
    FMayBeep = false;
    std::ostringstream What;
    switch (Source.Below(12)) {
    case 0:
    case 1:
    case 2: {
      const TKey Key = Keys[Source.Below(static_cast<int>(std::size(Keys)))];
      const TShiftState Shift{.Shift = Percent(Source, 30), .Ctrl = Percent(Source, 20)};
      What << "key 0x" << std::hex << Key << (Shift.Shift ? " Shift" : "") << (Shift.Ctrl ? " Ctrl" : "");
      Stroke(Key, Shift, TranslatedChar(Key, Shift));
      break;
    }
    case 3:
    case 4:
    case 5: {
      const char32_t Char = Source.Char();
      What << "char U+" << std::hex << static_cast<std::uint32_t>(Char);
      Stroke(0, {}, Char);
      break;
    }
    case 6: {
      const int Cell = Source.Below(15) - 2;
      What << "click " << Cell;
      Headless().Input(FField, TFocusInput{});
      Headless().Input(FField, TClickCellInput{Cell});
      break;
    }
    case 7: {
      const int Start = Source.Below(13) - 1;
      const int Length = Source.Below(13) - 1;
      What << "select " << Start << ',' << Length;
      Headless().Input(FField, TSelectCellsInput{Start, Length});
      break;
    }
    case 8:
      Headless().Clipboard = Source.Text();
      What << "paste of " << Headless().Clipboard.size() << " bytes";
      FMayShift = false;
      Headless().Input(FField, TEditCommandInput{TEditCommand::Paste});
      break;
    case 9: {
      const int Command = Source.Below(4);
      What << "menu command " << Command;
      FMayShift = Command < 3;
      constexpr TEditCommand Commands[] = {TEditCommand::Cut, TEditCommand::Copy, TEditCommand::Clear,
                                           TEditCommand::Undo};
      Headless().Input(FField, TEditCommandInput{Commands[Command]});
      break;
    }
    case 10:
      What << "program text";
      FMayShift = false;
      FField.SetText(Source.Text());
      break;
    default: { // four controls in the cycle: four Tabs one way come back to the field
      const bool Back = Percent(Source, 50);
      What << (Back ? "Shift+" : "") << "Tab around";
      for (int Step = 0; Step < 4; ++Step)
        Stroke(vkTab, {.Shift = Back}, NoChar);
      break;
    }
    }
    return What.str();
  }

  // The first invariant the last action broke, or an empty text (the model keeps its ten cells and a
  // highlight within them by construction):
  // - a digit or a blank in every cell;
  // - the view shows exactly the model; the focus never leaves the field for good;
  // - at most the one beep the action may ring;
  // - nothing ever shifts: an edit blanks cells or writes one digit under the old highlight's start.
  std::string Violation() const {
    const std::string Text = FField.Text();
    if (!std::all_of(Text.begin(), Text.end(), [](char C) { return C == ' ' || (C >= '0' && C <= '9'); }))
      return "the cells are \"" + Text + '"';
    const int Start = FField.Model().SelStart();
    const int Length = FField.Model().SelLength();
    const std::string Highlight = std::to_string(Start) + ',' + std::to_string(Length);
    if (Headless().Caption(FField) != Text) return "the view shows \"" + Headless().Caption(FField) + '"';
    if (Headless().SelStart(FField) != Start || Headless().SelLength(FField) != Length)
      return "the view highlights " + std::to_string(Headless().SelStart(FField)) + ',' +
             std::to_string(Headless().SelLength(FField)) + ", the model " + Highlight;
    if (FForm.ActiveControl() != &FField) return "the focus left the field";
    const auto Beeps = std::count(Headless().Log.begin(), Headless().Log.end(), "beep");
    if (Beeps > (FMayBeep ? 1 : 0)) return std::to_string(Beeps) + " beeps";
    if (FMayShift)
      for (std::size_t Cell = 0; Cell < FBefore.size(); ++Cell)
        if (Text[Cell] != FBefore[Cell] && Text[Cell] != ' ' &&
            Cell != static_cast<std::size_t>(FStartBefore))
          return "shifted: \"" + FBefore + "\" -> \"" + Text + '"';
    return {};
  }

private:
  template <TChoiceSource TSource> static bool Percent(TSource& Source, int Chance) {
    return Source.Below(100) < Chance;
  }

  // Delivers a key down and the character of a key the core leaves, as the win32 loop does.
  void Stroke(TKey Key, TShiftState Shift, char32_t Char) {
    using namespace FieldActions;
    const bool Consumed = Key && Headless().Input(FForm, TKeyDownInput{Key, Shift}) != TInputAnswer::Left;
    const bool Pastes = (Key == vkInsert && Shift.Shift && !Shift.Ctrl) || (!Consumed && Char == U'\x16');
    const bool Resets = Char == U'\x1b' || (Key == vkReturn && Shift.None()); // Escape; Enter runs bbRun
    if (Pastes || Resets) FMayShift = false;
    if (Key == vkReturn && Shift.None()) FMayBeep = true; // the Run command's own beep
    if (Consumed || Char == NoChar) return;
    FMayBeep = FMayBeep || (!IsDigit(Char) && !IsCommand(Char));
    Headless().TypeChar(FForm, Char);
  }

  TfmExample& FForm;
  TMaskEdit& FField;
  std::string FBefore;
  int FStartBefore = 0;
  bool FMayShift = true;
  bool FMayBeep = false;
};

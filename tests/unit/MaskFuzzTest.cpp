// Long seeded random sessions in the number field: keys, characters, clicks, selections, pastes of
// random text and clipboard commands never break the field's invariants.
#include "ProgramFixture.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace {

// SplitMix64: the same sequence on every platform and standard library, unlike <random>'s
// distributions.
class TRandom {
public:
  explicit TRandom(std::uint64_t Seed) : FState(Seed) {}
  std::uint64_t Next() {
    std::uint64_t Z = (FState += 0x9E3779B97F4A7C15u);
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9u;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBu;
    return Z ^ (Z >> 31);
  }
  int Below(int Bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(Bound)); }
  bool Percent(int Chance) { return Below(100) < Chance; }
  template <class T, std::size_t N> const T& Pick(const T (&Items)[N]) {
    return Items[Below(static_cast<int>(N))];
  }

private:
  std::uint64_t FState;
};

constexpr char32_t NoChar = 0xFFFFFFFF;
// The characters the field takes as commands: none of them is ever refused.
constexpr char32_t CommandChars[] = {U'\r', U'\t', U'\b', U'\x1b', U'\x03', U'\x16', U'\x18'};
constexpr TKey Keys[] = {vkLeft,   vkRight, vkUp, vkDown, vkHome, vkEnd, vkDelete, vkInsert, vkBack, vkEscape,
                         vkReturn, vkSpace, 'C',  'V',    'X',    'Z',   'A',      '5',      0x65,   vkF4};
// Pieces of pasted or program text: digits, blanks, line breaks, letters, multi-byte characters
// (Arabic-Indic 3, Cyrillic, fullwidth 3, an emoji) and bytes that are no UTF-8.
const char* const TextPieces[] = {"0",
                                  "1",
                                  "7",
                                  "9",
                                  " ",
                                  "\r\n",
                                  "\n",
                                  "a",
                                  "\xd9\xa3",
                                  "\xd0\x96",
                                  "\xef\xbc\x93",
                                  "\xf0\x9f\x98\x80",
                                  "\xff",
                                  "\xc3",
                                  "\x80",
                                  "-"};

bool IsCommand(char32_t Char) {
  return std::find(std::begin(CommandChars), std::end(CommandChars), Char) != std::end(CommandChars);
}

bool IsDigit(char32_t Char) {
  return Char >= U'0' && Char <= U'9';
}

// The character TranslateMessage makes of a key the core leaves, as far as these keys go.
char32_t CharOf(TKey Key, TShiftState Shift) {
  if (Shift.Alt) return NoChar;
  if (Key >= 'A' && Key <= 'Z') return Shift.Ctrl ? Key & 0x1Fu : Shift.Shift ? Key : Key + 0x20u;
  if (Key == '5') return Shift.Shift ? U'%' : U'5';
  if (Key == 0x65) return U'5'; // the numeric pad's 5
  switch (Key) {
  case vkBack: return Shift.Ctrl ? U'\x7f' : U'\b';
  case vkReturn: return Shift.Ctrl ? U'\n' : U'\r';
  case vkEscape: return U'\x1b';
  case vkSpace: return U' ';
  default: return NoChar;
  }
}

std::string RandomText(TRandom& Random) {
  std::string Text;
  const int Pieces = Random.Below(24);
  for (int Piece = 0; Piece < Pieces; ++Piece)
    Text += Random.Pick(TextPieces);
  if (Random.Below(1000) < 2) // now and then a megabyte (rare: big blocks are slow under ASan)
    while (Text.size() < (1u << 20))
      Text += Text.empty() ? std::string("8") : Text;
  return Text;
}

char32_t RandomChar(TRandom& Random) {
  switch (Random.Below(6)) {
  case 0:
  case 1: return U'0' + static_cast<char32_t>(Random.Below(10));
  case 2: return static_cast<char32_t>(Random.Below(0x80)); // ASCII, controls included
  case 3: return Random.Pick(CommandChars);
  case 4: return static_cast<char32_t>(Random.Below(0x10000));     // the BMP, surrogates included
  default: return static_cast<char32_t>(Random.Next() % 0x110100); // a little beyond the last code point
  }
}

} // namespace

class MaskFuzz : public ProgramFixture {
protected:
  // One random action on the field; returns what it was, for the failure message.
  std::string Act(TRandom& Random) {
    TMaskEdit& Field = *Form->edInput;
    FMayShift = true;
    FMayBeep = false;
    std::ostringstream What;
    switch (Random.Below(12)) {
    case 0:
    case 1:
    case 2: {
      const TKey Key = Random.Pick(Keys);
      const TShiftState Shift{.Shift = Random.Percent(30), .Ctrl = Random.Percent(20)};
      What << "key 0x" << std::hex << Key << (Shift.Shift ? " Shift" : "") << (Shift.Ctrl ? " Ctrl" : "");
      Stroke(Key, Shift, CharOf(Key, Shift));
      break;
    }
    case 3:
    case 4:
    case 5: {
      const char32_t Char = RandomChar(Random);
      What << "char U+" << std::hex << static_cast<std::uint32_t>(Char);
      Stroke(0, {}, Char);
      break;
    }
    case 6: {
      const int Cell = Random.Below(15) - 2;
      What << "click " << Cell;
      Form->DoFocusChanged(Field, true);
      Field.DoClickCell(Cell);
      break;
    }
    case 7: {
      const int Start = Random.Below(13) - 1;
      const int Length = Random.Below(13) - 1;
      What << "select " << Start << ',' << Length;
      Field.DoSelectCells(Start, Length);
      break;
    }
    case 8:
      Headless().Clipboard = RandomText(Random);
      What << "paste of " << Headless().Clipboard.size() << " bytes";
      FMayShift = false;
      Field.DoPaste();
      break;
    case 9: {
      const int Command = Random.Below(4);
      What << "menu command " << Command;
      FMayShift = Command < 3;
      if (Command == 0) Field.DoCut();
      if (Command == 1) Field.DoCopy();
      if (Command == 2) Field.DoClear();
      if (Command == 3) Field.DoUndo();
      break;
    }
    case 10:
      What << "program text";
      FMayShift = false;
      Field.SetText(RandomText(Random));
      break;
    default: { // four controls in the cycle: four Tabs one way come back to the field
      const bool Back = Random.Percent(50);
      What << (Back ? "Shift+" : "") << "Tab around";
      for (int Step = 0; Step < 4; ++Step)
        Stroke(vkTab, {.Shift = Back}, NoChar);
      break;
    }
    }
    return What.str();
  }

  // Delivers a key down and the character of a key the core leaves, as the win32 loop does.
  void Stroke(TKey Key, TShiftState Shift, char32_t Char) {
    bool Consumed = false;
    if (Key) Application->Dispatch([&] { Consumed = Form->DoKeyDown(Key, Shift); });
    const bool Pastes = (Key == vkInsert && Shift.Shift && !Shift.Ctrl) || (!Consumed && Char == U'\x16');
    const bool Resets = Char == U'\x1b' || (Key == vkReturn && Shift.None()); // Escape; Enter runs bbRun
    if (Pastes || Resets) FMayShift = false;
    if (Key == vkReturn && Shift.None()) FMayBeep = true; // the Run command's own beep
    if (Consumed || Char == NoChar) return;
    FMayBeep = FMayBeep || (!IsDigit(Char) && !IsCommand(Char));
    Headless().TypeChar(*Form, Char);
  }

  // Ten digits or blanks; the highlight within the cells, never empty before the last cell;
  // the view shows exactly the model; the focus never leaves the field for good.
  void CheckInvariants(const TMaskEdit& Field) {
    const std::string Text = Field.Text();
    ASSERT_EQ(Text.size(), 10u);
    ASSERT_TRUE(
        std::all_of(Text.begin(), Text.end(), [](char C) { return C == ' ' || (C >= '0' && C <= '9'); }))
        << '"' << Text << '"';
    const int Start = Field.Model().SelStart();
    const int Length = Field.Model().SelLength();
    ASSERT_TRUE(Start >= 0 && Start <= 10 && Length >= 0 && Start + Length <= 10) << Start << ',' << Length;
    ASSERT_EQ(Length == 0, Start == 10) << Start << ',' << Length;
    ASSERT_EQ(Headless().Caption(Field), Text);
    ASSERT_EQ(Headless().SelStart(Field), Start);
    ASSERT_EQ(Headless().SelLength(Field), Length);
    ASSERT_EQ(Form->ActiveControl(), &Field);
  }

  // Nothing ever shifts: an edit blanks cells or writes one digit under the old highlight's start.
  void CheckNoShift(const std::string& Before, int StartBefore, const std::string& After) {
    for (std::size_t Cell = 0; Cell < Before.size(); ++Cell) {
      if (After[Cell] != Before[Cell] && After[Cell] != ' ') {
        ASSERT_EQ(Cell, static_cast<std::size_t>(StartBefore)) << '"' << Before << "\" -> \"" << After << '"';
      }
    }
  }

  void RunSession(std::uint64_t Seed) {
    Start();
    TRandom Random(Seed);
    const TMaskEdit& Field = *Form->edInput;
    for (int Step = 0; Step < 500; ++Step) {
      const std::string Before = Field.Text();
      const int StartBefore = Field.Model().SelStart();
      Log().clear();
      const std::string What = Act(Random);
      SCOPED_TRACE(testing::Message() << "seed " << Seed << ", step " << Step << ": " << What);
      CheckInvariants(Field);
      const auto Beeps = std::count(Log().begin(), Log().end(), "beep");
      ASSERT_LE(Beeps, FMayBeep ? 1 : 0);
      if (FMayShift) CheckNoShift(Before, StartBefore, Field.Text());
      if (HasFatalFailure()) return;
    }
  }

  bool FMayShift = true;
  bool FMayBeep = false;
};

TEST_F(MaskFuzz, RandomSessionsKeepTheFieldValid) {
  for (std::uint64_t Seed = 1; Seed <= 200; ++Seed) {
    RunSession(Seed);
    if (HasFatalFailure()) return;
  }
}

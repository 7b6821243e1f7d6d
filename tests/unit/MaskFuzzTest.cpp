// Long seeded random sessions in the number field: keys, characters, clicks, selections, pastes of
// random text and clipboard commands never break the field's invariants.
#include "FieldSession.h"
#include "ProgramFixture.h"

#include <cstdint>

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

private:
  std::uint64_t FState;
};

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

// The session's choices drawn from the seeded generator.
class TRandomSource {
public:
  explicit TRandomSource(std::uint64_t Seed) : FRandom(Seed) {}
  int Below(int Bound) { return FRandom.Below(Bound); }

  char32_t Char() {
    switch (FRandom.Below(6)) {
    case 0:
    case 1: return U'0' + static_cast<char32_t>(FRandom.Below(10));
    case 2: return static_cast<char32_t>(FRandom.Below(0x80)); // ASCII, controls included
    case 3:
      return FieldActions::CommandChars[FRandom.Below(
          static_cast<int>(std::size(FieldActions::CommandChars)))];
    case 4: return static_cast<char32_t>(FRandom.Below(0x10000));     // the BMP, surrogates included
    default: return static_cast<char32_t>(FRandom.Next() % 0x110100); // a little beyond the last code point
    }
  }

  std::string Text() {
    std::string Text;
    const int Pieces = FRandom.Below(24);
    for (int Piece = 0; Piece < Pieces; ++Piece)
      Text += TextPieces[FRandom.Below(static_cast<int>(std::size(TextPieces)))];
    if (FRandom.Below(1000) < 2) // now and then a megabyte (rare: big blocks are slow under ASan)
      while (Text.size() < (1u << 20))
        Text += Text.empty() ? std::string("8") : Text;
    return Text;
  }

private:
  TRandom FRandom;
};

} // namespace

class MaskFuzz : public ProgramFixture {};

TEST_F(MaskFuzz, RandomSessionsKeepTheFieldValid) {
  for (std::uint64_t Seed = 1; Seed <= 200; ++Seed) {
    Start();
    TRandomSource Source(Seed);
    TFieldSession Session(*Form);
    for (int Step = 0; Step < 500; ++Step) {
      const std::string What = Session.Act(Source);
      ASSERT_EQ(Session.Violation(), "") << "seed " << Seed << ", step " << Step << ": " << What;
    }
  }
}

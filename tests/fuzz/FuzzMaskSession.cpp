// Sessions in the program's number field decoded from bytes: keys with shift states, any characters,
// clicks, selections, pastes of any bytes (invalid UTF-8 included) and the clipboard commands, each
// through the form's key routing on the headless backend; every action keeps the field's invariants.
#include "ByteReader.h"
#include "FieldSession.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class TInputSource {
public:
  explicit TInputSource(TByteReader& Reader) : FReader(Reader) {}
  int Below(int Bound) { return FReader.Below(Bound); }

  char32_t Char() {
    switch (FReader.Below(4)) {
    case 0: return U'0' + static_cast<char32_t>(FReader.Below(10));
    case 1:
      return FieldActions::CommandChars[FReader.Below(
          static_cast<int>(std::size(FieldActions::CommandChars)))];
    case 2: return FReader.Byte(); // ASCII and Latin-1, controls included
    default: {                     // any code point, surrogates and a little beyond the last included
      std::uint32_t Raw = FReader.Byte();
      Raw = (Raw << 8u) | FReader.Byte();
      Raw = (Raw << 8u) | FReader.Byte();
      return Raw % 0x110100u;
    }
    }
  }

  // Up to 63 bytes as they are; a length byte of 250 or more makes a large clipboard of them.
  std::string Text() {
    const std::uint8_t Length = FReader.Byte();
    std::string Text = FReader.Bytes(Length % 64u);
    if (Length >= 250)
      while (Text.size() < (1u << 16))
        Text += Text.empty() ? std::string("8") : Text;
    return Text;
  }

private:
  TByteReader& FReader;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  Headless().Reset();
  TApplication Program;
  Application->Initialize();
  Application->CreateForm(fmExample);
  Application->Run();

  TByteReader Reader(Data, Size);
  TInputSource Source(Reader);
  TFieldSession Session(*fmExample);
  std::vector<std::string> Trail;
  while (!Reader.Empty()) {
    Trail.push_back(Session.Act(Source));
    if (const std::string Broken = Session.Violation(); !Broken.empty()) {
      for (const std::string& Step : Trail)
        std::fprintf(stderr, "  %s\n", Step.c_str());
      std::fprintf(stderr, "after these actions: %s\n", Broken.c_str());
      std::abort();
    }
  }
  return 0;
}

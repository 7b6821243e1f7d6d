// The fuzzer's input bytes read as a sequence of choices. Once they run out every choice is the
// first one, so any input, however short, decodes to something.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

class TByteReader {
public:
  TByteReader(const std::uint8_t* Data, std::size_t Size) : FData(Data), FSize(Size) {}

  bool Empty() const { return FPos >= FSize; }

  std::uint8_t Byte() { return Empty() ? 0 : FData[FPos++]; }

  // A number from 0 to Bound - 1: one byte for bounds up to 256, two above.
  int Below(int Bound) {
    unsigned Raw = Byte();
    if (Bound > 256) Raw = Raw * 256u + Byte();
    return static_cast<int>(Raw % static_cast<unsigned>(Bound));
  }

  // Up to Count of the next bytes as they are.
  std::string Bytes(std::size_t Count) {
    const std::size_t Taken = Count < FSize - FPos ? Count : FSize - FPos;
    std::string Text(reinterpret_cast<const char*>(FData + FPos), Taken);
    FPos += Taken;
    return Text;
  }

  // Mostly small numbers, now and then the edges of the int range.
  int Int() {
    switch (Byte() % 8) {
    case 0: return std::numeric_limits<int>::max();
    case 1: return std::numeric_limits<int>::min();
    case 2: return -Below(256);
    case 3: return Below(65536);
    case 4: {
      std::uint32_t Raw = 0;
      for (int Index = 0; Index < 4; ++Index)
        Raw = (Raw << 8u) | Byte();
      return static_cast<int>(Raw);
    }
    default: return Below(256);
    }
  }

private:
  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FPos = 0;
};

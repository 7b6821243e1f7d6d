// An independent reference: the report's factor lines by plain trial division over every integer.
#pragma once

#include <cstdint>
#include <string>

inline std::string OracleFactorLines(std::int64_t Value) {
  std::string Lines;
  for (std::int64_t Divisor = 2; Divisor * Divisor <= Value; ++Divisor) {
    int Exponent = 0;
    for (; Value % Divisor == 0; Value /= Divisor)
      ++Exponent;
    if (Exponent) Lines += std::to_string(Divisor) + " в степени " + std::to_string(Exponent) + "\r\n";
  }
  if (Value > 1) Lines += std::to_string(Value) + " в степени 1\r\n";
  return Lines;
}

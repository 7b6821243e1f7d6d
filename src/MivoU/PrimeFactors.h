// Exact factorisation of non-negative 32-bit signed integers into prime powers.
#pragma once

#include <array>
#include <cstdint>

struct TPrimePower {
  std::int32_t Prime;
  std::int32_t Exponent;
};

// The prime powers of Number in increasing order of the prime; empty for Number < 2.
class TPrimeFactors {
public:
  explicit TPrimeFactors(std::int32_t Number);

  const TPrimePower* begin() const { return FFactors.data(); }
  const TPrimePower* end() const { return FFactors.data() + FCount; }
  int Count() const { return FCount; }

private:
  // 2*3*5*...*23 is the most distinct primes below 2^31
  std::array<TPrimePower, 9> FFactors{};
  int FCount = 0;
};

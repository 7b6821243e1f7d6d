// Factorisation by trial division with precomputed inverses, cut short by a Miller-Rabin primality test.
#include "PrimeFactors.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

// Inverse of an odd Value modulo 2^32; each Newton step doubles the number of correct low bits (3 at start).
constexpr std::uint32_t InverseMod2To32(std::uint32_t Value) {
  std::uint32_t Inverse = Value;
  for (int Step = 0; Step < 4; ++Step)
    Inverse *= 2U - Value * Inverse;
  return Inverse;
}

// An odd prime prepared for division tests: N is a multiple of Prime exactly when N * Inverse <= Limit
// (mod 2^32), and then N * Inverse is the quotient.
struct TDivisor {
  std::uint32_t Prime;
  std::uint32_t Square;
  std::uint32_t Inverse;
  std::uint32_t Limit;
};

// The odd primes up to the first one whose square exceeds every int32; that last one ends every scan.
constexpr std::uint32_t LastTrialPrime = 46349;

// Composite[N] for every N up to LastTrialPrime, by the sieve of Eratosthenes.
constexpr std::array<bool, LastTrialPrime + 1> Sieve() {
  std::array<bool, LastTrialPrime + 1> Composite{};
  for (std::uint32_t P = 2; P * P <= LastTrialPrime; ++P)
    if (!Composite[P])
      for (std::uint32_t Multiple = P * P; Multiple <= LastTrialPrime; Multiple += P)
        Composite[Multiple] = true;
  return Composite;
}

constexpr std::size_t OddPrimeCount() {
  const auto Composite = Sieve();
  std::size_t Count = 0;
  for (std::uint32_t N = 3; N <= LastTrialPrime; N += 2)
    Count += Composite[N] ? 0U : 1U;
  return Count;
}

constexpr auto MakeDivisors() {
  const auto Composite = Sieve();
  std::array<TDivisor, OddPrimeCount()> Divisors{};
  std::size_t Index = 0;
  for (std::uint32_t P = 3; P <= LastTrialPrime; P += 2)
    if (!Composite[P]) Divisors[Index++] = {P, P * P, InverseMod2To32(P), UINT32_MAX / P};
  return Divisors;
}

// Built at compile time; 2 is left out as trailing zero bits handle it.
constexpr auto Divisors = MakeDivisors();
static_assert(Divisors.size() == 4792);
static_assert(Divisors.back().Square > static_cast<std::uint32_t>(INT32_MAX));

// Arithmetic modulo an odd Modulus below 2^31 on Montgomery forms (Value * 2^32 mod Modulus).
class TMontgomery {
public:
  explicit TMontgomery(std::uint32_t Modulus)
      : FModulus(Modulus), FNegInverse(0U - InverseMod2To32(Modulus)), FOne((0U - Modulus) % Modulus),
        FOneSquared(static_cast<std::uint32_t>(std::uint64_t{FOne} * FOne % Modulus)) {}

  std::uint32_t One() const { return FOne; }
  std::uint32_t ToForm(std::uint32_t Value) const { return Multiply(Value, FOneSquared); }

  // With both operands below Modulus < 2^31 the sum below cannot overflow 64 bits.
  std::uint32_t Multiply(std::uint32_t A, std::uint32_t B) const {
    const std::uint64_t Product = std::uint64_t{A} * B;
    const std::uint32_t Factor = static_cast<std::uint32_t>(Product) * FNegInverse;
    const auto Result = static_cast<std::uint32_t>((Product + std::uint64_t{Factor} * FModulus) >> 32);
    return Result >= FModulus ? Result - FModulus : Result;
  }

  std::uint32_t Power(std::uint32_t Base, std::uint32_t Exponent) const {
    std::uint32_t Result = FOne;
    for (; Exponent != 0; Exponent >>= 1) {
      if ((Exponent & 1U) != 0) Result = Multiply(Result, Base);
      Base = Multiply(Base, Base);
    }
    return Result;
  }

private:
  std::uint32_t FModulus;
  std::uint32_t FNegInverse;
  std::uint32_t FOne;        // 2^32 mod Modulus
  std::uint32_t FOneSquared; // 2^64 mod Modulus
};

// Miller-Rabin with the bases 2, 7 and 61, exact below 4,759,123,141; N must be odd and above 61.
bool IsPrime(std::uint32_t N) {
  const TMontgomery Mont(N);
  const std::uint32_t MinusOne = N - Mont.One();
  // N - 1 = OddPart * 2^Shift; for a prime N each base raised to OddPart is 1 or reaches -1 by squaring.
  const int Shift = std::countr_zero(N - 1);
  const std::uint32_t OddPart = (N - 1) >> Shift;
  for (const std::uint32_t Base : {2U, 7U, 61U}) {
    std::uint32_t X = Mont.Power(Mont.ToForm(Base), OddPart);
    if (X == Mont.One()) continue;
    for (int Step = 1; Step < Shift && X != MinusOne; ++Step)
      X = Mont.Multiply(X, X);
    if (X != MinusOne) return false;
  }
  return true;
}

// Trial division by the first few primes finds most factors cheaply; the primality test pays off only
// for a cofactor whose square root lies far beyond the primes tried so far.
constexpr std::size_t SmallDivisorCount = 32;
constexpr std::uint32_t MinTestedCofactor = 1U << 26;

} // namespace

TPrimeFactors::TPrimeFactors(std::int32_t Number) {
  if (Number < 2) return;
  auto N = static_cast<std::uint32_t>(Number);
  const auto Add = [this](std::uint32_t Prime, int Exponent) {
    FFactors[static_cast<std::size_t>(FCount++)] = {static_cast<std::int32_t>(Prime), Exponent};
  };
  const auto Divides = [&N](const TDivisor& D) { return N * D.Inverse <= D.Limit; };
  const auto DivideOut = [&N, &Add, &Divides](const TDivisor& D) {
    int Exponent = 0;
    do {
      N *= D.Inverse;
      ++Exponent;
    } while (Divides(D));
    Add(D.Prime, Exponent);
  };

  // Powers of two come from the trailing zero bits.
  if ((N & 1U) == 0) {
    const int Twos = std::countr_zero(N);
    N >>= Twos;
    Add(2, Twos);
  }
  const TDivisor* D = Divisors.data();
  for (const TDivisor* SmallEnd = D + SmallDivisorCount; D != SmallEnd && D->Square <= N; ++D)
    if (Divides(*D)) DivideOut(*D);
  // Each cofactor left by a found factor is tested once, then scanned for its next factor up to its
  // square root (never past the table's last prime, whose square exceeds every N); when none is there,
  // whatever is left above 1 is prime.
  while (D->Square <= N) {
    if (N >= MinTestedCofactor && IsPrime(N)) break;
    const TDivisor* End =
        std::partition_point(D, &Divisors.back(), [N](const TDivisor& Next) { return Next.Square <= N; });
    // Four tests per step keep the branch and loop overhead low on this hot path.
    while (End - D >= 4 && !Divides(D[0]) && !Divides(D[1]) && !Divides(D[2]) && !Divides(D[3]))
      D += 4;
    while (D != End && !Divides(*D))
      ++D;
    if (D == End) break;
    DivideOut(*D++);
  }
  if (N > 1) Add(N, 1);
}

// Tests of TPrimeFactors against a trial-division oracle and the defining properties of a factorisation.
#include "PrimeFactors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using TFactorList = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The factorisation as a list that prints on failure; also checks Count against the range.
TFactorList Factorise(std::int32_t Number) {
  TFactorList Result;
  const TPrimeFactors Factors(Number);
  for (const TPrimePower& Power : Factors)
    Result.emplace_back(Power.Prime, Power.Exponent);
  EXPECT_EQ(static_cast<std::size_t>(Factors.Count()), Result.size()) << Number;
  return Result;
}

// Whether Factors lists what plain trial division by every integer from 2 on finds in Number.
bool MatchesTrialDivision(std::int32_t Number, const TPrimeFactors& Factors) {
  const TPrimePower* Next = Factors.begin();
  const auto Expect = [&Next, &Factors](std::int32_t Prime, std::int32_t Exponent) {
    const bool Match = Next != Factors.end() && Next->Prime == Prime && Next->Exponent == Exponent;
    ++Next;
    return Match;
  };
  for (std::int32_t Divisor = 2; Divisor <= Number / Divisor; ++Divisor) {
    std::int32_t Exponent = 0;
    for (; Number % Divisor == 0; Number /= Divisor)
      ++Exponent;
    if (Exponent > 0 && !Expect(Divisor, Exponent)) return false;
  }
  if (Number > 1 && !Expect(Number, 1)) return false;
  return Next == Factors.end();
}

bool OracleIsPrime(std::int64_t Number) {
  for (std::int64_t Divisor = 2; Divisor * Divisor <= Number; ++Divisor)
    if (Number % Divisor == 0) return false;
  return Number >= 2;
}

// A list is the factorisation of Number when its primes increase and its powers multiply to Number.
void ExpectFactorisationOf(std::int32_t Number, const TFactorList& Factors) {
  std::int64_t Product = 1;
  std::int32_t PreviousPrime = 1;
  for (const auto& [Prime, Exponent] : Factors) {
    EXPECT_GT(Prime, PreviousPrime) << Number;
    EXPECT_TRUE(OracleIsPrime(Prime)) << Prime << " in " << Number;
    EXPECT_GE(Exponent, 1) << Number;
    for (std::int32_t Step = 0; Step < Exponent && Product <= INT32_MAX; ++Step)
      Product *= Prime;
    PreviousPrime = Prime;
  }
  EXPECT_EQ(Product, Number < 2 ? 1 : Number);
}

TEST(PrimeFactorsTest, NumbersBelowTwoHaveNoFactors) {
  for (const std::int32_t Number : {INT32_MIN, -97, -2, -1, 0, 1})
    EXPECT_TRUE(Factorise(Number).empty()) << Number;
}

// Every small number, so every small prime power and every way of leaving a cofactor is covered.
TEST(PrimeFactorsTest, MatchesOracleUpToAMillion) {
  for (std::int32_t Number = 0; Number <= 1'000'000; ++Number)
    ASSERT_TRUE(MatchesTrialDivision(Number, TPrimeFactors(Number))) << Number;
}

// Large primes, squares and cubes of primes, the most distinct primes, high powers and composites that
// fool a primality test with too few bases.
TEST(PrimeFactorsTest, HardAndExtremeInputs) {
  struct TCase {
    std::int32_t Number;
    TFactorList Expected;
  };
  const TCase Cases[] = {
      {2, {{2, 1}}},
      {INT32_MAX, {{INT32_MAX, 1}}},
      {2147483629, {{2147483629, 1}}},
      {2147483646, {{2, 1}, {3, 2}, {7, 1}, {11, 1}, {31, 1}, {151, 1}, {331, 1}}},
      {2147483645, {{5, 1}, {19, 1}, {22605091, 1}}},
      {46327 * 46337, {{46327, 1}, {46337, 1}}},
      {46337 * 46337, {{46337, 2}}},
      {32771 * 65521, {{32771, 1}, {65521, 1}}},
      {2 * 32749 * 32749, {{2, 1}, {32749, 2}}},
      {1289 * 1289 * 1289, {{1289, 3}}},
      {1 << 30, {{2, 30}}},
      {1162261467, {{3, 19}}},
      {2 * 3 * 5 * 7 * 11 * 13 * 17 * 19 * 23,
       {{2, 1}, {3, 1}, {5, 1}, {7, 1}, {11, 1}, {13, 1}, {17, 1}, {19, 1}, {23, 1}}},
      // Strong pseudoprimes: 1373653 and 25326001 to bases 2, 3 and 5; 2284453 to 99115297 to bases 2 and 7;
      // 73527301 and 118277581 to bases 7 and 61; 72543547 and 96904081 to bases 2 and 61. Alone and behind
      // small factors.
      {1373653, {{829, 1}, {1657, 1}}},
      {3 * 1373653, {{3, 1}, {829, 1}, {1657, 1}}},
      {25326001, {{2251, 1}, {11251, 1}}},
      {64 * 25326001, {{2, 6}, {2251, 1}, {11251, 1}}},
      {2284453, {{1069, 1}, {2137, 1}}},
      {36307981, {{4261, 1}, {8521, 1}}},
      {79417801, {{2971, 1}, {26731, 1}}},
      {99115297, {{3319, 1}, {29863, 1}}},
      {20 * 99115297, {{2, 2}, {5, 1}, {3319, 1}, {29863, 1}}},
      {73527301, {{4951, 1}, {14851, 1}}},
      {3 * 5 * 118277581, {{3, 1}, {5, 1}, {4111, 1}, {28771, 1}}},
      {72543547, {{4259, 1}, {17033, 1}}},
      {22 * 96904081, {{2, 1}, {11, 1}, {6961, 1}, {13921, 1}}},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(Factorise(Case.Number), Case.Expected) << Case.Number;
}

// Products of two primes near the square root of INT32_MAX need the longest trial division.
TEST(PrimeFactorsTest, SemiprimesOfLargeTrialPrimes) {
  std::vector<std::int32_t> Primes = {30011, 40009, 44449};
  for (std::int32_t Candidate = 46340; Primes.size() < 15; --Candidate)
    if (OracleIsPrime(Candidate)) Primes.push_back(Candidate);
  for (const std::int32_t First : Primes)
    for (const std::int32_t Second : Primes) {
      const auto [Small, Large] = std::minmax(First, Second);
      const TFactorList Expected =
          Small == Large ? TFactorList{{Small, 2}} : TFactorList{{Small, 1}, {Large, 1}};
      EXPECT_EQ(Factorise(Small * Large), Expected) << Small << " * " << Large;
    }
}

TEST(PrimeFactorsTest, RandomLargeNumbersAreFactorised) {
  std::mt19937 Generator(20240613);
  std::uniform_int_distribution<std::int32_t> Distribution(1 << 20, INT32_MAX);
  for (int Sample = 0; Sample < 3000; ++Sample) {
    const std::int32_t Number = Distribution(Generator);
    ExpectFactorisationOf(Number, Factorise(Number));
  }
}

// Every number just below 2^31, where cofactors are largest.
TEST(PrimeFactorsTest, TopOfRangeIsFactorised) {
  for (std::int32_t Number = INT32_MAX; Number > INT32_MAX - 2000; --Number)
    ExpectFactorisationOf(Number, Factorise(Number));
}

} // namespace

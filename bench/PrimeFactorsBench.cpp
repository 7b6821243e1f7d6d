// Benchmarks of TPrimeFactors: the 100,000 numbers just below 2^31 and the slowest single inputs.
#include "PrimeFactors.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr std::int32_t RangeFirst = 2147383648;
constexpr std::int32_t RangeLast = 2147483647;
constexpr std::int64_t RangeSize = std::int64_t{RangeLast} - RangeFirst + 1;

// One iteration factors the whole range; PerNumber is the mean time of one number in seconds.
void BM_Range(benchmark::State& State) {
  for (auto _ : State) {
    for (std::int32_t Number = RangeFirst;; ++Number) {
      const TPrimeFactors Factors(Number);
      benchmark::DoNotOptimize(Factors);
      if (Number == RangeLast) break;
    }
  }
  State.SetItemsProcessed(State.iterations() * RangeSize);
  State.counters["PerNumber"] =
      benchmark::Counter(static_cast<double>(RangeSize),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Range)->Unit(benchmark::kMillisecond);

void BM_Single(benchmark::State& State, std::int32_t Number) {
  for (auto _ : State) {
    benchmark::DoNotOptimize(Number);
    const TPrimeFactors Factors(Number);
    benchmark::DoNotOptimize(Factors);
  }
  State.SetItemsProcessed(State.iterations());
}
// The largest primes and products of two primes near the square root of 2^31 scan the most divisors.
BENCHMARK_CAPTURE(BM_Single, Prime2147483647, 2147483647);
BENCHMARK_CAPTURE(BM_Single, Semiprime46327x46337, 46327 * 46337);
BENCHMARK_CAPTURE(BM_Single, Square46337, 46337 * 46337);
BENCHMARK_CAPTURE(BM_Single, Semiprime32771x65521, 32771 * 65521);
BENCHMARK_CAPTURE(BM_Single, Twice32749Squared, 2 * 32749 * 32749);
BENCHMARK_CAPTURE(BM_Single, Smooth2147483646, 2147483646);
BENCHMARK_CAPTURE(BM_Single, PowerOfTwo2To30, 1 << 30);

} // namespace

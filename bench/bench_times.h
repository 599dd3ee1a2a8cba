#ifndef BENCH_BENCH_TIMES_H
#define BENCH_BENCH_TIMES_H

// The benchmarks' clock for one piece of work, and the median and worst of
// a set of such times as counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace BenchTimes {

inline double microseconds_of(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Median and worst of a set of times, and how many there were, as counters
// whose names start with prefix.
inline void report_times(benchmark::State &state, std::vector<double> times, const std::string &prefix = "")
{
    std::sort(times.begin(), times.end());
    state.counters[prefix + "boards"] = double(times.size());
    state.counters[prefix + "median_us"] = times[times.size() / 2];
    state.counters[prefix + "worst_us"] = times.back();
}

} // namespace BenchTimes

#endif // BENCH_BENCH_TIMES_H

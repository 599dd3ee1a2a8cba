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

inline double microseconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

inline double microseconds_of(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return microseconds_since(start);
}

// Median and worst of a set of times, and how many there were (counted as
// what was timed, boards unless told), as counters whose names start with
// prefix.
inline void report_times(benchmark::State &state, std::vector<double> times, const std::string &prefix = "",
                         const std::string &timed = "boards")
{
    std::sort(times.begin(), times.end());
    state.counters[prefix + timed] = double(times.size());
    if (times.empty())
        return;
    state.counters[prefix + "median_us"] = times[times.size() / 2];
    state.counters[prefix + "worst_us"] = times.back();
}

} // namespace BenchTimes

#endif // BENCH_BENCH_TIMES_H

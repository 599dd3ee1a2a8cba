#ifndef BENCH_TIMING_H
#define BENCH_TIMING_H

// The benchmarks' own timing of what one call of a loop costs, for those that
// report the median and the worst of many calls rather than the mean.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

inline double microseconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// How many were timed, with the median and the worst, in microseconds.
inline void report(benchmark::State &state, std::vector<double> times, const char *what)
{
    std::sort(times.begin(), times.end());
    state.counters[what] = double(times.size());
    if (times.empty())
        return;
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["worst_us"] = times.back();
}

#endif // BENCH_TIMING_H

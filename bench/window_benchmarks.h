#ifndef BENCH_WINDOW_BENCHMARKS_H
#define BENCH_WINDOW_BENCHMARKS_H

// The window's benchmarks that need boards known only at run time register
// themselves here; the others register as their file is loaded.

#include "BazeDat.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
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

// The boards the window is timed on: a board of many wrong choices, the
// famous puzzles and the boards hill-climbed to be slow for the search, each
// with whether it has a solution.
struct WindowBenchmarkBoard
{
    std::string name;
    BazeDat::Board board;
    bool solvable;
};
std::vector<WindowBenchmarkBoard> window_benchmark_boards();

void register_step_view_benchmarks();
void register_playing_benchmarks();

#endif // BENCH_WINDOW_BENCHMARKS_H

#ifndef BENCH_WINDOW_BENCHMARKS_H
#define BENCH_WINDOW_BENCHMARKS_H

// The window's benchmarks that need boards known only at run time register
// themselves here; the others register as their file is loaded.

#include "BazeDat.h"

#include <string>
#include <vector>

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

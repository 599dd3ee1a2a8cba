// One full solve (fill, check, search) per iteration, with the plain search
// and with the completion test.

#include "BazeZnalosti.h"
#include "boards.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using BazeDat::Board;
using BazeZnalosti::Sudoku;

namespace {

void solve_board(benchmark::State &state, const Board &board, bool guarded)
{
    Sudoku sudoku;
    sudoku.use_completion_test = guarded;
    for (auto _ : state) {
        sudoku.reset_sudoku();
        benchmark::DoNotOptimize(Boards::solve(sudoku, board));
    }
    state.counters["forward"] = double(sudoku.statistics.forward_assignments);
    state.counters["undone"] = double(sudoku.statistics.records_undone);
    state.counters["tests"] = double(sudoku.statistics.completion_tests);
}

void BM_GeneratedSet(benchmark::State &state)
{
    static const std::vector<Board> boards = [] {
        std::mt19937 random(12345);
        return Boards::generated_boards(random, 800, 100);
    }();
    std::vector<double> times;
    Sudoku sudoku;
    for (auto _ : state) {
        times.clear();
        for (const Board &board : boards) {
            sudoku.reset_sudoku();
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Boards::solve(sudoku, board));
            times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["boards"] = double(times.size());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["worst_us"] = times.back();
}

// The boards on which the plain search takes seconds to minutes, guarded.
void register_traps()
{
    for (const auto &trap : Boards::plain_search_traps()) {
        const std::string name = "solve_board/trap_" + std::to_string(trap.plain_assignments) + "_guarded";
        benchmark::RegisterBenchmark(name.c_str(), solve_board, trap.board, true)->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

BENCHMARK_CAPTURE(solve_board, sample_plain, Boards::sample(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, sample_guarded, Boards::sample(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, empty_plain, Boards::empty(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, empty_guarded, Boards::empty(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, no_place_for_one_plain, Boards::no_place_for_one(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, no_place_for_one_guarded, Boards::no_place_for_one(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, nineteen_digits_plain, Boards::nineteen_digits(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solve_board, nineteen_digits_guarded, Boards::nineteen_digits(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneratedSet)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    register_traps();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

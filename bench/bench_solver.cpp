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

const Board hard_unsolvable_35s =
    Boards::parse("000000400006000300001000000000000040000100000007000200000050070560000000000207000");
const Board hard_unsolvable_16s =
    Boards::parse("008000050000000000000000027705000000000073900000205000000000005000000000900004000");
const Board hard_solvable_7s =
    Boards::parse("006000000000000000507100000100000000000007020000000001000700000982004030000000000");
const Board hard_unsolvable_1s =
    Boards::parse("000005080000601043000000000010500000000106000300000005530000061000000004000000000");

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

} // namespace

BENCHMARK_CAPTURE(solve_board, sample_plain, Boards::sample(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, sample_guarded, Boards::sample(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, empty_plain, Boards::empty(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, empty_guarded, Boards::empty(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, no_place_for_one_plain, Boards::no_place_for_one(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, no_place_for_one_guarded, Boards::no_place_for_one(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, nineteen_digits_plain, Boards::nineteen_digits(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solve_board, nineteen_digits_guarded, Boards::nineteen_digits(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, unsolvable_35s_guarded, hard_unsolvable_35s, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, unsolvable_16s_guarded, hard_unsolvable_16s, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, solvable_7s_guarded, hard_solvable_7s, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, unsolvable_1s_guarded, hard_unsolvable_1s, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneratedSet)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

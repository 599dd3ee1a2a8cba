// One full solve (fill, check, search) per iteration, with the plain search
// and with the completion test; and sets of boards, each solved once, with
// their median and worst time.

#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests and search figures.
#include "BazeZnalosti_private.h"
#include "boards.h"
#include "hill_climb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

using BazeDat::Board;
using BazeZnalosti::Sudoku;

namespace {

void report_figures(benchmark::State &state, const Sudoku &sudoku)
{
    state.counters["forward"] = double(sudoku.statistics().forward_assignments);
    state.counters["undone"] = double(sudoku.statistics().records_undone);
    state.counters["tests"] = double(sudoku.statistics().completion_tests);
    state.counters["sat"] = double(sudoku.statistics().sat_questions);
}

// The SAT solver encodes the rules on its first question, once per solver
// (see BM_SatEncoding); the window pays that once per run. A solver that has
// solved one unrelated board with its SAT solver is timed without it.
std::unique_ptr<Sudoku> warmed_solver()
{
    auto sudoku = std::make_unique<Sudoku>();
    for (const auto &trap : Boards::completion_search_traps()) {
        Boards::solve(*sudoku, trap.board);
        sudoku->reset_sudoku();
        if (sudoku->statistics().sat_questions > 0)
            break;
    }
    return sudoku;
}

// The same board again and again on one solver, whose SAT solver keeps what
// it learnt from the earlier rounds.
void solve_board(benchmark::State &state, const Board &board, bool guarded)
{
    const auto sudoku = warmed_solver();
    sudoku->use_completion_test = guarded;
    for (auto _ : state) {
        sudoku->reset_sudoku();
        benchmark::DoNotOptimize(Boards::solve(*sudoku, board));
    }
    report_figures(state, *sudoku);
}

// Each round on a new solver, warmed outside the timing (the board as the
// window meets it for the first time), or brand new (the first board of a
// run: the time includes the encoding of the rules if the SAT solver is
// asked).
void solve_board_once(benchmark::State &state, const Board &board, bool warmed)
{
    for (auto _ : state) {
        const auto sudoku = warmed ? warmed_solver() : std::make_unique<Sudoku>();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Boards::solve(*sudoku, board));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        report_figures(state, *sudoku);
    }
}

// Every board solved once, each on a new warmed solver when fresh is set,
// else all on one; median and worst time per board.
void solve_set(benchmark::State &state, const std::vector<Board> &boards, bool guarded, bool fresh)
{
    std::vector<double> times;
    std::unique_ptr<Sudoku> sudoku = warmed_solver();
    for (auto _ : state) {
        times.clear();
        for (const Board &board : boards) {
            if (fresh)
                sudoku = warmed_solver();
            sudoku->use_completion_test = guarded;
            sudoku->reset_sudoku();
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Boards::solve(*sudoku, board));
            times.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["boards"] = double(times.size());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["worst_us"] = times.back();
}

void BM_GeneratedSet(benchmark::State &state)
{
    static const std::vector<Board> boards = [] {
        std::mt19937 random(12345);
        return Boards::generated_boards(random, 800, 100);
    }();
    solve_set(state, boards, true, false);
}

void BM_HillClimbedSet(benchmark::State &state, bool guarded)
{
    solve_set(state, HillClimb::benchmark_boards(), guarded, true);
}

// Longer climbs (build/bench/hill_climb 2 16 15000) find boards like this
// one, which has no solution and on which one SAT question takes about a
// thousand conflicts; the plain search makes 23,633,239 forward assignments.
const Board sat_question_trap =
    Boards::parse("000700003009020000001800000000010000007000005000005040000000000000071009000090071");

// A new SAT solver: the rules encoded and a first question answered.
void BM_SatEncoding(benchmark::State &state)
{
    for (auto _ : state) {
        BazeZnalosti::SatCompletionTest sat;
        benchmark::DoNotOptimize(sat.exists(Boards::empty()));
    }
}

// The boards on which the plain search takes seconds to minutes, guarded;
// and those on which one exact completion question takes seconds, both ways
// and on a new solver.
void register_traps()
{
    for (const auto &trap : Boards::plain_search_traps()) {
        const std::string name = "solve_board/trap_" + std::to_string(trap.plain_assignments) + "_guarded";
        benchmark::RegisterBenchmark(name.c_str(), solve_board, trap.board, true)->Unit(benchmark::kMicrosecond);
    }
    for (const auto &trap : Boards::completion_search_traps()) {
        const std::string name = "completion_trap_" + std::to_string(trap.plain_assignments)
            + (trap.solvable ? "_solvable" : "_none");
        benchmark::RegisterBenchmark(("solve_board/" + name + "_plain").c_str(), solve_board, trap.board, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("solve_board/" + name + "_guarded").c_str(), solve_board, trap.board, true)
            ->Unit(benchmark::kMicrosecond);
        for (const bool warmed : {true, false})
            benchmark::RegisterBenchmark(((warmed ? "solve_board_once/" : "solve_board_first/") + name + "_guarded")
                                             .c_str(),
                                         solve_board_once, trap.board, warmed)
                ->UseManualTime()
                ->Iterations(50)
                ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

BENCHMARK_CAPTURE(solve_board, sample_plain, Boards::sample(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, sample_guarded, Boards::sample(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, empty_plain, Boards::empty(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, empty_guarded, Boards::empty(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, no_place_for_one_plain, Boards::no_place_for_one(), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, no_place_for_one_guarded, Boards::no_place_for_one(), true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board, nineteen_digits_plain, Boards::nineteen_digits(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solve_board, nineteen_digits_guarded, Boards::nineteen_digits(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneratedSet)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HillClimbedSet, guarded, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HillClimbedSet, plain, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solve_board, sat_question_trap_guarded, sat_question_trap, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board_once, sat_question_trap_guarded, sat_question_trap, true)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve_board_once, sat_question_trap_guarded_first, sat_question_trap, false)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SatEncoding)->Unit(benchmark::kMicrosecond);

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

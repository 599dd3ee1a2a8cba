// Watching the search on the board, without the window: what a step change
// computes (the board before the step, the candidates of its empty fields,
// the field's explanation with the lines on rejected digits), the hint for a
// board as typed, and those lines alone. Each board is solved once, outside
// the timing; each figure is the time per step, per board or per rejected
// digit, with the worst of them, which has to stay well within a frame.

#include "BazeZnalosti.h"
#include "VysvetlovaciModul.h"
#include "bench_times.h"
#include "boards.h"
#include "hill_climb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

using BazeDat::Board;
using BazeZnalosti::Sudoku;

namespace {

struct NamedBoard
{
    std::string name;
    Board board;
    bool solvable;
};

std::string name_of(const QString &name)
{
    std::string text = name.toStdString();
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ' ' || c == ','; }, '_');
    return text;
}

// The hardest boards: the famous collection (all with a solution but the
// one named so) and the traps of both searches. Known without a search,
// since the benchmarks are registered before main runs.
std::vector<NamedBoard> hard_boards()
{
    std::vector<NamedBoard> named;
    named.push_back({"four_in_field_zero", Boards::four_in_field_zero(), true});
    for (const auto &famous : Boards::famous())
        named.push_back({name_of(famous.name), famous.board, !famous.name.startsWith(QLatin1String("no-solution"))});
    for (const auto &trap : Boards::plain_search_traps())
        named.push_back({"plain_trap_" + std::to_string(trap.plain_assignments), trap.board, trap.solvable});
    for (const auto &trap : Boards::completion_search_traps())
        named.push_back({"completion_trap_" + std::to_string(trap.plain_assignments), trap.board, trap.solvable});
    return named;
}

// With the boards hill-climbed to be slow for the guarded search.
std::vector<Board> hard_and_climbed_boards()
{
    std::vector<Board> boards;
    for (const NamedBoard &named : hard_boards())
        boards.push_back(named.board);
    const auto &climbed = HillClimb::benchmark_boards();
    boards.insert(boards.end(), climbed.begin(), climbed.end());
    return boards;
}

// Every step of the board in turn, as the step view shows it.
void step_change(benchmark::State &state, const Board &board)
{
    const auto sudoku = Boards::solved(board);
    if (!sudoku) {
        state.SkipWithError("board not solved");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (int step = 1; step <= int(sudoku->stack.size()); ++step) {
            const auto start = std::chrono::steady_clock::now();
            const Board before = VysvetlovaciModul::board_before_step(*sudoku, step);
            benchmark::DoNotOptimize(BazeZnalosti::candidates_of(before));
            benchmark::DoNotOptimize(VysvetlovaciModul::explain_step_field(*sudoku, step));
            times.push_back(BenchTimes::microseconds_since(start));
        }
    }
    BenchTimes::report_times(state, times, "", "steps");
}

// The lines on the rejected digits of every step that has some, per step.
void why_not(benchmark::State &state, const Board &board)
{
    const auto sudoku = Boards::solved(board);
    if (!sudoku) {
        state.SkipWithError("board not solved");
        return;
    }
    std::vector<double> times;
    int digits = 0;
    for (auto _ : state) {
        times.clear();
        digits = 0;
        for (int step = 1; step <= int(sudoku->stack.size()); ++step) {
            const BazeZnalosti::Step &record = sudoku->stack[static_cast<std::size_t>(step - 1)];
            if (record.value == record.possible_colors.front())
                continue;
            for (int digit : record.possible_colors.to_vector())
                digits += digit < record.value ? 1 : 0;
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(VysvetlovaciModul::explain_rejected_digits(*sudoku, step));
            times.push_back(BenchTimes::microseconds_since(start));
        }
    }
    BenchTimes::report_times(state, times, "", "steps_with_rejected_digits");
    state.counters["rejected_digits"] = digits;
}

// The hint on the solver the window keeps for hints, whose SAT solver has
// encoded the rules already; and on a brand-new one, the first hint of a run.
void hint(benchmark::State &state, const Board &board, bool first)
{
    Sudoku warmed;
    VysvetlovaciModul::find_hint(warmed, Boards::completion_search_traps().back().board);
    std::vector<double> times;
    int answer = 0;
    for (auto _ : state) {
        Sudoku fresh;
        Sudoku &solver = first ? fresh : warmed;
        const auto start = std::chrono::steady_clock::now();
        answer = int(VysvetlovaciModul::find_hint(solver, board).answer);
        times.push_back(BenchTimes::microseconds_since(start));
    }
    BenchTimes::report_times(state, times, "", "hints");
    state.counters["answer"] = answer;
}

// The worst over every step of every hard and hill-climbed board with a
// solution, the figure to hold against a frame.
void BM_StepChangeOfEveryHardBoard(benchmark::State &state)
{
    std::vector<std::unique_ptr<Sudoku>> solved;
    for (const Board &board : hard_and_climbed_boards())
        if (auto sudoku = Boards::solved(board))
            solved.push_back(std::move(sudoku));
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const auto &sudoku : solved)
            for (int step = 1; step <= int(sudoku->stack.size()); ++step) {
                const auto start = std::chrono::steady_clock::now();
                const Board before = VysvetlovaciModul::board_before_step(*sudoku, step);
                benchmark::DoNotOptimize(BazeZnalosti::candidates_of(before));
                benchmark::DoNotOptimize(VysvetlovaciModul::explain_step_field(*sudoku, step));
                times.push_back(BenchTimes::microseconds_since(start));
            }
    }
    state.counters["boards"] = double(solved.size());
    BenchTimes::report_times(state, times, "", "steps");
}

// Every hard and hill-climbed board's hint, solvable or not, on the
// window's hint solver.
void BM_HintOfEveryHardBoard(benchmark::State &state)
{
    const std::vector<Board> boards = hard_and_climbed_boards();
    Sudoku solver;
    VysvetlovaciModul::find_hint(solver, Boards::empty());
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const Board &board : boards) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(VysvetlovaciModul::find_hint(solver, board));
            times.push_back(BenchTimes::microseconds_since(start));
        }
    }
    BenchTimes::report_times(state, times);
}

struct Registration
{
    Registration()
    {
        for (const NamedBoard &named : hard_boards()) {
            benchmark::RegisterBenchmark(("hint/" + named.name).c_str(), hint, named.board, false)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("hint_first/" + named.name).c_str(), hint, named.board, true)
                ->Iterations(20)
                ->Unit(benchmark::kMicrosecond);
            if (!named.solvable)
                continue;
            benchmark::RegisterBenchmark(("step_change/" + named.name).c_str(), step_change, named.board)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("why_not/" + named.name).c_str(), why_not, named.board)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark("step_change_of_every_hard_board", BM_StepChangeOfEveryHardBoard)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("hint_of_every_hard_board", BM_HintOfEveryHardBoard)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
};

} // namespace

// Registered at start, after the puzzle collection can be read.
static const Registration registration;

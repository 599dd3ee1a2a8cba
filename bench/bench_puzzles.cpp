// Puzzles for learners and setters: the generator per level, the rating,
// the setter's questions (proposals, removable givens, a smallest set to
// blame) and the whole click with every question it asks (whole_click.h),
// on the boards the blame climber makes slow and on every other board of the
// benchmark, with a brand-new solver and a warmed one.

#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests and figures.
#include "BazeZnalosti_private.h"
#include "bench_times.h"
#include "blame_climb.h"
#include "boards.h"
#include "hill_climb.h"
#include "whole_click.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>

using BazeDat::Board;
using BazeZnalosti::Level;
using BazeZnalosti::Sudoku;

namespace {

using BenchTimes::microseconds_of;
using BenchTimes::report_times;

// A solver whose SAT solver has encoded the rules and answered a question.
std::unique_ptr<Sudoku> warmed_solver()
{
    auto sudoku = std::make_unique<Sudoku>();
    sudoku->count_solutions(Boards::empty());
    return sudoku;
}

// --- The generator ---------------------------------------------------------

// Puzzles number 1 to 200 of the level, each made once, as the window makes
// one (a new generator, its SAT solver set up if asked).
void BM_Generate(benchmark::State &state, Level level)
{
    std::vector<double> times;
    for (auto _ : state)
        for (std::uint64_t number = 1; number <= 200; ++number)
            times.push_back(
                microseconds_of([&] { benchmark::DoNotOptimize(BazeZnalosti::generate_puzzle(level, number)); }));
    report_times(state, times);
}

// --- The rating ------------------------------------------------------------

// The search that the rating reads and the rating itself, on generated
// puzzles of every level; the rating alone is a pass over the stack.
void BM_RateGeneratedPuzzles(benchmark::State &state)
{
    std::vector<Board> puzzles;
    for (int level = 1; level <= BazeZnalosti::NUMBER_OF_LEVELS; ++level)
        for (std::uint64_t number = 1; number <= 25; ++number)
            puzzles.push_back(*BazeZnalosti::generate_puzzle(Level(level), number));
    const auto sudoku = warmed_solver();
    std::vector<double> solve_and_rate, rate_only;
    for (auto _ : state) {
        for (const Board &puzzle : puzzles) {
            sudoku->reset_sudoku();
            solve_and_rate.push_back(microseconds_of([&] {
                Boards::solve(*sudoku, puzzle);
                benchmark::DoNotOptimize(BazeZnalosti::rate(sudoku->stack));
            }));
            rate_only.push_back(microseconds_of([&] { benchmark::DoNotOptimize(BazeZnalosti::rate(sudoku->stack)); }));
        }
    }
    report_times(state, solve_and_rate, "solve_and_rate_");
    report_times(state, rate_only, "rate_");
}

// --- The whole click on a puzzle without a solution ------------------------

// The blame climber's boards and two boards of the same kind found before
// it: a board where the box A6-C8 needs 1, 7 and 9 in two
// fields, and the board on which one SAT question of the guard takes about a
// thousand conflicts.
std::vector<Board> blame_boards()
{
    std::vector<Board> boards = {
        Boards::parse("040000006009060000001000092000000000007000000000000400000000000000071009000090071"),
        Boards::parse("000700003009020000001800000000010000007000005000005040000000000000071009000090071"),
    };
    for (const auto &climbed : BlameClimb::benchmark_boards())
        boards.push_back(climbed.board);
    return boards;
}

void BM_BlameClick(benchmark::State &state, bool warmed)
{
    const std::vector<Board> boards = blame_boards();
    std::vector<double> times;
    for (auto _ : state) {
        for (const Board &board : boards) {
            const auto sudoku = warmed ? WholeClick::warmed() : WholeClick::brand_new();
            times.push_back(microseconds_of([&] { WholeClick::click(*sudoku, board); }));
        }
    }
    report_times(state, times);
}

// The same click on every board of the benchmark: the blame climber's, the
// hill-climbed set of the guarded search, a generated set and the traps of
// the plain search; brand-new (each board the run's first) and warmed.
void BM_WholeClickOnEveryBoard(benchmark::State &state, bool warmed)
{
    std::vector<Board> boards = blame_boards();
    const std::vector<Board> &climbed = HillClimb::benchmark_boards();
    boards.insert(boards.end(), climbed.begin(), climbed.end());
    std::mt19937 random(31);
    const std::vector<Board> generated = Boards::generated_boards(random, 300, 30);
    boards.insert(boards.end(), generated.begin(), generated.end());
    for (const auto &trap : Boards::plain_search_traps())
        boards.push_back(trap.board);
    std::vector<double> times;
    for (auto _ : state) {
        for (const Board &board : boards) {
            const auto sudoku = warmed ? WholeClick::warmed() : WholeClick::brand_new();
            times.push_back(microseconds_of([&] { WholeClick::click(*sudoku, board); }));
        }
    }
    report_times(state, times);
}

// --- The setter's questions ------------------------------------------------

using Boards::solution_of;

void givens_for_uniqueness(benchmark::State &state, const Board &puzzle)
{
    const Board shown = solution_of(puzzle);
    const auto sudoku = warmed_solver();
    std::size_t givens = 0;
    for (auto _ : state)
        givens = sudoku->givens_for_uniqueness(puzzle, shown).size();
    state.counters["proposed"] = double(givens);
    state.counters["questions"] = double(sudoku->question_figures().questions);
}

Board sixteen_givens()
{
    Board board = Boards::famous_board(QStringLiteral("royle-17-clue-1"));
    *std::find_if(board.begin(), board.end(), [](int digit) { return digit != 0; }) = 0;
    return board;
}

// The famous puzzles with one solution, minimal or not.
void BM_RemovableGivens(benchmark::State &state)
{
    std::vector<std::pair<Board, Board>> puzzles;
    for (const auto &named : Boards::famous())
        if (Boards::has_unique_solution(named.board))
            puzzles.emplace_back(named.board, solution_of(named.board));
    const auto sudoku = warmed_solver();
    std::vector<double> times;
    for (auto _ : state)
        for (const auto &puzzle_and_solution : puzzles)
            times.push_back(microseconds_of([&] {
                benchmark::DoNotOptimize(
                    sudoku->removable_givens(puzzle_and_solution.first, puzzle_and_solution.second));
            }));
    report_times(state, times);
}

void BM_SmallestSetToBlame(benchmark::State &state, int wrong)
{
    const std::vector<Board> boards = WholeClick::mistyped_boards(wrong, wrong >= 5 ? 6 : 20);
    const auto sudoku = warmed_solver();
    std::vector<double> times;
    std::size_t largest = 0;
    for (auto _ : state)
        for (const Board &board : boards)
            times.push_back(
                microseconds_of([&] { largest = std::max(largest, sudoku->smallest_set_to_blame(board)->count()); }));
    report_times(state, times);
    state.counters["largest_set"] = double(largest);
}

// What --check does for every puzzle of a collection: 250 generated puzzles
// of each level and the famous ones, on one solver.
void BM_ExaminePuzzles(benchmark::State &state)
{
    std::vector<Board> puzzles;
    for (int level = 1; level <= BazeZnalosti::NUMBER_OF_LEVELS; ++level)
        for (std::uint64_t number = 1; number <= 250; ++number)
            puzzles.push_back(*BazeZnalosti::generate_puzzle(Level(level), number));
    for (const auto &named : Boards::famous())
        puzzles.push_back(named.board);
    Sudoku sudoku;
    std::vector<double> times;
    for (auto _ : state)
        for (const Board &puzzle : puzzles)
            times.push_back(
                microseconds_of([&] { benchmark::DoNotOptimize(BazeZnalosti::examine_puzzle(sudoku, puzzle)); }));
    double total = 0;
    for (double time : times)
        total += time;
    report_times(state, times);
    state.counters["total_ms"] = total / 1000;
}

struct Registration
{
    Registration()
    {
        const char *names[] = {"easy", "medium", "hard", "very_hard"};
        for (int level = 1; level <= BazeZnalosti::NUMBER_OF_LEVELS; ++level)
            benchmark::RegisterBenchmark((std::string("generate/") + names[level - 1]).c_str(), BM_Generate,
                                         Level(level))
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("rate/generated_puzzles", BM_RateGeneratedPuzzles)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        for (const bool warmed : {false, true}) {
            const std::string solver = warmed ? "warmed" : "brand_new";
            benchmark::RegisterBenchmark(("blame_click/" + solver).c_str(), BM_BlameClick, warmed)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("whole_click_every_board/" + solver).c_str(), BM_WholeClickOnEveryBoard,
                                         warmed)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark("givens_for_uniqueness/empty", givens_for_uniqueness, Boards::empty())
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("givens_for_uniqueness/one_given_4", givens_for_uniqueness,
                                     Boards::four_in_field_zero())
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("givens_for_uniqueness/many_solutions_17_givens", givens_for_uniqueness,
                                     Boards::famous_board(QStringLiteral("many-solutions-17-givens")))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("givens_for_uniqueness/16_givens", givens_for_uniqueness, sixteen_givens())
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("removable_givens/famous", BM_RemovableGivens)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        for (const int wrong : {2, 3, 5, 7})
            benchmark::RegisterBenchmark(("smallest_set_to_blame/" + std::to_string(wrong) + "_changed").c_str(),
                                         BM_SmallestSetToBlame, wrong)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("examine/1016_puzzles", BM_ExaminePuzzles)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
};

} // namespace

// Registered at start, after the puzzle collection can be read.
static const Registration registration;

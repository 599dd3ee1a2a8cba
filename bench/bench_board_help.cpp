// The questions the board answers beside the solve itself, each as the
// window asks it once: how many solutions a puzzle has (counted up to two,
// after a successful solve) and which given digits make a puzzle without a
// solution impossible (after a failed one). The solver is the window's own,
// made once; its completion test is set up on the first question.

#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests and search figures.
#include "BazeZnalosti_private.h"
#include "boards.h"
#include "hill_climb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

using BazeDat::Board;
using BazeZnalosti::Sudoku;

namespace {

void count_solutions(benchmark::State &state, const Board &board)
{
    Sudoku sudoku;
    int answer = 0;
    for (auto _ : state)
        answer = static_cast<int>(sudoku.count_solutions(board));
    state.counters["solutions"] = answer;
}

void givens_to_blame(benchmark::State &state, const Board &board)
{
    Sudoku sudoku;
    std::size_t blamed = 0;
    for (auto _ : state)
        blamed = sudoku.givens_to_blame(board).count();
    state.counters["givens"] = double(81 - std::count(board.begin(), board.end(), 0));
    state.counters["blamed"] = double(blamed);
}

// A famous puzzle with one given digit changed so that no rule breaks and
// no solution is left.
Board mistyped(const QString &name)
{
    const Board puzzle = Boards::famous_board(name);
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (puzzle[field] == 0)
            continue;
        for (int digit = 1; digit <= 9; ++digit) {
            Board board = puzzle;
            board[field] = digit;
            if (digit != puzzle[field] && !BazeZnalosti::clashing_fields(board).any()
                && !BazeZnalosti::ExactCompletionTest::exists(board))
                return board;
        }
    }
    qFatal("no mistyped copy of %s", qPrintable(name));
}

// Every question once, on one solver whose SAT solver has encoded the rules
// already (the window pays that once per run): the hill-climbed boards, a
// generated set and the trap boards, each with the question the window asks
// of it.
void BM_QuestionsOfASet(benchmark::State &state)
{
    std::vector<Board> boards = HillClimb::benchmark_boards();
    std::mt19937 random(31);
    const std::vector<Board> generated = Boards::generated_boards(random, 300, 30);
    boards.insert(boards.end(), generated.begin(), generated.end());
    for (const auto &trap : Boards::plain_search_traps())
        boards.push_back(trap.board);

    Sudoku sudoku;
    sudoku.count_solutions(Boards::empty());
    std::vector<double> blame_times, count_times;
    for (auto _ : state) {
        for (const Board &board : boards) {
            const bool solvable = BazeZnalosti::ExactCompletionTest::exists(board);
            const auto start = std::chrono::steady_clock::now();
            if (solvable)
                benchmark::DoNotOptimize(sudoku.count_solutions(board));
            else
                benchmark::DoNotOptimize(sudoku.givens_to_blame(board));
            const double time =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            (solvable ? count_times : blame_times).push_back(time);
        }
    }
    for (auto *times : {&blame_times, &count_times})
        std::sort(times->begin(), times->end());
    state.counters["blame_boards"] = double(blame_times.size());
    state.counters["blame_median_us"] = blame_times[blame_times.size() / 2];
    state.counters["blame_worst_us"] = blame_times.back();
    state.counters["count_boards"] = double(count_times.size());
    state.counters["count_median_us"] = count_times[count_times.size() / 2];
    state.counters["count_worst_us"] = count_times.back();
}

// The first question of a run: a new solver, the encoding of the rules
// included.
void givens_to_blame_first(benchmark::State &state, const Board &board)
{
    for (auto _ : state) {
        Sudoku sudoku;
        benchmark::DoNotOptimize(sudoku.givens_to_blame(board));
    }
}

struct Registration
{
    Registration()
    {
        for (const auto &trap : Boards::plain_search_traps()) {
            const std::string suffix = std::to_string(trap.plain_assignments);
            if (!trap.solvable)
                benchmark::RegisterBenchmark(("givens_to_blame/trap_" + suffix).c_str(), givens_to_blame, trap.board)
                    ->Unit(benchmark::kMicrosecond);
            else
                benchmark::RegisterBenchmark(("count_solutions/trap_" + suffix).c_str(), count_solutions, trap.board)
                    ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark("givens_to_blame/mistyped_golden_nugget", givens_to_blame,
                                     mistyped(QStringLiteral("golden-nugget")))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("givens_to_blame/mistyped_sample", givens_to_blame,
                                     mistyped(QStringLiteral("wikipedia-example")))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("givens_to_blame_first/mistyped_golden_nugget", givens_to_blame_first,
                                     mistyped(QStringLiteral("golden-nugget")))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("questions_of_a_set", BM_QuestionsOfASet)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        for (const char *name :
             {"wikipedia-example", "golden-nugget", "royle-17-clue-1", "many-solutions-17-givens", "empty"})
            benchmark::RegisterBenchmark((std::string("count_solutions/") + name).c_str(), count_solutions,
                                         Boards::famous_board(QString::fromLatin1(name)))
                ->Unit(benchmark::kMicrosecond);
    }
};

} // namespace

// Registered at start, after the puzzle collection can be read.
static const Registration registration;

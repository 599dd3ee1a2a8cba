// The questions the board answers beside the solve itself, each as the
// window asks it once: how many solutions a puzzle has (counted up to two,
// after a successful solve) and which given digits make a puzzle without a
// solution impossible (after a failed one). The solver is the window's own,
// made once; its completion test is set up on the first question.

#include "BazeZnalosti.h"
#include "boards.h"

#include <benchmark/benchmark.h>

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
    for (int field = 0; field < 81; ++field) {
        if (puzzle[field] == 0)
            continue;
        for (int digit = 1; digit <= 9; ++digit) {
            Board board = puzzle;
            board[field] = digit;
            if (digit != puzzle[field] && !BazeZnalosti::clashing_fields(board).any()
                && !BazeZnalosti::CompletionTest::exists(board))
                return board;
        }
    }
    qFatal("no mistyped copy of %s", qPrintable(name));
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
        benchmark::RegisterBenchmark("givens_to_blame/mistyped_sample", givens_to_blame, mistyped(QStringLiteral("wikipedia-example")))
            ->Unit(benchmark::kMicrosecond);
        for (const char *name : {"wikipedia-example", "golden-nugget", "royle-17-clue-1", "many-solutions-17-givens", "empty"})
            benchmark::RegisterBenchmark((std::string("count_solutions/") + name).c_str(), count_solutions,
                                         Boards::famous_board(QString::fromLatin1(name)))
                ->Unit(benchmark::kMicrosecond);
    }
};

} // namespace

// Registered at start, after the puzzle collection can be read.
static const Registration registration;

#include "whole_click.h"

#include "BazeZnalosti.h"
#include "BazeZnalosti_techniques.h"
// Private to the knowledge base: its completion tests.
#include "BazeZnalosti_private.h"
#include "blame_climb.h"
#include "boards.h"
#include "hill_climb.h"

#include <benchmark/benchmark.h>

#include <random>

namespace WholeClick {

using BazeDat::Board;
using BazeZnalosti::Sudoku;

void click(Sudoku &sudoku, const Board &board)
{
    sudoku.reset_sudoku();
    BazeDat::sudoku = board;
    sudoku.fill_graph_with_given_information();
    if (!sudoku.control_input_data())
        return;
    if (!sudoku.find_solution_of_sudoku()) {
        if (sudoku.givens_to_blame(board).none())
            benchmark::DoNotOptimize(sudoku.smallest_set_to_blame(board));
        return;
    }
    const Board solution = sudoku.graph.board();
    const auto other = sudoku.other_solution(board, solution);
    benchmark::DoNotOptimize(BazeZnalosti::rate_like_a_person(board));
    if (!other)
        benchmark::DoNotOptimize(sudoku.removable_givens(board, solution));
    else
        benchmark::DoNotOptimize(sudoku.givens_for_uniqueness(board, solution));
}

std::unique_ptr<Sudoku> brand_new()
{
    auto sudoku = std::make_unique<Sudoku>();
    sudoku->prepare_questions();
    return sudoku;
}

std::unique_ptr<Sudoku> warmed()
{
    auto sudoku = brand_new();
    click(*sudoku, Boards::sample());
    return sudoku;
}

std::vector<Board> mistyped_boards(int wrong, int count)
{
    std::mt19937 random(static_cast<std::uint32_t>(wrong) * 101);
    Sudoku sudoku;
    std::vector<Board> boards;
    while (static_cast<int>(boards.size()) < count) {
        const Board board = Boards::mistyped_solution(random, wrong);
        if (!BazeZnalosti::ExactCompletionTest::exists(board) && sudoku.givens_to_blame(board).none())
            boards.push_back(board);
    }
    return boards;
}

std::vector<NamedSet> question_sets()
{
    NamedSet climbed{QStringLiteral("climbed"), {}};
    for (const auto &named : Boards::question_climbed_boards())
        climbed.boards.push_back(named.board);
    NamedSet hill{QStringLiteral("hill_climbed"), HillClimb::benchmark_boards()};
    NamedSet blame{QStringLiteral("blame_climbed"),
                   {
                       // The box A6-C8 needs 1, 7 and 9 in two fields.
                       Boards::parse(
                           "040000006009060000001000092000000000007000000000000400000000000000071009000090071"),
                       // One SAT question of the guard takes about a thousand conflicts.
                       Boards::parse(
                           "000700003009020000001800000000010000007000005000005040000000000000071009000090071"),
                   }};
    for (const auto &board : BlameClimb::benchmark_boards())
        blame.boards.push_back(board.board);
    NamedSet smallest_set{QStringLiteral("smallest_set_climbed"), {}};
    for (const auto &named : Boards::smallest_set_climbed_boards())
        smallest_set.boards.push_back(named.board);
    NamedSet hard{QStringLiteral("hard"), {Boards::nineteen_digits(), Boards::four_in_field_zero()}};
    for (const auto &trap : Boards::plain_search_traps())
        hard.boards.push_back(trap.board);
    for (const auto &trap : Boards::completion_search_traps())
        hard.boards.push_back(trap.board);
    for (const auto &named : Boards::famous())
        hard.boards.push_back(named.board);
    NamedSet mistyped{QStringLiteral("mistyped"), {}};
    for (const int wrong : {2, 3, 5, 7})
        for (const Board &board : mistyped_boards(wrong, wrong >= 5 ? 6 : 10))
            mistyped.boards.push_back(board);
    return {climbed, smallest_set, hill, blame, hard, mistyped};
}

} // namespace WholeClick

#include "hill_climb.h"

#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests and search figures.
#include "BazeZnalosti_private.h"
#include "boards.h"

#include <random>

namespace HillClimb {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;

namespace {

// The digits are drawn with the generator's raw output, whose sequence the
// standard fixes, so that the boards are the same with every library.
int draw(std::mt19937 &random, int bound) { return static_cast<int>(random() % static_cast<std::uint32_t>(bound)); }

// A board one given away from board that breaks no rule, or board itself
// when the drawn change breaks one.
Board neighbour(std::mt19937 &random, const Board &board)
{
    std::vector<std::size_t> givens, blanks;
    for (std::size_t field = 0; field < board.size(); ++field)
        (board[field] != 0 ? givens : blanks).push_back(field);
    const int move = draw(random, 3);
    const bool adding = move == 0 && !blanks.empty();
    const bool removing = !adding && move == 1 && givens.size() > 1;
    if (!adding && givens.empty())
        return board;
    const std::vector<std::size_t> &fields = adding ? blanks : givens;
    const std::size_t field = fields[static_cast<std::size_t>(draw(random, int(fields.size())))];
    Board next = board;
    next[field] = removing ? 0 : draw(random, NUMBER_OF_COLORS) + 1;
    return BazeZnalosti::ExactCompletionTest::givens_clash(next) ? board : next;
}

} // namespace

std::uint64_t solve_cost(const Board &board)
{
    BazeZnalosti::Sudoku sudoku;
    Boards::solve(sudoku, board);
    return sudoku.statistics().forward_assignments + sudoku.statistics().completion_work;
}

std::vector<ClimbedBoard> climb(std::uint32_t seed, int climbs, int steps)
{
    std::mt19937 random(seed);
    std::vector<ClimbedBoard> boards;
    for (int c = 0; c < climbs; ++c) {
        Board board = Boards::random_consistent_board(random, 17 + draw(random, 6));
        std::uint64_t cost = solve_cost(board);
        for (int step = 0; step < steps; ++step) {
            const Board next = neighbour(random, board);
            if (next == board)
                continue;
            if (const std::uint64_t next_cost = solve_cost(next); next_cost > cost) {
                board = next;
                cost = next_cost;
            }
        }
        boards.push_back({board, cost});
    }
    return boards;
}

const std::vector<Board> &benchmark_boards()
{
    static const std::vector<Board> boards = [] {
        std::vector<Board> climbed;
        for (const auto &board : climb(8, 20, 3000))
            climbed.push_back(board.board);
        return climbed;
    }();
    return boards;
}

} // namespace HillClimb

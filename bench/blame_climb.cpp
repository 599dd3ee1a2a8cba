#include "blame_climb.h"

#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests, search and question
// figures.
#include "BazeZnalosti_private.h"
#include "boards.h"

#include <algorithm>
#include <random>

namespace BlameClimb {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;

namespace {

// Prices in forward assignments, as the guard prices its own questions: a
// node of the exact search with Hall's check takes about 2.5 us.
constexpr std::uint64_t HALL_NODE_COST = 60;
constexpr std::uint64_t SAT_QUESTION_COST = 1200;
constexpr std::uint64_t SAT_CONFLICT_COST = 250;

// The generator's raw output, whose sequence the standard fixes.
std::size_t draw(std::mt19937 &random, std::size_t bound) { return random() % static_cast<std::uint32_t>(bound); }

Board neighbour(std::mt19937 &random, const Board &board)
{
    std::vector<std::size_t> givens, blanks;
    for (std::size_t field = 0; field < board.size(); ++field)
        (board[field] != 0 ? givens : blanks).push_back(field);
    const std::size_t move = draw(random, 3);
    const bool adding = (move == 0 && !blanks.empty()) || givens.empty();
    const bool removing = !adding && move == 1 && givens.size() > 1;
    const std::vector<std::size_t> &fields = adding ? blanks : givens;
    const std::size_t field = fields[draw(random, fields.size())];
    Board next = board;
    next[field] = removing ? 0 : static_cast<int>(draw(random, NUMBER_OF_COLORS)) + 1;
    return BazeZnalosti::ExactCompletionTest::givens_clash(next) ? board : next;
}

} // namespace

std::uint64_t click_cost(const Board &board)
{
    BazeZnalosti::Sudoku sudoku;
    BazeDat::sudoku = board;
    sudoku.fill_graph_with_given_information();
    if (!sudoku.control_input_data() || sudoku.find_solution_of_sudoku())
        return 0;
    const BazeZnalosti::SearchStatistics search = sudoku.statistics();
    sudoku.givens_to_blame(board);
    const BazeZnalosti::QuestionFigures &questions = sudoku.question_figures();
    return search.forward_assignments + search.completion_work + questions.hall_nodes * HALL_NODE_COST
        + questions.sat_questions * SAT_QUESTION_COST + questions.sat_conflicts * SAT_CONFLICT_COST;
}

std::vector<ClimbedBoard> climb(std::uint32_t seed, int climbs, int steps)
{
    std::mt19937 random(seed);
    std::vector<ClimbedBoard> boards;
    for (int c = 0; c < climbs; ++c) {
        Board board = Boards::random_consistent_board(random, 15 + static_cast<int>(draw(random, 7)));
        std::uint64_t cost = click_cost(board);
        for (int step = 0; step < steps; ++step) {
            const Board next = neighbour(random, board);
            if (next == board)
                continue;
            // Sparse boards only: from 15 to 21 givens.
            const auto givens = 81 - std::count(next.begin(), next.end(), 0);
            if (givens < 15 || givens > 21)
                continue;
            if (const std::uint64_t next_cost = click_cost(next); next_cost > cost) {
                board = next;
                cost = next_cost;
            }
        }
        if (cost > 0)
            boards.push_back({board, cost});
    }
    std::sort(boards.begin(), boards.end(),
              [](const ClimbedBoard &a, const ClimbedBoard &b) { return a.cost > b.cost; });
    return boards;
}

const std::vector<ClimbedBoard> &benchmark_boards()
{
    static const std::vector<ClimbedBoard> boards = climb(17, 12, 1500);
    return boards;
}

} // namespace BlameClimb

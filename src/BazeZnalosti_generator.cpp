// The generator of puzzles by the person's level. One attempt: a random full
// board; its givens taken away one by one in a random order, each only while
// the puzzle keeps exactly one solution (so that the puzzle left is minimal:
// a given that could not go then cannot go later, with fewer givens beside
// it); then the puzzle is rated by the rounds of the techniques. An easy
// puzzle needs only singles, so for that level a given goes only while
// singles alone still fill the board, and the result must still be minimal.
// The rating belongs to the puzzle, so renaming its digits or turning it
// would not change its level: a puzzle of another level is dropped, and the
// next attempt starts from a new full board.
//
// Every random number comes from the raw output of std::mt19937_64, whose
// sequence the standard fixes, mapped to a range and shuffled by our own
// code, so that the same level and number give the same puzzle everywhere.

#include "BazeZnalosti_questions.h"
#include "BazeZnalosti_technique_grid.h"
#include "BazeZnalosti_units.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;
using BazeDat::NUMBER_OF_TILES;

namespace {

using digits::ALL_COLORS_MASK;
using digits::bit_of;

class Dice
{
public:
    explicit Dice(std::uint64_t seed) : engine(seed) {}

    // A number from 0 to bound - 1, each equally likely: raw numbers from
    // the top, incomplete stretch of the range are drawn again.
    std::size_t below(std::size_t bound)
    {
        const std::uint64_t range = bound;
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
        for (;;) {
            const std::uint64_t raw = engine();
            if (raw < limit)
                return static_cast<std::size_t>(raw % range);
        }
    }

    // Fisher and Yates: every order equally likely.
    template <typename T, std::size_t N> void shuffle(std::array<T, N> &items)
    {
        for (std::size_t i = N - 1; i > 0; --i)
            std::swap(items[i], items[below(i + 1)]);
    }

private:
    std::mt19937_64 engine;
};

// Givens dropped into an empty board before it is completed: few enough that
// almost every such board has solutions, enough that the completions differ.
constexpr int SEED_GIVENS = 11;
constexpr std::uint64_t COMPLETION_NODE_BUDGET = 400;

bool allowed(const Board &board, std::size_t field, int digit)
{
    for (std::size_t peer : units::tables.peers[field])
        if (board[peer] == digit)
            return false;
    return true;
}

Board random_full_board(Dice &dice)
{
    for (;;) {
        Board board{};
        for (int placed = 0; placed < SEED_GIVENS;) {
            const std::size_t field = dice.below(NUMBER_OF_TILES);
            const int digit = static_cast<int>(dice.below(NUMBER_OF_COLORS)) + 1;
            if (board[field] != 0 || !allowed(board, field, digit))
                continue;
            board[field] = digit;
            ++placed;
        }
        const auto answer = HallCompletionTest::find_within(board, COMPLETION_NODE_BUDGET);
        if (answer.outcome == ExactCompletionTest::Outcome::found)
            return answer.board;
    }
}

// Whether naked and hidden singles alone fill the puzzle: the rounds of
// tier 1 to their end.
bool solved_by_singles(const Board &puzzle)
{
    techniques::Grid grid = techniques::grid_of(puzzle);
    for (;;) {
        std::vector<HumanStep> found;
        techniques::find_naked_singles(grid, found);
        if (found.empty())
            techniques::find_hidden_singles(grid, found);
        if (found.empty() || techniques::dead_end(grid))
            return techniques::full(grid);
        for (const HumanStep &step : found)
            techniques::apply(grid, step);
    }
}

class Generator
{
public:
    Generator(Level wanted, std::uint64_t number)
        : level(wanted)
        , dice(number * NUMBER_OF_LEVELS + static_cast<std::uint64_t>(static_cast<int>(wanted) - 1))
        , questions(sat, figures)
    {}

    // One attempt; the puzzle when it has the level and, when one is asked
    // for, its path needs the technique.
    std::optional<Board> attempt(std::optional<Technique> technique)
    {
        const Board solution = random_full_board(dice);
        std::array<std::size_t, NUMBER_OF_TILES> order{};
        std::iota(order.begin(), order.end(), std::size_t{0});
        dice.shuffle(order);

        Board puzzle = solution;
        for (std::size_t field : order) {
            puzzle[field] = 0;
            // A puzzle that singles fill has one solution.
            const bool keeps = level == Level::easy ? solved_by_singles(puzzle)
                                                    : unique_without(puzzle, field, solution[field]);
            if (!keeps)
                puzzle[field] = solution[field];
        }
        if (level == Level::easy && !minimal(puzzle, solution))
            return std::nullopt;
        if (techniques::rate_by_rounds(techniques::grid_of(puzzle)).level != level)
            return std::nullopt;
        if (technique) {
            const HumanPath path = human_path(puzzle);
            if (std::none_of(path.steps.begin(), path.steps.end(),
                             [&](const HumanStep &step) { return step.technique == *technique; }))
                return std::nullopt;
        }
        return puzzle;
    }

private:
    // puzzle has one solution with digit in field, which is empty now.
    bool unique_without(const Board &puzzle, std::size_t field, int digit)
    {
        return !questions.solution_without(puzzle, static_cast<int>(field), digit);
    }

    bool minimal(Board puzzle, const Board &solution)
    {
        for (std::size_t field = 0; field < puzzle.size(); ++field) {
            if (puzzle[field] == 0)
                continue;
            puzzle[field] = 0;
            if (unique_without(puzzle, field, solution[field]))
                return false;
            puzzle[field] = solution[field];
        }
        return true;
    }

    const Level level;
    Dice dice;
    SatCompletionTest sat;
    QuestionFigures figures;
    PuzzleQuestions questions;
};

} // namespace

std::optional<Board> generate_puzzle(Level level, std::uint64_t number, const KeepGoing &keep_going)
{
    Generator generator(level, number);
    for (;;) {
        if (keep_going && !keep_going())
            return std::nullopt;
        if (auto puzzle = generator.attempt(std::nullopt))
            return puzzle;
    }
}

std::optional<Board> generate_puzzle_with(Level level, Technique technique, std::uint64_t number,
                                          const KeepGoing &keep_going)
{
    if (tier_of(technique) > static_cast<int>(level))
        return std::nullopt;
    Generator generator(level, number);
    for (;;) {
        if (keep_going && !keep_going())
            return std::nullopt;
        if (auto puzzle = generator.attempt(technique))
            return puzzle;
    }
}

} // namespace BazeZnalosti

// The generator of puzzles by level. One attempt: a random full board; its
// givens taken away one by one in a random order, each only while the
// puzzle keeps exactly one solution (so that the puzzle left is minimal:
// a given that could not go then cannot go later, with fewer givens beside
// it); then the puzzle is rated by the search. An easy puzzle needs every
// step to have one possible digit, so for that level a given goes only while
// that stays so as well. For the other levels the puzzle is also tried with
// its digits renamed: that keeps its one solution and its minimality, but
// changes the order in which the search tries digits, and with it how often
// it chooses wrong.
//
// Every random number comes from the raw output of std::mt19937_64, whose
// sequence the standard fixes, mapped to a range and shuffled by our own
// code, so that the same level and number give the same puzzle everywhere.

#include "BazeZnalosti_questions.h"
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
// Renamings of one puzzle's digits tried for a level before a new board.
constexpr int RENAMINGS_PER_PUZZLE = 24;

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

// Whether the puzzle is solved by filling, again and again, a field with one
// possible digit: then every step of the search has one.
bool solved_by_single_digits(const Board &puzzle)
{
    Board board = puzzle;
    for (bool progress = true; progress;) {
        progress = false;
        bool full = true;
        for (std::size_t field = 0; field < board.size(); ++field) {
            if (board[field] != 0)
                continue;
            full = false;
            std::uint16_t taken = 0;
            for (std::size_t peer : units::tables.peers[field])
                if (board[peer] != 0)
                    taken = static_cast<std::uint16_t>(taken | bit_of(board[peer]));
            const auto left = static_cast<std::uint16_t>(ALL_COLORS_MASK & ~taken);
            if (digits::mask_sizes[left] == 1) {
                board[field] = digits::lowest_digit(left);
                progress = true;
            }
        }
        if (full)
            return true;
    }
    return false;
}

Board renamed(const Board &puzzle, const std::array<int, NUMBER_OF_COLORS> &names)
{
    Board board = puzzle;
    for (int &digit : board)
        if (digit != 0)
            digit = names[static_cast<std::size_t>(digit - 1)];
    return board;
}

Rating rating_of(Sudoku &sudoku, const Board &puzzle)
{
    sudoku.solve(puzzle);
    const Rating rating = rate(sudoku.stack);
    sudoku.reset_sudoku();
    return rating;
}

class Generator
{
public:
    Generator(Level wanted, std::uint64_t number)
        : level(wanted)
        , dice(number * NUMBER_OF_LEVELS + static_cast<std::uint64_t>(static_cast<int>(wanted) - 1))
        , questions(sat, figures)
    {}

    // One attempt; the puzzle when it has the level.
    std::optional<Board> attempt()
    {
        const Board solution = random_full_board(dice);
        std::array<std::size_t, NUMBER_OF_TILES> order{};
        std::iota(order.begin(), order.end(), std::size_t{0});
        dice.shuffle(order);

        Board puzzle = solution;
        for (std::size_t field : order) {
            puzzle[field] = 0;
            // A puzzle solved by single digits alone has one solution.
            const bool keeps = level == Level::easy ? solved_by_single_digits(puzzle)
                                                    : unique_without(puzzle, field, solution[field]);
            if (!keeps)
                puzzle[field] = solution[field];
        }
        if (level == Level::easy)
            return minimal(puzzle, solution) ? std::optional<Board>(puzzle) : std::nullopt;

        if (rating_of(sudoku, puzzle).level == level)
            return puzzle;
        if (solved_by_single_digits(puzzle))
            return std::nullopt;
        std::array<int, NUMBER_OF_COLORS> names{};
        std::iota(names.begin(), names.end(), 1);
        for (int renaming = 0; renaming < RENAMINGS_PER_PUZZLE; ++renaming) {
            dice.shuffle(names);
            const Board candidate = renamed(puzzle, names);
            if (rating_of(sudoku, candidate).level == level)
                return candidate;
        }
        return std::nullopt;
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
    Sudoku sudoku;
};

} // namespace

std::optional<Board> generate_puzzle(Level level, std::uint64_t number, const KeepGoing &keep_going)
{
    Generator generator(level, number);
    for (;;) {
        if (keep_going && !keep_going())
            return std::nullopt;
        if (auto puzzle = generator.attempt())
            return puzzle;
    }
}

} // namespace BazeZnalosti

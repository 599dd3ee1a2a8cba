#ifndef TESTS_PUZZLE_CHECKS_H
#define TESTS_PUZZLE_CHECKS_H

// What the tests of the setter's questions and the generator check a claim
// against, apart from the SAT solver and from the exact search with Hall's
// check that the program asks first: the rules read straight off a board,
// our exact completion search alone (ExactCompletionTest), and every solution of
// a puzzle enumerated by a plain backtracking search of this file's own.

#include "BazeDat.h"
#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests.
#include "BazeZnalosti_private.h"
#include "boards.h"

#include <QString>

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <vector>

namespace PuzzleChecks {

using BazeDat::Board;

// Empty when solution is a full board that breaks no rule and keeps every
// given of puzzle; else what is wrong.
inline QString solution_fault(const Board &puzzle, const Board &solution)
{
    for (int field = 0; field < 81; ++field) {
        const int digit = solution[static_cast<std::size_t>(field)];
        if (digit < 1 || digit > 9)
            return QStringLiteral("%1 is not filled").arg(Boards::coordinate(field));
        const int given = puzzle[static_cast<std::size_t>(field)];
        if (given != 0 && given != digit)
            return QStringLiteral("%1 does not keep its given").arg(Boards::coordinate(field));
        for (int other = 0; other < 81; ++other)
            if (Boards::related(field, other) && solution[static_cast<std::size_t>(other)] == digit)
                return QStringLiteral("%1 repeats %2").arg(Boards::coordinate(field), Boards::coordinate(other));
    }
    return {};
}

// Every solution of puzzle, up to limit of them and one more (to tell that
// there are more), by a plain backtracking search of this file's own: the
// empty field with the fewest digits left first, every digit in turn.
inline std::vector<Board> all_solutions(const Board &puzzle, std::size_t limit)
{
    std::array<unsigned, 27> used{};
    const auto units = [](int field) {
        return std::array<int, 3>{field / 9, 9 + field % 9, 18 + field / 27 * 3 + field % 9 / 3};
    };
    for (int field = 0; field < 81; ++field) {
        const int digit = puzzle[static_cast<std::size_t>(field)];
        if (digit == 0)
            continue;
        for (int unit : units(field)) {
            if (used[static_cast<std::size_t>(unit)] & (1U << digit))
                return {};
            used[static_cast<std::size_t>(unit)] |= 1U << digit;
        }
    }
    std::vector<Board> found;
    Board board = puzzle;
    std::function<void()> extend = [&] {
        int best = -1;
        unsigned best_free = 0;
        int best_count = 10;
        for (int field = 0; field < 81; ++field) {
            if (board[static_cast<std::size_t>(field)] != 0)
                continue;
            unsigned taken = 0;
            for (int unit : units(field))
                taken |= used[static_cast<std::size_t>(unit)];
            const unsigned free = ~taken & 0x3FEU;
            const int count = static_cast<int>(std::bitset<10>(free).count());
            if (count < best_count) {
                best = field;
                best_free = free;
                best_count = count;
            }
        }
        if (best < 0) {
            found.push_back(board);
            return;
        }
        for (int digit = 1; digit <= 9 && found.size() <= limit; ++digit) {
            if (!(best_free & (1U << digit)))
                continue;
            board[static_cast<std::size_t>(best)] = digit;
            for (int unit : units(best))
                used[static_cast<std::size_t>(unit)] |= 1U << digit;
            extend();
            for (int unit : units(best))
                used[static_cast<std::size_t>(unit)] &= ~(1U << digit);
        }
        board[static_cast<std::size_t>(best)] = 0;
    };
    extend();
    return found;
}

// The digits the rules leave to a field of a board.
inline std::vector<int> candidates(const Board &board, int field) { return Boards::free_digits(board, field); }

// Whether filling, again and again, some empty field that has one candidate
// solves the puzzle.
inline bool solved_by_single_candidates(Board board)
{
    for (;;) {
        bool progress = false;
        bool full = true;
        for (int field = 0; field < 81; ++field) {
            if (board[static_cast<std::size_t>(field)] != 0)
                continue;
            full = false;
            const auto digits = candidates(board, field);
            if (digits.size() == 1) {
                board[static_cast<std::size_t>(field)] = digits.front();
                progress = true;
            }
        }
        if (full)
            return true;
        if (!progress)
            return false;
    }
}

// Whether filling, again and again, a field with one candidate or a digit
// with one place left in a row, column or box solves the puzzle: naked and
// hidden singles, counted by the rules alone.
inline bool solved_by_singles(Board board)
{
    const auto unit_fields = [](int unit) {
        std::array<int, 9> fields{};
        for (int i = 0; i < 9; ++i)
            fields[static_cast<std::size_t>(i)] = unit < 9 ? unit * 9 + i
                : unit < 18                                ? (i * 9 + unit - 9)
                            : ((unit - 18) / 3 * 27 + (unit - 18) % 3 * 3 + i / 3 * 9 + i % 3);
        return fields;
    };
    for (;;) {
        if (std::count(board.begin(), board.end(), 0) == 0)
            return true;
        bool progress = false;
        for (int field = 0; field < 81 && !progress; ++field)
            if (board[static_cast<std::size_t>(field)] == 0 && candidates(board, field).size() == 1) {
                board[static_cast<std::size_t>(field)] = candidates(board, field).front();
                progress = true;
            }
        for (int unit = 0; unit < 27 && !progress; ++unit)
            for (int digit = 1; digit <= 9 && !progress; ++digit) {
                std::vector<int> places;
                bool held = false;
                for (int field : unit_fields(unit)) {
                    held = held || board[static_cast<std::size_t>(field)] == digit;
                    const auto digits = board[static_cast<std::size_t>(field)] == 0 ? candidates(board, field)
                                                                                    : std::vector<int>{};
                    if (std::find(digits.begin(), digits.end(), digit) != digits.end())
                        places.push_back(field);
                }
                if (!held && places.size() == 1) {
                    board[static_cast<std::size_t>(places.front())] = digit;
                    progress = true;
                }
            }
        if (!progress)
            return false;
    }
}

inline int givens_of(const Board &board) { return static_cast<int>(81 - std::count(board.begin(), board.end(), 0)); }

// Whether the puzzle with one solution, solution, still has only that one
// without the given in field: any other would hold another digit there.
inline bool unique_without(const Board &puzzle, const Board &solution, std::size_t field)
{
    for (int digit = 1; digit <= 9; ++digit) {
        Board changed = puzzle;
        changed[field] = digit;
        if (digit != solution[field] && BazeZnalosti::ExactCompletionTest::exists(changed))
            return false;
    }
    return true;
}

// The givens of a puzzle with one solution that can go, each alone, without
// a second solution, asked of the exact search alone.
inline BazeZnalosti::FieldSet removable_apart(const Board &puzzle)
{
    BazeZnalosti::FieldSet removable;
    const auto solution = BazeZnalosti::ExactCompletionTest::find(puzzle);
    for (std::size_t field = 0; field < puzzle.size(); ++field)
        removable[field] = puzzle[field] != 0 && unique_without(puzzle, *solution, field);
    return removable;
}

} // namespace PuzzleChecks

#endif // TESTS_PUZZLE_CHECKS_H

// The setter's questions about a puzzle that has solutions: where a second
// solution differs, which givens would make the solution unique, and which
// givens a puzzle with one solution could do without.

#include "BazeZnalosti_questions.h"
#include "BazeZnalosti_search_state.h"
#include "BazeZnalosti_units.h"

#include <algorithm>
#include <vector>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;

namespace {

// The SAT questions of this file ask for another solution than a known one,
// which no single exclusion says; they are counted as the others are.
std::optional<Board> other_than(SatCompletionTest &sat, QuestionFigures &figures, const Board &partial,
                                const Board &known)
{
    ++figures.questions;
    ++figures.sat_questions;
    const std::uint64_t conflicts_before = sat.conflicts();
    auto other = sat.find_other(partial, known);
    figures.sat_conflicts += sat.conflicts() - conflicts_before;
    return other;
}

bool allowed(const Board &board, std::size_t field, int digit)
{
    for (std::size_t peer : units::tables.peers[field])
        if (board[peer] == digit)
            return false;
    return true;
}

} // namespace

std::optional<Board> Sudoku::other_solution(const Board &puzzle, const Board &solution)
{
    state->question_figures = {};
    return other_than(state->sat, state->question_figures, puzzle, solution);
}

// One given makes the solution unique when exactly one solution has its
// digit in its field. The solutions met on the way are kept, so that a given
// that two of them share needs no question; most givens are ruled out that
// way once a few dozen solutions are known.
//
// When no single given does it, the solution found is kept: one given after
// another from it, each in the field where most of the other solutions met
// so far differ from it, until no other solution is left; then every given
// that the others make unnecessary is taken away again.
std::vector<Given> Sudoku::givens_for_uniqueness(const Board &puzzle, const Board &solution)
{
    state->question_figures = {};
    QuestionFigures &figures = state->question_figures;
    PuzzleQuestions questions(state->sat, figures);
    SatCompletionTest &sat = state->sat;

    std::vector<Board> known = {solution};
    const auto first_other = other_than(sat, figures, puzzle, solution);
    if (!first_other)
        return {};
    known.push_back(*first_other);

    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (puzzle[field] != 0)
            continue;
        // The shown solution's digit first, so that the proposal keeps it.
        std::vector<int> digits = {solution[field]};
        for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit)
            if (digit != solution[field])
                digits.push_back(digit);
        for (int digit : digits) {
            if (!allowed(puzzle, field, digit))
                continue;
            std::vector<const Board *> holding;
            for (const Board &board : known)
                if (board[field] == digit)
                    holding.push_back(&board);
            if (holding.size() > 1)
                continue;
            Board with = puzzle;
            with[field] = digit;
            Board holder;
            if (holding.empty()) {
                const auto found = questions.solution(with);
                if (!found)
                    continue;
                known.push_back(*found);
                holder = *found;
            } else {
                holder = *holding.front();
            }
            const auto other = other_than(sat, figures, with, holder);
            if (!other)
                return {{static_cast<int>(field), digit}};
            known.push_back(*other);
        }
    }

    // The solutions other than the shown one that the givens added so far
    // leave standing.
    std::vector<Board> standing;
    for (const Board &board : known)
        if (board != solution)
            standing.push_back(board);
    Board with = puzzle;
    std::vector<Given> added;
    for (;;) {
        if (standing.empty()) {
            const auto other = other_than(sat, figures, with, solution);
            if (!other)
                break;
            standing.push_back(*other);
        }
        std::size_t best_field = 0;
        std::size_t best_count = 0;
        for (std::size_t field = 0; field < with.size(); ++field) {
            if (with[field] != 0)
                continue;
            const auto count = static_cast<std::size_t>(
                std::count_if(standing.begin(), standing.end(),
                              [&](const Board &board) { return board[field] != solution[field]; }));
            if (count > best_count) {
                best_count = count;
                best_field = field;
            }
        }
        with[best_field] = solution[best_field];
        added.push_back({static_cast<int>(best_field), solution[best_field]});
        standing.erase(std::remove_if(standing.begin(), standing.end(),
                                      [&](const Board &board) { return board[best_field] != solution[best_field]; }),
                       standing.end());
    }
    for (auto given = added.begin(); given != added.end();) {
        Board without = with;
        without[static_cast<std::size_t>(given->field)] = 0;
        if (!other_than(sat, figures, without, solution)) {
            with = without;
            given = added.erase(given);
        } else {
            ++given;
        }
    }
    std::sort(added.begin(), added.end(), [](const Given &a, const Given &b) { return a.field < b.field; });
    return added;
}

FieldSet Sudoku::removable_givens(const Board &puzzle, const Board &solution)
{
    state->question_figures = {};
    PuzzleQuestions questions(state->sat, state->question_figures);
    FieldSet removable;
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (puzzle[field] == 0)
            continue;
        // Any other solution without this given differs from the one
        // solution here, or it would be a solution of the puzzle.
        Board without = puzzle;
        without[field] = 0;
        removable[field] = !questions.solution_without(without, static_cast<int>(field), solution[field]);
    }
    return removable;
}

} // namespace BazeZnalosti

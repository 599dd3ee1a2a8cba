// Questions about a puzzle, apart from the search and its stack: how many
// solutions it has, and which givens keep it from having one. The exact
// search with Hall's check answers most of them within a few nodes; the SAT
// solver of the search takes the rest, so that what it learns serves both.

#include "BazeZnalosti_questions.h"
#include "BazeZnalosti_search_state.h"
#include "BazeZnalosti_units.h"

#include <algorithm>
#include <vector>

namespace BazeZnalosti {

using BazeDat::Board;

// --- Putting a question --------------------------------------------------

std::optional<Board> PuzzleQuestions::ask(const Board &partial, const HallCompletionTest::Exclusions &excluded)
{
    ++counted.questions;
    const auto answer = HallCompletionTest::find_within(partial, excluded, HALL_NODE_BUDGET);
    counted.hall_nodes += answer.nodes;
    switch (answer.outcome) {
    case CompletionTest::Outcome::found:
        return answer.board;
    case CompletionTest::Outcome::none:
        return std::nullopt;
    case CompletionTest::Outcome::gave_up:
        break;
    }
    ++counted.sat_questions;
    const std::uint64_t conflicts_before = sat.conflicts();
    auto solution = sat.find_excluding(partial, excluded);
    counted.sat_conflicts += sat.conflicts() - conflicts_before;
    return solution;
}

std::optional<Board> PuzzleQuestions::solution(const Board &partial)
{
    return ask(partial, HallCompletionTest::Exclusions{});
}

std::optional<Board> PuzzleQuestions::solution_without(const Board &partial, int field, int digit)
{
    HallCompletionTest::Exclusions excluded{};
    excluded[static_cast<std::size_t>(field)] = digits::bit_of(digit);
    return ask(partial, excluded);
}

// --- How many solutions, and who is to blame -----------------------------

const QuestionFigures &Sudoku::question_figures() const { return state->question_figures; }

Sudoku::Solutions Sudoku::count_solutions(const Board &puzzle)
{
    SatCompletionTest &sat = state->sat;
    const auto first = sat.find(puzzle);
    if (!first)
        return Solutions::none;
    return sat.find_other(puzzle, *first) ? Solutions::several : Solutions::one;
}

FieldSet Sudoku::givens_to_blame(const Board &puzzle)
{
    state->question_figures = {};
    PuzzleQuestions questions(state->sat, state->question_figures);
    FieldSet blamed;
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (puzzle[field] == 0)
            continue;
        Board without = puzzle;
        without[field] = 0;
        if (questions.solvable(without))
            blamed.set(field);
    }
    return blamed;
}

namespace {

Board keeping(const Board &puzzle, const FieldSet &kept)
{
    Board board{};
    for (std::size_t field = 0; field < puzzle.size(); ++field)
        if (kept[field])
            board[field] = puzzle[field];
    return board;
}

// A set of givens without a solution none of whose givens can go: each one
// taken away in turn, and left away when the rest still has no solution.
FieldSet minimal_core(PuzzleQuestions &questions, const Board &puzzle, FieldSet core)
{
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (!core[field])
            continue;
        core.reset(field);
        if (questions.solvable(keeping(puzzle, core)))
            core.set(field);
    }
    return core;
}

// Whether some set of at most `left` more fields, added to chosen, meets
// every core; chosen is then such a set. Each core not yet met is met by one
// of its own fields, so the search branches on those of the first one.
bool hit_within(const std::vector<FieldSet> &cores, FieldSet &chosen, int left)
{
    const auto unmet = std::find_if(cores.begin(), cores.end(),
                                    [&](const FieldSet &core) { return (core & chosen).none(); });
    if (unmet == cores.end())
        return true;
    if (left == 0)
        return false;
    const FieldSet core = *unmet;
    for (std::size_t field = 0; field < core.size(); ++field) {
        if (!core[field])
            continue;
        chosen.set(field);
        if (hit_within(cores, chosen, left - 1))
            return true;
        chosen.reset(field);
    }
    return false;
}

// A smallest set of fields that meets every core, the first one in the
// order of the search among those of its size.
FieldSet smallest_hitting_set(const std::vector<FieldSet> &cores, int at_least)
{
    for (int size = at_least;; ++size) {
        FieldSet chosen;
        if (hit_within(cores, chosen, size))
            return chosen;
    }
}

} // namespace

// Every set of givens whose removal leaves a solution meets every core (a
// set of givens without a solution), so a smallest set that meets all the
// cores found so far is as small as any removal can be. The search tries
// that set; when the rest still has no solution, its givens hold a core that
// the set misses, and the search goes on with that core too.
std::optional<FieldSet> Sudoku::smallest_set_to_blame(const Board &puzzle, const KeepGoing &keep_going)
{
    state->question_figures = {};
    PuzzleQuestions questions(state->sat, state->question_figures);
    FieldSet givens;
    for (std::size_t field = 0; field < puzzle.size(); ++field)
        givens[field] = puzzle[field] != 0;
    std::vector<FieldSet> cores;
    int size = 0;
    for (;;) {
        if (keep_going && !keep_going())
            return std::nullopt;
        const FieldSet removal = smallest_hitting_set(cores, size);
        size = static_cast<int>(removal.count());
        const FieldSet rest = givens & ~removal;
        if (questions.solvable(keeping(puzzle, rest)))
            return removal;
        cores.push_back(minimal_core(questions, puzzle, rest));
    }
}

} // namespace BazeZnalosti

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
    case ExactCompletionTest::Outcome::found:
        return answer.board;
    case ExactCompletionTest::Outcome::none:
        return std::nullopt;
    case ExactCompletionTest::Outcome::gave_up:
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

// The search for a smallest set of fields that meets every core. Each core
// not yet met is met by one of its own fields, so the search branches on the
// fields of the unmet core with the fewest of them; a field tried in one
// branch is left out of the branches after it, which would only find the
// same sets again. Cores that share no field each need a field of their own,
// so a branch ends as soon as more of them are unmet than fields are left.
// Sizes are tried from the smallest up.
class HittingSetSearch
{
public:
    HittingSetSearch(const std::vector<FieldSet> &known_cores, const KeepGoing &keep_going)
        : cores(known_cores)
        , go_on(keep_going)
    {}

    // The first such set the search finds among the smallest, of at least
    // the given size; nothing when keep_going stopped it.
    std::optional<FieldSet> smallest(int at_least)
    {
        for (int size = at_least;; ++size) {
            FieldSet chosen;
            if (hit_within(chosen, FieldSet(), size))
                return chosen;
            if (stopped)
                return std::nullopt;
        }
    }

private:
    // Whether some set of at most `left` more fields, none of them left out,
    // added to chosen, meets every core; chosen is then such a set.
    bool hit_within(FieldSet &chosen, FieldSet left_out, int left)
    {
        if (++nodes % KEEP_GOING_INTERVAL == 0 && go_on && !go_on())
            stopped = true;
        if (stopped)
            return false;
        const FieldSet *narrowest = nullptr;
        std::size_t narrowest_size = 0;
        FieldSet disjoint_union;
        int disjoint = 0;
        for (const FieldSet &core : cores) {
            if ((core & chosen).any())
                continue;
            const FieldSet open = core & ~left_out;
            const std::size_t size = open.count();
            if (size == 0)
                return false;
            if (!narrowest || size < narrowest_size) {
                narrowest = &core;
                narrowest_size = size;
            }
            if ((open & disjoint_union).none()) {
                disjoint_union |= open;
                ++disjoint;
            }
        }
        if (!narrowest)
            return true;
        if (disjoint > left)
            return false;
        const FieldSet open = *narrowest & ~left_out;
        for (std::size_t field = 0; field < open.size(); ++field) {
            if (!open[field])
                continue;
            chosen.set(field);
            if (hit_within(chosen, left_out, left - 1))
                return true;
            chosen.reset(field);
            left_out.set(field);
        }
        return false;
    }

    static constexpr std::uint64_t KEEP_GOING_INTERVAL = 1024;

    const std::vector<FieldSet> &cores;
    const KeepGoing &go_on;
    std::uint64_t nodes = 0;
    bool stopped = false;
};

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
        const auto smallest = HittingSetSearch(cores, keep_going).smallest(size);
        if (!smallest)
            return std::nullopt;
        const FieldSet removal = *smallest;
        size = static_cast<int>(removal.count());
        const FieldSet rest = givens & ~removal;
        if (questions.solvable(keeping(puzzle, rest)))
            return removal;
        cores.push_back(minimal_core(questions, puzzle, rest));
    }
}

} // namespace BazeZnalosti

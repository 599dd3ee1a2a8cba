// Questions about a puzzle, apart from the search and its stack: the first
// step of its procedure, how many solutions it has, and which givens keep it
// from having one. Our exact search answers most of them within a few
// hundred nodes, two digits swapped along a chain many others without a
// search; the SAT solver of the search takes the rest, so that what it
// learns serves both, and finds a smallest set of givens to blame.

#include "BazeZnalosti_questions.h"
#include "BazeZnalosti_search_state.h"
#include "BazeZnalosti_swaps.h"
#include "BazeZnalosti_units.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::NUMBER_OF_TILES;

// --- Putting a question --------------------------------------------------

std::optional<Board> PuzzleQuestions::ask(const Plan &plan, const Board &partial,
                                          const HallCompletionTest::Exclusions &excluded, const Board *avoid)
{
    if (!sat.may_go_on())
        return std::nullopt;
    ++counted.questions;
    for (const auto &[check, nodes] : plan) {
        const auto answer = HallCompletionTest::find_within(partial, excluded, nodes, avoid, check);
        counted.hall_nodes += answer.nodes;
        switch (answer.outcome) {
        case ExactCompletionTest::Outcome::found:
            return answer.board;
        case ExactCompletionTest::Outcome::none:
            return std::nullopt;
        case ExactCompletionTest::Outcome::gave_up:
            break;
        }
    }
    ++counted.sat_questions;
    const std::uint64_t conflicts_before = sat.conflicts();
    auto solution = avoid ? sat.find_other(partial, *avoid) : sat.find_excluding(partial, excluded);
    counted.sat_conflicts += sat.conflicts() - conflicts_before;
    return solution;
}

std::optional<Board> PuzzleQuestions::solution(const Board &partial) { return solution(partial, search_plan); }

std::optional<Board> PuzzleQuestions::solution(const Board &partial, const Plan &plan)
{
    return ask(plan, partial, HallCompletionTest::Exclusions{});
}

std::optional<Board> PuzzleQuestions::solution_without(const Board &partial, int field, int digit)
{
    HallCompletionTest::Exclusions excluded{};
    excluded[static_cast<std::size_t>(field)] = digits::bit_of(digit);
    return ask(PROOF, partial, excluded);
}

std::optional<bool> PuzzleQuestions::solvable_at_first_node(const Board &partial)
{
    if (!sat.may_go_on())
        return false;
    ++counted.questions;
    const auto answer = HallCompletionTest::find_within(partial, HallCompletionTest::Exclusions{}, 1);
    counted.hall_nodes += answer.nodes;
    if (answer.outcome == ExactCompletionTest::Outcome::gave_up)
        return std::nullopt;
    return answer.outcome == ExactCompletionTest::Outcome::found;
}

ExactCompletionTest::BoundedAnswer PuzzleQuestions::short_search(const Board &partial)
{
    if (!sat.may_go_on())
        return {};
    ++counted.questions;
    const auto answer = HallCompletionTest::find_within(partial, HallCompletionTest::Exclusions{}, SHORT_SEARCH_NODES,
                                                        nullptr, HallCompletionTest::Check::at_first_node);
    counted.hall_nodes += answer.nodes;
    return answer;
}

std::optional<Board> PuzzleQuestions::solution_with_any(const Board &partial, const std::vector<Placement> &placements)
{
    if (!sat.may_go_on())
        return std::nullopt;
    ++counted.questions;
    ++counted.sat_questions;
    const std::uint64_t conflicts_before = sat.conflicts();
    auto solution = sat.find_with_any(partial, placements);
    counted.sat_conflicts += sat.conflicts() - conflicts_before;
    return solution;
}

std::optional<Board> PuzzleQuestions::other_than(const Board &partial, const Board &known)
{
    // Swaps need a full board; a known board with a field left open is
    // only the search's and the SAT solver's.
    const bool full = std::all_of(known.begin(), known.end(),
                                  [](int digit) { return digit >= 1 && digit <= BazeDat::NUMBER_OF_COLORS; });
    if (auto other = full ? swaps::Chains(known).other_solution(given_fields(partial)) : std::nullopt) {
        ++counted.swaps;
        return other;
    }
    return ask(PROOF, partial, HallCompletionTest::Exclusions{}, &known);
}

// --- The first step of the procedure -------------------------------------

// The search fills the field first that has the fewest candidates, and the
// record it leaves there in the end holds the first digit of the field's list
// whose branch has a solution: the search tries every branch below it before
// the next digit, and each branch with a solution ends in one.
Sudoku::Outcome Sudoku::solve_first_step(const Board &puzzle)
{
    reset_sudoku();
    state->statistics = SearchStatistics();
    load(puzzle);
    if (!control_input_data())
        return Outcome::rules_broken;
    find_all_possible_colors_for_all_fields();
    const int field = state->select_field();
    if (field < 0) {
        state->publish(possible_colors);
        return number_of_filled_fields == NUMBER_OF_TILES ? Outcome::solved : Outcome::no_solution;
    }
    state->question_figures = {};
    PuzzleQuestions questions(state->sat, state->question_figures);
    const CandidateList list = state->live_list(field);
    for (int digit = list.front(); digit != 0; digit = list.next_after(digit)) {
        Board with = puzzle;
        with[static_cast<std::size_t>(field)] = digit;
        if (!questions.solution(with, PuzzleQuestions::PROOF))
            continue;
        add_value_to_node(field, digit, list);
        ++number_of_filled_fields;
        update_possible_colors(field);
        state->publish(possible_colors);
        return Outcome::solved;
    }
    state->publish(possible_colors);
    return Outcome::no_solution;
}

// --- How many solutions, and who is to blame -----------------------------

const QuestionFigures &Sudoku::question_figures() const { return state->question_figures; }

void Sudoku::prepare_questions() { state->sat.prepare(); }

void Sudoku::ask_while(KeepGoing keep_going)
{
    state->keep_asking = std::move(keep_going);
    state->sat.ask_while(state->keep_asking ? &state->keep_asking : nullptr);
}

bool Sudoku::questions_stopped() const { return state->sat.stopped(); }

Sudoku::Solutions Sudoku::count_solutions(const Board &puzzle)
{
    state->question_figures = {};
    if (clashing_fields(puzzle).any())
        return Solutions::none;
    PuzzleQuestions questions(state->sat, state->question_figures);
    // Most puzzles asked have a sudoku's share of givens: their first
    // solution is a long way down.
    const auto first = questions.solution(puzzle, PuzzleQuestions::PROOF);
    if (!first)
        return Solutions::none;
    return questions.other_than(puzzle, *first) ? Solutions::several : Solutions::one;
}

FieldSet Sudoku::givens_to_blame(const Board &puzzle)
{
    state->question_figures = {};
    PuzzleQuestions questions(state->sat, state->question_figures, PuzzleQuestions::Boards::without_solution);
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

// A smallest set, and the proof that none smaller works, are the SAT
// solver's (SatCompletionTest::smallest_removal()), on a solver of the
// question's own.
std::optional<FieldSet> Sudoku::smallest_set_to_blame(const Board &puzzle, const KeepGoing &keep_going)
{
    state->question_figures = {};
    // Stopped by either: the caller's own or the one ask_while() set.
    const KeepGoing both = [&] {
        return (!keep_going || keep_going()) && (!state->keep_asking || state->sat.may_go_on());
    };
    return state->sat.smallest_removal(puzzle, both);
}

} // namespace BazeZnalosti

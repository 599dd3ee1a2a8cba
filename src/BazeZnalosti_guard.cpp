// The guard of the colouring search: at a dead end it asks a completion
// test how far back the last state that still extends to a solution lies,
// and skips every branch in between, within a budget paid for by the work of
// the search it guards.

#include "BazeZnalosti_search_state.h"

#include <algorithm>

namespace BazeZnalosti {

using BazeDat::Board;

// The guard measures its questions in forward assignments of the plain
// search (about 40 ns each, with their undoing, on the machine the figures
// below were taken on), counted, not timed, so that a search does the same
// on every run. The exact search answers most questions in a few nodes of
// about 1 us each, but on some sparse boards a question takes it seconds; it
// therefore gives up after about what a SAT question costs (a ski-rental
// bound: at most twice the cheaper of the two). The SAT solver's encoding of
// the rules, about 1.2 ms, is not charged: it is paid once, and the window
// keeps its solver for the whole run.
namespace {
constexpr std::uint64_t EXACT_NODE_COST = 25;
constexpr std::uint64_t EXACT_NODE_BUDGET = 64;
// The exact search with Hall's check, asked next on a board whose givens are
// apart: about 2.5 us a node, and it refuses most boards without a solution
// at its first node, where the plain exact search may need thousands and the
// SAT solver a thousand conflicts.
constexpr std::uint64_t HALL_NODE_COST = 60;
constexpr std::uint64_t HALL_NODE_BUDGET = 48;
constexpr std::uint64_t SAT_QUESTION_COST = 1200; // about 50 us without conflicts
constexpr std::uint64_t SAT_CONFLICT_COST = 250; // about 10 us more per conflict

// The guard asks while its questions have cost no more than GUARD_RATIO
// times the forward assignments made so far. The first question of a search
// is always asked; after that the guard costs at most GUARD_RATIO times the
// work of the search it guards, which makes no more forward assignments than
// the plain one, give or take the last question.
constexpr std::uint64_t GUARD_RATIO = 2;
} // namespace

bool Sudoku::may_ask() const
{
    const SearchStatistics &figures = state->statistics;
    return figures.completion_work <= GUARD_RATIO * figures.forward_assignments;
}

std::optional<Board> Sudoku::completion_of(const Board &board)
{
    ++state->statistics.completion_tests;
    const auto answer = ExactCompletionTest::find_colouring_within(board, EXACT_NODE_BUDGET);
    std::uint64_t work = answer.nodes * EXACT_NODE_COST;
    std::optional<Board> solution;
    ExactCompletionTest::Outcome outcome = answer.outcome;
    if (outcome == ExactCompletionTest::Outcome::found) {
        solution = answer.board;
    } else if (outcome == ExactCompletionTest::Outcome::gave_up && !ExactCompletionTest::givens_clash(board)) {
        ++state->statistics.hall_questions;
        const auto hall = HallCompletionTest::find_within(board, HALL_NODE_BUDGET);
        work += hall.nodes * HALL_NODE_COST;
        outcome = hall.outcome;
        if (outcome == ExactCompletionTest::Outcome::found)
            solution = hall.board;
    }
    if (outcome == ExactCompletionTest::Outcome::gave_up) {
        SatCompletionTest &sat = state->sat;
        const std::uint64_t conflicts_before = sat.conflicts();
        ++state->statistics.sat_questions;
        solution = sat.find_colouring(board);
        work += SAT_QUESTION_COST + (sat.conflicts() - conflicts_before) * SAT_CONFLICT_COST;
    }
    state->statistics.completion_work += work;
    state->statistics.largest_question_work = std::max(state->statistics.largest_question_work, work);
    return solution;
}

std::optional<Board> Sudoku::completion_at_depth(std::size_t depth)
{
    return completion_of(state->board_at_depth(stack, depth));
}

// Backtracking that skips every branch without a solution. The newest state
// is a dead end; find the deepest state on the stack that still extends to a
// solution, drop everything above it, and give its next field the smallest
// later digit that leads to a solution. The plain search would reach the same
// state after exhausting the branches skipped here.
//
// The deepest good state is searched for upwards from the deepest one known,
// one record up, then two, four and so on, and then by halving: its first
// question is whether the lowest record not known to be right is wrong, the
// one whose branch is the largest to skip. Whenever the guard has spent
// what it may, the plain search goes on from what is known so far.
bool Sudoku::guarded_backtracking()
{
    SearchState &s = *state;
    if (s.known_good_depth < 0) {
        if (!may_ask())
            return backtracking();
        const auto solution = completion_at_depth(0);
        if (!solution) {
            while (!stack.empty())
                undo_newest_record();
            return false;
        }
        s.known_good_depth = 0;
        s.known_solution = *solution;
    }

    // Records that agree with the known solution keep a state that extends
    // to it.
    const auto agrees = [&](const Step &record) {
        return record.value == s.known_solution[static_cast<std::size_t>(record.field)];
    };
    const auto agreeing_from = [&](int depth) {
        while (depth < static_cast<int>(stack.size()) && agrees(stack[static_cast<std::size_t>(depth)]))
            ++depth;
        return depth;
    };
    // good extends to a solution and bad, at first the stack's top, does not.
    int good = agreeing_from(s.known_good_depth);
    int bad = static_cast<int>(stack.size());
    if (good >= bad) {
        impossible_state("a dead end that the completion test says extends to a solution");
        s.known_good_depth = -1;
        return backtracking();
    }
    int reach = 1;
    bool bad_answered = false;
    while (good < bad - 1 && may_ask()) {
        const int probe = bad_answered ? good + (bad - good) / 2 : std::min(good + reach, bad - 1);
        if (const auto solution = completion_at_depth(static_cast<std::size_t>(probe))) {
            s.known_solution = *solution;
            good = agreeing_from(probe);
            reach *= 2;
        } else {
            bad = probe;
            bad_answered = true;
        }
    }
    if (good >= bad) {
        impossible_state("a state that leads nowhere but agrees with a solution");
        s.known_good_depth = -1;
        return backtracking();
    }
    s.known_good_depth = good;
    if (bad - good > 1) {
        // The state with bad records leads nowhere: the plain search would
        // leave it next, after exhausting it.
        while (static_cast<int>(stack.size()) > bad)
            undo_newest_record();
        return backtracking();
    }

    while (static_cast<int>(stack.size()) > good + 1)
        undo_newest_record();
    const auto [wrong, list] = undo_newest_record();
    for (int digit = list.next_after(wrong.value); digit != 0; digit = list.next_after(digit)) {
        if (digit != s.known_solution[static_cast<std::size_t>(wrong.field)]) {
            if (!may_ask()) {
                // Unasked, the digit is the one the plain search tries next.
                assign_replacement(wrong.field, digit, list);
                return true;
            }
            Board board = s.board_at_depth(stack, stack.size());
            board[static_cast<std::size_t>(wrong.field)] = digit;
            const auto solution = completion_of(board);
            if (!solution)
                continue;
            s.known_solution = *solution;
        }
        s.known_good_depth = static_cast<int>(stack.size()) + 1;
        assign_replacement(wrong.field, digit, list);
        return true;
    }
    // The state below the wrong record extends to a solution through one of
    // its later digits.
    impossible_state("a state that extends to a solution through none of its digits");
    s.known_good_depth = -1;
    return backtracking();
}

} // namespace BazeZnalosti

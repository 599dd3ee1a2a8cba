// The setter's questions about a puzzle that has solutions: where a second
// solution differs, which givens would make the solution unique, and which
// givens a puzzle with one solution could do without.

#include "BazeZnalosti_questions.h"
#include "BazeZnalosti_search_state.h"
#include "BazeZnalosti_swaps.h"
#include "BazeZnalosti_units.h"

#include <algorithm>
#include <bitset>
#include <unordered_set>
#include <vector>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;

namespace {

bool allowed(const Board &board, std::size_t field, int digit)
{
    for (std::size_t peer : units::tables.peers[field])
        if (board[peer] == digit)
            return false;
    return true;
}

std::uint64_t hash_of(const Board &board)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (int digit : board)
        hash = (hash ^ static_cast<std::uint64_t>(digit)) * 1099511628211ULL;
    return hash;
}

FieldSet differing(const Board &board, const Board &solution)
{
    FieldSet fields;
    for (std::size_t field = 0; field < board.size(); ++field)
        fields[field] = board[field] != solution[field];
    return fields;
}

// The solutions of a puzzle met so far, and per field and digit how many of
// them hold that digit there, counted up to two.
class KnownSolutions
{
public:
    explicit KnownSolutions(const Board &puzzle) : givens(given_fields(puzzle)) {}

    const std::vector<swaps::Chains> &all() const { return boards; }
    int holding(std::size_t field, int digit) const { return held[field][static_cast<std::size_t>(digit - 1)]; }
    const Board *holder(std::size_t field, int digit) const
    {
        for (const swaps::Chains &known : boards)
            if (known.board()[field] == digit)
                return &known.board();
        return nullptr;
    }

    void add(const Board &board)
    {
        if (!hashes.insert(hash_of(board)).second)
            return;
        boards.emplace_back(board);
        for (std::size_t field = 0; field < board.size(); ++field) {
            std::uint8_t &count = held[field][static_cast<std::size_t>(board[field] - 1)];
            count = static_cast<std::uint8_t>(std::min(2, count + 1));
        }
    }

    // Tries to make one more solution hold digit in field by swapping two
    // digits along a chain of a known solution, the newest first; true when
    // one was added. Each known solution is tried once for a field and
    // digit, and no more than a few of them a call: where the chains of
    // those meet givens, a question costs less than trying on.
    bool add_by_swap(std::size_t field, int digit)
    {
        auto &tried_here = tried[field][static_cast<std::size_t>(digit - 1)];
        std::size_t tries = 0;
        for (std::size_t k = std::min(boards.size(), tried_here.size()); k-- > 0 && tries < SWAPS_TRIED;) {
            if (tried_here[k] || boards[k].board()[field] == digit)
                continue;
            tried_here.set(k);
            ++tries;
            if (const auto other = boards[k].with_digit(givens, static_cast<int>(field), digit)) {
                const std::size_t before = boards.size();
                add(*other);
                if (boards.size() > before)
                    return true;
            }
        }
        return false;
    }

private:
    static constexpr std::size_t SWAPS_TRIED = 8;

    const FieldSet givens;
    std::vector<swaps::Chains> boards;
    // Per field and digit, the known solutions tried for it by a swap; the
    // solutions past the first few hundred are not tried.
    std::array<std::array<std::bitset<256>, NUMBER_OF_COLORS>, BazeDat::NUMBER_OF_TILES> tried{};
    std::unordered_set<std::uint64_t> hashes;
    std::array<std::array<std::uint8_t, NUMBER_OF_COLORS>, BazeDat::NUMBER_OF_TILES> held{};
};

// The first given, field by field and the shown solution's digit first,
// that leaves exactly one solution when added; nothing when none does. Every
// field and digit is sorted out first by how many solutions hold it: two
// known ones, found by swaps where possible, leave two; none, when the
// forced moves and Hall's check refuse it or no solution holds any of those
// left, leaves none. Only a digit that one known solution holds is then a
// question of its own, in that order. Every solution found on the way is
// kept.
std::optional<Given> single_given(PuzzleQuestions &questions, KnownSolutions &known, const Board &puzzle,
                                  const Board &solution)
{
    std::vector<Placement> order;
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (puzzle[field] != 0)
            continue;
        const auto at = static_cast<int>(field);
        order.push_back({at, solution[field]});
        for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit)
            if (digit != solution[field] && allowed(puzzle, field, digit))
                order.push_back({at, digit});
    }
    const auto with = [&](const Placement &placement) {
        Board board = puzzle;
        board[static_cast<std::size_t>(placement.field)] = placement.digit;
        return board;
    };
    const auto holding = [&](const Placement &placement) {
        return known.holding(static_cast<std::size_t>(placement.field), placement.digit);
    };
    const auto swap_for = [&](const Placement &placement) {
        while (holding(placement) < 2
               && known.add_by_swap(static_cast<std::size_t>(placement.field), placement.digit)) {
        }
    };

    // The digits no known solution holds: refused at the first node, found
    // by a short search (and more by swaps from what it finds), or, where
    // that gives up, asked of the SAT solver all at once.
    std::vector<Placement> open;
    for (const Placement &placement : order) {
        swap_for(placement);
        if (holding(placement) > 0 || questions.solvable_at_first_node(with(placement)) == false)
            continue;
        const auto answer = questions.short_search(with(placement));
        if (answer.outcome == ExactCompletionTest::Outcome::found)
            known.add(answer.board);
        else if (answer.outcome == ExactCompletionTest::Outcome::gave_up)
            open.push_back(placement);
    }
    while (!open.empty()) {
        const auto found = questions.solution_with_any(puzzle, open);
        if (!found)
            break;
        known.add(*found);
        for (const Placement &placement : open)
            swap_for(placement);
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [&](const Placement &placement) { return holding(placement) > 0; }),
                   open.end());
    }

    for (const Placement &placement : order) {
        swap_for(placement);
        if (holding(placement) != 1)
            continue;
        const auto other =
            questions.other_than(with(placement),
                                 *known.holder(static_cast<std::size_t>(placement.field), placement.digit));
        if (!other)
            return placement;
        known.add(*other);
    }
    return std::nullopt;
}

// Sets of fields that some other solution changes, and only those: each
// known solution's fields that differ from the shown one, and every chain of
// the shown solution that meets no given. A set of givens that leaves the
// shown solution the only one meets every such set.
std::vector<FieldSet> sets_to_meet(const KnownSolutions &known, const Board &puzzle, const Board &solution)
{
    std::vector<FieldSet> sets;
    for (const swaps::Chains &board : known.all())
        if (board.board() != solution)
            sets.push_back(differing(board.board(), solution));
    const FieldSet givens = given_fields(puzzle);
    const swaps::Chains chains(solution);
    for (int a = 1; a <= NUMBER_OF_COLORS; ++a) {
        for (int b = a + 1; b <= NUMBER_OF_COLORS; ++b) {
            FieldSet met;
            for (std::size_t field = 0; field < solution.size(); ++field) {
                if (solution[field] != a || met[field])
                    continue;
                const FieldSet chain = chains.chain(static_cast<int>(field), b);
                met |= chain;
                if ((chain & givens).none())
                    sets.push_back(chain);
            }
        }
    }
    return sets;
}

} // namespace

std::optional<Board> Sudoku::other_solution(const Board &puzzle, const Board &solution)
{
    state->question_figures = {};
    PuzzleQuestions questions(state->sat, state->question_figures);
    return questions.other_than(puzzle, solution);
}

// One given makes the solution unique when exactly one solution has its
// digit in its field (single_given()).
//
// When no single given does it, the shown solution is kept: givens from it,
// one after another, each in the field that meets the most sets of fields
// that another solution changes (sets_to_meet()) not met yet, until no other
// solution is left; then every given that the others make unnecessary is
// taken away again. A given is needed, with no question asked, when a known
// set is met by it alone.
std::vector<Given> Sudoku::givens_for_uniqueness(const Board &puzzle, const Board &solution)
{
    state->question_figures = {};
    PuzzleQuestions questions(state->sat, state->question_figures);

    KnownSolutions known(puzzle);
    known.add(solution);
    const auto first_other = questions.other_than(puzzle, solution);
    if (!first_other)
        return {};
    known.add(*first_other);
    if (const auto single = single_given(questions, known, puzzle, solution))
        return {*single};

    std::vector<FieldSet> sets = sets_to_meet(known, puzzle, solution);
    Board with = puzzle;
    FieldSet added;
    std::vector<std::size_t> order;
    for (;;) {
        std::array<int, BazeDat::NUMBER_OF_TILES> meets{};
        bool any_open = false;
        for (const FieldSet &set : sets) {
            if ((set & added).any())
                continue;
            any_open = true;
            for (std::size_t field = 0; field < set.size(); ++field)
                meets[field] += set[field] ? 1 : 0;
        }
        if (!any_open) {
            const auto other = questions.other_than(with, solution);
            if (!other)
                break;
            sets.push_back(differing(*other, solution));
            continue;
        }
        const auto best = static_cast<std::size_t>(std::max_element(meets.begin(), meets.end()) - meets.begin());
        added.set(best);
        order.push_back(best);
        with[best] = solution[best];
    }
    for (const std::size_t field : order) {
        FieldSet without = added;
        without.reset(field);
        const bool needed = std::any_of(sets.begin(), sets.end(),
                                        [&](const FieldSet &set) { return (set & without).none(); });
        if (needed)
            continue;
        Board fewer = with;
        fewer[field] = 0;
        if (const auto other = questions.other_than(fewer, solution)) {
            sets.push_back(differing(*other, solution));
            continue;
        }
        with = fewer;
        added = without;
    }
    std::vector<Given> givens;
    for (std::size_t field = 0; field < with.size(); ++field)
        if (added[field])
            givens.push_back({static_cast<int>(field), solution[field]});
    return givens;
}

FieldSet Sudoku::removable_givens(const Board &puzzle, const Board &solution)
{
    state->question_figures = {};
    PuzzleQuestions questions(state->sat, state->question_figures);
    const swaps::Chains chains(solution);
    const FieldSet givens = given_fields(puzzle);
    FieldSet removable;
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (puzzle[field] == 0)
            continue;
        // Any other solution without this given differs from the one
        // solution here, or it would be a solution of the puzzle. A chain of
        // the one solution whose only given is this one shows one at once.
        bool swapped = false;
        for (int digit = 1; digit <= NUMBER_OF_COLORS && !swapped; ++digit)
            swapped = digit != solution[field] && chains.with_digit(givens, static_cast<int>(field), digit);
        if (swapped) {
            ++state->question_figures.swaps;
            continue;
        }
        Board without = puzzle;
        without[field] = 0;
        removable[field] = !questions.solution_without(without, static_cast<int>(field), solution[field]);
    }
    return removable;
}

} // namespace BazeZnalosti

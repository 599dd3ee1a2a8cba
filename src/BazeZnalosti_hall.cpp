// HallCompletionTest: the exact search (BazeZnalosti_exact_search.cpp) for
// the questions about a puzzle, which are asked on boards whose givens are
// apart, with Hall's check at every node: the digits a unit still lacks must
// be matched, one to one, to its empty fields, each digit to a field that
// still has it. A board without a solution is usually refused that way
// within a few nodes, where the search without the check has to try every
// branch.

#include "BazeZnalosti_exact_search.h"
#include "BazeZnalosti_units.h"

#include <algorithm>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;

namespace {

using digits::ALL_COLORS_MASK;
using digits::bit_of;
using digits::lowest_digit;
using units::FIELDS_PER_UNIT;
using units::NUMBER_OF_UNITS;

const auto &size_of_mask = digits::mask_sizes;

// Whether the empty fields of a unit, with these candidates, can take its
// missing digits one each: a matching found by augmenting paths (Kuhn's
// algorithm), at most nine fields and nine digits.
class UnitMatching
{
public:
    UnitMatching(const std::array<std::uint16_t, FIELDS_PER_UNIT> &field_candidates, int fields)
        : candidates(field_candidates)
        , count(fields)
    {
        owner.fill(-1);
    }

    bool complete()
    {
        for (int field = 0; field < count; ++field) {
            std::uint16_t visited = 0;
            if (!augment(field, visited))
                return false;
        }
        return true;
    }

private:
    bool augment(int field, std::uint16_t &visited)
    {
        for (std::uint16_t rest = candidates[static_cast<std::size_t>(field)] & ~visited; rest != 0; rest &= rest - 1) {
            const auto digit = static_cast<std::size_t>(__builtin_ctz(rest));
            visited = static_cast<std::uint16_t>(visited | (1U << digit));
            if (owner[digit] < 0 || augment(owner[digit], visited)) {
                owner[digit] = static_cast<std::int8_t>(field);
                return true;
            }
        }
        return false;
    }

    const std::array<std::uint16_t, FIELDS_PER_UNIT> &candidates;
    const int count;
    std::array<std::int8_t, NUMBER_OF_COLORS> owner{};
};

// Whether some k of the n things (fields, or digits) with these numbers of
// choices may have fewer than k choices between them: only when at least k
// of them have k - 1 choices or fewer. After propagate() no field has fewer
// than two candidates and no digit fewer than two places, so that only k of
// three or more can.
template <typename Count> bool may_break_hall(const Count &choices, std::size_t n)
{
    // with_at_most[c]: how many have at most c choices.
    std::array<int, FIELDS_PER_UNIT + 1> with_at_most{};
    for (std::size_t k = 0; k < n; ++k)
        ++with_at_most[std::min<std::size_t>(choices[k], FIELDS_PER_UNIT)];
    for (std::size_t k = 1; k <= n; ++k) {
        with_at_most[k] += with_at_most[k - 1];
        if (k >= 3 && with_at_most[k - 1] >= static_cast<int>(k))
            return true;
    }
    return false;
}

} // namespace

// Hall's condition holds for the fields exactly when it holds for the
// digits, so that either side's count can clear a unit; only a unit that
// neither clears is matched.
bool exact::units_matchable(Node &node)
{
    const std::uint32_t touched = node.touched_units;
    node.touched_units = 0;
    for (std::uint32_t units_left = touched; units_left != 0; units_left &= units_left - 1) {
        const auto u = static_cast<std::size_t>(__builtin_ctz(units_left));
        const std::uint16_t missing = static_cast<std::uint16_t>(ALL_COLORS_MASK & ~node.placed[u]);
        const std::size_t empty = size_of_mask[missing];
        if (empty < 3)
            continue;
        std::array<std::uint8_t, FIELDS_PER_UNIT> places{};
        std::size_t digits = 0;
        for (std::uint16_t rest = missing; rest != 0; rest &= rest - 1)
            places[digits++] = static_cast<std::uint8_t>(places_of(node, u, lowest_digit(rest)));
        if (!may_break_hall(places, empty))
            continue;
        std::array<std::uint16_t, FIELDS_PER_UNIT> candidates{};
        std::array<std::uint8_t, FIELDS_PER_UNIT> sizes{};
        std::size_t fields = 0;
        for (std::size_t field : units::tables.units[u]) {
            if (node.values[field] != 0)
                continue;
            sizes[fields] = size_of_mask[node.candidates[field]];
            candidates[fields++] = node.candidates[field];
        }
        if (may_break_hall(sizes, empty) && !UnitMatching(candidates, static_cast<int>(empty)).complete())
            return false;
    }
    return true;
}

ExactCompletionTest::BoundedAnswer HallCompletionTest::find_within(const Board &partial, const Exclusions &excluded,
                                                                   std::uint64_t node_budget, const Board *avoid,
                                                                   Check check)
{
    ExactCompletionTest::BoundedAnswer answer;
    if (std::any_of(partial.begin(), partial.end(), [](int digit) { return digit < 0 || digit > NUMBER_OF_COLORS; })
        || ExactCompletionTest::givens_clash(partial))
        return answer;
    exact::Node state;
    state.clean_units = (1U << NUMBER_OF_UNITS) - 1;
    for (std::size_t field = 0; field < partial.size(); ++field)
        state.values[field] = static_cast<std::uint8_t>(partial[field]);
    for (std::size_t field = 0; field < partial.size(); ++field) {
        if (partial[field] != 0)
            continue;
        ++state.empty_fields;
        std::uint16_t taken = excluded[field];
        for (std::size_t peer : units::tables.peers[field])
            if (partial[peer] != 0)
                taken = static_cast<std::uint16_t>(taken | bit_of(partial[peer]));
        state.candidates[field] = static_cast<std::uint16_t>(~taken & ALL_COLORS_MASK);
        if (state.candidates[field] == 0)
            return answer;
    }
    exact::Settings settings;
    settings.node_budget = node_budget;
    settings.hall_check = check == Check::at_every_node ? exact::Settings::Hall::at_every_node
                                                        : exact::Settings::Hall::at_first_node;
    settings.avoid = avoid;
    return exact::search(state, settings);
}

ExactCompletionTest::BoundedAnswer HallCompletionTest::find_within(const Board &partial, std::uint64_t node_budget)
{
    return find_within(partial, Exclusions{}, node_budget);
}

} // namespace BazeZnalosti

// HallCompletionTest: an exact search for the questions about a puzzle, which
// are asked on boards whose givens are apart. It fills forced fields as our
// other exact search does (a field with one candidate, a digit with one place
// left in a unit) and, at every node, also checks Hall's condition in every
// unit: the digits a unit still lacks must be matched, one to one, to its
// empty fields, each digit to a field that still has it. A board without a
// solution is usually refused that way within a few nodes, where the search
// without the check has to try every branch.

#include "BazeZnalosti_private.h"
#include "BazeZnalosti_units.h"

#include <algorithm>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;
using BazeDat::NUMBER_OF_TILES;

namespace {

using digits::ALL_COLORS_MASK;
using digits::bit_of;
using digits::lowest_digit;
using units::FIELDS_PER_UNIT;
using units::NUMBER_OF_UNITS;

const auto &size_of_mask = digits::mask_sizes;

struct HallState
{
    // Candidates of the empty fields; 0 for a filled field.
    std::array<std::uint16_t, NUMBER_OF_TILES> candidates{};
    std::array<std::uint8_t, NUMBER_OF_TILES> values{};
    int empty_fields = 0;
};

using Outcome = ExactCompletionTest::Outcome;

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

class HallSearch
{
public:
    explicit HallSearch(std::uint64_t node_budget) : budget(node_budget) {}

    std::uint64_t nodes_visited() const { return nodes; }

    static bool place(HallState &state, std::size_t field, int digit)
    {
        const auto bit = bit_of(digit);
        state.values[field] = static_cast<std::uint8_t>(digit);
        state.candidates[field] = 0;
        --state.empty_fields;
        for (std::size_t peer : units::tables.peers[field]) {
            std::uint16_t &candidates = state.candidates[peer];
            if (candidates & bit) {
                candidates = static_cast<std::uint16_t>(candidates & ~bit);
                if (candidates == 0 && state.values[peer] == 0)
                    return false;
            }
        }
        return true;
    }

    // Forced moves until none is left; false on a contradiction.
    static bool propagate(HallState &state)
    {
        bool changed = true;
        while (changed && state.empty_fields > 0) {
            changed = false;
            for (std::size_t field = 0; field < state.values.size(); ++field) {
                if (state.values[field] != 0)
                    continue;
                const std::uint16_t candidates = state.candidates[field];
                if (candidates == 0)
                    return false;
                if (size_of_mask[candidates] == 1) {
                    if (!place(state, field, lowest_digit(candidates)))
                        return false;
                    changed = true;
                }
            }
            for (const auto &unit : units::tables.units) {
                std::uint16_t once = 0, twice = 0, placed = 0;
                for (std::size_t field : unit) {
                    if (state.values[field] != 0) {
                        placed |= bit_of(state.values[field]);
                    } else {
                        twice = static_cast<std::uint16_t>(twice | (once & state.candidates[field]));
                        once |= state.candidates[field];
                    }
                }
                if ((once | placed) != ALL_COLORS_MASK)
                    return false;
                for (std::uint16_t single = once & ~twice & ~placed; single != 0; single &= single - 1) {
                    const auto bit = static_cast<std::uint16_t>(single & -single);
                    const auto it = std::find_if(unit.begin(), unit.end(),
                                                 [&](std::size_t field) { return state.candidates[field] & bit; });
                    if (it == unit.end()) {
                        // The digit lost its only place to a move of this pass;
                        // it is either placed there now or nowhere.
                        if (std::none_of(unit.begin(), unit.end(), [&](std::size_t field) {
                                return state.values[field] != 0 && (bit_of(state.values[field]) & bit);
                            }))
                            return false;
                        continue;
                    }
                    if (!place(state, *it, lowest_digit(bit)))
                        return false;
                    changed = true;
                }
            }
        }
        return true;
    }

    // Hall's condition in every unit that still has empty fields.
    static bool units_matchable(const HallState &state)
    {
        for (const auto &unit : units::tables.units) {
            std::array<std::uint16_t, FIELDS_PER_UNIT> candidates{};
            int empty = 0;
            for (std::size_t field : unit)
                if (state.values[field] == 0)
                    candidates[static_cast<std::size_t>(empty++)] = state.candidates[field];
            if (empty > 1 && !UnitMatching(candidates, empty).complete())
                return false;
        }
        return true;
    }

    // Every call is one node; past the budget the search gives up.
    Outcome solve(HallState &state, Board &solution)
    {
        if (nodes == budget)
            return Outcome::gave_up;
        ++nodes;
        if (!propagate(state) || !units_matchable(state))
            return Outcome::none;
        if (state.empty_fields == 0) {
            std::copy(state.values.begin(), state.values.end(), solution.begin());
            return Outcome::found;
        }

        // The field with the fewest candidates, or a unit's digit with fewer
        // places than that, whichever has fewer ways on.
        std::size_t best_field = 0;
        int best_field_size = NUMBER_OF_COLORS + 1;
        for (std::size_t field = 0; field < state.values.size() && best_field_size > 2; ++field) {
            if (state.values[field] == 0 && size_of_mask[state.candidates[field]] < best_field_size) {
                best_field = field;
                best_field_size = size_of_mask[state.candidates[field]];
            }
        }
        const std::array<std::uint8_t, FIELDS_PER_UNIT> *best_unit = nullptr;
        std::uint16_t best_bit = 0;
        if (best_field_size > 2) {
            int best_places = best_field_size;
            for (const auto &unit : units::tables.units) {
                if (best_places <= 2)
                    break;
                for (std::uint16_t bit = 1; bit <= ALL_COLORS_MASK && best_places > 2; bit = std::uint16_t(bit << 1)) {
                    const int places = static_cast<int>(std::count_if(unit.begin(), unit.end(), [&](std::size_t field) {
                        return state.candidates[field] & bit;
                    }));
                    if (places > 0 && places < best_places) {
                        best_places = places;
                        best_unit = &unit;
                        best_bit = bit;
                    }
                }
            }
        }

        auto branch = [&](std::size_t field, int digit) {
            HallState next = state;
            return place(next, field, digit) ? solve(next, solution) : Outcome::none;
        };
        if (best_unit) {
            for (std::size_t field : *best_unit) {
                if (!(state.candidates[field] & best_bit))
                    continue;
                if (const Outcome outcome = branch(field, lowest_digit(best_bit)); outcome != Outcome::none)
                    return outcome;
            }
            return Outcome::none;
        }
        for (std::uint16_t rest = state.candidates[best_field]; rest != 0; rest &= rest - 1)
            if (const Outcome outcome = branch(best_field, lowest_digit(rest)); outcome != Outcome::none)
                return outcome;
        return Outcome::none;
    }

private:
    const std::uint64_t budget;
    std::uint64_t nodes = 0;
};

} // namespace

ExactCompletionTest::BoundedAnswer HallCompletionTest::find_within(const Board &partial, const Exclusions &excluded,
                                                                   std::uint64_t node_budget)
{
    ExactCompletionTest::BoundedAnswer answer;
    if (std::any_of(partial.begin(), partial.end(), [](int digit) { return digit < 0 || digit > NUMBER_OF_COLORS; })
        || ExactCompletionTest::givens_clash(partial))
        return answer;
    HallState state;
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
    HallSearch search(node_budget);
    answer.outcome = search.solve(state, answer.board);
    answer.nodes = search.nodes_visited();
    return answer;
}

ExactCompletionTest::BoundedAnswer HallCompletionTest::find_within(const Board &partial, std::uint64_t node_budget)
{
    return find_within(partial, Exclusions{}, node_budget);
}

} // namespace BazeZnalosti

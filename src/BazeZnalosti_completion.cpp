// The completion test: an exact search, independent of the colouring search,
// that tells whether a partial board extends to a full one. Forced moves
// first (a field with one candidate, a digit with one place left in a row,
// column or box), then it branches on whichever field or unit digit has the
// fewest choices. Most questions take it a few nodes; on some sparse boards
// its branching goes wrong and a question takes seconds, so the guard asks
// it with a node budget and hands what it gives up on to the SAT solver.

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

const auto &size_of_mask = digits::mask_sizes;

using units::NUMBER_OF_UNITS;
using units::UnitTables;

// One node of the exact search: candidates of the empty fields (0 for a
// filled field) and the digits placed so far.
struct ExactState
{
    std::array<std::uint16_t, NUMBER_OF_TILES> candidates{};
    std::array<std::uint8_t, NUMBER_OF_TILES> values{};
    int empty_fields = 0;
    // Units whose given digits are distinct. Only there must every digit
    // find a place; a unit with a repeated digit has fewer fields to fill
    // than digits missing.
    std::uint32_t clean_units = 0;
};

using Outcome = ExactCompletionTest::Outcome;

class ExactSearch
{
public:
    ExactSearch(const UnitTables &unit_tables, std::uint64_t node_budget) : tables(unit_tables), budget(node_budget) {}

    std::uint64_t nodes_visited() const { return nodes; }

    bool place(ExactState &state, std::size_t field, int digit) const
    {
        const auto bit = bit_of(digit);
        state.values[field] = static_cast<std::uint8_t>(digit);
        state.candidates[field] = 0;
        --state.empty_fields;
        for (std::size_t peer : tables.peers[field]) {
            std::uint16_t &candidates = state.candidates[peer];
            if (candidates & bit) {
                candidates = static_cast<std::uint16_t>(candidates & ~bit);
                if (candidates == 0)
                    return false;
            }
        }
        return true;
    }

    // Forced moves until none is left; false on a contradiction.
    bool propagate(ExactState &state) const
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
            for (std::size_t u = 0; u < tables.units.size(); ++u) {
                if (!((state.clean_units >> u) & 1U))
                    continue;
                const auto &unit = tables.units[u];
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
                    const int digit = lowest_digit(single);
                    const auto it = std::find_if(unit.begin(), unit.end(), [&](std::size_t field) {
                        return state.candidates[field] & bit_of(digit);
                    });
                    if (it == unit.end()) {
                        // The digit lost its only place to a move made in this pass.
                        if (std::none_of(unit.begin(), unit.end(),
                                         [&](std::size_t field) { return state.values[field] == digit; }))
                            return false;
                        continue;
                    }
                    if (!place(state, *it, digit))
                        return false;
                    changed = true;
                }
            }
        }
        return true;
    }

    // Every call is one node; past the budget the search gives up.
    Outcome solve(ExactState &state, Board &solution)
    {
        if (nodes == budget)
            return Outcome::gave_up;
        ++nodes;
        if (!propagate(state))
            return Outcome::none;
        if (state.empty_fields == 0) {
            std::copy(state.values.begin(), state.values.end(), solution.begin());
            return Outcome::found;
        }

        int best_field = -1;
        int best_field_size = NUMBER_OF_COLORS + 1;
        for (int field = 0; field < NUMBER_OF_TILES && best_field_size > 2; ++field) {
            const auto index = static_cast<std::size_t>(field);
            if (state.values[index] == 0 && size_of_mask[state.candidates[index]] < best_field_size) {
                best_field = field;
                best_field_size = size_of_mask[state.candidates[index]];
            }
        }

        int best_unit = -1;
        int best_digit = 0;
        if (best_field_size > 2) {
            int best_places = best_field_size;
            for (int u = 0; u < NUMBER_OF_UNITS && best_places > 2; ++u) {
                if (!((state.clean_units >> u) & 1U))
                    continue;
                const auto &unit = tables.units[static_cast<std::size_t>(u)];
                for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit) {
                    const int places = static_cast<int>(std::count_if(unit.begin(), unit.end(), [&](std::size_t field) {
                        return state.candidates[field] & bit_of(digit);
                    }));
                    if (places > 0 && places < best_places) {
                        best_places = places;
                        best_unit = u;
                        best_digit = digit;
                    }
                }
            }
        }

        // Either branch list covers every way on: all places of the digit in
        // the unit, or all digits of the field.
        auto branch = [&](std::size_t field, int digit) {
            ExactState next = state;
            return place(next, field, digit) ? solve(next, solution) : Outcome::none;
        };
        if (best_unit >= 0) {
            for (std::size_t field : tables.units[static_cast<std::size_t>(best_unit)]) {
                if (!(state.candidates[field] & bit_of(best_digit)))
                    continue;
                if (const Outcome outcome = branch(field, best_digit); outcome != Outcome::none)
                    return outcome;
            }
            return Outcome::none;
        }
        const auto field = static_cast<std::size_t>(best_field);
        for (std::uint16_t rest = state.candidates[field]; rest != 0; rest &= rest - 1)
            if (const Outcome outcome = branch(field, lowest_digit(rest)); outcome != Outcome::none)
                return outcome;
        return Outcome::none;
    }

private:
    const UnitTables &tables;
    const std::uint64_t budget;
    std::uint64_t nodes = 0;
};

} // namespace

std::optional<Board> ExactCompletionTest::find(const Board &partial)
{
    if (std::any_of(partial.begin(), partial.end(), [](int digit) { return digit < 0 || digit > NUMBER_OF_COLORS; }))
        return std::nullopt;
    if (givens_clash(partial))
        return std::nullopt;
    // With the given digits apart, a colouring is a valid solution.
    return find_colouring(partial);
}

bool ExactCompletionTest::givens_clash(const Board &partial) { return clashing_fields(partial).any(); }

std::optional<Board> ExactCompletionTest::find_colouring(const Board &partial)
{
    const BoundedAnswer answer = find_colouring_within(partial, UINT64_MAX);
    if (answer.outcome != Outcome::found)
        return std::nullopt;
    return answer.board;
}

ExactCompletionTest::BoundedAnswer ExactCompletionTest::find_colouring_within(const Board &partial,
                                                                              std::uint64_t node_budget)
{
    BoundedAnswer answer;
    ExactState state;
    std::array<std::uint16_t, NUMBER_OF_UNITS> used{};
    state.clean_units = (1U << NUMBER_OF_UNITS) - 1;
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const auto index = static_cast<std::size_t>(field);
        const int digit = partial[index] >= 1 && partial[index] <= NUMBER_OF_COLORS ? partial[index] : 0;
        if (digit == 0) {
            ++state.empty_fields;
            continue;
        }
        state.values[index] = static_cast<std::uint8_t>(digit);
        for (int unit : units::units_of(field)) {
            std::uint16_t &digits_used = used[static_cast<std::size_t>(unit)];
            if (digits_used & bit_of(digit))
                state.clean_units &= ~(1U << unit);
            digits_used |= bit_of(digit);
        }
    }
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const auto index = static_cast<std::size_t>(field);
        if (state.values[index] == 0) {
            const auto [row, column, box] = units::units_of(field);
            const auto taken = used[static_cast<std::size_t>(row)] | used[static_cast<std::size_t>(column)]
                | used[static_cast<std::size_t>(box)];
            state.candidates[index] = static_cast<std::uint16_t>(~taken & ALL_COLORS_MASK);
            if (state.candidates[index] == 0)
                return answer;
        }
    }
    ExactSearch search(units::tables, node_budget);
    answer.outcome = search.solve(state, answer.board);
    answer.nodes = search.nodes_visited();
    return answer;
}

} // namespace BazeZnalosti

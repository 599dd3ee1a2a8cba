// ExactCompletionTest: the exact search (BazeZnalosti_exact_search.cpp),
// independent of the colouring search, asked whether a partial board extends
// to a full one. Most questions take it a few nodes; on some sparse boards
// its branching goes wrong and a question takes seconds, so the guard asks
// it with a node budget and hands what it gives up on to the exact search
// with Hall's check and to the SAT solver.

#include "BazeZnalosti_exact_search.h"
#include "BazeZnalosti_units.h"

#include <algorithm>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;
using BazeDat::NUMBER_OF_TILES;

namespace {

using digits::ALL_COLORS_MASK;
using digits::bit_of;
using units::NUMBER_OF_UNITS;
using Outcome = ExactCompletionTest::Outcome;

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
    exact::Node state;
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
    exact::Settings settings;
    settings.node_budget = node_budget;
    return exact::search(state, settings);
}

} // namespace BazeZnalosti

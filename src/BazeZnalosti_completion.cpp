// The completion test: an exact search, independent of the colouring search,
// that tells whether a partial board extends to a full one. Forced moves
// first (a field with one candidate, a digit with one place left in a row,
// column or box), then it branches on whichever field or unit digit has the
// fewest choices.

#include "BazeZnalosti.h"

#include <algorithm>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;
using BazeDat::NUMBER_OF_TILES;
using BazeDat::WIDTH_OF_PLAY_BOARD;

namespace {

constexpr std::uint16_t ALL_COLORS_MASK = (1U << NUMBER_OF_COLORS) - 1;

// Rows, then columns, then boxes.
constexpr int NUMBER_OF_UNITS = BazeDat::HEIGHT_OF_PLAY_BOARD + WIDTH_OF_PLAY_BOARD + BazeDat::NUMBER_OF_BOXES;
constexpr int FIELDS_PER_UNIT = WIDTH_OF_PLAY_BOARD;
constexpr int PEERS_PER_FIELD = 20;

constexpr std::uint16_t bit_of(int digit) { return static_cast<std::uint16_t>(1U << (digit - 1)); }

int lowest_digit(std::uint16_t mask) { return mask ? __builtin_ctz(mask) + 1 : 0; }

const auto &size_of_mask = detail::mask_sizes;

int row_unit(int field) { return field / WIDTH_OF_PLAY_BOARD; }
int column_unit(int field) { return BazeDat::HEIGHT_OF_PLAY_BOARD + field % WIDTH_OF_PLAY_BOARD; }
int box_unit(int field)
{
    const int row = field / WIDTH_OF_PLAY_BOARD;
    const int column = field % WIDTH_OF_PLAY_BOARD;
    constexpr int boxes_per_row = WIDTH_OF_PLAY_BOARD / BazeDat::BOX_WIDTH;
    return BazeDat::HEIGHT_OF_PLAY_BOARD + WIDTH_OF_PLAY_BOARD + boxes_per_row * (row / BazeDat::BOX_HEIGHT)
        + column / BazeDat::BOX_WIDTH;
}

struct UnitTables
{
    std::array<std::array<std::uint8_t, FIELDS_PER_UNIT>, NUMBER_OF_UNITS> units{};
    std::array<std::array<std::uint8_t, PEERS_PER_FIELD>, NUMBER_OF_TILES> peers{};
};

UnitTables make_unit_tables()
{
    UnitTables tables;
    std::array<int, NUMBER_OF_UNITS> filled{};
    for (int field = 0; field < NUMBER_OF_TILES; ++field)
        for (int unit : {row_unit(field), column_unit(field), box_unit(field)})
            tables.units[unit][filled[unit]++] = static_cast<std::uint8_t>(field);
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        int count = 0;
        for (int other = 0; other < NUMBER_OF_TILES; ++other)
            if (other != field
                && (row_unit(other) == row_unit(field) || column_unit(other) == column_unit(field)
                    || box_unit(other) == box_unit(field)))
                tables.peers[field][count++] = static_cast<std::uint8_t>(other);
    }
    return tables;
}

const UnitTables &unit_tables()
{
    static const UnitTables tables = make_unit_tables();
    return tables;
}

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

class ExactSearch
{
public:
    explicit ExactSearch(const UnitTables &tables) : tables(tables) {}

    bool place(ExactState &state, int field, int digit) const
    {
        const auto bit = bit_of(digit);
        state.values[field] = static_cast<std::uint8_t>(digit);
        state.candidates[field] = 0;
        --state.empty_fields;
        for (int peer : tables.peers[field]) {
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
            for (int field = 0; field < NUMBER_OF_TILES; ++field) {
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
            for (int u = 0; u < NUMBER_OF_UNITS; ++u) {
                if (!((state.clean_units >> u) & 1U))
                    continue;
                const auto &unit = tables.units[u];
                std::uint16_t once = 0, twice = 0, placed = 0;
                for (int field : unit) {
                    if (state.values[field] != 0) {
                        placed |= bit_of(state.values[field]);
                    } else {
                        twice |= once & state.candidates[field];
                        once |= state.candidates[field];
                    }
                }
                if ((once | placed) != ALL_COLORS_MASK)
                    return false;
                for (std::uint16_t single = once & ~twice & ~placed; single != 0; single &= single - 1) {
                    const int digit = lowest_digit(single);
                    const auto it = std::find_if(unit.begin(), unit.end(), [&](int field) {
                        return state.candidates[field] & bit_of(digit);
                    });
                    if (it == unit.end()) {
                        // The digit lost its only place to a move made in this pass.
                        if (std::none_of(unit.begin(), unit.end(), [&](int field) { return state.values[field] == digit; }))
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

    bool solve(ExactState &state, Board &solution) const
    {
        if (!propagate(state))
            return false;
        if (state.empty_fields == 0) {
            std::copy(state.values.begin(), state.values.end(), solution.begin());
            return true;
        }

        int best_field = -1;
        int best_field_size = NUMBER_OF_COLORS + 1;
        for (int field = 0; field < NUMBER_OF_TILES && best_field_size > 2; ++field) {
            if (state.values[field] == 0 && size_of_mask[state.candidates[field]] < best_field_size) {
                best_field = field;
                best_field_size = size_of_mask[state.candidates[field]];
            }
        }

        int best_unit = -1;
        int best_digit = 0;
        if (best_field_size > 2) {
            int best_places = best_field_size;
            for (int u = 0; u < NUMBER_OF_UNITS && best_places > 2; ++u) {
                if (!((state.clean_units >> u) & 1U))
                    continue;
                for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit) {
                    const int places = static_cast<int>(std::count_if(tables.units[u].begin(), tables.units[u].end(),
                        [&](int field) { return state.candidates[field] & bit_of(digit); }));
                    if (places > 0 && places < best_places) {
                        best_places = places;
                        best_unit = u;
                        best_digit = digit;
                    }
                }
            }
        }

        if (best_unit >= 0) {
            for (int field : tables.units[best_unit]) {
                if (!(state.candidates[field] & bit_of(best_digit)))
                    continue;
                ExactState next = state;
                if (place(next, field, best_digit) && solve(next, solution))
                    return true;
            }
            return false;
        }
        for (std::uint16_t rest = state.candidates[best_field]; rest != 0; rest &= rest - 1) {
            ExactState next = state;
            if (place(next, best_field, lowest_digit(rest)) && solve(next, solution))
                return true;
        }
        return false;
    }

private:
    const UnitTables &tables;
};

} // namespace

std::optional<Board> CompletionTest::find(const Board &partial)
{
    if (std::any_of(partial.begin(), partial.end(), [](int digit) { return digit < 0 || digit > NUMBER_OF_COLORS; }))
        return std::nullopt;
    const auto colouring = find_colouring(partial);
    if (!colouring)
        return std::nullopt;
    // With the given digits apart, a colouring is a valid solution.
    for (int field = 0; field < NUMBER_OF_TILES; ++field)
        for (int peer : unit_tables().peers[field])
            if (partial[field] != 0 && partial[field] == partial[peer])
                return std::nullopt;
    return colouring;
}

std::optional<Board> CompletionTest::find_colouring(const Board &partial)
{
    const UnitTables &tables = unit_tables();
    ExactState state;
    std::array<std::uint16_t, NUMBER_OF_UNITS> used{};
    state.clean_units = (1U << NUMBER_OF_UNITS) - 1;
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const int digit = partial[field] >= 1 && partial[field] <= NUMBER_OF_COLORS ? partial[field] : 0;
        if (digit == 0) {
            ++state.empty_fields;
            continue;
        }
        state.values[field] = static_cast<std::uint8_t>(digit);
        for (int unit : {row_unit(field), column_unit(field), box_unit(field)}) {
            if (used[unit] & bit_of(digit))
                state.clean_units &= ~(1U << unit);
            used[unit] |= bit_of(digit);
        }
    }
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        if (state.values[field] == 0) {
            const auto taken = used[row_unit(field)] | used[column_unit(field)] | used[box_unit(field)];
            state.candidates[field] = static_cast<std::uint16_t>(~taken & ALL_COLORS_MASK);
            if (state.candidates[field] == 0)
                return std::nullopt;
        }
    }
    Board solution{};
    if (!ExactSearch(tables).solve(state, solution))
        return std::nullopt;
    return solution;
}

} // namespace BazeZnalosti

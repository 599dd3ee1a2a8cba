#ifndef BAZEZNALOSTI_UNITS_H
#define BAZEZNALOSTI_UNITS_H

// Private to the knowledge base (tests included): the board's units (rows,
// then columns, then boxes) and every field's peers as small tables, shared
// by the completion tests, and the sets of digits as 9-bit masks that the
// searches share. Nothing outside src/BazeZnalosti_* includes it.

#include "BazeDat.h"
#include "BazeZnalosti.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace BazeZnalosti::units {

constexpr int NUMBER_OF_UNITS = BazeDat::HEIGHT_OF_PLAY_BOARD + BazeDat::WIDTH_OF_PLAY_BOARD + BazeDat::NUMBER_OF_BOXES;
constexpr int FIELDS_PER_UNIT = BazeDat::WIDTH_OF_PLAY_BOARD;
constexpr int PEERS_PER_FIELD = 20;
static_assert(NUMBER_OF_UNITS <= 32, "a set of units fits 32 bits");

constexpr int row_unit(int field) { return field / BazeDat::WIDTH_OF_PLAY_BOARD; }
constexpr int column_unit(int field) { return BazeDat::HEIGHT_OF_PLAY_BOARD + field % BazeDat::WIDTH_OF_PLAY_BOARD; }
constexpr int box_unit(int field)
{
    const int row = field / BazeDat::WIDTH_OF_PLAY_BOARD;
    const int column = field % BazeDat::WIDTH_OF_PLAY_BOARD;
    constexpr int boxes_per_row = BazeDat::WIDTH_OF_PLAY_BOARD / BazeDat::BOX_WIDTH;
    return BazeDat::HEIGHT_OF_PLAY_BOARD + BazeDat::WIDTH_OF_PLAY_BOARD + boxes_per_row * (row / BazeDat::BOX_HEIGHT)
        + column / BazeDat::BOX_WIDTH;
}
constexpr std::array<int, 3> units_of(int field) { return {row_unit(field), column_unit(field), box_unit(field)}; }

struct UnitTables
{
    std::array<std::array<std::uint8_t, FIELDS_PER_UNIT>, NUMBER_OF_UNITS> units{};
    // Every other field of the field's row, column or box, ascending.
    std::array<std::array<std::uint8_t, PEERS_PER_FIELD>, BazeDat::NUMBER_OF_TILES> peers{};
};

constexpr UnitTables make_unit_tables()
{
    UnitTables tables;
    std::array<std::size_t, NUMBER_OF_UNITS> filled{};
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field)
        for (int unit : units_of(field)) {
            const auto index = static_cast<std::size_t>(unit);
            tables.units[index][filled[index]++] = static_cast<std::uint8_t>(field);
        }
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field) {
        std::size_t count = 0;
        for (int other = 0; other < BazeDat::NUMBER_OF_TILES; ++other)
            if (other != field
                && (row_unit(other) == row_unit(field) || column_unit(other) == column_unit(field)
                    || box_unit(other) == box_unit(field)))
                tables.peers[static_cast<std::size_t>(field)][count++] = static_cast<std::uint8_t>(other);
    }
    return tables;
}

inline constexpr UnitTables tables = make_unit_tables();

// A unit numbered as in the tables, as the knowledge base names it to others.
inline Unit unit_of_number(int unit)
{
    using BazeDat::HEIGHT_OF_PLAY_BOARD;
    using BazeDat::WIDTH_OF_PLAY_BOARD;
    if (unit < HEIGHT_OF_PLAY_BOARD)
        return {Unit::Kind::row, unit};
    if (unit < HEIGHT_OF_PLAY_BOARD + WIDTH_OF_PLAY_BOARD)
        return {Unit::Kind::column, unit - HEIGHT_OF_PLAY_BOARD};
    return {Unit::Kind::box, unit - HEIGHT_OF_PLAY_BOARD - WIDTH_OF_PLAY_BOARD};
}

} // namespace BazeZnalosti::units

namespace BazeZnalosti::digits {

constexpr std::uint16_t ALL_COLORS_MASK = (1U << BazeDat::NUMBER_OF_COLORS) - 1;

constexpr std::uint16_t bit_of(int digit) { return static_cast<std::uint16_t>(1U << (digit - 1)); }

// The smallest digit of the mask; 0 when it is empty.
inline int lowest_digit(std::uint16_t mask) { return mask ? __builtin_ctz(mask) + 1 : 0; }

constexpr std::array<std::uint8_t, 1U << BazeDat::NUMBER_OF_COLORS> make_mask_sizes()
{
    std::array<std::uint8_t, 1U << BazeDat::NUMBER_OF_COLORS> sizes{};
    for (unsigned mask = 1; mask < sizes.size(); ++mask)
        sizes[mask] = static_cast<std::uint8_t>(sizes[mask & (mask - 1)] + 1);
    return sizes;
}
// How many digits each mask holds, by table: the searches ask it in their
// innermost loops.
inline constexpr auto mask_sizes = make_mask_sizes();

} // namespace BazeZnalosti::digits

#endif // BAZEZNALOSTI_UNITS_H

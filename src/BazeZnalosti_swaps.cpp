// Two digits swapped along a chain of a full board. Each field of a or b is
// joined to the field of the other digit in its row, its column and its box,
// looked up in tables of where every digit stands, so that a chain of up to
// eighteen fields is found in a few dozen steps.

#include "BazeZnalosti_swaps.h"
#include "BazeZnalosti_units.h"

namespace BazeZnalosti::swaps {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;
using BazeDat::NUMBER_OF_TILES;

namespace {

constexpr std::size_t row_of(std::size_t field) { return static_cast<std::size_t>(units::row_unit(int(field))); }
constexpr std::size_t column_of(std::size_t field)
{
    return static_cast<std::size_t>(units::column_unit(int(field)) - BazeDat::HEIGHT_OF_PLAY_BOARD);
}
constexpr std::size_t box_of(std::size_t field)
{
    return static_cast<std::size_t>(units::box_unit(int(field)) - BazeDat::HEIGHT_OF_PLAY_BOARD
                                    - BazeDat::WIDTH_OF_PLAY_BOARD);
}

} // namespace

Chains::Chains(const Board &full) : solution(full)
{
    for (std::size_t field = 0; field < solution.size(); ++field) {
        const auto digit = static_cast<std::size_t>(solution[field] - 1);
        in_row[digit][row_of(field)] = static_cast<std::uint8_t>(field);
        in_column[digit][column_of(field)] = static_cast<std::uint8_t>(field);
        in_box[digit][box_of(field)] = static_cast<std::uint8_t>(field);
    }
}

FieldSet Chains::chain(int field, int other) const
{
    const int digit = solution[static_cast<std::size_t>(field)];
    FieldSet joined;
    std::array<std::size_t, 2 * NUMBER_OF_COLORS> waiting{};
    std::size_t count = 0;
    joined.set(static_cast<std::size_t>(field));
    waiting[count++] = static_cast<std::size_t>(field);
    while (count > 0) {
        const std::size_t at = waiting[--count];
        const auto wanted = static_cast<std::size_t>((solution[at] == digit ? other : digit) - 1);
        for (const std::size_t next :
             {in_row[wanted][row_of(at)], in_column[wanted][column_of(at)], in_box[wanted][box_of(at)]}) {
            if (joined[next])
                continue;
            joined.set(next);
            waiting[count++] = next;
        }
    }
    return joined;
}

Board Chains::swapped(const FieldSet &chain) const
{
    int a = 0;
    int b = 0;
    for (std::size_t field = 0; field < solution.size() && b == 0; ++field) {
        if (!chain[field])
            continue;
        if (a == 0)
            a = solution[field];
        else if (solution[field] != a)
            b = solution[field];
    }
    Board board = solution;
    for (int digit : {a, b}) {
        const int swapped_digit = digit == a ? b : a;
        for (std::uint8_t field : in_row[static_cast<std::size_t>(digit - 1)])
            if (chain[field])
                board[field] = swapped_digit;
    }
    return board;
}

std::optional<Board> Chains::with_digit(const FieldSet &fixed, int field, int digit) const
{
    const auto index = static_cast<std::size_t>(field);
    if (solution[index] == digit)
        return solution;
    FieldSet fields = chain(field, digit);
    fields.reset(index);
    if ((fields & fixed).any())
        return std::nullopt;
    fields.set(index);
    return swapped(fields);
}

std::optional<Board> Chains::other_solution(const FieldSet &fixed) const
{
    // Every chain of every pair once: the fields of a already met in a chain
    // of the pair are not started from again.
    for (int a = 1; a <= NUMBER_OF_COLORS; ++a) {
        for (int b = a + 1; b <= NUMBER_OF_COLORS; ++b) {
            FieldSet met;
            for (std::uint8_t field : in_row[static_cast<std::size_t>(a - 1)]) {
                if (met[field])
                    continue;
                const FieldSet fields = chain(field, b);
                met |= fields;
                if ((fields & fixed).none())
                    return swapped(fields);
            }
        }
    }
    return std::nullopt;
}

} // namespace BazeZnalosti::swaps

#ifndef BAZEZNALOSTI_SWAPS_H
#define BAZEZNALOSTI_SWAPS_H

// Private to the knowledge base (and its tests): other solutions of a puzzle
// found without a search, by swapping two digits along a chain. In a full
// board take the fields that hold a or b and join two of them when they
// share a row, column or box; swapping a and b in one part of that graph
// that is joined within itself (a Kempe chain) leaves every row, column and
// box with one of each, so that the board stays a solution. It stays a
// solution of the puzzle when no field of the chain is a given.

#include "BazeZnalosti_private.h"

#include <array>
#include <cstdint>

namespace BazeZnalosti::swaps {

// The chains of one full, valid board.
class Chains
{
public:
    explicit Chains(const BazeDat::Board &solution);

    const BazeDat::Board &board() const { return solution; }

    // The chain through field between the field's digit and other (another
    // digit): every field it joins, the field among them.
    FieldSet chain(int field, int other) const;

    // The board with the two digits of the chain swapped in its fields.
    BazeDat::Board swapped(const FieldSet &chain) const;

    // The board with digit in field by one swap, keeping the fixed fields
    // (but field itself); nothing when the chain meets a fixed field.
    std::optional<BazeDat::Board> with_digit(const FieldSet &fixed, int field, int digit) const;

    // Another board by one swap that keeps the fixed fields, every chain of
    // every pair of digits tried in turn; nothing when every chain meets a
    // fixed field.
    std::optional<BazeDat::Board> other_solution(const FieldSet &fixed) const;

private:
    BazeDat::Board solution;
    // Per digit, its field in each row, column and box.
    using Places = std::array<std::array<std::uint8_t, BazeDat::WIDTH_OF_PLAY_BOARD>, BazeDat::NUMBER_OF_COLORS>;
    Places in_row{};
    Places in_column{};
    Places in_box{};
};

} // namespace BazeZnalosti::swaps

#endif // BAZEZNALOSTI_SWAPS_H

#ifndef BAZEZNALOSTI_EXACT_SEARCH_H
#define BAZEZNALOSTI_EXACT_SEARCH_H

// Private to the knowledge base (and its tests): the one exact search behind
// both completion tests, with its two checks. Every node fills the forced
// fields (a field with one candidate, a digit with one place left in a unit)
// until none is left, then branches on whichever field or unit digit has the
// fewest ways on. ExactCompletionTest runs it as it is, on boards whose
// givens may clash (units with a repeated digit are then left out of the
// unit rules); HallCompletionTest, on boards whose givens are apart, adds
// Hall's condition at every node (BazeZnalosti_hall.cpp), which refuses most
// boards without a solution within a few nodes.

#include "BazeZnalosti_private.h"
#include "BazeZnalosti_units.h"

#include <array>
#include <cstdint>

namespace BazeZnalosti::exact {

// A node of the search. The caller of search() fills in the board (values,
// candidates, empty fields and clean units); the search keeps the rest.
struct Node
{
    // Candidates of the empty fields as 9-bit masks; 0 for a filled field.
    std::array<std::uint16_t, BazeDat::NUMBER_OF_TILES> candidates{};
    std::array<std::uint8_t, BazeDat::NUMBER_OF_TILES> values{};
    int empty_fields = 0;
    // Units whose digits are distinct. Only there must every digit find a
    // place; a unit with a repeated digit has fewer fields to fill than
    // digits missing.
    std::uint32_t clean_units = 0;

    // Per unit, how many of its empty fields may still take each digit, four
    // bits a digit (digit d in bits 4(d - 1) to 4d - 1), so that a field's
    // whole list is added or taken away at once; and the digits placed in it.
    std::array<std::uint64_t, units::NUMBER_OF_UNITS> places{};
    std::array<std::uint16_t, units::NUMBER_OF_UNITS> placed{};
    // What may have become a forced move or a contradiction since the last
    // propagate(): fields left with at most one candidate, and per unit the
    // digits left with at most one place.
    std::array<std::uint64_t, 2> pending_fields{};
    std::array<std::uint16_t, units::NUMBER_OF_UNITS> pending_digits{};
    std::uint32_t pending_units = 0;
    // Units whose fields lost a candidate since Hall's condition was last
    // checked; only there can it have stopped holding.
    std::uint32_t touched_units = 0;
};

// Counts the places of the board the caller filled in and marks every
// forced move and contradiction pending.
void prepare(Node &node);

// How many places a digit has in a unit.
inline int places_of(const Node &node, std::size_t unit, int digit)
{
    return static_cast<int>((node.places[unit] >> (4 * (digit - 1))) & 0xFU);
}

// Places digit, one of the field's candidates, in the empty field; false
// when a neighbour is left without a candidate.
bool place(Node &node, std::size_t field, int digit);

// Forced moves until none is left; false on a contradiction. Which order the
// moves are made in does not change the node it ends in, nor whether it ends
// in a contradiction, so that only the moves that may have become forced are
// looked at.
bool propagate(Node &node);

// Hall's condition in every unit with empty fields: its missing digits can
// be matched, one to one, to its empty fields, each digit to a field that
// still has it (BazeZnalosti_hall.cpp). Asked of a node after propagate(),
// it looks only at the touched units, and clears them.
bool units_matchable(Node &node);

struct Settings
{
    // Past this many nodes the search gives up.
    std::uint64_t node_budget = 0;
    // Hall's check at every node, at the first one only, or not at all.
    enum class Hall : std::uint8_t { never, at_first_node, at_every_node };
    Hall hall_check = Hall::never;
    // A full board that does not count as found: the search goes on past it
    // to another one.
    const BazeDat::Board *avoid = nullptr;
};

// The first full board the search meets below root, in its order of fields
// and digits; root as the caller filled it in.
ExactCompletionTest::BoundedAnswer search(const Node &root, const Settings &settings);

} // namespace BazeZnalosti::exact

#endif // BAZEZNALOSTI_EXACT_SEARCH_H

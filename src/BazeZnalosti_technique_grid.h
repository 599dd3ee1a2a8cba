#ifndef BAZEZNALOSTI_TECHNIQUE_GRID_H
#define BAZEZNALOSTI_TECHNIQUE_GRID_H

// Private to the knowledge base (and its tests): the candidate grid the
// person's techniques work on, what a step does to it, and one finder per
// technique, each in a source file of its own family
// (BazeZnalosti_technique_*.cpp).
//
// A finder reads a grid and appends every instance of its technique that
// would change it: a placement into an empty field, or an elimination of a
// candidate the grid still has. It reports the pattern as it is, never
// picks one instance over another; the path and the rating choose
// (BazeZnalosti_human_path.cpp). A finder's conditions only ask that
// candidates be missing ("these fields hold no other digit", "the digit has
// no other place in this row"), so a pattern found on a grid is still one
// after more candidates are gone.

#include "BazeZnalosti_techniques.h"
#include "BazeZnalosti_units.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace BazeZnalosti::techniques {

using Masks = std::array<std::uint16_t, BazeDat::NUMBER_OF_TILES>;
using Values = std::array<std::uint8_t, BazeDat::NUMBER_OF_TILES>;

// The board's digits and the candidates of its empty fields as 9-bit masks;
// a filled field has none.
struct Grid
{
    Values values{};
    Masks masks{};

    bool operator==(const Grid &other) const { return values == other.values && masks == other.masks; }
};

// The board with its own candidates (candidates_of).
Grid grid_of(const BazeDat::Board &board);
// The board with the given candidates, less the digits its rules rule out.
Grid grid_of(const BazeDat::Board &board, const CandidateBoard &candidates);

// Places each placement (the digit taken from its peers) and takes away
// each elimination.
void apply(Grid &grid, const std::vector<Placement> &placements, const std::vector<Placement> &eliminations);
void apply(Grid &grid, const HumanStep &step);
// True when the grid shows that the board has no solution: an empty field
// without a candidate, a digit that a unit neither holds nor has a place
// for, or a digit twice in a unit.
bool dead_end(const Grid &grid);
bool full(const Grid &grid);
// The board's digits.
BazeDat::Board board_of(const Grid &grid);

using Finder = void (*)(const Grid &grid, std::vector<HumanStep> &found);
// The finder of every technique but the search; nullptr for the search.
Finder finder_of(Technique technique);

// BazeZnalosti_technique_singles.cpp
void find_naked_singles(const Grid &grid, std::vector<HumanStep> &found);
void find_hidden_singles(const Grid &grid, std::vector<HumanStep> &found);
// BazeZnalosti_technique_locked.cpp
void find_pointing(const Grid &grid, std::vector<HumanStep> &found);
void find_claiming(const Grid &grid, std::vector<HumanStep> &found);
// BazeZnalosti_technique_subsets.cpp
void find_naked_pairs(const Grid &grid, std::vector<HumanStep> &found);
void find_naked_triples(const Grid &grid, std::vector<HumanStep> &found);
void find_naked_quads(const Grid &grid, std::vector<HumanStep> &found);
void find_hidden_pairs(const Grid &grid, std::vector<HumanStep> &found);
void find_hidden_triples(const Grid &grid, std::vector<HumanStep> &found);
void find_hidden_quads(const Grid &grid, std::vector<HumanStep> &found);
// BazeZnalosti_technique_fish.cpp
void find_x_wings(const Grid &grid, std::vector<HumanStep> &found);
void find_swordfish(const Grid &grid, std::vector<HumanStep> &found);
void find_jellyfish(const Grid &grid, std::vector<HumanStep> &found);
// BazeZnalosti_technique_links.cpp: two strong links of one digit.
void find_skyscrapers(const Grid &grid, std::vector<HumanStep> &found);
void find_two_string_kites(const Grid &grid, std::vector<HumanStep> &found);
// BazeZnalosti_technique_wings.cpp
void find_xy_wings(const Grid &grid, std::vector<HumanStep> &found);
void find_xyz_wings(const Grid &grid, std::vector<HumanStep> &found);
void find_w_wings(const Grid &grid, std::vector<HumanStep> &found);
// BazeZnalosti_technique_chains.cpp
void find_x_chains(const Grid &grid, std::vector<HumanStep> &found);
void find_xy_chains(const Grid &grid, std::vector<HumanStep> &found);
// The chain of forced fields is left for the step shown
// (find_forced_contradiction), the one place where its length matters.
void find_contradictions(const Grid &grid, std::vector<HumanStep> &found);
// The same from the digits already known to lead to a dead end on the
// grid's board (digits_leading_to_dead_end), which depend on its digits
// alone.
void add_contradictions(const Grid &grid, const std::vector<Placement> &dead_ends, std::vector<HumanStep> &found);

// The person's rating by rounds of a grid whose board has a solution
// (BazeZnalosti_human_path.cpp); filled, when given, tells whether the rounds
// filled every field, which proves that solution the only one.
HumanRating rate_by_rounds(Grid grid, bool *filled = nullptr);

// --- Helpers the finders share ---------------------------------------------

inline int row_of(int field) { return field / BazeDat::WIDTH_OF_PLAY_BOARD; }
inline int column_of(int field) { return field % BazeDat::WIDTH_OF_PLAY_BOARD; }
inline int box_of(int field)
{
    return units::box_unit(field) - BazeDat::HEIGHT_OF_PLAY_BOARD - BazeDat::WIDTH_OF_PLAY_BOARD;
}
// Two distinct fields of one row, column or box.
bool sees(int a, int b);
// The 20 fields a field sees.
const FieldSet &peers_of(int field);
inline bool has(const Grid &grid, int field, int digit)
{
    return (grid.masks[static_cast<std::size_t>(field)] & digits::bit_of(digit)) != 0;
}
// The fields of a unit numbered as in units::tables (rows, columns, boxes).
inline const std::array<std::uint8_t, units::FIELDS_PER_UNIT> &unit_fields(int unit)
{
    return units::tables.units[static_cast<std::size_t>(unit)];
}
// The unit's fields that may take digit, as a 9-bit set of places in the
// unit.
std::uint16_t places_of(const Grid &grid, int unit, int digit);
// Whether a field of the unit holds digit.
bool unit_holds(const Grid &grid, int unit, int digit);
// The digits of a mask, ascending.
std::vector<int> digits_of(std::uint16_t mask);

// Adds to step the elimination of digit from every field of fields, other
// than those of the pattern, that still has it; true when it added any.
bool eliminate_from(const Grid &grid, HumanStep &step, int digit, const std::vector<int> &fields);
// The fields with digit that see every one of the given fields (none of
// them one of those), ascending.
std::vector<int> fields_seeing_all(const Grid &grid, int digit, const std::vector<int> &seen);
// Calls take with every choice of size items among 0 to count - 1, each
// choice ascending.
void for_each_choice(int count, int size, const std::function<void(const std::vector<int> &)> &take);
// Sorts eliminations by digit, then by field.
void sort_eliminations(HumanStep &step);

} // namespace BazeZnalosti::techniques

#endif // BAZEZNALOSTI_TECHNIQUE_GRID_H

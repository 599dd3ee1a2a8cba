// Tier 2, locked candidates: a digit whose places in a box all lie in one
// row or column leaves the rest of that line (pointing), and one whose
// places in a row or column all lie in one box leaves the rest of that box
// (claiming).

#include "BazeZnalosti_technique_grid.h"

#include <algorithm>

namespace BazeZnalosti::techniques {

namespace {

constexpr int FIRST_BOX_UNIT = BazeDat::HEIGHT_OF_PLAY_BOARD + BazeDat::WIDTH_OF_PLAY_BOARD;

// The one unit of the given kind (as units_of numbers them: 0 row, 1
// column, 2 box) that holds every place of digit in unit; -1 when there is
// none or the digit has no place.
int common_unit(const Grid &grid, int unit, int digit, std::size_t kind)
{
    int common = -1;
    for (std::uint8_t field : unit_fields(unit)) {
        if (!has(grid, field, digit))
            continue;
        const int other = units::units_of(field)[kind];
        if (common >= 0 && other != common)
            return -1;
        common = other;
    }
    return common;
}

// Digit locked from unit into other: gone from other's fields outside unit.
void add_locked(const Grid &grid, Technique technique, int unit, int other, int digit, std::vector<HumanStep> &found)
{
    const auto &inside = unit_fields(unit);
    const auto &rest_of_other = unit_fields(other);
    if (std::none_of(rest_of_other.begin(), rest_of_other.end(), [&](std::uint8_t field) {
            return has(grid, field, digit) && std::find(inside.begin(), inside.end(), field) == inside.end();
        }))
        return;
    HumanStep step;
    step.technique = technique;
    step.units = {units::unit_of_number(unit), units::unit_of_number(other)};
    step.digits = {digit};
    for (std::uint8_t field : unit_fields(unit))
        if (has(grid, field, digit))
            step.pattern.push_back(field);
    std::vector<int> rest;
    for (std::uint8_t field : unit_fields(other))
        rest.push_back(field);
    if (eliminate_from(grid, step, digit, rest))
        found.push_back(step);
}

} // namespace

void find_pointing(const Grid &grid, std::vector<HumanStep> &found)
{
    for (int box = FIRST_BOX_UNIT; box < units::NUMBER_OF_UNITS; ++box)
        for (int digit = 1; digit <= BazeDat::NUMBER_OF_COLORS; ++digit)
            for (std::size_t kind : {std::size_t{0}, std::size_t{1}}) {
                const int line = common_unit(grid, box, digit, kind);
                if (line >= 0)
                    add_locked(grid, Technique::pointing, box, line, digit, found);
            }
}

void find_claiming(const Grid &grid, std::vector<HumanStep> &found)
{
    for (int line = 0; line < FIRST_BOX_UNIT; ++line)
        for (int digit = 1; digit <= BazeDat::NUMBER_OF_COLORS; ++digit) {
            const int box = common_unit(grid, line, digit, 2);
            if (box >= 0)
                add_locked(grid, Technique::claiming, line, box, digit, found);
        }
}

} // namespace BazeZnalosti::techniques

// Tier 1: a field left with one candidate (naked single), and a digit left
// with one place in a row, a column or a box (hidden single).

#include "BazeZnalosti_technique_grid.h"

namespace BazeZnalosti::techniques {

using digits::mask_sizes;

void find_naked_singles(const Grid &grid, std::vector<HumanStep> &found)
{
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field) {
        const std::uint16_t mask = grid.masks[static_cast<std::size_t>(field)];
        if (grid.values[static_cast<std::size_t>(field)] != 0 || mask_sizes[mask] != 1)
            continue;
        const int digit = digits::lowest_digit(mask);
        HumanStep step;
        step.technique = Technique::naked_single;
        step.pattern = {field};
        step.digits = {digit};
        step.placements = {{field, digit}};
        found.push_back(step);
    }
}

// One step per field and digit: the unit named is the first in which the
// digit has no other place, a box before a row before a column, since a
// box is where a person looks first.
void find_hidden_singles(const Grid &grid, std::vector<HumanStep> &found)
{
    // Per unit, the digits it neither holds nor has two places for.
    std::array<std::uint16_t, units::NUMBER_OF_UNITS> alone{};
    for (int unit = 0; unit < units::NUMBER_OF_UNITS; ++unit) {
        std::uint16_t once = 0, twice = 0, held = 0;
        for (std::uint8_t field : unit_fields(unit)) {
            twice = static_cast<std::uint16_t>(twice | (once & grid.masks[field]));
            once = static_cast<std::uint16_t>(once | grid.masks[field]);
            if (grid.values[field] != 0)
                held = static_cast<std::uint16_t>(held | digits::bit_of(grid.values[field]));
        }
        alone[static_cast<std::size_t>(unit)] = static_cast<std::uint16_t>(once & ~twice & ~held);
    }
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field) {
        const std::uint16_t mask = grid.masks[static_cast<std::size_t>(field)];
        if (grid.values[static_cast<std::size_t>(field)] != 0 || mask_sizes[mask] < 2)
            continue;
        const auto units_of_field = units::units_of(field);
        for (int digit : digits_of(mask))
            for (int unit : {units_of_field[2], units_of_field[0], units_of_field[1]}) {
                if (!(alone[static_cast<std::size_t>(unit)] & digits::bit_of(digit)))
                    continue;
                HumanStep step;
                step.technique = Technique::hidden_single;
                step.units = {units::unit_of_number(unit)};
                step.pattern = {field};
                step.digits = {digit};
                step.placements = {{field, digit}};
                found.push_back(step);
                break;
            }
    }
}

} // namespace BazeZnalosti::techniques

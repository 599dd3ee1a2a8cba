// Naked and hidden subsets of two to four: k empty fields of a unit that
// hold only k digits between them keep those digits from the unit's other
// fields (naked); k digits that have only k fields of a unit between them
// keep those fields from other digits (hidden).

#include "BazeZnalosti_technique_grid.h"

namespace BazeZnalosti::techniques {

using digits::bit_of;
using digits::mask_sizes;

namespace {

Technique naked_technique(int size)
{
    return size == 2 ? Technique::naked_pair : size == 3 ? Technique::naked_triple : Technique::naked_quad;
}

Technique hidden_technique(int size)
{
    return size == 2 ? Technique::hidden_pair : size == 3 ? Technique::hidden_triple : Technique::hidden_quad;
}

void find_naked(const Grid &grid, int size, std::vector<HumanStep> &found)
{
    for (int unit = 0; unit < units::NUMBER_OF_UNITS; ++unit) {
        std::vector<int> open;
        for (std::uint8_t field : unit_fields(unit))
            if (grid.values[field] == 0 && mask_sizes[grid.masks[field]] >= 1 && mask_sizes[grid.masks[field]] <= size)
                open.push_back(field);
        for_each_choice(static_cast<int>(open.size()), size, [&](const std::vector<int> &chosen) {
            std::uint16_t digits = 0;
            for (int index : chosen)
                digits =
                    static_cast<std::uint16_t>(digits | grid.masks[static_cast<std::size_t>(open[std::size_t(index)])]);
            if (mask_sizes[digits] != size)
                return;
            HumanStep step;
            for (int index : chosen)
                step.pattern.push_back(open[static_cast<std::size_t>(index)]);
            step.technique = naked_technique(size);
            step.units = {units::unit_of_number(unit)};
            step.digits = digits_of(digits);
            std::vector<int> rest(unit_fields(unit).begin(), unit_fields(unit).end());
            bool changes = false;
            for (int digit : step.digits)
                changes = eliminate_from(grid, step, digit, rest) || changes;
            if (changes) {
                sort_eliminations(step);
                found.push_back(step);
            }
        });
    }
}

void find_hidden(const Grid &grid, int size, std::vector<HumanStep> &found)
{
    for (int unit = 0; unit < units::NUMBER_OF_UNITS; ++unit) {
        std::vector<int> open_digits;
        std::vector<std::uint16_t> places;
        for (int digit = 1; digit <= BazeDat::NUMBER_OF_COLORS; ++digit) {
            const std::uint16_t where = places_of(grid, unit, digit);
            if (!unit_holds(grid, unit, digit) && mask_sizes[where] >= 1 && mask_sizes[where] <= size) {
                open_digits.push_back(digit);
                places.push_back(where);
            }
        }
        for_each_choice(static_cast<int>(open_digits.size()), size, [&](const std::vector<int> &chosen) {
            std::uint16_t where = 0;
            std::uint16_t kept = 0;
            for (int index : chosen) {
                where = static_cast<std::uint16_t>(where | places[static_cast<std::size_t>(index)]);
                kept = static_cast<std::uint16_t>(kept | bit_of(open_digits[static_cast<std::size_t>(index)]));
            }
            if (mask_sizes[where] != size)
                return;
            HumanStep step;
            step.technique = hidden_technique(size);
            step.units = {units::unit_of_number(unit)};
            step.digits = digits_of(kept);
            const auto &fields = unit_fields(unit);
            for (std::size_t place = 0; place < fields.size(); ++place)
                if (where & (1U << place))
                    step.pattern.push_back(fields[place]);
            for (int field : step.pattern)
                for (int digit :
                     digits_of(static_cast<std::uint16_t>(grid.masks[static_cast<std::size_t>(field)] & ~kept)))
                    step.eliminations.push_back({field, digit});
            if (!step.eliminations.empty()) {
                sort_eliminations(step);
                found.push_back(step);
            }
        });
    }
}

} // namespace

void find_naked_pairs(const Grid &grid, std::vector<HumanStep> &found) { find_naked(grid, 2, found); }
void find_naked_triples(const Grid &grid, std::vector<HumanStep> &found) { find_naked(grid, 3, found); }
void find_naked_quads(const Grid &grid, std::vector<HumanStep> &found) { find_naked(grid, 4, found); }
void find_hidden_pairs(const Grid &grid, std::vector<HumanStep> &found) { find_hidden(grid, 2, found); }
void find_hidden_triples(const Grid &grid, std::vector<HumanStep> &found) { find_hidden(grid, 3, found); }
void find_hidden_quads(const Grid &grid, std::vector<HumanStep> &found) { find_hidden(grid, 4, found); }

} // namespace BazeZnalosti::techniques

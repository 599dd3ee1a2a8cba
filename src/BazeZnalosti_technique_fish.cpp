// Fish of one digit: n rows in which the digit's places all lie in the same
// n columns (or n columns and n rows) fill those columns with the digit, so
// it leaves the rest of them. Two lines make an X-wing, three a swordfish,
// four a jellyfish.

#include "BazeZnalosti_technique_grid.h"

namespace BazeZnalosti::techniques {

using digits::mask_sizes;

namespace {

constexpr int LINES = BazeDat::HEIGHT_OF_PLAY_BOARD;

Technique fish_technique(int size)
{
    return size == 2 ? Technique::x_wing : size == 3 ? Technique::swordfish : Technique::jellyfish;
}

// Base lines from first_base (0 rows, 9 columns), cover lines the others.
void find_fish_of(const Grid &grid, int size, int digit, int first_base, std::vector<HumanStep> &found)
{
    const int first_cover = first_base == 0 ? LINES : 0;
    std::array<std::uint16_t, LINES> places{};
    std::vector<int> bases;
    for (int line = 0; line < LINES; ++line) {
        places[static_cast<std::size_t>(line)] = places_of(grid, first_base + line, digit);
        const int count = mask_sizes[places[static_cast<std::size_t>(line)]];
        if (count >= 1 && count <= size && !unit_holds(grid, first_base + line, digit))
            bases.push_back(line);
    }
    for_each_choice(static_cast<int>(bases.size()), size, [&](const std::vector<int> &chosen_bases) {
        std::uint16_t covers = 0;
        for (int index : chosen_bases)
            covers = static_cast<std::uint16_t>(covers | places[static_cast<std::size_t>(bases[std::size_t(index)])]);
        if (mask_sizes[covers] != size)
            return;
        std::vector<int> chosen;
        for (int index : chosen_bases)
            chosen.push_back(bases[static_cast<std::size_t>(index)]);
        HumanStep step;
        step.technique = fish_technique(size);
        step.digits = {digit};
        for (int line : chosen)
            step.units.push_back(units::unit_of_number(first_base + line));
        std::vector<int> rest;
        for (int cover = 0; cover < LINES; ++cover) {
            if (!(covers & (1U << cover)))
                continue;
            step.units.push_back(units::unit_of_number(first_cover + cover));
            for (std::uint8_t field : unit_fields(first_cover + cover))
                rest.push_back(field);
        }
        for (int line : chosen)
            for (std::uint8_t field : unit_fields(first_base + line))
                if (has(grid, field, digit))
                    step.pattern.push_back(field);
        if (eliminate_from(grid, step, digit, rest)) {
            sort_eliminations(step);
            found.push_back(step);
        }
    });
}

void find_fish(const Grid &grid, int size, std::vector<HumanStep> &found)
{
    for (int digit = 1; digit <= BazeDat::NUMBER_OF_COLORS; ++digit) {
        find_fish_of(grid, size, digit, 0, found);
        find_fish_of(grid, size, digit, LINES, found);
    }
}

} // namespace

void find_x_wings(const Grid &grid, std::vector<HumanStep> &found) { find_fish(grid, 2, found); }
void find_swordfish(const Grid &grid, std::vector<HumanStep> &found) { find_fish(grid, 3, found); }
void find_jellyfish(const Grid &grid, std::vector<HumanStep> &found) { find_fish(grid, 4, found); }

} // namespace BazeZnalosti::techniques

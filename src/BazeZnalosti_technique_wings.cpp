// Wings: fields with two or three candidates that see each other so that,
// whichever digit the pivot takes, one of two fields holds the same digit z,
// and a field that sees both of them cannot.
// - XY-wing: a pivot {x, y} seen by {x, z} and {y, z};
// - XYZ-wing: a pivot {x, y, z} seen by {x, z} and {y, z}; the field must
//   see the pivot too;
// - W-wing: two fields {x, y} that do not see each other, joined by a row,
//   column or box in which x has only two places, one seeing each: one of
//   them holds y.

#include "BazeZnalosti_technique_grid.h"

namespace BazeZnalosti::techniques {

using digits::bit_of;
using digits::mask_sizes;

namespace {

bool bivalue(const Grid &grid, int field)
{
    return grid.values[static_cast<std::size_t>(field)] == 0
        && mask_sizes[grid.masks[static_cast<std::size_t>(field)]] == 2;
}

std::uint16_t mask_of(const Grid &grid, int field) { return grid.masks[static_cast<std::size_t>(field)]; }

std::uint16_t pair_mask(int a, int b) { return static_cast<std::uint16_t>(bit_of(a) | bit_of(b)); }

// Every pincer pair for a pivot: fields that see it and hold exactly {x, z}
// and {y, z}; the step names the pivot, then the two, and the digits x, y, z.
void add_wings(const Grid &grid, Technique technique, int pivot, int x, int y, int z, std::vector<HumanStep> &found)
{
    std::vector<int> with_x, with_y;
    for (std::uint8_t peer : units::tables.peers[static_cast<std::size_t>(pivot)]) {
        if (!bivalue(grid, peer))
            continue;
        if (mask_of(grid, peer) == pair_mask(x, z))
            with_x.push_back(peer);
        else if (mask_of(grid, peer) == pair_mask(y, z))
            with_y.push_back(peer);
    }
    for (int a : with_x)
        for (int b : with_y) {
            HumanStep step;
            step.technique = technique;
            step.pattern = {pivot, a, b};
            step.digits = {x, y, z};
            std::vector<int> seen = {a, b};
            if (technique == Technique::xyz_wing)
                seen.push_back(pivot);
            if (eliminate_from(grid, step, z, fields_seeing_all(grid, z, seen))) {
                sort_eliminations(step);
                found.push_back(step);
            }
        }
}

} // namespace

void find_xy_wings(const Grid &grid, std::vector<HumanStep> &found)
{
    for (int pivot = 0; pivot < BazeDat::NUMBER_OF_TILES; ++pivot) {
        if (!bivalue(grid, pivot))
            continue;
        const std::vector<int> pair = digits_of(mask_of(grid, pivot));
        for (int z = 1; z <= BazeDat::NUMBER_OF_COLORS; ++z)
            if (z != pair[0] && z != pair[1])
                add_wings(grid, Technique::xy_wing, pivot, pair[0], pair[1], z, found);
    }
}

void find_xyz_wings(const Grid &grid, std::vector<HumanStep> &found)
{
    for (int pivot = 0; pivot < BazeDat::NUMBER_OF_TILES; ++pivot) {
        const std::uint16_t mask = mask_of(grid, pivot);
        if (grid.values[static_cast<std::size_t>(pivot)] != 0 || mask_sizes[mask] != 3)
            continue;
        for (int z : digits_of(mask)) {
            const std::vector<int> pair = digits_of(static_cast<std::uint16_t>(mask & ~bit_of(z)));
            add_wings(grid, Technique::xyz_wing, pivot, pair[0], pair[1], z, found);
        }
    }
}

// The step names the two fields, then the link's two places, the one that
// sees the first field first; its unit; the digits x (the link's) and y.
void find_w_wings(const Grid &grid, std::vector<HumanStep> &found)
{
    for (int a = 0; a < BazeDat::NUMBER_OF_TILES; ++a) {
        if (!bivalue(grid, a))
            continue;
        for (int b = a + 1; b < BazeDat::NUMBER_OF_TILES; ++b) {
            if (!bivalue(grid, b) || mask_of(grid, b) != mask_of(grid, a) || sees(a, b))
                continue;
            const std::vector<int> pair = digits_of(mask_of(grid, a));
            for (std::size_t which = 0; which < 2; ++which) {
                const int x = pair[which];
                const int y = pair[1 - which];
                for (int unit = 0; unit < units::NUMBER_OF_UNITS; ++unit) {
                    const std::uint16_t places = places_of(grid, unit, x);
                    if (mask_sizes[places] != 2 || unit_holds(grid, unit, x))
                        continue;
                    std::vector<int> ends;
                    const auto &fields = unit_fields(unit);
                    for (std::size_t place = 0; place < fields.size(); ++place)
                        if (places & (1U << place))
                            ends.push_back(fields[place]);
                    if (ends[0] == a || ends[0] == b || ends[1] == a || ends[1] == b)
                        continue;
                    for (std::size_t first = 0; first < 2; ++first) {
                        const int p = ends[first];
                        const int q = ends[1 - first];
                        if (!sees(p, a) || !sees(q, b))
                            continue;
                        HumanStep step;
                        step.technique = Technique::w_wing;
                        step.units = {units::unit_of_number(unit)};
                        step.pattern = {a, b, p, q};
                        step.digits = {x, y};
                        if (eliminate_from(grid, step, y, fields_seeing_all(grid, y, {a, b}))) {
                            sort_eliminations(step);
                            found.push_back(step);
                        }
                    }
                }
            }
        }
    }
}

} // namespace BazeZnalosti::techniques

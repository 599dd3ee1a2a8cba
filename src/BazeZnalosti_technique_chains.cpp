// Tier 4: chains and a contradiction.
// - X-chain of one digit: from a field A, "A does not hold it" leads along
//   strong links (a unit where the digit has exactly two places: if not
//   here, then there) and weak links (fields that see each other: if here,
//   then not there) to "Z holds it". So A or Z holds the digit, and a field
//   that sees both cannot.
// - XY-chain of fields with two candidates: "A does not take a", so it takes
//   its other digit b, so a field it sees with b takes its other digit, and
//   so on, until a field Z takes a. So A or Z holds a.
// - Contradiction: a digit placed in a field leads by forced fields to a
//   field or a unit without a place (find_forced_contradiction), so the
//   field cannot take it.
// Chains are searched breadth first, so that the chain named is a shortest
// one; whether one exists does not depend on the order fields are visited.

#include "BazeZnalosti_technique_grid.h"

#include <algorithm>
#include <array>

namespace BazeZnalosti::techniques {

using digits::mask_sizes;

namespace {

// The fields from the start to index, by the parents of a breadth-first
// search.
template <typename Parents> std::vector<int> chain_to(const Parents &parent, int index)
{
    std::vector<int> chain;
    for (int at = index; at >= 0; at = parent[static_cast<std::size_t>(at)])
        chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Calls reach with the other place of digit, and the unit, in each of the
// field's units where it has exactly two.
template <typename Reach> void for_strong_partners(const Grid &grid, int field, int digit, const Reach &reach)
{
    for (int unit : units::units_of(field)) {
        const std::uint16_t places = places_of(grid, unit, digit);
        if (mask_sizes[places] != 2 || unit_holds(grid, unit, digit))
            continue;
        for (std::uint8_t other : unit_fields(unit))
            if (other != field && has(grid, other, digit))
                reach(other, unit);
    }
}

void find_x_chains_of(const Grid &grid, int digit, std::vector<HumanStep> &found)
{
    constexpr int SHORTEST = 3;
    for (int start = 0; start < BazeDat::NUMBER_OF_TILES; ++start) {
        if (!has(grid, start, digit))
            continue;
        // Per field: its layer (odd: it holds the digit if start does not),
        // its parent and the unit of the strong link that reached it.
        std::array<int, BazeDat::NUMBER_OF_TILES> layer{}, parent{}, link_unit{};
        layer.fill(-1);
        parent.fill(-1);
        link_unit.fill(-1);
        std::vector<int> frontier = {start};
        layer[static_cast<std::size_t>(start)] = 0;
        for (int depth = 0; !frontier.empty(); ++depth) {
            std::vector<int> next;
            for (int field : frontier) {
                const auto reach = [&](int other, int unit) {
                    if (layer[static_cast<std::size_t>(other)] >= 0)
                        return;
                    layer[static_cast<std::size_t>(other)] = depth + 1;
                    parent[static_cast<std::size_t>(other)] = field;
                    link_unit[static_cast<std::size_t>(other)] = unit;
                    next.push_back(other);
                };
                if (depth % 2 == 0) {
                    for_strong_partners(grid, field, digit, reach);
                } else {
                    for (std::uint8_t other : units::tables.peers[static_cast<std::size_t>(field)])
                        if (has(grid, other, digit))
                            reach(other, -1);
                }
            }
            frontier = std::move(next);
        }
        for (int end = start + 1; end < BazeDat::NUMBER_OF_TILES; ++end) {
            const int depth = layer[static_cast<std::size_t>(end)];
            if (depth < SHORTEST || depth % 2 == 0)
                continue;
            HumanStep step;
            step.technique = Technique::x_chain;
            step.digits = {digit};
            step.pattern = chain_to(parent, end);
            for (std::size_t i = 1; i < step.pattern.size(); i += 2)
                step.units.push_back(units::unit_of_number(link_unit[static_cast<std::size_t>(step.pattern[i])]));
            if (eliminate_from(grid, step, digit, fields_seeing_all(grid, digit, {start, end}))) {
                sort_eliminations(step);
                found.push_back(step);
            }
        }
    }
}

} // namespace

void find_x_chains(const Grid &grid, std::vector<HumanStep> &found)
{
    for (int digit = 1; digit <= BazeDat::NUMBER_OF_COLORS; ++digit)
        find_x_chains_of(grid, digit, found);
}

// A state is a field with two candidates and the digit it takes there:
// field * 10 + digit.
void find_xy_chains(const Grid &grid, std::vector<HumanStep> &found)
{
    constexpr int SHORTEST = 3;
    constexpr int STATES = BazeDat::NUMBER_OF_TILES * 10;
    const auto bivalue = [&grid](int field) {
        return grid.values[static_cast<std::size_t>(field)] == 0
            && mask_sizes[grid.masks[static_cast<std::size_t>(field)]] == 2;
    };
    const auto other_digit = [&grid](int field, int digit) {
        return digits::lowest_digit(
            static_cast<std::uint16_t>(grid.masks[static_cast<std::size_t>(field)] & ~digits::bit_of(digit)));
    };
    for (int start = 0; start < BazeDat::NUMBER_OF_TILES; ++start) {
        if (!bivalue(start))
            continue;
        for (int end_digit : digits_of(grid.masks[static_cast<std::size_t>(start)])) {
            std::array<int, STATES> parent{}, length{};
            parent.fill(-1);
            const int first = start * 10 + other_digit(start, end_digit);
            std::vector<int> frontier = {first};
            length[static_cast<std::size_t>(first)] = 1;
            std::vector<int> ends;
            while (!frontier.empty()) {
                std::vector<int> next;
                for (int state : frontier) {
                    const int field = state / 10;
                    const int taken = state % 10;
                    for (std::uint8_t peer : units::tables.peers[static_cast<std::size_t>(field)]) {
                        if (!bivalue(peer) || !has(grid, peer, taken) || peer == start)
                            continue;
                        const int reached = peer * 10 + other_digit(peer, taken);
                        if (length[static_cast<std::size_t>(reached)] != 0)
                            continue;
                        length[static_cast<std::size_t>(reached)] = length[static_cast<std::size_t>(state)] + 1;
                        parent[static_cast<std::size_t>(reached)] = state;
                        next.push_back(reached);
                        if (reached % 10 == end_digit && length[static_cast<std::size_t>(reached)] >= SHORTEST)
                            ends.push_back(reached);
                    }
                }
                frontier = std::move(next);
            }
            for (int end : ends) {
                if (end / 10 < start)
                    continue;
                HumanStep step;
                step.technique = Technique::xy_chain;
                for (int state : chain_to(parent, end)) {
                    step.pattern.push_back(state / 10);
                    step.digits.push_back(state % 10);
                }
                if (eliminate_from(grid, step, end_digit, fields_seeing_all(grid, end_digit, {start, end / 10}))) {
                    sort_eliminations(step);
                    found.push_back(step);
                }
            }
        }
    }
}

void find_contradictions(const Grid &grid, std::vector<HumanStep> &found)
{
    add_contradictions(grid, digits_leading_to_dead_end(board_of(grid)), found);
}

void add_contradictions(const Grid &grid, const std::vector<Placement> &dead_ends, std::vector<HumanStep> &found)
{
    for (const Placement &tried : dead_ends) {
        if (!has(grid, tried.field, tried.digit))
            continue;
        HumanStep step;
        step.technique = Technique::contradiction;
        step.pattern = {tried.field};
        step.digits = {tried.digit};
        step.eliminations = {tried};
        found.push_back(step);
    }
}

} // namespace BazeZnalosti::techniques

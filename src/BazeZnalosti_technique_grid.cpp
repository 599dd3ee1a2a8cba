// The candidate grid of the person's techniques: made from a board, changed
// by a step, and read by the finders through a few shared helpers.

#include "BazeZnalosti_technique_grid.h"

#include <algorithm>

namespace BazeZnalosti::techniques {

using BazeDat::NUMBER_OF_COLORS;
using BazeDat::NUMBER_OF_TILES;
using digits::bit_of;

Grid grid_of(const BazeDat::Board &board)
{
    const CandidateBoard own = candidates_of(board);
    Grid grid;
    for (std::size_t field = 0; field < grid.values.size(); ++field) {
        const int value = board[field];
        grid.values[field] = static_cast<std::uint8_t>(value >= 1 && value <= NUMBER_OF_COLORS ? value : 0);
        grid.masks[field] = own[field].mask();
    }
    return grid;
}

Grid grid_of(const BazeDat::Board &board, const CandidateBoard &candidates)
{
    Grid grid = grid_of(board);
    for (std::size_t field = 0; field < grid.masks.size(); ++field)
        grid.masks[field] &= candidates[field].mask();
    return grid;
}

void apply(Grid &grid, const std::vector<Placement> &placements, const std::vector<Placement> &eliminations)
{
    for (const Placement &placement : placements) {
        const auto field = static_cast<std::size_t>(placement.field);
        grid.values[field] = static_cast<std::uint8_t>(placement.digit);
        grid.masks[field] = 0;
        for (std::uint8_t peer : units::tables.peers[field])
            grid.masks[peer] &= static_cast<std::uint16_t>(~bit_of(placement.digit));
    }
    for (const Placement &elimination : eliminations)
        grid.masks[static_cast<std::size_t>(elimination.field)] &=
            static_cast<std::uint16_t>(~bit_of(elimination.digit));
}

void apply(Grid &grid, const HumanStep &step) { apply(grid, step.placements, step.eliminations); }

bool dead_end(const Grid &grid)
{
    for (std::size_t field = 0; field < grid.values.size(); ++field)
        if (grid.values[field] == 0 && grid.masks[field] == 0)
            return true;
    for (int unit = 0; unit < units::NUMBER_OF_UNITS; ++unit) {
        std::uint16_t held = 0;
        std::uint16_t possible = 0;
        for (std::uint8_t field : unit_fields(unit)) {
            if (grid.values[field] != 0) {
                const std::uint16_t bit = bit_of(grid.values[field]);
                if (held & bit)
                    return true;
                held |= bit;
            }
            possible |= grid.masks[field];
        }
        if ((held | possible) != digits::ALL_COLORS_MASK)
            return true;
    }
    return false;
}

bool full(const Grid &grid)
{
    return std::none_of(grid.values.begin(), grid.values.end(), [](std::uint8_t value) { return value == 0; });
}

BazeDat::Board board_of(const Grid &grid)
{
    BazeDat::Board board{};
    for (std::size_t field = 0; field < board.size(); ++field)
        board[field] = grid.values[field];
    return board;
}

Finder finder_of(Technique technique)
{
    switch (technique) {
    case Technique::naked_single:
        return find_naked_singles;
    case Technique::hidden_single:
        return find_hidden_singles;
    case Technique::pointing:
        return find_pointing;
    case Technique::claiming:
        return find_claiming;
    case Technique::naked_pair:
        return find_naked_pairs;
    case Technique::naked_triple:
        return find_naked_triples;
    case Technique::hidden_pair:
        return find_hidden_pairs;
    case Technique::hidden_triple:
        return find_hidden_triples;
    case Technique::x_wing:
        return find_x_wings;
    case Technique::skyscraper:
        return find_skyscrapers;
    case Technique::two_string_kite:
        return find_two_string_kites;
    case Technique::xy_wing:
        return find_xy_wings;
    case Technique::w_wing:
        return find_w_wings;
    case Technique::xyz_wing:
        return find_xyz_wings;
    case Technique::swordfish:
        return find_swordfish;
    case Technique::naked_quad:
        return find_naked_quads;
    case Technique::jellyfish:
        return find_jellyfish;
    case Technique::hidden_quad:
        return find_hidden_quads;
    case Technique::x_chain:
        return find_x_chains;
    case Technique::xy_chain:
        return find_xy_chains;
    case Technique::contradiction:
        return find_contradictions;
    case Technique::search:
        break;
    }
    return nullptr;
}

bool sees(int a, int b)
{
    return a != b && (row_of(a) == row_of(b) || column_of(a) == column_of(b) || box_of(a) == box_of(b));
}

std::uint16_t places_of(const Grid &grid, int unit, int digit)
{
    std::uint16_t places = 0;
    const auto &fields = unit_fields(unit);
    for (std::size_t place = 0; place < fields.size(); ++place)
        if (has(grid, fields[place], digit))
            places = static_cast<std::uint16_t>(places | (1U << place));
    return places;
}

bool unit_holds(const Grid &grid, int unit, int digit)
{
    const auto &fields = unit_fields(unit);
    return std::any_of(fields.begin(), fields.end(),
                       [&grid, digit](std::uint8_t field) { return grid.values[field] == digit; });
}

std::vector<int> digits_of(std::uint16_t mask)
{
    std::vector<int> digits;
    for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit)
        if (mask & bit_of(digit))
            digits.push_back(digit);
    return digits;
}

bool eliminate_from(const Grid &grid, HumanStep &step, int digit, const std::vector<int> &fields)
{
    bool added = false;
    for (int field : fields) {
        if (!has(grid, field, digit)
            || std::find(step.pattern.begin(), step.pattern.end(), field) != step.pattern.end())
            continue;
        const Placement elimination{field, digit};
        if (std::find(step.eliminations.begin(), step.eliminations.end(), elimination) != step.eliminations.end())
            continue;
        step.eliminations.push_back(elimination);
        added = true;
    }
    return added;
}

const FieldSet &peers_of(int field)
{
    static const std::array<FieldSet, NUMBER_OF_TILES> peers = [] {
        std::array<FieldSet, NUMBER_OF_TILES> table{};
        for (std::size_t one = 0; one < table.size(); ++one)
            for (std::uint8_t peer : units::tables.peers[one])
                table[one].set(peer);
        return table;
    }();
    return peers[static_cast<std::size_t>(field)];
}

std::vector<int> fields_seeing_all(const Grid &grid, int digit, const std::vector<int> &seen)
{
    FieldSet common;
    common.set();
    for (int field : seen)
        common &= peers_of(field);
    std::vector<int> fields;
    for (int field = 0; field < NUMBER_OF_TILES; ++field)
        if (common[static_cast<std::size_t>(field)] && has(grid, field, digit))
            fields.push_back(field);
    return fields;
}

void for_each_choice(int count, int size, const std::function<void(const std::vector<int> &)> &take)
{
    std::vector<int> chosen;
    const std::function<void(int)> extend = [&](int next) {
        if (static_cast<int>(chosen.size()) == size) {
            take(chosen);
            return;
        }
        for (int item = next; item <= count - (size - static_cast<int>(chosen.size())); ++item) {
            chosen.push_back(item);
            extend(item + 1);
            chosen.pop_back();
        }
    };
    extend(0);
}

void sort_eliminations(HumanStep &step)
{
    std::sort(step.eliminations.begin(), step.eliminations.end(), [](const Placement &a, const Placement &b) {
        return a.digit != b.digit ? a.digit < b.digit : a.field < b.field;
    });
}

} // namespace BazeZnalosti::techniques

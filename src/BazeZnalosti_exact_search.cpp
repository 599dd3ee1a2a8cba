// The exact search of both completion tests: placing a digit, the forced
// moves, and the branching on the field or unit digit with the fewest ways
// on. Its nodes are counted, so that a caller can give up after a budget.

#include "BazeZnalosti_exact_search.h"
#include "BazeZnalosti_units.h"

#include <algorithm>

namespace BazeZnalosti::exact {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;
using BazeDat::NUMBER_OF_TILES;

namespace {

using digits::bit_of;
using digits::lowest_digit;
using units::NUMBER_OF_UNITS;

const auto &size_of_mask = digits::mask_sizes;

using Outcome = ExactCompletionTest::Outcome;

bool clean(const Node &node, std::size_t unit) { return (node.clean_units >> unit) & 1U; }

// The units of every field, as a table: place() asks them for every
// neighbour it changes.
constexpr auto units_of_field = [] {
    std::array<std::array<std::uint8_t, 3>, NUMBER_OF_TILES> table{};
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const auto units = units::units_of(field);
        for (std::size_t k = 0; k < units.size(); ++k)
            table[static_cast<std::size_t>(field)][k] = static_cast<std::uint8_t>(units[k]);
    }
    return table;
}();

// A digit mask spread to one count of four bits a digit, as Node::places
// holds them: a field's list added to or taken from its units at once.
constexpr auto spread = [] {
    std::array<std::uint64_t, 1U << NUMBER_OF_COLORS> table{};
    for (std::size_t mask = 0; mask < table.size(); ++mask)
        for (int digit = 0; digit < NUMBER_OF_COLORS; ++digit)
            if ((mask >> digit) & 1U)
                table[mask] |= std::uint64_t{1} << (4 * digit);
    return table;
}();

// The digits whose count of four bits is 0 or 1.
std::uint16_t with_at_most_one(std::uint64_t counts)
{
    // Bit 0 of each count set when none of its bits 1-3 is, then those nine
    // bits gathered into one mask.
    std::uint64_t x = ~(counts >> 1 | counts >> 2 | counts >> 3) & 0x111111111ULL;
    x = (x | (x >> 3)) & 0x103030303ULL;
    x = (x | (x >> 6)) & 0x1000F000FULL;
    x = (x | (x >> 12)) & 0x1000FFULL;
    x = (x | (x >> 12)) & 0x1FFULL;
    return static_cast<std::uint16_t>(x);
}

// The units of every field as a set of units.
constexpr auto unit_set_of_field = [] {
    std::array<std::uint32_t, NUMBER_OF_TILES> table{};
    for (std::size_t field = 0; field < table.size(); ++field)
        for (std::uint8_t unit : units_of_field[field])
            table[field] |= 1U << unit;
    return table;
}();

void mark_field(Node &node, std::size_t field) { node.pending_fields[field >> 6] |= std::uint64_t{1} << (field & 63); }

void mark_digits(Node &node, std::size_t unit, std::uint16_t digits)
{
    node.pending_digits[unit] = static_cast<std::uint16_t>(node.pending_digits[unit] | digits);
    node.pending_units |= 1U << unit;
}

class Search
{
public:
    explicit Search(const Settings &search_settings) : settings(search_settings) {}

    std::uint64_t nodes_visited() const { return nodes; }

    // Every call is one node; past the budget the search gives up.
    Outcome solve(Node &node, Board &solution)
    {
        if (nodes == settings.node_budget)
            return Outcome::gave_up;
        ++nodes;
        const bool hall = settings.hall_check == Settings::Hall::at_every_node
            || (settings.hall_check == Settings::Hall::at_first_node && nodes == 1);
        if (!propagate(node) || (hall && !units_matchable(node)))
            return Outcome::none;
        if (node.empty_fields == 0) {
            if (settings.avoid
                && std::equal(node.values.begin(), node.values.end(), settings.avoid->begin(),
                              [](std::uint8_t value, int digit) { return value == digit; }))
                return Outcome::none;
            std::copy(node.values.begin(), node.values.end(), solution.begin());
            return Outcome::found;
        }

        // The field with the fewest candidates, lowest first; a field with
        // two cannot be beaten.
        std::size_t best_field = 0;
        int best_field_size = NUMBER_OF_COLORS + 1;
        for (std::size_t field = 0; field < node.values.size() && best_field_size > 2; ++field) {
            if (node.values[field] == 0 && size_of_mask[node.candidates[field]] < best_field_size) {
                best_field = field;
                best_field_size = size_of_mask[node.candidates[field]];
            }
        }

        // Or the first unit digit, in the order of units and digits, with
        // fewer places than that field has candidates. A unit digit with one
        // place is never left after propagate().
        int best_unit = -1;
        std::uint16_t best_bit = 0;
        if (best_field_size > 2) {
            int best_places = best_field_size;
            for (std::size_t u = 0; u < node.places.size() && best_places > 2; ++u) {
                if (!clean(node, u))
                    continue;
                for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit) {
                    const int places = places_of(node, u, digit);
                    if (places > 0 && places < best_places) {
                        best_places = places;
                        best_unit = static_cast<int>(u);
                        best_bit = bit_of(digit);
                    }
                }
            }
        }

        // Either branch list covers every way on: all places of the digit in
        // the unit, or all digits of the field.
        auto branch = [&](std::size_t field, int digit) {
            Node next = node;
            return place(next, field, digit) ? solve(next, solution) : Outcome::none;
        };
        if (best_unit >= 0) {
            for (std::size_t field : units::tables.units[static_cast<std::size_t>(best_unit)]) {
                if (!(node.candidates[field] & best_bit))
                    continue;
                if (const Outcome outcome = branch(field, lowest_digit(best_bit)); outcome != Outcome::none)
                    return outcome;
            }
            return Outcome::none;
        }
        for (std::uint16_t rest = node.candidates[best_field]; rest != 0; rest &= rest - 1)
            if (const Outcome outcome = branch(best_field, lowest_digit(rest)); outcome != Outcome::none)
                return outcome;
        return Outcome::none;
    }

private:
    const Settings &settings;
    std::uint64_t nodes = 0;
};

} // namespace

void prepare(Node &node)
{
    node.places = {};
    node.placed = {};
    node.pending_fields = {};
    node.pending_digits = {};
    node.pending_units = 0;
    node.touched_units = (1U << NUMBER_OF_UNITS) - 1;
    for (std::size_t field = 0; field < node.values.size(); ++field) {
        const auto &units = units_of_field[field];
        if (node.values[field] != 0) {
            for (std::size_t u : units)
                node.placed[u] = static_cast<std::uint16_t>(node.placed[u] | bit_of(node.values[field]));
            continue;
        }
        if (size_of_mask[node.candidates[field]] <= 1)
            mark_field(node, field);
        for (std::size_t u : units)
            node.places[u] += spread[node.candidates[field]];
    }
    for (std::size_t u = 0; u < node.places.size(); ++u)
        if (const auto few = static_cast<std::uint16_t>(with_at_most_one(node.places[u]) & ~node.placed[u]); few != 0)
            mark_digits(node, u, few);
}

bool place(Node &node, std::size_t field, int digit)
{
    const auto bit = bit_of(digit);
    // The field's other candidates lose a place in each of its units.
    const auto others = static_cast<std::uint16_t>(node.candidates[field] & ~bit);
    const std::uint64_t all = spread[node.candidates[field]];
    node.values[field] = static_cast<std::uint8_t>(digit);
    node.candidates[field] = 0;
    --node.empty_fields;
    node.touched_units |= unit_set_of_field[field];
    for (std::size_t u : units_of_field[field]) {
        node.placed[u] = static_cast<std::uint16_t>(node.placed[u] | bit);
        node.places[u] -= all;
        if (const auto few = static_cast<std::uint16_t>(with_at_most_one(node.places[u]) & others); few != 0)
            mark_digits(node, u, few);
    }
    const std::uint64_t one = spread[bit];
    const int shift = 4 * (digit - 1);
    for (std::size_t peer : units::tables.peers[field]) {
        std::uint16_t &candidates = node.candidates[peer];
        if (!(candidates & bit))
            continue;
        candidates = static_cast<std::uint16_t>(candidates & ~bit);
        if (candidates == 0)
            return false;
        if (size_of_mask[candidates] == 1)
            mark_field(node, peer);
        node.touched_units |= unit_set_of_field[peer];
        for (std::size_t u : units_of_field[peer]) {
            node.places[u] -= one;
            if (((node.places[u] >> shift) & 0xFU) <= 1)
                mark_digits(node, u, bit);
        }
    }
    return true;
}

bool propagate(Node &node)
{
    for (;;) {
        if (const std::size_t word = node.pending_fields[0] ? 0 : 1; node.pending_fields[word] != 0) {
            std::uint64_t &pending = node.pending_fields[word];
            const auto field = static_cast<std::size_t>(64 * word + static_cast<std::size_t>(__builtin_ctzll(pending)));
            pending &= pending - 1;
            if (node.values[field] != 0)
                continue;
            const std::uint16_t candidates = node.candidates[field];
            if (candidates == 0)
                return false;
            if (size_of_mask[candidates] == 1 && !place(node, field, lowest_digit(candidates)))
                return false;
            continue;
        }
        if (node.pending_units == 0)
            return true;
        const auto u = static_cast<std::size_t>(__builtin_ctz(node.pending_units));
        std::uint16_t &pending = node.pending_digits[u];
        const auto bit = static_cast<std::uint16_t>(pending & -pending);
        pending = static_cast<std::uint16_t>(pending & ~bit);
        if (pending == 0)
            node.pending_units &= ~(1U << u);
        if (!clean(node, u) || (node.placed[u] & bit))
            continue;
        const int places = places_of(node, u, lowest_digit(bit));
        if (places == 0)
            return false;
        if (places > 1)
            continue;
        const auto &unit = units::tables.units[u];
        const auto it = std::find_if(unit.begin(), unit.end(),
                                     [&](std::size_t field) { return node.candidates[field] & bit; });
        if (!place(node, *it, lowest_digit(bit)))
            return false;
    }
}

ExactCompletionTest::BoundedAnswer search(const Node &root, const Settings &settings)
{
    ExactCompletionTest::BoundedAnswer answer;
    Search search(settings);
    Node node = root;
    prepare(node);
    answer.outcome = search.solve(node, answer.board);
    answer.nodes = search.nodes_visited();
    return answer;
}

} // namespace BazeZnalosti::exact

// Candidates of a board, and chains of forced steps from a placed digit to a
// dead end: the knowledge base's answer to why a digit that the search
// abandoned cannot stand.
//
// A forced step fills a field that has exactly one candidate. Such a field
// keeps that one candidate, or loses it, whatever else is placed, so placing
// forced fields in any order meets a dead end if any chain of them does: a
// board on which no forced field is left and no dead end shows holds every
// chain's steps. One pass of placing forced fields therefore tells whether a
// chain exists at all; the breadth-first search over chain lengths only
// looks for a shorter one.

#include "BazeZnalosti.h"
#include "BazeZnalosti_units.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;
using BazeDat::NUMBER_OF_TILES;
using digits::ALL_COLORS_MASK;
using digits::bit_of;
using digits::lowest_digit;
using digits::mask_sizes;

namespace {

using Values = std::array<std::uint8_t, NUMBER_OF_TILES>;
using Masks = std::array<std::uint16_t, NUMBER_OF_TILES>;

constexpr int NUMBER_OF_UNITS = units::NUMBER_OF_UNITS;

Masks candidate_masks(const Values &values)
{
    std::array<std::uint16_t, NUMBER_OF_UNITS> used{};
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const int value = values[static_cast<std::size_t>(field)];
        if (value != 0)
            for (int unit : units::units_of(field))
                used[static_cast<std::size_t>(unit)] |= bit_of(value);
    }
    Masks masks{};
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        if (values[static_cast<std::size_t>(field)] != 0)
            continue;
        std::uint16_t taken = 0;
        for (int unit : units::units_of(field))
            taken |= used[static_cast<std::size_t>(unit)];
        masks[static_cast<std::size_t>(field)] = static_cast<std::uint16_t>(ALL_COLORS_MASK & ~taken);
    }
    return masks;
}

struct DeadEnd
{
    ForcedContradiction::End end = ForcedContradiction::End::none_found;
    int field = -1;
    int unit = -1;
    int digit = 0;
};

// The first dead end of the board: the lowest field without a candidate, or
// else the first unit (rows, columns, boxes) with a digit that none of its
// fields holds or may take, its smallest such digit.
DeadEnd dead_end(const Values &values, const Masks &masks)
{
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const auto index = static_cast<std::size_t>(field);
        if (values[index] == 0 && masks[index] == 0)
            return {ForcedContradiction::End::field_without_candidate, field, -1, 0};
    }
    for (int unit = 0; unit < NUMBER_OF_UNITS; ++unit) {
        std::uint16_t present = 0;
        for (std::uint8_t field : units::tables.units[static_cast<std::size_t>(unit)])
            present |= values[field] != 0 ? bit_of(values[field]) : masks[field];
        const auto missing = static_cast<std::uint16_t>(ALL_COLORS_MASK & ~present);
        if (missing != 0)
            return {ForcedContradiction::End::digit_without_field, -1, unit, lowest_digit(missing)};
    }
    return {};
}

ForcedContradiction contradiction_of(std::vector<ForcedStep> chain, const DeadEnd &end)
{
    ForcedContradiction result;
    result.end = end.end;
    result.chain = std::move(chain);
    if (end.end == ForcedContradiction::End::field_without_candidate) {
        result.field = end.field;
    } else if (end.end == ForcedContradiction::End::digit_without_field) {
        result.unit = units::unit_of_number(end.unit);
        result.digit = end.digit;
    }
    return result;
}

struct Replay
{
    std::vector<ForcedStep> chain; // the steps placed
    DeadEnd end; // where they ended
    bool valid = true; // every step had exactly its digit as candidate
};

// Places the steps one by one from start and stops at the first dead end.
Replay replay(const Values &start, const std::vector<ForcedStep> &chain)
{
    Replay result;
    Values values = start;
    for (std::size_t i = 0;; ++i) {
        const Masks masks = candidate_masks(values);
        result.end = dead_end(values, masks);
        if (result.end.end != ForcedContradiction::End::none_found || i == chain.size())
            return result;
        const ForcedStep step = chain[i];
        const auto index = static_cast<std::size_t>(step.field);
        if (values[index] != 0 || masks[index] != bit_of(step.digit)) {
            result.valid = false;
            return result;
        }
        values[index] = static_cast<std::uint8_t>(step.digit);
        result.chain.push_back(step);
    }
}

// Places the lowest forced field, again and again, until a dead end shows or
// no forced field is left.
Replay place_forced_fields(const Values &start)
{
    Replay result;
    result.chain.reserve(NUMBER_OF_TILES);
    Values values = start;
    for (;;) {
        const Masks masks = candidate_masks(values);
        result.end = dead_end(values, masks);
        if (result.end.end != ForcedContradiction::End::none_found)
            return result;
        int forced = -1;
        for (int field = 0; field < NUMBER_OF_TILES && forced < 0; ++field) {
            const auto index = static_cast<std::size_t>(field);
            if (values[index] == 0 && mask_sizes[masks[index]] == 1)
                forced = field;
        }
        if (forced < 0)
            return result;
        const int digit = lowest_digit(masks[static_cast<std::size_t>(forced)]);
        values[static_cast<std::size_t>(forced)] = static_cast<std::uint8_t>(digit);
        result.chain.push_back({forced, digit});
    }
}

// The steps of a chain that its dead end depends on. Each kept step keeps,
// before it, for every other digit a field that holds that digit and sees
// its field, so that it is still forced; the dead end keeps what makes it
// one. Where several fields would do, the earliest is kept: a given digit
// before any step.
std::vector<ForcedStep> steps_needed(const Values &start, const Replay &full)
{
    constexpr int NOT_FILLED = 1 << 20;
    std::array<int, NUMBER_OF_TILES> time{};
    Values values = start;
    for (std::size_t field = 0; field < time.size(); ++field)
        time[field] = start[field] != 0 ? 0 : NOT_FILLED;
    for (std::size_t i = 0; i < full.chain.size(); ++i) {
        const auto index = static_cast<std::size_t>(full.chain[i].field);
        values[index] = static_cast<std::uint8_t>(full.chain[i].digit);
        time[index] = int(i) + 1;
    }
    std::vector<bool> needed(full.chain.size(), false);
    // The earliest field that sees field and holds digit by time latest; -1
    // when there is none.
    const auto excluder = [&](int field, int digit, int latest) {
        int best = -1;
        for (std::uint8_t peer : units::tables.peers[static_cast<std::size_t>(field)])
            if (values[peer] == digit && time[peer] <= latest
                && (best < 0 || time[peer] < time[static_cast<std::size_t>(best)]))
                best = peer;
        return best;
    };
    const auto keep = [&](int field) {
        if (field >= 0 && time[static_cast<std::size_t>(field)] >= 1)
            needed[static_cast<std::size_t>(time[static_cast<std::size_t>(field)] - 1)] = true;
    };
    const int last = int(full.chain.size());
    if (full.end.end == ForcedContradiction::End::field_without_candidate) {
        for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit)
            keep(excluder(full.end.field, digit, last));
    } else {
        // No field of the unit may hold the digit: a field filled by a step
        // either keeps a field that rules the digit out or keeps its step.
        for (std::uint8_t field : units::tables.units[static_cast<std::size_t>(full.end.unit)]) {
            if (values[field] != 0 && time[field] == 0)
                continue;
            const int other = excluder(field, full.end.digit, last);
            keep(other >= 0 ? other : field);
        }
    }
    for (int i = last - 1; i >= 0; --i) {
        if (!needed[static_cast<std::size_t>(i)])
            continue;
        const ForcedStep step = full.chain[static_cast<std::size_t>(i)];
        for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit)
            if (digit != step.digit)
                keep(excluder(step.field, digit, i));
    }
    std::vector<ForcedStep> kept;
    for (std::size_t i = 0; i < full.chain.size(); ++i)
        if (needed[i])
            kept.push_back(full.chain[i]);
    return kept;
}

struct ValuesHash
{
    std::size_t operator()(const Values &values) const
    {
        // FNV-1a over the 81 digits.
        std::uint64_t hash = 14695981039346656037ULL;
        for (std::uint8_t value : values)
            hash = (hash ^ value) * 1099511628211ULL;
        return static_cast<std::size_t>(hash);
    }
};

// Breadth first over chains of at most longest steps; the shortest chain that
// ends in a dead end, or nothing when there is none that short or the budget
// ran out first.
std::optional<ForcedContradiction> shortest_chain(const Values &start, std::size_t longest, std::size_t budget)
{
    struct Visited
    {
        Values values;
        int parent;
        ForcedStep step;
    };
    std::vector<Visited> visited{{start, -1, {}}};
    std::unordered_set<Values, ValuesHash> seen{start};
    const auto chain_to = [&visited](std::size_t index) {
        std::vector<ForcedStep> chain;
        for (int at = int(index); visited[static_cast<std::size_t>(at)].parent >= 0;
             at = visited[static_cast<std::size_t>(at)].parent)
            chain.push_back(visited[static_cast<std::size_t>(at)].step);
        std::reverse(chain.begin(), chain.end());
        return chain;
    };

    std::size_t level_begin = 0;
    bool within_budget = true;
    for (std::size_t length = 0; length <= longest; ++length) {
        const std::size_t level_end = visited.size();
        for (std::size_t i = level_begin; i < level_end; ++i) {
            const Masks masks = candidate_masks(visited[i].values);
            const DeadEnd end = dead_end(visited[i].values, masks);
            if (end.end != ForcedContradiction::End::none_found)
                return contradiction_of(chain_to(i), end);
            if (length == longest || !within_budget)
                continue;
            for (int field = 0; field < NUMBER_OF_TILES; ++field) {
                const auto index = static_cast<std::size_t>(field);
                if (visited[i].values[index] != 0 || mask_sizes[masks[index]] != 1)
                    continue;
                Values next = visited[i].values;
                const int digit = lowest_digit(masks[index]);
                next[index] = static_cast<std::uint8_t>(digit);
                if (!seen.insert(next).second)
                    continue;
                if (visited.size() >= budget) {
                    within_budget = false;
                    break;
                }
                visited.push_back({next, int(i), {field, digit}});
            }
        }
        if (!within_budget)
            return std::nullopt;
        level_begin = level_end;
        if (level_begin == visited.size())
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

CandidateBoard candidates_of(const Board &board)
{
    Values values{};
    for (std::size_t field = 0; field < values.size(); ++field) {
        const int value = board[field];
        values[field] = static_cast<std::uint8_t>(BazeDat::is_digit(value) ? value : 0);
    }
    const Masks masks = candidate_masks(values);
    CandidateBoard lists;
    for (std::size_t field = 0; field < lists.size(); ++field)
        lists[field] = CandidateList::fromMask(masks[field]);
    return lists;
}

std::array<int, BazeDat::WIDTH_OF_PLAY_BOARD> fields_of(const Unit &unit)
{
    int number = unit.index;
    if (unit.kind == Unit::Kind::column)
        number += BazeDat::HEIGHT_OF_PLAY_BOARD;
    else if (unit.kind == Unit::Kind::box)
        number += BazeDat::HEIGHT_OF_PLAY_BOARD + BazeDat::WIDTH_OF_PLAY_BOARD;
    std::array<int, BazeDat::WIDTH_OF_PLAY_BOARD> fields{};
    if (number < 0 || number >= NUMBER_OF_UNITS || unit.index >= BazeDat::WIDTH_OF_PLAY_BOARD)
        return fields;
    const auto &members = units::tables.units[static_cast<std::size_t>(number)];
    std::copy(members.begin(), members.end(), fields.begin());
    return fields;
}

std::array<int, NUMBER_OF_PEERS> peers_of(int field)
{
    static_assert(NUMBER_OF_PEERS == units::PEERS_PER_FIELD);
    std::array<int, NUMBER_OF_PEERS> peers{};
    if (field < 0 || field >= NUMBER_OF_TILES)
        return peers;
    const auto &members = units::tables.peers[static_cast<std::size_t>(field)];
    std::copy(members.begin(), members.end(), peers.begin());
    return peers;
}

ForcedContradiction find_forced_contradiction(const Board &board, int field, int digit, std::size_t board_budget)
{
    if (field < 0 || field >= NUMBER_OF_TILES || !BazeDat::is_digit(digit))
        return {};
    for (int value : board)
        if (value < 0 || value > NUMBER_OF_COLORS)
            return {};
    if (board[static_cast<std::size_t>(field)] != 0 || clashing_fields(board).any()
        || !candidates_of(board)[static_cast<std::size_t>(field)].contains(digit))
        return {};

    Values start{};
    for (std::size_t i = 0; i < start.size(); ++i)
        start[i] = static_cast<std::uint8_t>(board[i]);
    start[static_cast<std::size_t>(field)] = static_cast<std::uint8_t>(digit);

    const Replay placed = place_forced_fields(start);
    if (placed.end.end == ForcedContradiction::End::none_found)
        return {};
    // What the dead end of the one pass depends on, replayed: the replay
    // stops at the first dead end, which may come even earlier.
    Replay cut = replay(start, steps_needed(start, placed));
    if (!cut.valid || cut.end.end == ForcedContradiction::End::none_found)
        cut = placed;
    if (cut.chain.empty())
        return contradiction_of({}, cut.end);
    if (auto shorter = shortest_chain(start, cut.chain.size() - 1, board_budget))
        return *shorter;
    return contradiction_of(cut.chain, cut.end);
}

std::vector<Placement> digits_leading_to_dead_end(const Board &board)
{
    std::vector<Placement> found;
    for (int value : board)
        if (value < 0 || value > NUMBER_OF_COLORS)
            return found;
    if (clashing_fields(board).any())
        return found;
    Values values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::uint8_t>(board[i]);
    const Masks masks = candidate_masks(values);
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const auto index = static_cast<std::size_t>(field);
        if (values[index] != 0)
            continue;
        for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit) {
            if (!(masks[index] & bit_of(digit)))
                continue;
            Values start = values;
            start[index] = static_cast<std::uint8_t>(digit);
            if (place_forced_fields(start).end.end != ForcedContradiction::End::none_found)
                found.push_back({field, digit});
        }
    }
    return found;
}

} // namespace BazeZnalosti

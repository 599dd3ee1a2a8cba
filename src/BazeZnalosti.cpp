#include "BazeZnalosti.h"

#include <algorithm>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::HEIGHT_OF_PLAY_BOARD;
using BazeDat::NUMBER_OF_TILES;
using BazeDat::WIDTH_OF_PLAY_BOARD;

namespace {

constexpr std::uint16_t ALL_COLORS_MASK = 0x1FF;

constexpr std::uint16_t bit_of(int digit) { return static_cast<std::uint16_t>(1U << (digit - 1)); }

const auto &size_of_mask = detail::mask_sizes;

int lowest_digit(std::uint16_t mask) { return mask ? __builtin_ctz(mask) + 1 : 0; }

int row_unit(int field) { return field / WIDTH_OF_PLAY_BOARD; }
int column_unit(int field) { return 9 + field % WIDTH_OF_PLAY_BOARD; }
int box_unit(int field) { return 18 + 3 * (field / 27) + (field % 9) / 3; }

} // namespace

// --- CandidateList -------------------------------------------------------

CandidateList CandidateList::fromDigits(const std::vector<int> &digits)
{
    std::uint16_t mask = 0;
    for (int digit : digits)
        if (digit >= 1 && digit <= 9)
            mask |= bit_of(digit);
    return CandidateList(mask);
}

int CandidateList::front() const { return lowest_digit(bits); }

int CandidateList::next_after(int digit) const
{
    if (digit >= 9)
        return 0;
    const auto above = static_cast<std::uint16_t>(digit <= 0 ? bits : bits & ~((1U << digit) - 1));
    return lowest_digit(above);
}

std::vector<int> CandidateList::to_vector() const
{
    std::vector<int> digits;
    for (int digit = 1; digit <= 9; ++digit)
        if (contains(digit))
            digits.push_back(digit);
    return digits;
}

// --- Graph ---------------------------------------------------------------

void Graph::add_node(const Node &node) { nodes.push_back(node); }

void Graph::add_edge(int node1, int node2)
{
    nodes[node1].neighbours.push_back(node2);
    nodes[node2].neighbours.push_back(node1);
}

bool Graph::has_edge(int node1, int node2) const
{
    const auto &first = nodes[node1].neighbours;
    const auto &second = nodes[node2].neighbours;
    return std::find(first.begin(), first.end(), node2) != first.end()
        && std::find(second.begin(), second.end(), node1) != second.end();
}

// --- Board text ----------------------------------------------------------

QString toStr(const DisplayBoard &board)
{
    QString text;
    for (int r = 0; r < HEIGHT_OF_PLAY_BOARD; ++r) {
        for (int c = 0; c < WIDTH_OF_PLAY_BOARD; ++c) {
            text += board[r * WIDTH_OF_PLAY_BOARD + c];
            text += QLatin1Char(' ');
            if (c == 2 || c == 5)
                text += QLatin1String("| ");
        }
        text += QLatin1Char('\n');
        if (r == 2 || r == 5)
            text += QString(2 * WIDTH_OF_PLAY_BOARD + 6, QLatin1Char('-')) + QLatin1Char('\n');
    }
    return text;
}

QString Sudoku::toStr() const
{
    DisplayBoard board;
    for (int i = 0; i < NUMBER_OF_TILES; ++i)
        board[i] = QString::number(graph.nodes[i].value);
    return BazeZnalosti::toStr(board);
}

const std::array<Sudoku::FieldBits, NUMBER_OF_TILES> Sudoku::single_field = [] {
    std::array<FieldBits, NUMBER_OF_TILES> fields;
    for (int i = 0; i < NUMBER_OF_TILES; ++i)
        fields[i] = FieldBits::of(i);
    return fields;
}();

// --- Graph construction --------------------------------------------------

Sudoku::Sudoku() { graph_init(); }

void Sudoku::graph_init()
{
    for (int i = 0; i < NUMBER_OF_TILES; ++i)
        graph.add_node(Node());

    for (int r = 0; r < HEIGHT_OF_PLAY_BOARD; ++r)
        for (int j = 0; j < WIDTH_OF_PLAY_BOARD; ++j)
            for (int k = j + 1; k < WIDTH_OF_PLAY_BOARD; ++k)
                graph.add_edge(r * WIDTH_OF_PLAY_BOARD + j, r * WIDTH_OF_PLAY_BOARD + k);

    for (int c = 0; c < WIDTH_OF_PLAY_BOARD; ++c)
        for (int j = 0; j < HEIGHT_OF_PLAY_BOARD; ++j)
            for (int k = j + 1; k < HEIGHT_OF_PLAY_BOARD; ++k)
                graph.add_edge(c + j * WIDTH_OF_PLAY_BOARD, c + k * WIDTH_OF_PLAY_BOARD);

    for (const auto &box : BazeDat::grids)
        for (std::size_t i = 0; i < box.size(); ++i)
            for (std::size_t j = i + 1; j < box.size(); ++j)
                if (!graph.has_edge(box[i], box[j]))
                    graph.add_edge(box[i], box[j]);

    add_grid_to_nodes();

    for (int i = 0; i < NUMBER_OF_TILES; ++i) {
        for (int neighbour : graph.nodes[i].neighbours)
            neighbour_bits[i] = neighbour_bits[i] | single_field[neighbour];
    }
}

void Sudoku::add_grid_to_nodes()
{
    for (const auto &box : BazeDat::grids)
        for (int field : box)
            graph.nodes[field].grid.assign(box.begin(), box.end());
}

// --- Loading, checking, resetting ----------------------------------------

void Sudoku::fill_graph_with_given_information()
{
    number_of_filled_fields = 0;
    for (int i = 0; i < NUMBER_OF_TILES; ++i) {
        Node &node = graph.nodes[i];
        node.value = BazeDat::sudoku[i];
        node.defined = node.value != 0;
        if (node.defined)
            ++number_of_filled_fields;
    }
}

bool Sudoku::control_input_data() const
{
    for (const Node &node : graph.nodes) {
        if (node.value == 0)
            continue;
        for (int neighbour : node.neighbours)
            if (graph.nodes[neighbour].value == node.value)
                return false;
    }
    return true;
}

void Sudoku::reset_sudoku()
{
    stack.clear();
    possible_colors.clear();
    number_of_filled_fields = 0;
    for (Node &node : graph.nodes) {
        node.value = 0;
        node.defined = false;
    }
}

// --- Candidate lists -----------------------------------------------------

CandidateList Sudoku::find_possible_colors(int node) const
{
    std::uint16_t mask = ALL_COLORS_MASK;
    for (int neighbour : graph.nodes[node].neighbours) {
        const int value = graph.nodes[neighbour].value;
        if (value >= 1 && value <= 9)
            mask &= static_cast<std::uint16_t>(~bit_of(value));
    }
    return CandidateList::fromMask(mask);
}

CandidateList Sudoku::live_list(int field) const
{
    const int word = field >> 6;
    const int shift = field & 63;
    std::uint32_t mask = 0;
    for (int color = 0; color < 9; ++color)
        mask |= static_cast<std::uint32_t>((fields_with_color[color].words[word] >> shift) & 1U) << color;
    return CandidateList::fromMask(static_cast<std::uint16_t>(mask));
}

// Every field of fields loses one candidate: a bit-parallel decrement.
void Sudoku::shorten_lists(FieldBits fields)
{
    FieldBits borrow = fields;
    for (FieldBits &bits : length_bits) {
        const FieldBits old = bits;
        bits = old ^ borrow;
        borrow = borrow.without(old);
    }
}

void Sudoku::lengthen_lists(FieldBits fields)
{
    FieldBits carry = fields;
    for (FieldBits &bits : length_bits) {
        const FieldBits old = bits;
        bits = old ^ carry;
        carry = carry & old;
    }
}

void Sudoku::set_length(int field, int length)
{
    const FieldBits bit = single_field[field];
    for (int k = 0; k < 4; ++k)
        length_bits[k] = (length >> k) & 1 ? length_bits[k] | bit : length_bits[k].without(bit);
}

void Sudoku::publish_lists()
{
    for (int i = 0; i < NUMBER_OF_TILES; ++i)
        possible_colors[i] = values[i] != 0 ? CandidateList() : live_list(i);
}

// Rebuilds the search state from the nodes' digits.
void Sudoku::reload_from_nodes()
{
    for (int i = 0; i < NUMBER_OF_TILES; ++i) {
        const int value = graph.nodes[i].value;
        values[i] = static_cast<std::uint8_t>(value >= 1 && value <= 9 ? value : 0);
    }
    fields_with_color = {};
    empty_fields = {};
    length_bits = {};
    for (int i = 0; i < NUMBER_OF_TILES; ++i) {
        if (values[i] != 0)
            continue;
        empty_fields = empty_fields | single_field[i];
        const CandidateList list = find_possible_colors(i);
        for (std::uint16_t colors = list.mask(); colors != 0; colors &= colors - 1)
            fields_with_color[__builtin_ctz(colors)] = fields_with_color[__builtin_ctz(colors)] | single_field[i];
        set_length(i, list.size());
    }
}

void Sudoku::find_all_possible_colors_for_all_fields()
{
    reload_from_nodes();
    possible_colors.assign(NUMBER_OF_TILES, CandidateList());
    publish_lists();
    undo_log = {};
    first_logged = stack.size();
}

void Sudoku::add_value_to_node(int node, int value, CandidateList possible_colors_for_field)
{
    graph.nodes[node].value = value;
    values[node] = static_cast<std::uint8_t>(value);
    stack.push_back({node, value, possible_colors_for_field});
}

void Sudoku::update_possible_colors(int node)
{
    const int color = values[node] - 1;
    const bool own_record = !stack.empty() && stack.back().field == node;
    // The field's own list is the one its record keeps.
    const std::uint16_t colors = own_record ? stack.back().possible_colors.mask() : ALL_COLORS_MASK;
    const FieldBits field = single_field[node];
    empty_fields = empty_fields.without(field);
    for (std::uint16_t rest = colors; rest != 0; rest &= rest - 1)
        fields_with_color[__builtin_ctz(rest)] = fields_with_color[__builtin_ctz(rest)].without(field);
    for (FieldBits &bits : length_bits)
        bits = bits.without(field);
    const FieldBits taken = fields_with_color[color] & neighbour_bits[node];
    fields_with_color[color] = fields_with_color[color].without(neighbour_bits[node]);
    shorten_lists(taken);

    const std::size_t depth = stack.size() - 1;
    if (own_record && depth >= first_logged) {
        // Member by member: a temporary entry would be written narrow and
        // read back wide.
        UndoEntry &entry = undo_log[depth - first_logged];
        entry.field = node;
        entry.taken = taken;
        entry.list = stack.back().possible_colors;
    }
}

bool Sudoku::reverse_possible_colors(int node)
{
    // The record of node was just popped. Undone in stack order, the board
    // is back in the state of its assignment: the field gets the list it had
    // then and every neighbour the digit it lost.
    const std::size_t depth = stack.size();
    const int value = values[node];
    graph.nodes[node].value = 0;
    values[node] = 0;
    if (value != 0 && depth >= first_logged && depth - first_logged < undo_log.size()
        && undo_log[depth - first_logged].field == node) {
        UndoEntry &entry = undo_log[depth - first_logged];
        fields_with_color[value - 1] = fields_with_color[value - 1] | entry.taken;
        lengthen_lists(entry.taken);
        const FieldBits field = single_field[node];
        empty_fields = empty_fields | field;
        for (std::uint16_t colors = entry.list.mask(); colors != 0; colors &= colors - 1)
            fields_with_color[__builtin_ctz(colors)] = fields_with_color[__builtin_ctz(colors)] | field;
        set_length(node, entry.list.size());
        entry.field = -1;
        return true;
    }
    // A record this search did not make: rebuild from the nodes.
    reload_from_nodes();
    return false;
}

bool Sudoku::control_solution_exists() const
{
    const FieldBits with_candidates = length_bits[0] | length_bits[1] | length_bits[2] | length_bits[3];
    return !empty_fields.without(with_candidates).any();
}

// The empty field with the shortest non-empty list, lowest index first.
int Sudoku::select_field() const
{
    const auto &[ones, twos, fours, eights] = length_bits;
    const FieldBits longer = twos | fours | eights;
    const FieldBits single = ones.without(longer);
    if (single.any())
        return single.lowest();
    const FieldBits any_length = ones | longer;
    for (int length = 2; length <= 9; ++length) {
        FieldBits match = any_length;
        match = (length & 1) ? match & ones : match.without(ones);
        match = (length & 2) ? match & twos : match.without(twos);
        match = (length & 4) ? match & fours : match.without(fours);
        match = (length & 8) ? match & eights : match.without(eights);
        if (match.any())
            return match.lowest();
    }
    return -1;
}

// --- The search ----------------------------------------------------------

bool Sudoku::find_solution_of_sudoku()
{
    const bool solved = search();
    publish_lists();
    return solved;
}

bool Sudoku::search()
{
    statistics = SearchStatistics();
    known_good_depth = -1;
    find_all_possible_colors_for_all_fields();
    const bool guarded = use_completion_test;
    notify();
    while (number_of_filled_fields != NUMBER_OF_TILES) {
        const int field = select_field();
        if (field < 0) {
            if (!(guarded ? guarded_backtracking() : backtracking()))
                return false;
            continue;
        }
        if (!guarded && assignment_limit != 0 && statistics.forward_assignments == assignment_limit) {
            statistics.aborted = true;
            return false;
        }
        const CandidateList list = live_list(field);
        add_value_to_node(field, list.front(), list);
        ++number_of_filled_fields;
        ++statistics.forward_assignments;
        update_possible_colors(field);
        if (known_good_depth == static_cast<int>(stack.size()) - 1 && known_solution[field] == list.front())
            ++known_good_depth;
        notify();
        if (!control_solution_exists()) {
            if (!(guarded ? guarded_backtracking() : backtracking()))
                return false;
        }
    }
    return true;
}

inline std::pair<Step, CandidateList> Sudoku::undo_newest_record()
{
    const Step step = stack.back();
    stack.pop_back();
    ++statistics.records_undone;
    const bool restored = reverse_possible_colors(step.field);
    --number_of_filled_fields;
    notify();
    // Back in the state of its assignment, the field has its record's list.
    return {step, restored ? step.possible_colors : live_list(step.field)};
}

inline void Sudoku::assign_replacement(int field, int value, CandidateList list)
{
    add_value_to_node(field, value, list);
    ++number_of_filled_fields;
    update_possible_colors(field);
    notify();
}

bool Sudoku::backtracking()
{
    while (!stack.empty()) {
        const auto [step, list] = undo_newest_record();
        const int next = list.contains(step.value) ? list.next_after(step.value) : 0;
        if (next != 0) {
            assign_replacement(step.field, next, list);
            return true;
        }
    }
    return false;
}

// The board as it stood when the stack held only its first depth records.
Board Sudoku::board_at_depth(std::size_t depth) const
{
    Board board;
    std::copy(values.begin(), values.end(), board.begin());
    for (std::size_t i = depth; i < stack.size(); ++i)
        board[stack[i].field] = 0;
    return board;
}

std::optional<Board> Sudoku::completion_at_depth(std::size_t depth)
{
    ++statistics.completion_tests;
    return CompletionTest::find_colouring(board_at_depth(depth));
}

// Backtracking that skips every branch without a solution. The newest state
// is a dead end; find the deepest state on the stack that still extends to a
// solution, drop everything above it, and give its next field the smallest
// later digit that leads to a solution. The plain search would reach the same
// state after exhausting the branches skipped here.
bool Sudoku::guarded_backtracking()
{
    if (known_good_depth < 0) {
        const auto solution = completion_at_depth(0);
        if (!solution) {
            while (!stack.empty())
                undo_newest_record();
            return false;
        }
        known_good_depth = 0;
        known_solution = *solution;
    }

    // known_good_depth extends to a solution and the stack's top does not.
    int good = known_good_depth;
    int bad = static_cast<int>(stack.size());
    if (good >= bad) {
        // Only an inexact completion test could lead here; stay correct.
        known_good_depth = -1;
        return backtracking();
    }
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        if (const auto solution = completion_at_depth(static_cast<std::size_t>(middle))) {
            good = middle;
            known_solution = *solution;
        } else {
            bad = middle;
        }
    }

    while (static_cast<int>(stack.size()) > good + 1)
        undo_newest_record();
    const auto [wrong, list] = undo_newest_record();
    for (int digit = list.next_after(wrong.value); digit != 0; digit = list.next_after(digit)) {
        if (digit != known_solution[wrong.field]) {
            Board board = board_at_depth(stack.size());
            board[wrong.field] = digit;
            ++statistics.completion_tests;
            const auto solution = CompletionTest::find_colouring(board);
            if (!solution)
                continue;
            known_solution = *solution;
        }
        known_good_depth = static_cast<int>(stack.size()) + 1;
        assign_replacement(wrong.field, digit, list);
        return true;
    }
    // Unreachable while the completion test is exact: the state below the
    // wrong record extends to a solution through one of its later digits.
    known_good_depth = -1;
    return backtracking();
}

// --- Completion test ------------------------------------------------------

namespace {

struct UnitTables
{
    std::array<std::array<std::uint8_t, 9>, 27> units{};
    std::array<std::array<std::uint8_t, 20>, NUMBER_OF_TILES> peers{};
};

UnitTables make_unit_tables()
{
    UnitTables tables;
    std::array<int, 27> filled{};
    for (int field = 0; field < NUMBER_OF_TILES; ++field)
        for (int unit : {row_unit(field), column_unit(field), box_unit(field)})
            tables.units[unit][filled[unit]++] = static_cast<std::uint8_t>(field);
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        int count = 0;
        for (int other = 0; other < NUMBER_OF_TILES; ++other)
            if (other != field
                && (row_unit(other) == row_unit(field) || column_unit(other) == column_unit(field)
                    || box_unit(other) == box_unit(field)))
                tables.peers[field][count++] = static_cast<std::uint8_t>(other);
    }
    return tables;
}

const UnitTables &unit_tables()
{
    static const UnitTables tables = make_unit_tables();
    return tables;
}

// One node of the exact search: candidates of the empty fields (0 for a
// filled field) and the digits placed so far.
struct ExactState
{
    std::array<std::uint16_t, NUMBER_OF_TILES> candidates{};
    std::array<std::uint8_t, NUMBER_OF_TILES> values{};
    int empty_fields = 0;
    // Units whose given digits are distinct. Only there must every digit
    // find a place; a unit with a repeated digit has fewer fields to fill
    // than digits missing.
    std::uint32_t clean_units = 0;
};

class ExactSearch
{
public:
    explicit ExactSearch(const UnitTables &tables) : tables(tables) {}

    bool place(ExactState &state, int field, int digit) const
    {
        const auto bit = bit_of(digit);
        state.values[field] = static_cast<std::uint8_t>(digit);
        state.candidates[field] = 0;
        --state.empty_fields;
        for (int peer : tables.peers[field]) {
            std::uint16_t &candidates = state.candidates[peer];
            if (candidates & bit) {
                candidates = static_cast<std::uint16_t>(candidates & ~bit);
                if (candidates == 0)
                    return false;
            }
        }
        return true;
    }

    // Forced moves until none is left; false on a contradiction.
    bool propagate(ExactState &state) const
    {
        bool changed = true;
        while (changed && state.empty_fields > 0) {
            changed = false;
            for (int field = 0; field < NUMBER_OF_TILES; ++field) {
                if (state.values[field] != 0)
                    continue;
                const std::uint16_t candidates = state.candidates[field];
                if (candidates == 0)
                    return false;
                if (size_of_mask[candidates] == 1) {
                    if (!place(state, field, lowest_digit(candidates)))
                        return false;
                    changed = true;
                }
            }
            for (int u = 0; u < 27; ++u) {
                if (!((state.clean_units >> u) & 1U))
                    continue;
                const auto &unit = tables.units[u];
                std::uint16_t once = 0, twice = 0, placed = 0;
                for (int field : unit) {
                    if (state.values[field] != 0) {
                        placed |= bit_of(state.values[field]);
                    } else {
                        twice |= once & state.candidates[field];
                        once |= state.candidates[field];
                    }
                }
                if ((once | placed) != ALL_COLORS_MASK)
                    return false;
                for (std::uint16_t single = once & ~twice & ~placed; single != 0; single &= single - 1) {
                    const int digit = lowest_digit(single);
                    const auto it = std::find_if(unit.begin(), unit.end(), [&](int field) {
                        return state.candidates[field] & bit_of(digit);
                    });
                    if (it == unit.end()) {
                        // The digit lost its only place to a move made in this pass.
                        if (std::none_of(unit.begin(), unit.end(), [&](int field) { return state.values[field] == digit; }))
                            return false;
                        continue;
                    }
                    if (!place(state, *it, digit))
                        return false;
                    changed = true;
                }
            }
        }
        return true;
    }

    bool solve(ExactState &state, Board &solution) const
    {
        if (!propagate(state))
            return false;
        if (state.empty_fields == 0) {
            std::copy(state.values.begin(), state.values.end(), solution.begin());
            return true;
        }

        int best_field = -1;
        int best_field_size = 10;
        for (int field = 0; field < NUMBER_OF_TILES && best_field_size > 2; ++field) {
            if (state.values[field] == 0 && size_of_mask[state.candidates[field]] < best_field_size) {
                best_field = field;
                best_field_size = size_of_mask[state.candidates[field]];
            }
        }

        int best_unit = -1;
        int best_digit = 0;
        if (best_field_size > 2) {
            int best_places = best_field_size;
            for (int u = 0; u < 27 && best_places > 2; ++u) {
                if (!((state.clean_units >> u) & 1U))
                    continue;
                for (int digit = 1; digit <= 9; ++digit) {
                    const int places = static_cast<int>(std::count_if(tables.units[u].begin(), tables.units[u].end(),
                        [&](int field) { return state.candidates[field] & bit_of(digit); }));
                    if (places > 0 && places < best_places) {
                        best_places = places;
                        best_unit = u;
                        best_digit = digit;
                    }
                }
            }
        }

        if (best_unit >= 0) {
            for (int field : tables.units[best_unit]) {
                if (!(state.candidates[field] & bit_of(best_digit)))
                    continue;
                ExactState next = state;
                if (place(next, field, best_digit) && solve(next, solution))
                    return true;
            }
            return false;
        }
        for (std::uint16_t rest = state.candidates[best_field]; rest != 0; rest &= rest - 1) {
            ExactState next = state;
            if (place(next, best_field, lowest_digit(rest)) && solve(next, solution))
                return true;
        }
        return false;
    }

private:
    const UnitTables &tables;
};

} // namespace

std::optional<Board> CompletionTest::find(const Board &partial)
{
    if (std::any_of(partial.begin(), partial.end(), [](int digit) { return digit < 0 || digit > 9; }))
        return std::nullopt;
    const auto colouring = find_colouring(partial);
    if (!colouring)
        return std::nullopt;
    // With the given digits apart, a colouring is a valid solution.
    for (int field = 0; field < NUMBER_OF_TILES; ++field)
        for (int peer : unit_tables().peers[field])
            if (partial[field] != 0 && partial[field] == partial[peer])
                return std::nullopt;
    return colouring;
}

std::optional<Board> CompletionTest::find_colouring(const Board &partial)
{
    const UnitTables &tables = unit_tables();
    ExactState state;
    std::array<std::uint16_t, 27> used{};
    state.clean_units = (1U << 27) - 1;
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const int digit = partial[field] >= 1 && partial[field] <= 9 ? partial[field] : 0;
        if (digit == 0) {
            ++state.empty_fields;
            continue;
        }
        state.values[field] = static_cast<std::uint8_t>(digit);
        for (int unit : {row_unit(field), column_unit(field), box_unit(field)}) {
            if (used[unit] & bit_of(digit))
                state.clean_units &= ~(1U << unit);
            used[unit] |= bit_of(digit);
        }
    }
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        if (state.values[field] == 0) {
            const auto taken = used[row_unit(field)] | used[column_unit(field)] | used[box_unit(field)];
            state.candidates[field] = static_cast<std::uint16_t>(~taken & ALL_COLORS_MASK);
            if (state.candidates[field] == 0)
                return std::nullopt;
        }
    }
    Board solution{};
    if (!ExactSearch(tables).solve(state, solution))
        return std::nullopt;
    return solution;
}

} // namespace BazeZnalosti

// The knowledge base's graph and board, and the colouring search over them.
// The search's state has a file of its own (BazeZnalosti_search_state.*), as
// do its guard, the questions about a puzzle and the three completion tests.

#include "BazeZnalosti.h"
#include "BazeZnalosti_search_state.h"
#include "BazeZnalosti_units.h"

#include <algorithm>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::HEIGHT_OF_PLAY_BOARD;
using BazeDat::NUMBER_OF_COLORS;
using BazeDat::NUMBER_OF_TILES;
using BazeDat::WIDTH_OF_PLAY_BOARD;

namespace {

using digits::ALL_COLORS_MASK;
using digits::bit_of;
using digits::lowest_digit;

} // namespace

// --- CandidateList -------------------------------------------------------

CandidateList CandidateList::fromDigits(const std::vector<int> &digits)
{
    std::uint16_t mask = 0;
    for (int digit : digits)
        if (BazeDat::is_digit(digit))
            mask |= bit_of(digit);
    return CandidateList(mask);
}

int CandidateList::size() const { return digits::mask_sizes[bits]; }

int CandidateList::front() const { return lowest_digit(bits); }

int CandidateList::next_after(int digit) const
{
    if (digit >= NUMBER_OF_COLORS)
        return 0;
    const auto above = static_cast<std::uint16_t>(digit <= 0 ? bits : bits & ~((1U << digit) - 1));
    return lowest_digit(above);
}

std::vector<int> CandidateList::to_vector() const
{
    std::vector<int> digits;
    for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit)
        if (contains(digit))
            digits.push_back(digit);
    return digits;
}

// --- Graph ---------------------------------------------------------------

void Graph::add_node(const Node &node) { nodes.push_back(node); }

void Graph::add_edge(int node1, int node2)
{
    nodes[static_cast<std::size_t>(node1)].neighbours.push_back(node2);
    nodes[static_cast<std::size_t>(node2)].neighbours.push_back(node1);
}

bool Graph::has_edge(int node1, int node2) const
{
    const auto &first = nodes[static_cast<std::size_t>(node1)].neighbours;
    const auto &second = nodes[static_cast<std::size_t>(node2)].neighbours;
    return std::find(first.begin(), first.end(), node2) != first.end()
        && std::find(second.begin(), second.end(), node1) != second.end();
}

BazeDat::Board Graph::board() const
{
    BazeDat::Board digits{};
    for (std::size_t field = 0; field < digits.size() && field < nodes.size(); ++field)
        digits[field] = nodes[field].value;
    return digits;
}

// --- Board text ----------------------------------------------------------

QString toStr(const DisplayBoard &board, const QString &blank_marker, const QString &position_marker)
{
    QString text;
    for (int r = 0; r < HEIGHT_OF_PLAY_BOARD; ++r) {
        for (int c = 0; c < WIDTH_OF_PLAY_BOARD; ++c) {
            const DisplayEntry entry = board[static_cast<std::size_t>(r * WIDTH_OF_PLAY_BOARD + c)];
            switch (entry.kind()) {
            case DisplayEntry::Kind::digit:
                text += QString::number(entry.digit());
                break;
            case DisplayEntry::Kind::blank:
                text += blank_marker;
                break;
            case DisplayEntry::Kind::position:
                text += position_marker;
                break;
            }
            text += QLatin1Char(' ');
            if (c % BazeDat::BOX_WIDTH == BazeDat::BOX_WIDTH - 1 && c != WIDTH_OF_PLAY_BOARD - 1)
                text += QLatin1String("| ");
        }
        text += QLatin1Char('\n');
        if (r % BazeDat::BOX_HEIGHT == BazeDat::BOX_HEIGHT - 1 && r != HEIGHT_OF_PLAY_BOARD - 1)
            text += QString(2 * WIDTH_OF_PLAY_BOARD + 6, QLatin1Char('-')) + QLatin1Char('\n');
    }
    return text;
}

QString Sudoku::toStr() const
{
    DisplayBoard board;
    for (std::size_t i = 0; i < board.size(); ++i)
        board[i] = DisplayEntry::of_digit(graph.nodes[i].value);
    // A board of digits shows no marker.
    return BazeZnalosti::toStr(board, QString(), QString());
}

FieldSet clashing_fields(const Board &board)
{
    FieldSet fields;
    for (std::size_t field = 0; field < board.size(); ++field) {
        const int digit = board[field];
        if (!BazeDat::is_digit(digit))
            continue;
        for (std::size_t peer : units::tables.peers[field])
            if (board[peer] == digit)
                fields.set(field);
    }
    return fields;
}

// --- Graph construction --------------------------------------------------

Sudoku::Sudoku()
{
    graph_init();
    state = std::make_unique<SearchState>(graph);
}

Sudoku::Sudoku(const Sudoku &other)
    : graph(other.graph)
    , number_of_filled_fields(other.number_of_filled_fields)
    , possible_colors(other.possible_colors)
    , stack(other.stack)
    , use_completion_test(other.use_completion_test)
    , assignment_limit(other.assignment_limit)
    , observer(other.observer)
    , state(std::make_unique<SearchState>(*other.state))
{}

Sudoku &Sudoku::operator=(const Sudoku &other)
{
    if (this != &other) {
        Sudoku copy(other);
        std::swap(graph, copy.graph);
        number_of_filled_fields = copy.number_of_filled_fields;
        std::swap(possible_colors, copy.possible_colors);
        std::swap(stack, copy.stack);
        use_completion_test = copy.use_completion_test;
        assignment_limit = copy.assignment_limit;
        std::swap(observer, copy.observer);
        std::swap(state, copy.state);
    }
    return *this;
}

Sudoku::~Sudoku() = default;

const SearchStatistics &Sudoku::statistics() const { return state->statistics; }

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
}

void Sudoku::add_grid_to_nodes()
{
    for (const auto &box : BazeDat::grids)
        for (int field : box)
            graph.nodes[static_cast<std::size_t>(field)].grid.assign(box.begin(), box.end());
}

// --- Loading, checking, resetting ----------------------------------------

void Sudoku::fill_graph_with_given_information() { load(BazeDat::sudoku); }

void Sudoku::load(const Board &puzzle)
{
    number_of_filled_fields = 0;
    for (std::size_t i = 0; i < puzzle.size(); ++i) {
        Node &node = graph.nodes[i];
        node.value = puzzle[i];
        node.defined = node.value != 0;
        if (node.defined)
            ++number_of_filled_fields;
    }
}

Sudoku::Outcome Sudoku::solve(const Board &puzzle)
{
    reset_sudoku();
    load(puzzle);
    if (!control_input_data())
        return Outcome::rules_broken;
    return find_solution_of_sudoku() ? Outcome::solved : Outcome::no_solution;
}

bool Sudoku::control_input_data() const
{
    for (const Node &node : graph.nodes) {
        if (node.value == 0)
            continue;
        for (int neighbour : node.neighbours)
            if (graph.nodes[static_cast<std::size_t>(neighbour)].value == node.value)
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
    for (int neighbour : graph.nodes[static_cast<std::size_t>(node)].neighbours) {
        const int value = graph.nodes[static_cast<std::size_t>(neighbour)].value;
        if (BazeDat::is_digit(value))
            mask &= static_cast<std::uint16_t>(~bit_of(value));
    }
    return CandidateList::fromMask(mask);
}

void Sudoku::find_all_possible_colors_for_all_fields()
{
    state->reload(*this);
    state->publish(possible_colors);
    state->undo_log = {};
    state->first_logged = stack.size();
}

void Sudoku::add_value_to_node(int node, int value, CandidateList possible_colors_for_field)
{
    const auto index = static_cast<std::size_t>(node);
    graph.nodes[index].value = value;
    state->values[index] = static_cast<std::uint8_t>(value);
    stack.push_back({node, value, possible_colors_for_field});
}

void Sudoku::update_possible_colors(int node)
{
    SearchState &s = *state;
    const auto index = static_cast<std::size_t>(node);
    const auto color = static_cast<std::size_t>(s.values[index] - 1);
    const bool own_record = !stack.empty() && stack.back().field == node;
    // The field's own list is the one its record keeps.
    const std::uint16_t colors = own_record ? stack.back().possible_colors.mask() : ALL_COLORS_MASK;
    const auto field = SearchState::single_field[index];
    s.empty_fields = s.empty_fields.without(field);
    s.remove_colors(node, colors);
    for (auto &bits : s.length_bits)
        bits = bits.without(field);
    const auto taken = s.fields_with_color[color] & s.neighbour_bits[index];
    s.fields_with_color[color] = s.fields_with_color[color].without(s.neighbour_bits[index]);
    s.shorten_lists(taken);

    const std::size_t depth = stack.size() - 1;
    if (own_record && depth >= s.first_logged) {
        // Member by member: a temporary entry would be written narrow and
        // read back wide.
        SearchState::UndoEntry &entry = s.undo_log[depth - s.first_logged];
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
    SearchState &s = *state;
    const std::size_t depth = stack.size();
    const auto index = static_cast<std::size_t>(node);
    const int value = s.values[index];
    graph.nodes[index].value = 0;
    s.values[index] = 0;
    if (value != 0 && depth >= s.first_logged && depth - s.first_logged < s.undo_log.size()
        && s.undo_log[depth - s.first_logged].field == node) {
        SearchState::UndoEntry &entry = s.undo_log[depth - s.first_logged];
        const auto color = static_cast<std::size_t>(value - 1);
        s.fields_with_color[color] = s.fields_with_color[color] | entry.taken;
        s.lengthen_lists(entry.taken);
        s.empty_fields = s.empty_fields | SearchState::single_field[index];
        s.add_colors(node, entry.list);
        s.set_length(node, digits::mask_sizes[entry.list.mask()]);
        entry.field = -1;
        return true;
    }
    // Only a record that this search did not make has no log entry, and a
    // search starts on an empty stack.
    impossible_state("a record without its undo log entry");
    s.reload(*this);
    return false;
}

bool Sudoku::control_solution_exists() const { return state->no_empty_field_without_candidates(); }

void Sudoku::notify()
{
    if (observer) {
        state->publish(possible_colors);
        observer(*this);
    }
}

// --- The search ----------------------------------------------------------

bool Sudoku::find_solution_of_sudoku()
{
    const bool solved = search();
    state->publish(possible_colors);
    return solved;
}

bool Sudoku::search()
{
    SearchState &s = *state;
    s.statistics = SearchStatistics();
    s.known_good_depth = -1;
    find_all_possible_colors_for_all_fields();
    const bool guarded = use_completion_test;
    notify();
    while (number_of_filled_fields != NUMBER_OF_TILES) {
        const int field = s.select_field();
        if (field < 0) {
            if (!(guarded ? guarded_backtracking() : backtracking()))
                return false;
            continue;
        }
        if (!guarded && assignment_limit != 0 && s.statistics.forward_assignments == assignment_limit) {
            s.statistics.aborted = true;
            return false;
        }
        const CandidateList list = s.live_list(field);
        add_value_to_node(field, list.front(), list);
        ++number_of_filled_fields;
        ++s.statistics.forward_assignments;
        update_possible_colors(field);
        if (s.known_good_depth == static_cast<int>(stack.size()) - 1
            && s.known_solution[static_cast<std::size_t>(field)] == list.front())
            ++s.known_good_depth;
        notify();
        if (!control_solution_exists()) {
            if (!(guarded ? guarded_backtracking() : backtracking()))
                return false;
        }
    }
    return true;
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

} // namespace BazeZnalosti

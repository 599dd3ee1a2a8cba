#include "BazeZnalosti.h"
#include "BazeZnalosti_units.h"

#include <QtGlobal>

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

// A state the search cannot reach while the completion test answers
// exactly. Debug and sanitizer builds stop there, so that a wrong answer
// fails a test instead of quietly turning into a search that may take hours;
// a release build carries on with the plain search, which stays correct.
void impossible_state(const char *what)
{
#ifdef SUDOKU_STRICT_CHECKS
    qFatal("BazeZnalosti: impossible search state: %s", what);
#else
    Q_UNUSED(what);
#endif
}

} // namespace

// --- CandidateList -------------------------------------------------------

CandidateList CandidateList::fromDigits(const std::vector<int> &digits)
{
    std::uint16_t mask = 0;
    for (int digit : digits)
        if (digit >= 1 && digit <= NUMBER_OF_COLORS)
            mask |= bit_of(digit);
    return CandidateList(mask);
}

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

QString toStr(const DisplayBoard &board, const QString &blank_marker, const QString &position_marker)
{
    QString text;
    for (int r = 0; r < HEIGHT_OF_PLAY_BOARD; ++r) {
        for (int c = 0; c < WIDTH_OF_PLAY_BOARD; ++c) {
            const DisplayEntry entry = board[r * WIDTH_OF_PLAY_BOARD + c];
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
    for (int i = 0; i < NUMBER_OF_TILES; ++i)
        board[i] = DisplayEntry::of_digit(graph.nodes[i].value);
    // A board of digits shows no marker.
    return BazeZnalosti::toStr(board, QString(), QString());
}

FieldSet clashing_fields(const Board &board)
{
    FieldSet fields;
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const int digit = board[field];
        if (digit < 1 || digit > NUMBER_OF_COLORS)
            continue;
        for (int peer : units::tables.peers[field])
            if (board[peer] == digit)
                fields.set(field);
    }
    return fields;
}

// --- The search's state --------------------------------------------------

// The search keeps, per digit, the set of empty fields whose list holds it,
// and the lengths of all lists as four bit-sliced sets, so that selection and
// the dead-end test are a few whole-set operations. possible_colors, the
// per-field view of the same lists, is written out from them whenever the
// search ends or reports to the observer.
struct Sudoku::SearchState
{
    // An 81-bit set of fields, word 0 for fields 0-63, word 1 for the rest.
    // Kept in one 16-byte vector and always read and written whole, so that
    // the processor never has to join two narrow stores into a wide load.
    using FieldWords = std::uint64_t __attribute__((vector_size(16)));
    struct FieldBits
    {
        FieldWords words = {0, 0};

        FieldBits operator&(FieldBits o) const { return {words & o.words}; }
        FieldBits operator|(FieldBits o) const { return {words | o.words}; }
        FieldBits operator^(FieldBits o) const { return {words ^ o.words}; }
        FieldBits without(FieldBits o) const { return {words & ~o.words}; }
        bool any() const { return (words[0] | words[1]) != 0; }
        int lowest() const { return words[0] ? __builtin_ctzll(words[0]) : 64 + __builtin_ctzll(words[1]); }
        static FieldBits of(int field)
        {
            FieldBits bits;
            bits.words[field >> 6] = std::uint64_t{1} << (field & 63);
            return bits;
        }
    };
    static_assert(NUMBER_OF_TILES <= 128, "a field set is two 64-bit words");

    // What each assignment of this search took from its neighbours, so that
    // undoing it gives back exactly that. Entry k belongs to the record at
    // stack index first_logged + k.
    struct UndoEntry
    {
        int field = -1;
        FieldBits taken;
        CandidateList list;
    };

    static const std::array<FieldBits, NUMBER_OF_TILES> single_field;

    std::array<FieldBits, NUMBER_OF_TILES> neighbour_bits{};
    std::array<std::uint8_t, NUMBER_OF_TILES> values{};
    // fields_with_color[d - 1]: the empty fields whose list holds d.
    std::array<FieldBits, NUMBER_OF_COLORS> fields_with_color{};
    FieldBits empty_fields{};
    // length_bits[k]: the empty fields whose list length has bit k set, so
    // that the lengths of all lists change by whole-set operations.
    std::array<FieldBits, 4> length_bits{};
    static_assert(NUMBER_OF_COLORS < 16, "a list length fits four bits");

    std::array<UndoEntry, NUMBER_OF_TILES> undo_log{};
    std::size_t first_logged = 0;

    // Deepest stack depth known to extend to known_solution, or -1.
    int known_good_depth = -1;
    Board known_solution{};
    // Asked when the exact search gives up; encodes the rules on its first
    // question and keeps them, and what it learns, for the solver's life.
    SatCompletionTest sat;

    explicit SearchState(const Graph &graph)
    {
        for (int i = 0; i < NUMBER_OF_TILES; ++i)
            for (int neighbour : graph.nodes[i].neighbours)
                neighbour_bits[i] = neighbour_bits[i] | single_field[neighbour];
    }

    CandidateList live_list(int field) const
    {
        const int word = field >> 6;
        const int shift = field & 63;
        std::uint32_t mask = 0;
        for (int color = 0; color < NUMBER_OF_COLORS; ++color)
            mask |= static_cast<std::uint32_t>((fields_with_color[color].words[word] >> shift) & 1U) << color;
        return CandidateList::fromMask(static_cast<std::uint16_t>(mask));
    }

    // Every field of fields loses one candidate: a bit-parallel decrement.
    void shorten_lists(FieldBits fields)
    {
        FieldBits borrow = fields;
        for (FieldBits &bits : length_bits) {
            const FieldBits old = bits;
            bits = old ^ borrow;
            borrow = borrow.without(old);
        }
    }

    void lengthen_lists(FieldBits fields)
    {
        FieldBits carry = fields;
        for (FieldBits &bits : length_bits) {
            const FieldBits old = bits;
            bits = old ^ carry;
            carry = carry & old;
        }
    }

    void set_length(int field, int length)
    {
        const FieldBits bit = single_field[field];
        for (std::size_t k = 0; k < length_bits.size(); ++k)
            length_bits[k] = (length >> k) & 1 ? length_bits[k] | bit : length_bits[k].without(bit);
    }

    void add_colors(int field, CandidateList list)
    {
        for (std::uint16_t colors = list.mask(); colors != 0; colors &= colors - 1)
            fields_with_color[__builtin_ctz(colors)] = fields_with_color[__builtin_ctz(colors)] | single_field[field];
    }

    void remove_colors(int field, std::uint16_t colors)
    {
        for (std::uint16_t rest = colors; rest != 0; rest &= rest - 1)
            fields_with_color[__builtin_ctz(rest)] =
                fields_with_color[__builtin_ctz(rest)].without(single_field[field]);
    }

    bool no_empty_field_without_candidates() const
    {
        const FieldBits with_candidates = length_bits[0] | length_bits[1] | length_bits[2] | length_bits[3];
        return !empty_fields.without(with_candidates).any();
    }

    // The empty field with the shortest non-empty list, lowest index first;
    // -1 when no field has candidates.
    int select_field() const
    {
        const auto &[ones, twos, fours, eights] = length_bits;
        const FieldBits longer = twos | fours | eights;
        const FieldBits single = ones.without(longer);
        if (single.any())
            return single.lowest();
        const FieldBits any_length = ones | longer;
        for (int length = 2; length <= NUMBER_OF_COLORS; ++length) {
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

    // Rebuilds everything but the undo log from the nodes' digits.
    void reload(const Sudoku &sudoku)
    {
        for (int i = 0; i < NUMBER_OF_TILES; ++i) {
            const int value = sudoku.graph.nodes[i].value;
            values[i] = static_cast<std::uint8_t>(value >= 1 && value <= NUMBER_OF_COLORS ? value : 0);
        }
        fields_with_color = {};
        empty_fields = {};
        length_bits = {};
        for (int i = 0; i < NUMBER_OF_TILES; ++i) {
            if (values[i] != 0)
                continue;
            empty_fields = empty_fields | single_field[i];
            const CandidateList list = sudoku.find_possible_colors(i);
            add_colors(i, list);
            set_length(i, list.size());
        }
    }

    void publish(std::vector<CandidateList> &possible_colors) const
    {
        possible_colors.resize(NUMBER_OF_TILES);
        for (int i = 0; i < NUMBER_OF_TILES; ++i)
            possible_colors[i] = values[i] != 0 ? CandidateList() : live_list(i);
    }

    // The board as it stood when the stack held only its first depth records.
    Board board_at_depth(const Stack &stack, std::size_t depth) const
    {
        Board board;
        std::copy(values.begin(), values.end(), board.begin());
        for (std::size_t i = depth; i < stack.size(); ++i)
            board[stack[i].field] = 0;
        return board;
    }
};

const std::array<Sudoku::SearchState::FieldBits, NUMBER_OF_TILES> Sudoku::SearchState::single_field = [] {
    std::array<FieldBits, NUMBER_OF_TILES> fields;
    for (int i = 0; i < NUMBER_OF_TILES; ++i)
        fields[i] = FieldBits::of(i);
    return fields;
}();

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
    , statistics(other.statistics)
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
        statistics = copy.statistics;
        std::swap(state, copy.state);
    }
    return *this;
}

Sudoku::~Sudoku() = default;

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
        if (value >= 1 && value <= NUMBER_OF_COLORS)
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
    graph.nodes[node].value = value;
    state->values[node] = static_cast<std::uint8_t>(value);
    stack.push_back({node, value, possible_colors_for_field});
}

void Sudoku::update_possible_colors(int node)
{
    SearchState &s = *state;
    const int color = s.values[node] - 1;
    const bool own_record = !stack.empty() && stack.back().field == node;
    // The field's own list is the one its record keeps.
    const std::uint16_t colors = own_record ? stack.back().possible_colors.mask() : ALL_COLORS_MASK;
    const auto field = SearchState::single_field[node];
    s.empty_fields = s.empty_fields.without(field);
    s.remove_colors(node, colors);
    for (auto &bits : s.length_bits)
        bits = bits.without(field);
    const auto taken = s.fields_with_color[color] & s.neighbour_bits[node];
    s.fields_with_color[color] = s.fields_with_color[color].without(s.neighbour_bits[node]);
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
    const int value = s.values[node];
    graph.nodes[node].value = 0;
    s.values[node] = 0;
    if (value != 0 && depth >= s.first_logged && depth - s.first_logged < s.undo_log.size()
        && s.undo_log[depth - s.first_logged].field == node) {
        SearchState::UndoEntry &entry = s.undo_log[depth - s.first_logged];
        s.fields_with_color[value - 1] = s.fields_with_color[value - 1] | entry.taken;
        s.lengthen_lists(entry.taken);
        s.empty_fields = s.empty_fields | SearchState::single_field[node];
        s.add_colors(node, entry.list);
        s.set_length(node, entry.list.size());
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
    statistics = SearchStatistics();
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
        if (!guarded && assignment_limit != 0 && statistics.forward_assignments == assignment_limit) {
            statistics.aborted = true;
            return false;
        }
        const CandidateList list = s.live_list(field);
        add_value_to_node(field, list.front(), list);
        ++number_of_filled_fields;
        ++statistics.forward_assignments;
        update_possible_colors(field);
        if (s.known_good_depth == static_cast<int>(stack.size()) - 1 && s.known_solution[field] == list.front())
            ++s.known_good_depth;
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
    return {step, restored ? step.possible_colors : state->live_list(step.field)};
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

// --- The guard ------------------------------------------------------------

// The guard measures its questions in forward assignments of the plain
// search (about 40 ns each, with their undoing, on the machine the figures
// below were taken on), counted, not timed, so that a search does the same
// on every run. The exact search answers most questions in a few nodes of
// about 1 us each, but on some sparse boards a question takes it seconds; it
// therefore gives up after about what a SAT question costs (a ski-rental
// bound: at most twice the cheaper of the two). The SAT solver's encoding of
// the rules, about 1.2 ms, is not charged: it is paid once, and the window
// keeps its solver for the whole run.
namespace {
constexpr std::uint64_t EXACT_NODE_COST = 25;
constexpr std::uint64_t EXACT_NODE_BUDGET = 64;
constexpr std::uint64_t SAT_QUESTION_COST = 1200; // about 50 us without conflicts
constexpr std::uint64_t SAT_CONFLICT_COST = 250; // about 10 us more per conflict
} // namespace

// The guard asks while its questions have cost no more than guard_ratio
// times the forward assignments made so far. The first question of a search
// is always asked; after that the guard costs at most guard_ratio times the
// work of the search it guards, which makes no more forward assignments than
// the plain one, give or take the last question.
const std::uint64_t Sudoku::guard_ratio = 2;

bool Sudoku::may_ask() const { return statistics.completion_work <= guard_ratio * statistics.forward_assignments; }

std::optional<Board> Sudoku::completion_of(const Board &board)
{
    ++statistics.completion_tests;
    const auto answer = CompletionTest::find_colouring_within(board, EXACT_NODE_BUDGET);
    std::uint64_t work = answer.nodes * EXACT_NODE_COST;
    std::optional<Board> solution;
    if (answer.outcome == CompletionTest::Outcome::found) {
        solution = answer.board;
    } else if (answer.outcome == CompletionTest::Outcome::gave_up) {
        SatCompletionTest &sat = state->sat;
        const std::uint64_t conflicts_before = sat.conflicts();
        ++statistics.sat_questions;
        solution = sat.find_colouring(board);
        work += SAT_QUESTION_COST + (sat.conflicts() - conflicts_before) * SAT_CONFLICT_COST;
    }
    statistics.completion_work += work;
    statistics.largest_question_work = std::max(statistics.largest_question_work, work);
    return solution;
}

std::optional<Board> Sudoku::completion_at_depth(std::size_t depth)
{
    return completion_of(state->board_at_depth(stack, depth));
}

// Backtracking that skips every branch without a solution. The newest state
// is a dead end; find the deepest state on the stack that still extends to a
// solution, drop everything above it, and give its next field the smallest
// later digit that leads to a solution. The plain search would reach the same
// state after exhausting the branches skipped here.
//
// The deepest good state is searched for upwards from the deepest one known,
// one record up, then two, four and so on, and then by halving: its first
// question is whether the lowest record not known to be right is wrong, the
// one whose branch is the largest to skip. Whenever the guard has spent
// what it may, the plain search goes on from what is known so far.
bool Sudoku::guarded_backtracking()
{
    SearchState &s = *state;
    if (s.known_good_depth < 0) {
        if (!may_ask())
            return backtracking();
        const auto solution = completion_at_depth(0);
        if (!solution) {
            while (!stack.empty())
                undo_newest_record();
            return false;
        }
        s.known_good_depth = 0;
        s.known_solution = *solution;
    }

    // Records that agree with the known solution keep a state that extends
    // to it.
    const auto agreeing_from = [&](int depth) {
        while (depth < static_cast<int>(stack.size()) && stack[depth].value == s.known_solution[stack[depth].field])
            ++depth;
        return depth;
    };
    // good extends to a solution and bad, at first the stack's top, does not.
    int good = agreeing_from(s.known_good_depth);
    int bad = static_cast<int>(stack.size());
    if (good >= bad) {
        impossible_state("a dead end that the completion test says extends to a solution");
        s.known_good_depth = -1;
        return backtracking();
    }
    int reach = 1;
    bool bad_answered = false;
    while (good < bad - 1 && may_ask()) {
        const int probe = bad_answered ? good + (bad - good) / 2 : std::min(good + reach, bad - 1);
        if (const auto solution = completion_at_depth(static_cast<std::size_t>(probe))) {
            s.known_solution = *solution;
            good = agreeing_from(probe);
            reach *= 2;
        } else {
            bad = probe;
            bad_answered = true;
        }
    }
    if (good >= bad) {
        impossible_state("a state that leads nowhere but agrees with a solution");
        s.known_good_depth = -1;
        return backtracking();
    }
    s.known_good_depth = good;
    if (bad - good > 1) {
        // The state with bad records leads nowhere: the plain search would
        // leave it next, after exhausting it.
        while (static_cast<int>(stack.size()) > bad)
            undo_newest_record();
        return backtracking();
    }

    while (static_cast<int>(stack.size()) > good + 1)
        undo_newest_record();
    const auto [wrong, list] = undo_newest_record();
    for (int digit = list.next_after(wrong.value); digit != 0; digit = list.next_after(digit)) {
        if (digit != s.known_solution[wrong.field]) {
            if (!may_ask()) {
                // Unasked, the digit is the one the plain search tries next.
                assign_replacement(wrong.field, digit, list);
                return true;
            }
            Board board = s.board_at_depth(stack, stack.size());
            board[wrong.field] = digit;
            const auto solution = completion_of(board);
            if (!solution)
                continue;
            s.known_solution = *solution;
        }
        s.known_good_depth = static_cast<int>(stack.size()) + 1;
        assign_replacement(wrong.field, digit, list);
        return true;
    }
    // The state below the wrong record extends to a solution through one of
    // its later digits.
    impossible_state("a state that extends to a solution through none of its digits");
    s.known_good_depth = -1;
    return backtracking();
}

// --- Questions about a puzzle ---------------------------------------------

Sudoku::Solutions Sudoku::count_solutions(const Board &puzzle)
{
    SatCompletionTest &sat = state->sat;
    const auto first = sat.find(puzzle);
    if (!first)
        return Solutions::none;
    return sat.find_other(puzzle, *first) ? Solutions::several : Solutions::one;
}

FieldSet Sudoku::givens_to_blame(const Board &puzzle)
{
    FieldSet blamed;
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        if (puzzle[field] == 0)
            continue;
        Board without = puzzle;
        without[field] = 0;
        if (state->sat.exists(without))
            blamed.set(field);
    }
    return blamed;
}

} // namespace BazeZnalosti

#ifndef BAZEZNALOSTI_H
#define BAZEZNALOSTI_H

// Public face of the knowledge base; every other module includes this
// header only.
//
// The knowledge base models the board as a graph: one node per field and an
// edge between every two fields that may not hold the same digit (same row,
// column or box). Solving the sudoku means colouring that graph with the
// colours 1-9.
//
// Every node lists its 20 neighbours in a fixed order that the explanations
// rely on: the 8 other fields of its row by ascending column, the 8 other
// fields of its column by ascending row, then the 4 fields of its box that
// share neither, by ascending index.
//
// The search is a depth-first colouring that always fills the field with the
// fewest candidates (lowest index on a tie) with its smallest candidate and
// keeps a stack of step records; that stack is the only record of how the
// solution was reached. Two of its rules look odd but shape the stack and
// are kept on purpose: the dead-end test runs only after a forward
// assignment, never after a replacement digit chosen while backtracking; and
// when no field has candidates on a board that is not full, it backtracks
// instead of failing.
//
// The plain search can spend billions of steps in branches without any
// solution. By default the solver therefore asks a completion test, at a
// dead end, how far back the last state that still extends to a solution
// lies, and jumps there; since only branches without a solution are skipped
// and the order of fields and digits stays the same, the stack it leaves is
// the one the plain search would leave. A question goes first to our own
// exact search, which gives up after a few nodes, then to a SAT solver kept
// for the solver's life. The guard pays for its questions with the work of
// the search it guards, so that it is never much slower than the plain
// search, even on boards where that one ends at once.

#include "BazeDat.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace BazeZnalosti {

// A candidate list: distinct digits 1-9, always read in ascending order.
// Kept as a 9-bit set so that the search never allocates.
class CandidateList
{
public:
    constexpr CandidateList() = default;
    static constexpr CandidateList fromMask(std::uint16_t mask) { return CandidateList(mask); }
    static CandidateList fromDigits(const std::vector<int> &digits);

    constexpr std::uint16_t mask() const { return bits; }
    constexpr bool empty() const { return bits == 0; }
    int size() const;
    int front() const; // the smallest digit; 0 when empty
    bool contains(int digit) const { return BazeDat::is_digit(digit) && (bits >> (digit - 1)) & 1U; }
    // The smallest member greater than digit, 0 when there is none.
    int next_after(int digit) const;
    std::vector<int> to_vector() const;

    bool operator==(const CandidateList &other) const { return bits == other.bits; }
    bool operator!=(const CandidateList &other) const { return bits != other.bits; }

private:
    constexpr explicit CandidateList(std::uint16_t mask) : bits(mask) {}
    std::uint16_t bits = 0;
};

struct Node
{
    std::vector<int> neighbours;
    int value = 0;
    bool defined = false;
    std::vector<int> grid;
};

class Graph
{
public:
    std::vector<Node> nodes;

    void add_node(const Node &node);
    void add_edge(int node1, int node2);
    bool has_edge(int node1, int node2) const;
    // The fields' digits as a board, 0 where a field has none; after a
    // solve, the solution.
    BazeDat::Board board() const;
};

// One assignment of the search: the field, its digit, and the field's
// candidate list at that moment, kept unchanged for the record's life.
struct Step
{
    int field = 0;
    int value = 0;
    CandidateList possible_colors;

    bool operator==(const Step &other) const
    {
        return field == other.field && value == other.value && possible_colors == other.possible_colors;
    }
};

using Stack = std::vector<Step>;

// What one field of a board snapshot shows: a digit (0 for an empty field),
// the blank marker of a field filled later, or the marker of the explained
// field. Only the rendering turns the markers into text.
class DisplayEntry
{
public:
    enum class Kind : std::uint8_t { digit, blank, position };

    constexpr DisplayEntry() = default;
    static constexpr DisplayEntry of_digit(int digit) { return DisplayEntry(Kind::digit, digit); }
    static constexpr DisplayEntry blank() { return DisplayEntry(Kind::blank, 0); }
    static constexpr DisplayEntry position() { return DisplayEntry(Kind::position, 0); }

    constexpr Kind kind() const { return entry_kind; }
    // The digit shown; 0 for an empty field and for either marker.
    constexpr int digit() const { return value; }

    constexpr bool operator==(const DisplayEntry &other) const
    {
        return entry_kind == other.entry_kind && value == other.value;
    }
    constexpr bool operator!=(const DisplayEntry &other) const { return !(*this == other); }

private:
    constexpr DisplayEntry(Kind kind, int digit) : entry_kind(kind), value(static_cast<std::uint8_t>(digit)) {}
    Kind entry_kind = Kind::digit;
    std::uint8_t value = 0;
};

using DisplayBoard = std::array<DisplayEntry, BazeDat::NUMBER_OF_TILES>;

// Renders a board of display entries in the layout of Sudoku::toStr(); the
// knowledge base knows no texts, so the caller names the two markers.
QString toStr(const DisplayBoard &board, const QString &blank_marker, const QString &position_marker);

// A set of fields by index.
using FieldSet = std::bitset<BazeDat::NUMBER_OF_TILES>;

// The fields whose digit another field of their row, column or box repeats.
FieldSet clashing_fields(const BazeDat::Board &board);

// --- Candidates and forced steps on a board -------------------------------
// Questions about a board apart from the search: what every empty field may
// still take, and why one digit in one field leaves no solution, as far as
// forced steps show it.

// Per field, the digits that no field of its row, column or box holds; an
// empty list for a field that holds a digit.
using CandidateBoard = std::array<CandidateList, BazeDat::NUMBER_OF_TILES>;
CandidateBoard candidates_of(const BazeDat::Board &board);

// A row, a column or a box, each numbered 0-8 (a box as in BazeDat::grids).
struct Unit
{
    enum class Kind : std::uint8_t { row, column, box };
    Kind kind = Kind::row;
    int index = 0;

    bool operator==(const Unit &other) const { return kind == other.kind && index == other.index; }
};
// The nine fields of the unit, ascending.
std::array<int, BazeDat::WIDTH_OF_PLAY_BOARD> fields_of(const Unit &unit);
// The field's row, column and box, in that order; all row 0 for a field out
// of range.
std::array<Unit, 3> units_of_field(int field);
// The 20 other fields of the field's row, column and box, ascending; all 0
// for a field out of range.
constexpr int NUMBER_OF_PEERS = 20;
std::array<int, NUMBER_OF_PEERS> peers_of(int field);

// A digit in a field.
struct Placement
{
    int field = 0;
    int digit = 0;

    bool operator==(const Placement &other) const { return field == other.field && digit == other.digit; }
};

// A field that the board leaves with exactly one candidate, and that digit.
using ForcedStep = Placement;

// How a digit placed in a field runs into a dead end by forced steps alone:
// after the digit and the chain, each step placed while its field had no
// other candidate, either a field has no candidate left or a unit has a
// digit that none of its fields holds or may still take.
struct ForcedContradiction
{
    enum class End : std::uint8_t { none_found, field_without_candidate, digit_without_field };
    End end = End::none_found;
    std::vector<ForcedStep> chain;
    int field = -1; // field_without_candidate: the field
    Unit unit; // digit_without_field: the unit and the digit
    int digit = 0;
};

// Places digit in field of board and looks for the shortest chain of forced
// steps that ends in a dead end. Chains are tried breadth first, by length,
// fields in ascending order at each length, visiting at most board_budget
// boards; when the budget runs out first, the chain of placing every forced
// field in turn, lowest first, cut down to the steps its dead end depends on.
// none_found exactly when placing forced fields until none is left meets no
// dead end. Expects a board without clashes, field empty and digit one of its
// candidates; otherwise returns none_found.
// The default budget is about a third of a millisecond of work, so that the
// reasons for all the digits one step rejected fit well within a frame.
constexpr std::size_t FORCED_CHAIN_BOARD_BUDGET = 400;
ForcedContradiction find_forced_contradiction(const BazeDat::Board &board, int field, int digit,
                                              std::size_t board_budget = FORCED_CHAIN_BOARD_BUDGET);
// Every digit of every empty field, each a candidate of the field, that
// placed there leads by forced steps to a dead end: the pairs for which
// find_forced_contradiction finds a chain, by field, then digit, asked all
// at once. None for a board whose givens clash.
std::vector<Placement> digits_leading_to_dead_end(const BazeDat::Board &board);

// The search's rating of a puzzle (its "search level" beside the person's
// level of BazeZnalosti_techniques.h), read off the procedure the search
// leaves behind (the final stack, the same with and without the guard): easy when
// every step had one possible digit, medium when some had several but the
// search never chose wrong, hard with 1-3 wrong choices and very hard with
// 4 or more. A wrong choice is a step whose digit is not the first of its
// list: the search had to abandon the digits before it.
enum class Level { easy = 1, medium, hard, very_hard };
constexpr int NUMBER_OF_LEVELS = 4;

struct Rating
{
    int single_steps = 0; // steps with one possible digit
    int choice_steps = 0; // steps with several
    int wrong_choices = 0; // of those, steps whose digit is not the first of their list
    Level level = Level::easy;

    bool operator==(const Rating &other) const
    {
        return single_steps == other.single_steps && choice_steps == other.choice_steps
            && wrong_choices == other.wrong_choices && level == other.level;
    }
};

// The rating of a finished search's stack.
Rating rate(const Stack &stack);
Level level_of(int wrong_choices, int choice_steps);

// The person's rating, beside the search's: the techniques of a person's
// path (BazeZnalosti_techniques.h has the path and its steps).
// The techniques in the order the path and the rating try them: by tier,
// then from the easier to the harder within a tier.
enum class Technique : std::uint8_t {
    // Tier 1.
    naked_single,
    hidden_single,
    // Tier 2.
    pointing,
    claiming,
    naked_pair,
    naked_triple,
    hidden_pair,
    hidden_triple,
    // Tier 3.
    x_wing,
    skyscraper,
    two_string_kite,
    xy_wing,
    w_wing,
    xyz_wing,
    swordfish,
    naked_quad,
    jellyfish,
    hidden_quad,
    // Tier 4: chains, a contradiction by forced fields, and the search.
    x_chain,
    xy_chain,
    contradiction,
    search,
};
constexpr int NUMBER_OF_TECHNIQUES = static_cast<int>(Technique::search) + 1;

// The person's rating of a puzzle, invariant under the board's symmetries
// (rotations, reflections, transposition, rows within a band, columns within
// a stack, bands and stacks) and under renamed digits.
//
// - level: the highest tier the rounds need (the search counts as tier 4);
// - hardest: the last technique, in the order of Technique, they need;
// - score: 100 times the hardest technique's place in that order (1 for a
//   naked single, 22 for the search), plus the rounds that needed a
//   technique of the hardest one's tier, at most 99.
struct HumanRating
{
    Level level = Level::easy;
    Technique hardest = Technique::naked_single;
    int score = 0;

    bool operator==(const HumanRating &other) const
    {
        return level == other.level && hardest == other.hardest && score == other.score;
    }
    bool operator!=(const HumanRating &other) const { return !(*this == other); }
};

// A digit for a field, as a given to add.
using Given = Placement;

// Asked between the steps of a long question (a smallest set, a generated
// puzzle); false stops it. The window shows progress there.
using KeepGoing = std::function<bool()>;

// A puzzle of the person's level (the highest tier of technique its path
// needs, BazeZnalosti_techniques.h), the same for the same level and number
// on every machine: exactly one solution, minimal (removing any given leaves
// more than one). Nothing when keep_going stops it first.
std::optional<BazeDat::Board> generate_puzzle(Level level, std::uint64_t number, const KeepGoing &keep_going = {});

struct SearchStatistics;
struct QuestionFigures;
class Sudoku;

// Everything the knowledge base can say about one puzzle, as a setter's
// check of a collection reports it. Only what applies is filled in: a
// solution for a puzzle that has one, the setter's fields for one with one
// solution, the second solution and the proposal for one with more, the
// givens to blame for one without (and whose givens do not clash).
struct PuzzleExamination
{
    BazeDat::Board puzzle{};
    FieldSet clashes;
    // 0, 1, or 2 for two or more.
    int solutions = 0;
    std::optional<BazeDat::Board> solution;
    // The search's rating and the person's.
    std::optional<Rating> rating;
    std::optional<HumanRating> human_rating;
    std::optional<bool> minimal;
    FieldSet removable;
    std::optional<BazeDat::Board> other_solution;
    std::vector<Given> proposal;
    std::optional<FieldSet> blame;
    // Asked only when no single given is to blame; nothing also when
    // keep_going stopped its search.
    std::optional<FieldSet> smallest_blame;
};
// Solves the puzzle on sudoku (the working board untouched) and asks every
// question about it; leaves the solver reset.
PuzzleExamination examine_puzzle(Sudoku &sudoku, const BazeDat::Board &puzzle, const KeepGoing &keep_going = {});

class Sudoku
{
public:
    Graph graph;
    int number_of_filled_fields = 0;
    std::vector<CandidateList> possible_colors;
    Stack stack;

    Sudoku();
    Sudoku(const Sudoku &other);
    Sudoku &operator=(const Sudoku &other);
    ~Sudoku();

    void fill_graph_with_given_information();
    bool control_input_data() const;
    bool find_solution_of_sudoku();
    // A puzzle solved apart from the working board, which stays as it is:
    // loaded into the nodes as the fill loads the working board, checked
    // against the rules, then searched. Resets the solver first; afterwards
    // it holds what the check and the search left, as after those three.
    enum class Outcome { solved, rules_broken, no_solution };
    Outcome solve(const BazeDat::Board &puzzle);
    // The first step of the procedure solve() would leave, without the
    // whole search: the puzzle loaded and checked as solve() loads and checks
    // it, then its first record, in the field the search fills first with the
    // smallest digit of its list with which the board still has a solution,
    // which is the digit the search keeps there. Afterwards the solver holds
    // that one record (none for a full board), as the search would hold it
    // had it made no other; solved means that the board has a solution.
    Outcome solve_first_step(const BazeDat::Board &puzzle);
    void reset_sudoku();
    QString toStr() const;

    CandidateList find_possible_colors(int node) const;

    // --- Questions about a puzzle -----------------------------------------
    // Answered by the completion test, apart from the search and its stack.

    // Sets up what the questions and the guard ask the SAT solver, the
    // rules encoded (about a millisecond), so that no question pays for it
    // later; a window calls it once, when it is built. Without it the first
    // question that needs the solver sets it up.
    void prepare_questions();

    // While keep_going says true, the questions below go on; once it says
    // false, the question at work and every later one end at once, their
    // answers not to be used, and questions_stopped() says so, until
    // ask_while() is called again. Nothing (the default) asks no one. The
    // window asks it through its progress window, so that a question that
    // takes long can be cancelled.
    void ask_while(KeepGoing keep_going);
    bool questions_stopped() const;

    enum class Solutions { none, one, several };
    // How many solutions the puzzle has, counted up to two.
    Solutions count_solutions(const BazeDat::Board &puzzle);
    // For a puzzle without a solution whose given digits do not clash: the
    // given digits whose removal alone would leave a puzzle with a solution.
    FieldSet givens_to_blame(const BazeDat::Board &puzzle);
    // For such a puzzle: a smallest set of givens whose removal leaves a
    // puzzle with a solution; no smaller set does it. Nothing when
    // keep_going stops the search first.
    std::optional<FieldSet> smallest_set_to_blame(const BazeDat::Board &puzzle, const KeepGoing &keep_going = {});
    // For a puzzle with more than one solution, one of them solution: another
    // one, or nothing when there is none.
    std::optional<BazeDat::Board> other_solution(const BazeDat::Board &puzzle, const BazeDat::Board &solution);
    // For a puzzle with more than one solution, one of them solution: givens
    // that leave exactly one when added. A single given wherever one does it;
    // otherwise as few as the search finds within its budget, all of them
    // digits of solution, which stays the one solution.
    std::vector<Given> givens_for_uniqueness(const BazeDat::Board &puzzle, const BazeDat::Board &solution);
    // For a puzzle with exactly one solution, solution: the givens whose
    // removal alone leaves that one solution. None when the puzzle is
    // minimal.
    FieldSet removable_givens(const BazeDat::Board &puzzle, const BazeDat::Board &solution);
    // Figures of the last of these questions; the type is in
    // BazeZnalosti_private.h.
    const QuestionFigures &question_figures() const;

    // --- Test probes ------------------------------------------------------
    // Nothing in the program sets these; tests and benchmarks use them to
    // compare the two searches and to watch the search at work.

    // With the completion test the search skips branches without solutions.
    // Turned off, it is the plain exhaustive search.
    bool use_completion_test = true;
    // Plain search only: give up (return false, aborted set) after this many
    // forward assignments; 0 means no limit.
    std::uint64_t assignment_limit = 0;
    // Called after every change of the search state, with possible_colors
    // written out.
    std::function<void(const Sudoku &)> observer;
    // Figures of the last search; the type is in BazeZnalosti_private.h.
    const SearchStatistics &statistics() const;

private:
    void load(const BazeDat::Board &puzzle);
    void graph_init();
    void add_grid_to_nodes();

    void find_all_possible_colors_for_all_fields();
    void add_value_to_node(int node, int value, CandidateList possible_colors_for_field);
    void update_possible_colors(int node);
    // True when the undo log restored the state, so that the field has its
    // record's list again.
    bool reverse_possible_colors(int node);
    bool control_solution_exists() const;
    bool search();
    bool backtracking();
    bool guarded_backtracking();
    // Pops the newest record and undoes it; returns the record and the
    // field's list in the state the board returns to.
    std::pair<Step, CandidateList> undo_newest_record();
    void assign_replacement(int field, int value, CandidateList list);
    bool may_ask() const;
    std::optional<BazeDat::Board> completion_of(const BazeDat::Board &board);
    std::optional<BazeDat::Board> completion_at_depth(std::size_t depth);
    void notify();

    // The search's own view of the lists (sets of fields per digit, an undo
    // log, the last completion found, the SAT solver and the figures),
    // private to the module (BazeZnalosti_search_state.h).
    struct SearchState;
    std::unique_ptr<SearchState> state;
};

} // namespace BazeZnalosti

#endif // BAZEZNALOSTI_H

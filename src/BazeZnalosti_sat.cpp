// SatCompletionTest: the completion questions answered by CaDiCaL. This is
// the only file that sees the solver's header.
//
// The encoding. Variable digit(f, d) says that field f holds digit d. The
// clauses, added once:
//   - every field holds a digit:  digit(f, 1) | ... | digit(f, 9) | out(f)
//   - and at most one:            -digit(f, d) | -digit(f, e)
//   - neighbours differ:          -digit(a, d) | -digit(b, d)
//   - every digit in every unit:  digit(f1, d) | ... | digit(f9, d) | -unit(u)
//   - the escapes exist only for boards whose givens clash:
//                                 -out(f) | clash,   unit(u) | clash
// A question on a board whose givens are apart assumes -clash and the given
// digits; -clash switches every unit clause on and every escape off, so that
// the question is the standard sudoku encoding. The unit clauses follow from
// the others once the givens are apart (nine fields that differ pairwise hold
// every digit); they are there because they let the solver see at once where
// a digit's last place in a unit is.
//
// Givens that clash make the neighbour clause of the two fields false, so
// such a board is asked with clash assumed: each given digit that clashes
// with another is taken off its field (out(f), no digit variable of it
// needed) and handed to its empty neighbours as -digit(n, d) instead; every
// empty field is kept in (-out(f)); and only the units whose givens are
// distinct, with no field taken off, keep their unit clause. That is exactly
// the colouring question: every field the search fills differs from all its
// neighbours, given or filled, and nothing more is asked of the givens.

#include "BazeZnalosti_private.h"
#include "BazeZnalosti_units.h"

#include <cadical.hpp>

#include <algorithm>
#include <map>
#include <vector>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;
using BazeDat::NUMBER_OF_TILES;
using units::NUMBER_OF_UNITS;

namespace {

constexpr int digit_literal(int field, int digit) { return field * NUMBER_OF_COLORS + digit; }
constexpr int unit_literal(int unit) { return NUMBER_OF_TILES * NUMBER_OF_COLORS + 1 + unit; }
constexpr int clash_literal = unit_literal(NUMBER_OF_UNITS);
constexpr int out_literal(int field) { return clash_literal + 1 + field; }
constexpr int number_of_variables = out_literal(NUMBER_OF_TILES - 1);

constexpr int SATISFIABLE = 10;
constexpr int UNSATISFIABLE = 20;
// Rounds of asking a core again on its own, for a smaller one.
constexpr int CORE_TRIMS = 3;

using BazeDat::is_digit;

// Counts the clauses the solver learns, one per conflict: a measure of its
// work that, unlike time, is the same on every run.
class ConflictCounter : public CaDiCaL::Learner
{
public:
    std::uint64_t count = 0;
    bool learning(int) override
    {
        ++count;
        return false; // the clause itself is not wanted
    }
    void learn(int) override {}
};

// Asks a caller's keep-going function, every so often, whether the solver
// may go on; once it says no, every later question of the solver is stopped
// at once, until the function is changed.
class StopWhenAsked : public CaDiCaL::Terminator
{
public:
    const KeepGoing *keep_going = nullptr;
    bool stopped = false;

    bool terminate() override
    {
        if (!stopped && keep_going && *keep_going && ++calls % ASK_EVERY == 0)
            stopped = !(*keep_going)();
        return stopped;
    }

private:
    // The solver asks its terminator at every decision; the window's
    // function reads a clock.
    static constexpr std::uint32_t ASK_EVERY = 256;
    std::uint32_t calls = 0;
};

} // namespace

struct SatCompletionTest::Solver
{
    CaDiCaL::Solver sat;
    ConflictCounter learned;
    StopWhenAsked stop;

    explicit Solver(bool restarts = true)
    {
        // Questions take microseconds; the solver's own timing of its phases
        // would cost a tenth of that in system calls.
        sat.set("profile", 0);
        // A variable the solver decides first is set false: a field holds
        // none of the digits not yet forced, which is what all but one of
        // its nine variables say in every solution. A new solver then finds
        // a first solution within a few conflicts instead of hundreds.
        sat.set("phase", 0);
        // The removal questions' hard answers are proofs that no smaller
        // set works; restarts lengthen them (by about a fifth on the boards
        // climbed against the question).
        if (!restarts)
            sat.set("restart", 0);
        sat.reserve(number_of_variables);
        encode();
        sat.connect_learner(&learned);
        sat.connect_terminator(&stop);
    }
    ~Solver()
    {
        sat.disconnect_terminator();
        sat.disconnect_learner();
    }
    Solver(const Solver &) = delete;
    Solver &operator=(const Solver &) = delete;

    void clause(const std::vector<int> &literals)
    {
        for (int literal : literals)
            sat.add(literal);
        sat.add(0);
    }

    void encode()
    {
        for (int field = 0; field < NUMBER_OF_TILES; ++field) {
            std::vector<int> some_digit = {out_literal(field)};
            for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit)
                some_digit.push_back(digit_literal(field, digit));
            clause(some_digit);
            clause({-out_literal(field), clash_literal});
            for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit)
                for (int other = digit + 1; other <= NUMBER_OF_COLORS; ++other)
                    clause({-digit_literal(field, digit), -digit_literal(field, other)});
            for (int peer : units::tables.peers[static_cast<std::size_t>(field)])
                if (peer > field)
                    for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit)
                        clause({-digit_literal(field, digit), -digit_literal(peer, digit)});
        }
        for (int unit = 0; unit < NUMBER_OF_UNITS; ++unit) {
            for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit) {
                std::vector<int> somewhere = {-unit_literal(unit)};
                for (int field : units::tables.units[static_cast<std::size_t>(unit)])
                    somewhere.push_back(digit_literal(field, digit));
                clause(somewhere);
            }
            clause({unit_literal(unit), clash_literal});
        }
    }

    // The board's digits as assumptions, for a board whose givens are apart.
    void assume_apart(const Board &partial)
    {
        sat.assume(-clash_literal);
        for (int field = 0; field < NUMBER_OF_TILES; ++field) {
            const int digit = partial[static_cast<std::size_t>(field)];
            if (is_digit(digit))
                sat.assume(digit_literal(field, digit));
        }
    }

    // The colouring question for a board whose givens clash (see the top of
    // the file).
    void assume_clashing(const Board &partial)
    {
        sat.assume(clash_literal);
        const FieldSet out = clashing_fields(partial);
        std::uint32_t units_kept = (1U << NUMBER_OF_UNITS) - 1;
        // Every unit with a repeated given has both fields taken off.
        for (int field = 0; field < NUMBER_OF_TILES; ++field)
            if (out[static_cast<std::size_t>(field)])
                for (int unit : units::units_of(field))
                    units_kept &= ~(1U << unit);
        for (int field = 0; field < NUMBER_OF_TILES; ++field) {
            const auto index = static_cast<std::size_t>(field);
            const int digit = is_digit(partial[index]) ? partial[index] : 0;
            if (digit == 0) {
                sat.assume(-out_literal(field));
            } else if (!out[index]) {
                sat.assume(digit_literal(field, digit));
            } else {
                sat.assume(out_literal(field));
                for (int peer : units::tables.peers[index])
                    if (!is_digit(partial[static_cast<std::size_t>(peer)]))
                        sat.assume(-digit_literal(peer, digit));
            }
        }
        for (int unit = 0; unit < NUMBER_OF_UNITS; ++unit)
            if ((units_kept >> unit) & 1U)
                sat.assume(unit_literal(unit));
    }

    // Solves under the assumptions made; the board with every empty field
    // filled from the model, or nothing (also when the question was
    // stopped).
    std::optional<Board> solve(const Board &partial)
    {
        if (stop.stopped || sat.solve() != SATISFIABLE)
            return std::nullopt;
        Board board = partial;
        for (int field = 0; field < NUMBER_OF_TILES; ++field) {
            const auto index = static_cast<std::size_t>(field);
            if (is_digit(partial[index]))
                continue;
            board[index] = 0;
            for (int digit = 1; digit <= NUMBER_OF_COLORS && board[index] == 0; ++digit)
                if (sat.val(digit_literal(field, digit)) > 0)
                    board[index] = digit;
        }
        return board;
    }
};

SatCompletionTest::SatCompletionTest() = default;
// The solver's learnt clauses stay with the original.
SatCompletionTest::SatCompletionTest(const SatCompletionTest &) {}
SatCompletionTest &SatCompletionTest::operator=(const SatCompletionTest &other)
{
    if (this != &other) {
        sat.reset();
        questions_asked = 0;
    }
    return *this;
}
SatCompletionTest::SatCompletionTest(SatCompletionTest &&other) noexcept = default;
SatCompletionTest &SatCompletionTest::operator=(SatCompletionTest &&other) noexcept = default;
SatCompletionTest::~SatCompletionTest() = default;

void SatCompletionTest::prepare()
{
    if (!sat)
        sat = std::make_unique<Solver>();
}

void SatCompletionTest::ask_while(const KeepGoing *keep_going)
{
    keep_asking = keep_going;
    asking_stopped = false;
}

bool SatCompletionTest::may_go_on()
{
    if (!asking_stopped && keep_asking && *keep_asking)
        asking_stopped = !(*keep_asking)();
    return !asking_stopped;
}

std::optional<Board> SatCompletionTest::answer(Solver &s, const Board &partial)
{
    s.stop.keep_going = keep_asking;
    s.stop.stopped = asking_stopped;
    auto found = s.solve(partial);
    asking_stopped = s.stop.stopped;
    if (asking_stopped) {
        // Unasked, a question's assumptions and its clause would stay for
        // the next.
        s.sat.reset_assumptions();
        s.sat.reset_constraint();
    }
    return found;
}

SatCompletionTest::Solver &SatCompletionTest::solver()
{
    prepare();
    ++questions_asked;
    return *sat;
}

std::uint64_t SatCompletionTest::conflicts() const { return sat ? sat->learned.count : 0; }

std::optional<Board> SatCompletionTest::find(const Board &partial)
{
    if (std::any_of(partial.begin(), partial.end(), [](int value) { return value < 0 || value > NUMBER_OF_COLORS; }))
        return std::nullopt;
    if (ExactCompletionTest::givens_clash(partial))
        return std::nullopt;
    Solver &s = solver();
    s.assume_apart(partial);
    return answer(s, partial);
}

std::optional<Board> SatCompletionTest::find_colouring(const Board &partial)
{
    Solver &s = solver();
    if (ExactCompletionTest::givens_clash(partial))
        s.assume_clashing(partial);
    else
        s.assume_apart(partial);
    return answer(s, partial);
}

std::optional<Board> SatCompletionTest::find_excluding(const Board &partial,
                                                       const HallCompletionTest::Exclusions &excluded)
{
    if (std::any_of(partial.begin(), partial.end(), [](int value) { return value < 0 || value > NUMBER_OF_COLORS; }))
        return std::nullopt;
    if (ExactCompletionTest::givens_clash(partial))
        return std::nullopt;
    Solver &s = solver();
    s.assume_apart(partial);
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const auto index = static_cast<std::size_t>(field);
        if (partial[index] != 0)
            continue;
        for (int digit = 1; digit <= NUMBER_OF_COLORS; ++digit)
            if (excluded[index] & (1U << (digit - 1)))
                s.sat.assume(-digit_literal(field, digit));
    }
    return answer(s, partial);
}

std::optional<Board> SatCompletionTest::find_with_any(const Board &partial, const std::vector<Placement> &placements)
{
    if (placements.empty() || ExactCompletionTest::givens_clash(partial)
        || std::any_of(partial.begin(), partial.end(), [](int value) { return value < 0 || value > NUMBER_OF_COLORS; }))
        return std::nullopt;
    Solver &s = solver();
    s.assume_apart(partial);
    for (const Placement &placement : placements)
        s.sat.constrain(digit_literal(placement.field, placement.digit));
    s.sat.constrain(0);
    return answer(s, partial);
}

std::optional<Board> SatCompletionTest::find_other(const Board &partial, const Board &solution)
{
    if (std::any_of(partial.begin(), partial.end(), [](int value) { return value < 0 || value > NUMBER_OF_COLORS; }))
        return std::nullopt;
    if (ExactCompletionTest::givens_clash(partial))
        return std::nullopt;
    bool any_empty = false;
    bool any_undecided = false; // an empty field for which solution has no digit
    for (std::size_t field = 0; field < partial.size(); ++field) {
        if (partial[field] != 0)
            continue;
        any_empty = true;
        any_undecided = any_undecided || !is_digit(solution[field]);
    }
    if (!any_empty)
        return std::nullopt;
    Solver &s = solver();
    s.assume_apart(partial);
    // Any completion differs from a solution that leaves an empty field
    // undecided; otherwise one of the empty fields must hold another digit,
    // a clause that lives for this question only.
    if (!any_undecided) {
        for (int field = 0; field < NUMBER_OF_TILES; ++field) {
            const auto index = static_cast<std::size_t>(field);
            if (partial[index] == 0)
                s.sat.constrain(-digit_literal(field, solution[index]));
        }
        s.sat.constrain(0);
    }
    return answer(s, partial);
}

// --- Givens to remove -----------------------------------------------------
//
// Each given gets a selector, a variable of its own that, when true, keeps
// the given's digit in its field; a set of givens is removed by letting
// their selectors be false. Counting networks (totalizers) count the false
// ones: output k of a network is true whenever at least k of its inputs are,
// so that assuming it false allows fewer than k. Their clauses, and the
// selectors, belong to one question, so each question has a solver of its
// own, the rules encoded anew (about a millisecond).

namespace {

class Removals
{
public:
    Removals(SatCompletionTest::Solver &solver_of_question, const Board &puzzle) : solver(solver_of_question)
    {
        for (int field = 0; field < NUMBER_OF_TILES; ++field) {
            const int digit = puzzle[static_cast<std::size_t>(field)];
            if (!is_digit(digit))
                continue;
            const int selector = fresh();
            solver.clause({-selector, digit_literal(field, digit)});
            selectors.push_back({field, selector});
        }
    }

    std::vector<int> all_selectors() const
    {
        std::vector<int> literals;
        for (const auto &[field, selector] : selectors)
            literals.push_back(selector);
        return literals;
    }

    // The outputs of a counting network over the inputs: output k (from 1)
    // true whenever at least k inputs are.
    std::vector<int> counter(const std::vector<int> &inputs)
    {
        if (inputs.size() == 1)
            return inputs;
        const auto half = static_cast<std::ptrdiff_t>(inputs.size() / 2);
        const std::vector<int> left = counter(std::vector<int>(inputs.begin(), inputs.begin() + half));
        const std::vector<int> right = counter(std::vector<int>(inputs.begin() + half, inputs.end()));
        std::vector<int> outputs(inputs.size());
        for (int &output : outputs)
            output = fresh();
        for (std::size_t i = 0; i <= left.size(); ++i) {
            for (std::size_t j = 0; j <= right.size(); ++j) {
                if (i + j == 0)
                    continue;
                std::vector<int> literals;
                if (i > 0)
                    literals.push_back(-left[i - 1]);
                if (j > 0)
                    literals.push_back(-right[j - 1]);
                literals.push_back(outputs[i + j - 1]);
                solver.clause(literals);
            }
        }
        return outputs;
    }

    // Solves with the board's rules and the soft literals assumed; 0 when
    // stopped.
    int solve(const std::vector<int> &assumed)
    {
        if (solver.stop.stopped)
            return 0;
        solver.sat.assume(-clash_literal);
        for (int literal : assumed)
            solver.sat.assume(literal);
        const int result = solver.sat.solve();
        return solver.stop.stopped ? 0 : result;
    }

    // After a satisfiable solve: the givens whose selectors are false.
    FieldSet removed()
    {
        FieldSet fields;
        for (const auto &[field, selector] : selectors)
            fields[static_cast<std::size_t>(field)] = solver.sat.val(selector) < 0;
        return fields;
    }

    // After an unsatisfiable solve: the assumed literals it needed.
    std::vector<int> core(const std::vector<int> &assumed)
    {
        std::vector<int> needed;
        for (int literal : assumed)
            if (solver.sat.failed(literal))
                needed.push_back(literal);
        return needed;
    }

private:
    int fresh() { return ++last_variable; }

    SatCompletionTest::Solver &solver;
    int last_variable = number_of_variables;
    std::vector<std::pair<int, int>> selectors;
};

} // namespace

// The lower bound grows by one with every core (a set of soft literals the
// solver cannot make all true together): each core costs at least one
// removal. A core's literals are then replaced by a counting network over
// their negations that allows one of them false, and a network's output k
// that turns up in a core by its output k + 1 (Morgado, Dodaro and
// Marques-Silva's OLL). When the soft literals can all be true, the removal
// the model makes is exactly as large as the bound: none smaller works.
std::optional<FieldSet> SatCompletionTest::smallest_removal(const Board &puzzle, const KeepGoing &keep_going)
{
    if (ExactCompletionTest::givens_clash(puzzle))
        return std::nullopt;
    Solver solver(false);
    solver.stop.keep_going = &keep_going;
    Removals removals(solver, puzzle);
    std::vector<int> soft = removals.all_selectors();
    // For a network's output assumed false, the network and the output's
    // number.
    std::vector<std::vector<int>> networks;
    std::map<int, std::pair<std::size_t, std::size_t>> network_of;
    for (;;) {
        if (keep_going && !keep_going())
            return std::nullopt;
        const int result = removals.solve(soft);
        if (result == 0)
            return std::nullopt;
        if (result == SATISFIABLE)
            return removals.removed();
        std::vector<int> core = removals.core(soft);
        // A few more questions with the core alone often leave a smaller one.
        for (int round = 0; round < CORE_TRIMS && core.size() > 1; ++round) {
            const std::size_t before = core.size();
            if (removals.solve(core) != UNSATISFIABLE)
                break;
            core = removals.core(core);
            if (core.size() == before)
                break;
        }
        if (core.empty())
            return given_fields(puzzle);
        soft.erase(std::remove_if(soft.begin(), soft.end(),
                                  [&](int literal) {
                                      return std::find(core.begin(), core.end(), literal) != core.end();
                                  }),
                   soft.end());
        for (int literal : core) {
            const auto of = network_of.find(literal);
            if (of == network_of.end())
                continue;
            const auto [network, output] = of->second;
            if (output < networks[network].size()) {
                soft.push_back(-networks[network][output]);
                network_of[-networks[network][output]] = {network, output + 1};
            }
        }
        if (core.size() > 1) {
            std::vector<int> violated;
            for (int literal : core)
                violated.push_back(-literal);
            networks.push_back(removals.counter(violated));
            soft.push_back(-networks.back()[1]);
            network_of[-networks.back()[1]] = {networks.size() - 1, 2};
        }
    }
}

std::optional<FieldSet> SatCompletionTest::removal_of_at_most(const Board &puzzle, std::size_t count)
{
    if (ExactCompletionTest::givens_clash(puzzle))
        return std::nullopt;
    Solver solver;
    Removals removals(solver, puzzle);
    std::vector<int> removed;
    for (int selector : removals.all_selectors())
        removed.push_back(-selector);
    std::vector<int> assumed;
    if (count < removed.size())
        assumed.push_back(-removals.counter(removed)[count]);
    if (removals.solve(assumed) != SATISFIABLE)
        return std::nullopt;
    return removals.removed();
}

} // namespace BazeZnalosti

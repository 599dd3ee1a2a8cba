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

} // namespace

struct SatCompletionTest::Solver
{
    CaDiCaL::Solver sat;
    ConflictCounter learned;

    Solver()
    {
        // Questions take microseconds; the solver's own timing of its phases
        // would cost a tenth of that in system calls.
        sat.set("profile", 0);
        sat.reserve(number_of_variables);
        encode();
        sat.connect_learner(&learned);
    }
    ~Solver() { sat.disconnect_learner(); }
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
    // filled from the model, or nothing.
    std::optional<Board> solve(const Board &partial)
    {
        if (sat.solve() != SATISFIABLE)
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

SatCompletionTest::Solver &SatCompletionTest::solver()
{
    if (!sat)
        sat = std::make_unique<Solver>();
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
    return s.solve(partial);
}

std::optional<Board> SatCompletionTest::find_colouring(const Board &partial)
{
    Solver &s = solver();
    if (ExactCompletionTest::givens_clash(partial))
        s.assume_clashing(partial);
    else
        s.assume_apart(partial);
    return s.solve(partial);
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
    return s.solve(partial);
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
    return s.solve(partial);
}

} // namespace BazeZnalosti

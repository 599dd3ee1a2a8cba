#ifndef BAZEZNALOSTI_PRIVATE_H
#define BAZEZNALOSTI_PRIVATE_H

// Private to the knowledge base (tests and benchmark included): the three
// completion tests the search and the questions about a puzzle ask (our exact
// search, the same with Hall's check, and the SAT solver), and the figures of
// a search. No other module includes this header; the tests and the
// benchmark do, to compare the completion tests with each other and to watch
// the search's figures.

#include "BazeZnalosti.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace BazeZnalosti {

// The fields of a board that hold a digit.
inline FieldSet given_fields(const BazeDat::Board &board)
{
    FieldSet fields;
    for (std::size_t field = 0; field < board.size(); ++field)
        fields[field] = board[field] != 0;
    return fields;
}

// Exact test whether a partial board extends to a full, valid solution, by a
// search of our own. Fast on most boards, but on some sparse ones a single
// question takes seconds; the guarded search therefore asks it within a node
// budget and leaves the rest to SatCompletionTest. Tests use it as an
// independent second opinion.
class ExactCompletionTest
{
public:
    // A full valid board that keeps every digit of partial, or nothing when
    // there is none (also when the given digits already clash).
    static std::optional<BazeDat::Board> find(const BazeDat::Board &partial);
    static bool exists(const BazeDat::Board &partial) { return find(partial).has_value(); }
    // The same for the colouring search, which only asks that every field it
    // fills differs from its neighbours: given digits that clash with each
    // other are left as they are.
    static std::optional<BazeDat::Board> find_colouring(const BazeDat::Board &partial);

    enum class Outcome : std::uint8_t { none, found, gave_up };
    struct BoundedAnswer
    {
        Outcome outcome = Outcome::none;
        BazeDat::Board board{}; // the colouring when found
        std::uint64_t nodes = 0; // nodes of the search visited
    };
    // find_colouring that gives up after visiting node_budget nodes.
    static BoundedAnswer find_colouring_within(const BazeDat::Board &partial, std::uint64_t node_budget);

    // True when two given digits of partial share a row, column or box.
    static bool givens_clash(const BazeDat::Board &partial);
};

// The exact test the questions about a puzzle ask first, for boards whose
// givens are apart: a search like ExactCompletionTest's that also checks, at every
// node, that every unit's missing digits can still be matched to its empty
// fields (Hall's condition). That check refuses most boards without a
// solution within a few nodes. Exclusions keep digits off fields beyond the
// rules, so that "another solution with a different digit here" is one
// question.
class HallCompletionTest
{
public:
    // Per field, the digits (as a 9-bit mask) it may not take.
    using Exclusions = std::array<std::uint16_t, BazeDat::NUMBER_OF_TILES>;

    // Where Hall's check runs: at every node, or only at the first, which
    // costs less where solutions abound and the check refuses no branch.
    enum class Check : std::uint8_t { at_every_node, at_first_node };

    // A full valid board that keeps every digit of partial and avoids the
    // exclusions, other than avoid when it is given, searched for within
    // node_budget nodes. Nothing found also when the given digits clash.
    static ExactCompletionTest::BoundedAnswer find_within(const BazeDat::Board &partial, const Exclusions &excluded,
                                                          std::uint64_t node_budget,
                                                          const BazeDat::Board *avoid = nullptr,
                                                          Check check = Check::at_every_node);
    static ExactCompletionTest::BoundedAnswer find_within(const BazeDat::Board &partial, std::uint64_t node_budget);
};

// The same questions answered by the SAT solver CaDiCaL: usually in tens of
// microseconds, and its rare slow questions take milliseconds where our own
// search takes seconds. The rules are encoded once, by prepare() or on the
// first question (about 1.3 ms), in a solver kept for the object's life, and
// each question passes only the board's digits, as assumptions. The solver
// keeps what it learns between questions; a copy starts afresh from the
// rules.
class SatCompletionTest
{
public:
    SatCompletionTest();
    SatCompletionTest(const SatCompletionTest &other);
    SatCompletionTest &operator=(const SatCompletionTest &other);
    SatCompletionTest(SatCompletionTest &&other) noexcept;
    SatCompletionTest &operator=(SatCompletionTest &&other) noexcept;
    ~SatCompletionTest();

    // Encodes the rules now, if not yet, so that no later question pays for
    // it; no question is asked.
    void prepare();

    // While keep_going (which must outlive the call or the next ask_while)
    // says true, questions go on; once it says false, the question at work
    // and every later one end at once with nothing found, and stopped() says
    // so, until ask_while is called again. Nothing (the default) asks no
    // one. may_go_on() asks it between the questions of a longer one.
    void ask_while(const KeepGoing *keep_going);
    bool may_go_on();
    bool stopped() const { return asking_stopped; }

    std::optional<BazeDat::Board> find(const BazeDat::Board &partial);
    bool exists(const BazeDat::Board &partial) { return find(partial).has_value(); }
    std::optional<BazeDat::Board> find_colouring(const BazeDat::Board &partial);
    // A full valid board that keeps every digit of partial and differs from
    // solution in at least one of partial's empty fields, or nothing when
    // there is none. With solution a completion of partial, this tells
    // whether partial has more than one.
    std::optional<BazeDat::Board> find_other(const BazeDat::Board &partial, const BazeDat::Board &solution);
    // find() for a solution that holds at least one of the placements,
    // each a digit in an empty field of partial.
    std::optional<BazeDat::Board> find_with_any(const BazeDat::Board &partial,
                                                const std::vector<Placement> &placements);
    // find() for a board whose empty fields also may not take the excluded
    // digits.
    std::optional<BazeDat::Board> find_excluding(const BazeDat::Board &partial,
                                                 const HallCompletionTest::Exclusions &excluded);

    // For a puzzle whose givens do not clash: a smallest set of its givens
    // whose removal leaves a board with a solution (empty when it has one),
    // proved so by the solver; nothing when keep_going stops it first.
    std::optional<FieldSet> smallest_removal(const BazeDat::Board &puzzle, const KeepGoing &keep_going = {});
    // The same question for one size, by a single counting network over
    // every given: a set of at most count givens whose removal leaves a
    // board with a solution, or nothing when there is none. The tests hold
    // it against smallest_removal().
    std::optional<FieldSet> removal_of_at_most(const BazeDat::Board &puzzle, std::size_t count);

    // The questions asked of this object's solver, which tells a copy's
    // fresh solver from the original's; and the conflicts it met, by which
    // the guard prices its questions. Both depend only on the questions
    // asked, never on the clock.
    std::uint64_t questions() const { return questions_asked; }
    std::uint64_t conflicts() const;

    // The solver itself, with the rules encoded; only BazeZnalosti_sat.cpp
    // knows what is inside.
    struct Solver;

private:
    Solver &solver();

    std::optional<BazeDat::Board> answer(Solver &solver, const BazeDat::Board &partial);

    std::unique_ptr<Solver> sat;
    std::uint64_t questions_asked = 0;
    const KeepGoing *keep_asking = nullptr;
    bool asking_stopped = false;
};

// Figures of the last search, for tests and benchmarks.
struct SearchStatistics
{
    std::uint64_t forward_assignments = 0;
    std::uint64_t records_undone = 0;
    std::uint64_t completion_tests = 0;
    // Of those, the ones our exact search gave up on and the exact search
    // with Hall's check was asked, and the ones the SAT solver answered.
    std::uint64_t hall_questions = 0;
    std::uint64_t sat_questions = 0;
    // What the questions cost, in forward assignments (see the cost model in
    // BazeZnalosti_guard.cpp); counted, not timed. And what the dearest one
    // cost.
    std::uint64_t completion_work = 0;
    std::uint64_t largest_question_work = 0;
    bool aborted = false;
};

// Figures of the last question about a puzzle (or of a generated puzzle),
// for tests and benchmarks; counted, not timed, so that a question costs the
// same on every run.
struct QuestionFigures
{
    std::uint64_t questions = 0;
    // Other solutions found by swapping two digits along a chain, without a
    // question.
    std::uint64_t swaps = 0;
    std::uint64_t hall_nodes = 0;
    // Of the questions, those the exact search gave up on, and the conflicts
    // the SAT solver met answering them.
    std::uint64_t sat_questions = 0;
    std::uint64_t sat_conflicts = 0;
};

} // namespace BazeZnalosti

#endif // BAZEZNALOSTI_PRIVATE_H

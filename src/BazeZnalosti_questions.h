#ifndef BAZEZNALOSTI_QUESTIONS_H
#define BAZEZNALOSTI_QUESTIONS_H

// Private to the knowledge base: how the questions about a puzzle are put to
// the completion tests. Each question goes to the exact search with Hall's
// check first, within a node budget, and only when that gives up to the SAT
// solver, whose rules it shares with the colouring search.

#include "BazeZnalosti_private.h"

#include <cstdint>
#include <optional>

namespace BazeZnalosti {

class PuzzleQuestions
{
public:
    // The exact search gives up after about what a SAT question on a warmed
    // solver costs (tens of microseconds): most questions about a puzzle
    // take it a few nodes, and the rest are left to the solver that is good
    // at them.
    static constexpr std::uint64_t HALL_NODE_BUDGET = 48;

    PuzzleQuestions(SatCompletionTest &sat_test, QuestionFigures &figures) : sat(sat_test), counted(figures) {}

    // A solution of partial, whose givens are apart; nothing when it has none.
    std::optional<BazeDat::Board> solution(const BazeDat::Board &partial);
    bool solvable(const BazeDat::Board &partial) { return solution(partial).has_value(); }
    // A solution of partial in which field does not hold digit.
    std::optional<BazeDat::Board> solution_without(const BazeDat::Board &partial, int field, int digit);

private:
    std::optional<BazeDat::Board> ask(const BazeDat::Board &partial, const HallCompletionTest::Exclusions &excluded);

    SatCompletionTest &sat;
    QuestionFigures &counted;
};

} // namespace BazeZnalosti

#endif // BAZEZNALOSTI_QUESTIONS_H

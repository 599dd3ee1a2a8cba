#ifndef BAZEZNALOSTI_QUESTIONS_H
#define BAZEZNALOSTI_QUESTIONS_H

// Private to the knowledge base: how the questions about a puzzle are put to
// the completion tests. Each question goes to the exact search twice, with
// Hall's check at its first node only and then at every node, each time
// within a node budget, and only when both give up to the SAT solver, whose
// rules it shares with the colouring search.

#include "BazeZnalosti_private.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace BazeZnalosti {

class PuzzleQuestions
{
public:
    // How long the exact search goes on before the next way is tried, in
    // nodes: without Hall's check, a node takes about 0.7 us and a branch
    // that leads to a solution is followed straight down; with it, about
    // 2 us, and most branches without one are cut within a few nodes. A
    // question whose answer is a proof that a board with a sudoku's share of
    // givens has no other solution, which the SAT solver gives with a
    // conflict every 23 us or so, takes our search some hundred nodes, and
    // Hall's check rarely cuts one: it goes on long without the check. On a
    // sparse board without a solution our search can wander, where the SAT
    // solver needs few conflicts: it gives up soon.
    struct Stage
    {
        HallCompletionTest::Check check = HallCompletionTest::Check::at_every_node;
        std::uint64_t nodes = 0;
    };
    using Plan = std::array<Stage, 2>;
    // For answers that are mostly proofs: no other solution of a puzzle with
    // a sudoku's share of givens, no solution without a given, the first
    // solution of such a puzzle (the hardest famous ones take our search
    // 300 to 800 nodes, the SAT solver 100 to 260 conflicts).
    static constexpr Plan PROOF = {
        {{HallCompletionTest::Check::at_first_node, 2048}, {HallCompletionTest::Check::at_every_node, 512}}};
    // For a solution of a sparse board, where most have one: our search
    // follows a branch with one straight down, or hands the rest over soon.
    static constexpr Plan SEARCH = {
        {{HallCompletionTest::Check::at_first_node, 64}, {HallCompletionTest::Check::at_every_node, 48}}};
    // For a solution of a board without one but a given: sooner still.
    static constexpr Plan SEARCH_WITHOUT_SOLUTION = {
        {{HallCompletionTest::Check::at_first_node, 32}, {HallCompletionTest::Check::at_every_node, 48}}};
    // The nodes of short_search().
    static constexpr std::uint64_t SHORT_SEARCH_NODES = 64;

    // The plan of solution() for boards that mostly have solutions, or for
    // those of a puzzle without one.
    enum class Boards : std::uint8_t { with_solutions, without_solution };

    PuzzleQuestions(SatCompletionTest &sat_test, QuestionFigures &figures, Boards boards = Boards::with_solutions)
        : sat(sat_test)
        , counted(figures)
        , search_plan(boards == Boards::with_solutions ? SEARCH : SEARCH_WITHOUT_SOLUTION)
    {}

    // A solution of partial, whose givens are apart; nothing when it has none.
    std::optional<BazeDat::Board> solution(const BazeDat::Board &partial);
    // The same, the exact search going on as the plan says.
    std::optional<BazeDat::Board> solution(const BazeDat::Board &partial, const Plan &plan);
    bool solvable(const BazeDat::Board &partial) { return solution(partial).has_value(); }
    // A solution of partial in which field does not hold digit.
    std::optional<BazeDat::Board> solution_without(const BazeDat::Board &partial, int field, int digit);
    // Every question ends at once with nothing found once the SAT solver's
    // keep-going function has said no (SatCompletionTest::ask_while).
    bool stopped() const { return sat.stopped(); }

    // Whether partial has a solution, as far as its first node shows it:
    // the forced moves and Hall's check; nothing when they leave it open.
    std::optional<bool> solvable_at_first_node(const BazeDat::Board &partial);
    // The exact search without Hall's check but at its first node, within
    // a few dozen nodes: where solutions abound, it follows a branch with one
    // straight down.
    ExactCompletionTest::BoundedAnswer short_search(const BazeDat::Board &partial);
    // A solution of partial that holds at least one of the placements, each
    // a digit in an empty field, or nothing when none does: one question to
    // the SAT solver for them all.
    std::optional<BazeDat::Board> solution_with_any(const BazeDat::Board &partial,
                                                    const std::vector<Placement> &placements);
    // For known, a full solution of partial: another one, or nothing when
    // there is none. Two digits swapped along a chain first, without a
    // search, where a chain meets no given.
    std::optional<BazeDat::Board> other_than(const BazeDat::Board &partial, const BazeDat::Board &known);

private:
    std::optional<BazeDat::Board> ask(const Plan &plan, const BazeDat::Board &partial,
                                      const HallCompletionTest::Exclusions &excluded,
                                      const BazeDat::Board *avoid = nullptr);

    SatCompletionTest &sat;
    QuestionFigures &counted;
    const Plan &search_plan;
};

} // namespace BazeZnalosti

#endif // BAZEZNALOSTI_QUESTIONS_H

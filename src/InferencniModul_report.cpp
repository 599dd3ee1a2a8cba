#include "InferencniModul_report.h"

namespace InferencniModul {

VysvetlovaciModul::PuzzleStory report_puzzle(BazeZnalosti::Sudoku &solver, const BazeDat::Board &puzzle,
                                             bool with_field_explanations)
{
    using Outcome = VysvetlovaciModul::PuzzleStory::Outcome;
    solver.reset_sudoku();
    BazeDat::sudoku = puzzle;
    solver.fill_graph_with_given_information();

    VysvetlovaciModul::PuzzleStory failed;
    failed.puzzle = puzzle;
    if (!solver.control_input_data()) {
        failed.outcome = Outcome::rules_broken;
        return failed;
    }
    if (!solver.find_solution_of_sudoku()) {
        failed.outcome = Outcome::no_solution;
        return failed;
    }
    const bool unique = solver.count_solutions(puzzle) == BazeZnalosti::Sudoku::Solutions::one;
    return VysvetlovaciModul::explain_solved_puzzle(solver, unique, with_field_explanations);
}

} // namespace InferencniModul

#include "InferencniModul_printed_puzzle.h"

namespace InferencniModul {

VysvetlovaciModul::PuzzleStory story_of_puzzle(BazeZnalosti::Sudoku &solver, const BazeDat::Board &puzzle,
                                               bool with_field_explanations, bool with_person_path)
{
    using Outcome = VysvetlovaciModul::PuzzleStory::Outcome;
    VysvetlovaciModul::PuzzleStory failed;
    failed.puzzle = puzzle;
    switch (solver.solve(puzzle)) {
    case BazeZnalosti::Sudoku::Outcome::rules_broken:
        failed.outcome = Outcome::rules_broken;
        return failed;
    case BazeZnalosti::Sudoku::Outcome::no_solution:
        failed.outcome = Outcome::no_solution;
        return failed;
    case BazeZnalosti::Sudoku::Outcome::solved:
        break;
    }
    const bool unique = solver.count_solutions(puzzle) == BazeZnalosti::Sudoku::Solutions::one;
    return VysvetlovaciModul::explain_solved_puzzle(solver, unique, with_field_explanations, with_person_path);
}

} // namespace InferencniModul

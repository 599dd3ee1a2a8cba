// Everything the knowledge base can say about one puzzle, asked in the order
// the window asks it: the rules, the search, then the questions that apply.

#include "BazeZnalosti_questions.h"
#include "BazeZnalosti_technique_grid.h"

namespace BazeZnalosti {

using BazeDat::Board;

PuzzleExamination examine_puzzle(Sudoku &sudoku, const Board &puzzle, const KeepGoing &keep_going)
{
    PuzzleExamination examination;
    examination.puzzle = puzzle;
    examination.clashes = clashing_fields(puzzle);
    if (examination.clashes.any())
        return examination;

    if (sudoku.solve(puzzle) == Sudoku::Outcome::solved) {
        examination.solution = sudoku.graph.board();
        examination.rating = rate(sudoku.stack);
        examination.human_rating = techniques::rate_by_rounds(techniques::grid_of(puzzle));
    }
    sudoku.reset_sudoku();
    if (!examination.solution) {
        examination.blame = sudoku.givens_to_blame(puzzle);
        if (examination.blame->none())
            examination.smallest_blame = sudoku.smallest_set_to_blame(puzzle, keep_going);
        return examination;
    }

    const Board &solution = *examination.solution;
    examination.other_solution = sudoku.other_solution(puzzle, solution);
    if (!examination.other_solution) {
        examination.solutions = 1;
        examination.removable = sudoku.removable_givens(puzzle, solution);
        examination.minimal = examination.removable.none();
    } else {
        examination.solutions = 2;
        examination.proposal = sudoku.givens_for_uniqueness(puzzle, solution);
    }
    return examination;
}

} // namespace BazeZnalosti

// The hint: the first step of the procedure that ŘEŠIT would show for the
// board as typed. The first step of the search is not always the first step
// of the procedure, since the search may take it back; the knowledge base
// finds the one the procedure keeps without the whole search
// (Sudoku::solve_first_step), on the hint's own solver, which then holds
// that step for its explanation.

#include "VysvetlovaciModul.h"

namespace VysvetlovaciModul {

Hint find_hint(BazeZnalosti::Sudoku &solver, const BazeDat::Board &board)
{
    Hint hint;
    hint.fields = BazeZnalosti::clashing_fields(board);
    if (hint.fields.any()) {
        hint.answer = Hint::Answer::clash;
        return hint;
    }

    if (solver.solve_first_step(board) != BazeZnalosti::Sudoku::Outcome::solved) {
        hint.answer = Hint::Answer::no_solution;
        hint.fields = solver.givens_to_blame(board);
        return hint;
    }
    // A full board without clashes: the search had nothing to fill.
    if (solver.stack.empty()) {
        hint.answer = Hint::Answer::solved;
        return hint;
    }
    hint.answer = Hint::Answer::next_step;
    hint.step = solver.stack.front();
    hint.text = explain_step(1, hint.step) + explain_step_field(solver, 1);
    return hint;
}

} // namespace VysvetlovaciModul

#ifndef INFERENCNIMODUL_PRINTED_PUZZLE_H
#define INFERENCNIMODUL_PRINTED_PUZZLE_H

// Public face of the inference module for printed pages (InferencniModul.h
// does not include it): a puzzle solved apart from the window, for a printed
// page. The inference module runs the knowledge base on it and hands the
// outcome to the explanation module. Needs Qt Core only.

#include "BazeDat.h"
#include "BazeZnalosti.h"
#include "VysvetlovaciModul.h"

namespace InferencniModul {

// Checks and solves puzzle with solver, as the solve button does, and says
// what a printed page says about it, with every field's explanation and a
// person's path when asked. The solver is left with this puzzle and the
// working board as it was; the window's own solver is not to be passed while
// the window shows a solution.
VysvetlovaciModul::PuzzleStory story_of_puzzle(BazeZnalosti::Sudoku &solver, const BazeDat::Board &puzzle,
                                               bool with_field_explanations, bool with_person_path = false);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_PRINTED_PUZZLE_H

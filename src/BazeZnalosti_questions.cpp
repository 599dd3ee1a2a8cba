// Questions about a puzzle, apart from the search and its stack: how many
// solutions it has, and which givens keep it from having one. The SAT solver
// of the search answers them, so that what it learns serves both.

#include "BazeZnalosti_search_state.h"

namespace BazeZnalosti {

using BazeDat::Board;

Sudoku::Solutions Sudoku::count_solutions(const Board &puzzle)
{
    SatCompletionTest &sat = state->sat;
    const auto first = sat.find(puzzle);
    if (!first)
        return Solutions::none;
    return sat.find_other(puzzle, *first) ? Solutions::several : Solutions::one;
}

FieldSet Sudoku::givens_to_blame(const Board &puzzle)
{
    FieldSet blamed;
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (puzzle[field] == 0)
            continue;
        Board without = puzzle;
        without[field] = 0;
        if (state->sat.exists(without))
            blamed.set(field);
    }
    return blamed;
}

} // namespace BazeZnalosti

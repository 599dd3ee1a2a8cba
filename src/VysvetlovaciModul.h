#ifndef VYSVETLOVACIMODUL_H
#define VYSVETLOVACIMODUL_H

// The explanation module: turns the solver's stack of step records and its
// graph into Czech explanations. It keeps no state and never changes the
// solver it reads.

#include "BazeZnalosti.h"

#include <QString>

namespace VysvetlovaciModul {

// The whole procedure, one sentence per step record.
QString explain_solution_procedure(const BazeZnalosti::Stack &stack);

// Why the field with the given coordinate ("C0") holds its digit.
QString explain_tile_value_choice(const QString &coordinates, const BazeZnalosti::Sudoku &sudoku);

} // namespace VysvetlovaciModul

#endif // VYSVETLOVACIMODUL_H

#include "VysvetlovaciModul.h"

// Placeholder until the explanations are written.
namespace VysvetlovaciModul {

QString explain_solution_procedure(const BazeZnalosti::Stack &)
{
    return {};
}

QString explain_tile_value_choice(const QString &, const BazeZnalosti::Sudoku &)
{
    return {};
}

} // namespace VysvetlovaciModul

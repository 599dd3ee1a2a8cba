// A solved puzzle's whole story for a printed page: its solution, the
// procedure and every field's explanation.

#include "VysvetlovaciModul.h"

#include "KomunikacniModul_texts.h"

namespace VysvetlovaciModul {

PuzzleStory explain_solved_puzzle(const BazeZnalosti::Sudoku &sudoku, bool unique, bool with_field_explanations)
{
    PuzzleStory report;
    report.outcome = PuzzleStory::Outcome::solved;
    report.unique = unique;
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        const BazeZnalosti::Node &node = sudoku.graph.nodes[static_cast<std::size_t>(i)];
        report.puzzle[static_cast<std::size_t>(i)] = node.defined ? node.value : 0;
        report.solution[static_cast<std::size_t>(i)] = node.value;
    }
    report.procedure = explain_solution_procedure(sudoku.stack);
    if (!with_field_explanations)
        return report;

    const auto explain = [&](int field) {
        report.field_explanations.push_back(
            explain_tile_value_choice(KomunikacniModul::get_field_coordinate(field), sudoku));
    };
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i)
        if (report.puzzle[static_cast<std::size_t>(i)] != 0)
            explain(i);
    for (const BazeZnalosti::Step &step : sudoku.stack)
        explain(step.field);
    return report;
}

} // namespace VysvetlovaciModul

// A solved puzzle's whole story for a printed page: its solution, the
// procedure and every field's explanation.

#include "VysvetlovaciModul.h"

#include "KomunikacniModul_texts.h"

namespace VysvetlovaciModul {

PuzzleStory explain_solved_puzzle(const BazeZnalosti::Sudoku &sudoku, bool unique, bool with_field_explanations)
{
    PuzzleStory story;
    story.outcome = PuzzleStory::Outcome::solved;
    story.unique = unique;
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        const BazeZnalosti::Node &node = sudoku.graph.nodes[static_cast<std::size_t>(i)];
        story.puzzle[static_cast<std::size_t>(i)] = node.defined ? node.value : 0;
        story.solution[static_cast<std::size_t>(i)] = node.value;
    }
    story.procedure = explain_solution_procedure(sudoku.stack);
    if (!with_field_explanations)
        return story;

    // As the window shows them, with the lines on the digits the search
    // rejected.
    const auto explain = [&](int field) {
        story.field_explanations.push_back(explain_field(KomunikacniModul::get_field_coordinate(field), sudoku));
    };
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i)
        if (story.puzzle[static_cast<std::size_t>(i)] != 0)
            explain(i);
    for (const BazeZnalosti::Step &step : sudoku.stack)
        explain(step.field);
    return story;
}

} // namespace VysvetlovaciModul

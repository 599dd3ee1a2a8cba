// A solved puzzle's whole story for a printed page: its solution, the
// procedure, every field's explanation and a person's path.

#include "VysvetlovaciModul.h"

#include "KomunikacniModul_texts.h"

namespace VysvetlovaciModul {

PuzzleStory explain_solved_puzzle(const BazeZnalosti::Sudoku &sudoku, bool unique, bool with_field_explanations,
                                  bool with_person_path)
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
    if (with_person_path) {
        const BazeZnalosti::HumanPath path = BazeZnalosti::human_path(story.puzzle);
        for (std::size_t k = 0; k < path.steps.size(); ++k)
            story.person_path.push_back(
                KomunikacniModul::person_path_step(static_cast<int>(k + 1), explain_human_step(path.steps[k])));
        const QString end = explain_path_end(path);
        if (!end.isEmpty())
            story.person_path.push_back(end);
    }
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

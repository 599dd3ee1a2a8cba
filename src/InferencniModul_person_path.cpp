// The person's path walked on the solved board: the step bar's "Postup
// člověka" takes its moves through the steps a person would take instead of
// the search's, and "Postup" lists that path in the text area. The puzzle's
// own procedure stays the first walk, and its texts stay as they are.

#include "InferencniModul.h"

#include <QAction>
#include <QTextEdit>

#include <algorithm>

namespace InferencniModul {

const BazeZnalosti::HumanPath &MainWindow::person_path_of_puzzle()
{
    if (!person_path)
        person_path = BazeZnalosti::human_path(solved_puzzle());
    return *person_path;
}

int MainWindow::steps_in_walk() const
{
    if (scene->step_bar->walks_person_path() && person_path)
        return static_cast<int>(person_path->steps.size());
    // A solved puzzle's path has steps exactly when the search filled any.
    return static_cast<int>(sudoku.stack.size());
}

int MainWindow::step_that_filled(int field)
{
    if (!scene->step_bar->walks_person_path())
        return VysvetlovaciModul::get_step(sudoku.stack, field);
    const std::vector<BazeZnalosti::HumanStep> &steps = person_path_of_puzzle().steps;
    for (std::size_t k = 0; k < steps.size(); ++k)
        for (const BazeZnalosti::Placement &placement : steps[k].placements)
            if (placement.field == field)
                return static_cast<int>(k) + 1;
    return 0;
}

void MainWindow::go_to_person_step(int step, bool keep_text)
{
    if (is_editing() || is_playing() || sudoku.stack.empty())
        return;
    const BazeZnalosti::HumanPath &path = person_path_of_puzzle();
    const int steps = static_cast<int>(path.steps.size());
    if (steps == 0)
        return;
    current_step = std::clamp(step, 1, steps);
    if (current_state != State::stepping)
        enter_state(State::stepping);

    const BazeZnalosti::HumanStep &shown = path.steps[static_cast<std::size_t>(current_step - 1)];
    const BazeZnalosti::CandidateGrid grid = BazeZnalosti::grid_before_step(solved_puzzle(), path, current_step);
    // The cells keep their fonts: the digits the program filled are bold.
    scene->load_result(grid.board);
    show_human_step(shown, grid, true);
    show_step_text(steps, keep_text, Explanation::person_path, Explanation::person_step, [&shown] {
        return std::pair(VysvetlovaciModul::explain_human_step(shown) + QLatin1Char('\n'), QString());
    });
}

void MainWindow::show_listed_walk()
{
    const bool person = scene->step_bar->walks_person_path();
    // The text area reports its new cursor while the text is set.
    shown_explanation = person ? Explanation::person_path : Explanation::procedure;
    scene->explanation_area->setPlainText(person ? VysvetlovaciModul::explain_human_path(person_path_of_puzzle())
                                                 : VysvetlovaciModul::explain_solution_procedure(sudoku.stack));
    scene->explanation_area->setAccessibleDescription(QString());
    scene->frame_field(-1);
}

void MainWindow::walk_chosen_action()
{
    if (is_editing() || is_playing())
        return;
    // A listed procedure or path gives way to that of the walk chosen.
    const bool listed = shown_explanation == Explanation::procedure || shown_explanation == Explanation::person_path;
    // A new list shows the solved board first, its cursor on the heading.
    const bool walking = current_state == State::stepping;
    if (listed)
        show_listed_walk();
    if (walking)
        go_to_step(1, listed);
    update_controls();
}

} // namespace InferencniModul

// Watching the search on the board: the step view of a solved board, its
// step bar and keys, and the look of the board in each state.

#include "InferencniModul.h"

#include "VysvetlovaciModul.h"

#include <QAction>
#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace InferencniModul {

void MainWindow::connect_step_view()
{
    KomunikacniModul::StepBar *bar = scene->step_bar;
    // Added to the window, so that their keys work wherever the focus is.
    for (QAction *action : {bar->first_step_action, bar->previous_step_action, bar->next_step_action,
                            bar->last_step_action, bar->leave_action, bar->algorithm_path_action,
                            bar->person_path_action, scene->hint_action, scene->candidates_action})
        addAction(action);
    connect(bar->first_step_action, &QAction::triggered, this, &MainWindow::first_step_action);
    connect(bar->previous_step_action, &QAction::triggered, this, &MainWindow::previous_step_action);
    connect(bar->next_step_action, &QAction::triggered, this, &MainWindow::next_step_action);
    connect(bar->last_step_action, &QAction::triggered, this, &MainWindow::last_step_action);
    connect(bar->leave_action, &QAction::triggered, this, &MainWindow::leave_step_view_action);
    for (QAction *walk : {bar->algorithm_path_action, bar->person_path_action})
        connect(walk, &QAction::triggered, this, &MainWindow::walk_chosen_action);
    connect(scene->hint_action, &QAction::triggered, this, &MainWindow::hint_action);
    connect(scene->candidates_action, &QAction::toggled, this, &MainWindow::candidates_toggled_action);
}

void MainWindow::mark_procedure_line(int step)
{
    QTextEdit *area = scene->explanation_area;
    if (step <= 0) {
        area->setExtraSelections({});
        return;
    }
    // Line k of the procedure, after its heading, is step k: marked across
    // the whole width in the colour of a selection, lighter, so that its
    // text keeps its own colour in any theme; the cursor moves to it, which
    // keeps it in view and tells a screen reader where the walk is.
    const QTextBlock line = area->document()->findBlockByNumber(step);
    if (!line.isValid())
        return;
    QTextEdit::ExtraSelection mark;
    QColor colour = area->palette().color(QPalette::Highlight);
    colour.setAlpha(70);
    mark.format.setBackground(colour);
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    // The whole line, each of its rows where the text area wraps it: the
    // line selected takes every row but the last across the width, and a
    // cursor at its end the last.
    mark.cursor = QTextCursor(line);
    mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection last_row = mark;
    last_row.cursor.clearSelection();
    area->setExtraSelections({mark, last_row});
    if (area->textCursor().block() != line) {
        // Moved here, the cursor must not walk the board again.
        const QSignalBlocker quiet(area);
        area->setTextCursor(QTextCursor(line));
    }
    area->ensureCursorVisible();
}

void MainWindow::show_board_of_state(State next)
{
    // The step view draws its board step by step, in go_to_step.
    if (next == State::stepping)
        return;
    mark_procedure_line(0);
    const bool was_stepping = current_step != 0;
    current_step = 0;
    scene->step_bar->clear_step();
    scene->shade_fields({});
    drop_hint();
    // A game shows its notes, not the candidates (InferencniModul_playing.cpp).
    if (next == State::playing) {
        scene->hide_candidates();
        return;
    }
    if (next == State::solved) {
        scene->hide_candidates();
        if (was_stepping) {
            scene->load_result(sudoku.graph.board());
            show_solution_marks();
        }
        return;
    }
    show_typed_candidates();
}

void MainWindow::go_to_step(int step, bool keep_text)
{
    if (scene->step_bar->walks_person_path()) {
        go_to_person_step(step, keep_text);
        return;
    }
    const int steps = static_cast<int>(sudoku.stack.size());
    if (steps == 0 || is_editing())
        return;
    current_step = std::clamp(step, 1, steps);
    if (current_state != State::stepping)
        enter_state(State::stepping);

    // The cells keep their fonts: the solver's digits are bold, as in Solved.
    const BazeDat::Board board = VysvetlovaciModul::board_before_step(sudoku, current_step);
    scene->load_result(board);
    const BazeZnalosti::Step &record = sudoku.stack[static_cast<std::size_t>(current_step - 1)];
    scene->frame_field(record.field);
    BazeZnalosti::FieldSet area;
    area.set(static_cast<std::size_t>(record.field));
    for (int neighbour : sudoku.graph.nodes[static_cast<std::size_t>(record.field)].neighbours)
        area.set(static_cast<std::size_t>(neighbour));
    scene->shade_fields(area);
    // The digits of the list before the one the search kept are those it
    // rejected.
    const auto below_value = static_cast<std::uint16_t>((1U << (record.value - 1)) - 1);
    const auto rejected =
        BazeZnalosti::CandidateList::fromMask(static_cast<std::uint16_t>(record.possible_colors.mask() & below_value));
    scene->show_candidates(BazeZnalosti::candidates_of(board), record.field, rejected);
    show_step_text(steps, keep_text, Explanation::procedure, Explanation::field, [this, &record] {
        // The field's explanation, and the board as it stood in words for a
        // screen reader.
        return std::pair(VysvetlovaciModul::explain_step_field(sudoku, current_step),
                         VysvetlovaciModul::snapshot_in_words(KomunikacniModul::get_field_coordinate(record.field),
                                                              sudoku));
    });
}

void MainWindow::show_step_text(int steps, bool keep_text, Explanation listed, Explanation own,
                                const std::function<std::pair<QString, QString>()> &own_text)
{
    scene->step_bar->show_step(current_step, steps);
    if (keep_text && shown_explanation == listed) {
        mark_procedure_line(current_step);
    } else if (!keep_text) {
        mark_procedure_line(0);
        shown_explanation = own;
        const auto [text, description] = own_text();
        scene->explanation_area->setPlainText(text);
        scene->explanation_area->setAccessibleDescription(description);
    }
    update_controls();
    scene->update_cell_descriptions();
}

void MainWindow::walk_to_step(int step)
{
    go_to_step(step, shown_explanation == Explanation::procedure || shown_explanation == Explanation::person_path);
}

void MainWindow::first_step_action() { walk_to_step(1); }

void MainWindow::previous_step_action()
{
    walk_to_step(current_state == State::stepping ? current_step - 1 : steps_in_walk());
}

void MainWindow::next_step_action() { walk_to_step(current_state == State::stepping ? current_step + 1 : 1); }

void MainWindow::last_step_action() { walk_to_step(steps_in_walk()); }

void MainWindow::leave_step_view_action()
{
    if (current_state == State::stepping)
        enter_state(State::solved);
}

} // namespace InferencniModul

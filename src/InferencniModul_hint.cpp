// While editing: the hint for the next step of the board as typed, and the
// candidates of its empty fields. In a game the hint is for the givens and
// the player's digits, and writes its digit as the player's.

#include "InferencniModul.h"

#include "VysvetlovaciModul.h"

#include <QAction>
#include <QTextEdit>

namespace InferencniModul {

using KomunikacniModul::SudokuCell;
using VysvetlovaciModul::Hint;

void MainWindow::hint_action()
{
    if (!is_editing() && !is_playing())
        return;
    const BazeDat::Board board = is_playing() ? current_game->board() : scene->shown_board();
    if (given_hint && given_hint->board == board && is_playing()) {
        const BazeZnalosti::Step step = given_hint->step;
        show_move(current_game->enter(step.field, step.value));
        if (!current_game->is_solved())
            set_status(KomunikacniModul::hint_written_status(step.field, step.value));
        return;
    }
    if (given_hint && given_hint->board == board) {
        // Written as if typed: the user's digit, normal weight and editable.
        // The edit takes the hint away.
        const BazeZnalosti::Step step = given_hint->step;
        SudokuCell *cell = scene->text_boxes[static_cast<std::size_t>(step.field)];
        cell->selectAll();
        cell->insert(QString::number(step.value));
        set_status(KomunikacniModul::hint_written_status(step.field, step.value));
        return;
    }

    Hint hint;
    const bool found = ask_with_progress(hint_solver, KomunikacniModul::hint_progress,
                                         [&] { hint = VysvetlovaciModul::find_hint(hint_solver, board); });
    given_hint.reset();
    scene->frame_field(-1);
    scene->explanation_area->setAccessibleDescription(QString());
    if (!found) {
        scene->explanation_area->clear();
        shown_explanation = Explanation::none;
        set_status(QString());
        set_note(KomunikacniModul::search_cancelled_note);
        return;
    }
    // The text area reports its new cursor while the text is set.
    shown_explanation = Explanation::hint;
    switch (hint.answer) {
    case Hint::Answer::next_step:
        scene->frame_field(hint.step.field);
        scene->explanation_area->setPlainText(hint.text);
        // The board snapshot of the step's field in words, for a screen
        // reader; the hint's solver holds the step.
        scene->explanation_area->setAccessibleDescription(
            VysvetlovaciModul::snapshot_in_words(KomunikacniModul::get_field_coordinate(hint.step.field), hint_solver));
        set_status(KomunikacniModul::hint_shown_status(hint.step.field, hint.step.value));
        given_hint = GivenHint{board, hint.step};
        break;
    case Hint::Answer::clash:
        scene->mark_fields(hint.fields, SudokuCell::Mark::clash);
        scene->explanation_area->setPlainText(KomunikacniModul::hint_clash);
        set_status(QString());
        break;
    case Hint::Answer::no_solution:
        // In a game only the player's digits are to blame, never a given.
        show_blamed_fields(is_playing() ? hint.fields & current_game->entries() : hint.fields);
        scene->explanation_area->setPlainText(KomunikacniModul::hint_no_solution);
        break;
    case Hint::Answer::solved:
        scene->explanation_area->setPlainText(KomunikacniModul::hint_solved);
        set_status(QString());
        break;
    }
}

void MainWindow::candidates_toggled_action(bool shown)
{
    if (!is_editing())
        return;
    if (shown)
        scene->show_candidates(BazeZnalosti::candidates_of(scene->shown_board()));
    else
        scene->hide_candidates();
}

void MainWindow::typed_board_changed()
{
    if (scene->candidates_action->isChecked())
        scene->show_candidates(BazeZnalosti::candidates_of(scene->shown_board()));
    // A hint is for the board it was given for.
    if (shown_explanation == Explanation::hint) {
        given_hint.reset();
        shown_explanation = Explanation::none;
        scene->frame_field(-1);
        scene->explanation_area->clear();
    }
}

} // namespace InferencniModul

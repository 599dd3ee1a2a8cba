// The hint that teaches, while editing and in a game: the first step of a
// person's path from the board as it stands, a stage more with each press,
// the last one applying it (a digit written as if typed, or in a game as the
// player's; candidates or notes taken away); and the candidates of the board
// being typed, as the hint's steps have left them.

#include "InferencniModul.h"

#include <QAction>
#include <QTextEdit>

namespace InferencniModul {

using BazeZnalosti::CandidateBoard;
using KomunikacniModul::SudokuCell;
using VysvetlovaciModul::TeachingHint;

namespace {

bool same_question(const VysvetlovaciModul::HintQuestion &a, const VysvetlovaciModul::HintQuestion &b)
{
    return a.board == b.board && a.candidates == b.candidates && a.solution == b.solution;
}

// The fields of the units a step's pattern lives in.
BazeZnalosti::FieldSet fields_of_units(const std::vector<BazeZnalosti::Unit> &units)
{
    BazeZnalosti::FieldSet fields;
    for (const BazeZnalosti::Unit &unit : units)
        for (int field : BazeZnalosti::fields_of(unit))
            fields.set(static_cast<std::size_t>(field));
    return fields;
}

} // namespace

VysvetlovaciModul::HintQuestion MainWindow::hint_question() const
{
    VysvetlovaciModul::HintQuestion question;
    if (!is_playing()) {
        question.board = scene->shown_board();
        question.candidates = typed_candidates();
        return question;
    }
    // The player's notes where a field has any, else its candidates.
    question.board = current_game->board();
    question.candidates = BazeZnalosti::candidates_of(question.board);
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field)
        if (const auto notes = current_game->notes(field); !notes.empty())
            question.candidates[static_cast<std::size_t>(field)] = notes;
    question.solution = current_game->solution();
    return question;
}

void MainWindow::hint_action()
{
    if (!is_editing() && !is_playing())
        return;
    const VysvetlovaciModul::HintQuestion question = hint_question();
    if (given_hint && same_question(given_hint->question, question) && given_hint->stage < given_hint->hint.stages()) {
        ++given_hint->stage;
        show_hint_stage();
        return;
    }
    drop_hint();
    // The search's step is found by a whole search, which can take long.
    TeachingHint hint;
    if (!ask_with_progress(hint_solver, KomunikacniModul::hint_progress,
                           [&] { hint = VysvetlovaciModul::find_teaching_hint(hint_solver, question); })) {
        set_status(QString());
        set_note(KomunikacniModul::search_cancelled_note);
        return;
    }
    given_hint = GivenHint{hint, question, 1};
    show_hint_stage();
}

void MainWindow::show_hint_stage()
{
    const TeachingHint &hint = given_hint->hint;
    const int stage = given_hint->stage;
    if (stage == hint.stages() && stage > 1) {
        apply_hint();
        return;
    }
    const VysvetlovaciModul::HintStage shown = VysvetlovaciModul::explain_hint_stage(hint, stage);
    // The text area reports its new cursor while the text is set.
    shown_explanation = Explanation::hint;
    scene->explanation_area->setPlainText(shown.text);
    scene->explanation_area->setAccessibleDescription(QString());
    set_status(shown.status);
    switch (hint.answer) {
    case TeachingHint::Answer::step:
        if (stage >= 2)
            show_human_step(hint.step, hint.grid, stage >= 3);
        break;
    case TeachingHint::Answer::search:
        scene->frame_field(hint.search.step.field);
        // The board snapshot of the step's field in words, for a screen
        // reader; the hint's solver holds the step.
        scene->explanation_area->setAccessibleDescription(
            VysvetlovaciModul::snapshot_in_words(KomunikacniModul::get_field_coordinate(hint.search.step.field),
                                                 hint_solver));
        break;
    case TeachingHint::Answer::wrong_entry:
        // Marked as a check marks it, until the field changes.
        checked_wrong.set(static_cast<std::size_t>(hint.field));
        show_game_marks();
        scene->frame_field(hint.field);
        break;
    case TeachingHint::Answer::notes_without_solution:
        checked_notes.set(static_cast<std::size_t>(hint.field));
        show_game_marks();
        scene->frame_field(hint.field);
        break;
    case TeachingHint::Answer::clash:
        scene->mark_fields(hint.search.fields, SudokuCell::Mark::clash);
        break;
    case TeachingHint::Answer::no_solution:
        // In a game only the player's digits are to blame, never a given.
        show_blamed_fields(is_playing() ? hint.search.fields & current_game->entries() : hint.search.fields);
        break;
    case TeachingHint::Answer::solved:
        break;
    }
}

void MainWindow::apply_hint()
{
    // The moves below take the hint away.
    const GivenHint given = *given_hint;
    const TeachingHint &hint = given.hint;
    const QString status = VysvetlovaciModul::explain_hint_stage(hint, given.stage).status;
    const auto place = [this](int field, int digit) {
        if (is_playing()) {
            show_move(current_game->enter(field, digit));
            return;
        }
        // Written as if typed: the user's digit, normal weight and editable.
        SudokuCell *cell = scene->text_boxes[static_cast<std::size_t>(field)];
        cell->selectAll();
        cell->insert(QString::number(digit));
    };
    switch (hint.answer) {
    case TeachingHint::Answer::step: {
        const BazeZnalosti::CandidateGrid after = BazeZnalosti::after_step(hint.grid, hint.step);
        if (!hint.step.placements.empty()) {
            place(hint.step.placements.front().field, hint.step.placements.front().digit);
            // What the steps before took away holds on the new board too.
            if (is_editing())
                hint_grids = HintGrids{scene->shown_board(), {after.candidates}, 0};
        } else if (is_playing()) {
            std::vector<std::pair<int, BazeZnalosti::CandidateList>> notes;
            for (const BazeZnalosti::Placement &elimination : hint.step.eliminations)
                notes.emplace_back(elimination.field, after.candidates[static_cast<std::size_t>(elimination.field)]);
            show_move(current_game->set_notes(notes));
        } else {
            const BazeDat::Board board = scene->shown_board();
            if (!hint_grids || hint_grids->board != board)
                hint_grids = HintGrids{board, {typed_candidates()}, 0};
            hint_grids->grids.resize(hint_grids->shown + 1);
            hint_grids->grids.push_back(after.candidates);
            hint_grids->shown = hint_grids->grids.size() - 1;
            drop_hint();
            // Taken away from the candidates, which show so that it is seen.
            if (scene->candidates_action->isChecked())
                show_typed_candidates();
            else
                scene->candidates_action->setChecked(true);
        }
        break;
    }
    case TeachingHint::Answer::search:
        place(hint.search.step.field, hint.search.step.value);
        break;
    case TeachingHint::Answer::wrong_entry:
        show_move(current_game->enter(hint.field, 0));
        break;
    case TeachingHint::Answer::notes_without_solution:
        show_move(current_game->set_notes(
            {{hint.field, BazeZnalosti::candidates_of(given.question.board)[static_cast<std::size_t>(hint.field)]}}));
        break;
    case TeachingHint::Answer::clash:
    case TeachingHint::Answer::no_solution:
    case TeachingHint::Answer::solved:
        break;
    }
    drop_hint();
    // A game the step finished says so instead.
    if (!is_playing() || !current_game->is_solved())
        set_status(status);
}

void MainWindow::drop_hint()
{
    given_hint.reset();
    if (shown_explanation == Explanation::hint) {
        shown_explanation = Explanation::none;
        scene->explanation_area->clear();
        scene->explanation_area->setAccessibleDescription(QString());
    }
    if (!is_editing() && !is_playing())
        return;
    scene->frame_field(-1);
    scene->shade_fields({});
    if (is_editing()) {
        show_typed_candidates();
        return;
    }
    // The hint's grid gives way to the player's notes.
    scene->hide_candidates();
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field)
        if (!current_game->is_given(field))
            scene->show_played_field(field, current_game->entry(field), current_game->notes(field));
}

void MainWindow::show_human_step(const BazeZnalosti::HumanStep &step, const BazeZnalosti::CandidateGrid &grid,
                                 bool struck)
{
    BazeZnalosti::FieldSet pattern;
    for (int field : step.pattern)
        pattern.set(static_cast<std::size_t>(field));
    scene->frame_fields(pattern);
    scene->shade_fields(fields_of_units(step.units));
    if (struck)
        scene->show_candidates(grid.candidates, BazeZnalosti::digits_struck_by(step, grid));
}

CandidateBoard MainWindow::typed_candidates() const
{
    const BazeDat::Board board = scene->shown_board();
    if (hint_grids && hint_grids->board == board)
        return hint_grids->grids[hint_grids->shown];
    return BazeZnalosti::candidates_of(board);
}

void MainWindow::show_typed_candidates()
{
    if (scene->candidates_action->isChecked())
        scene->show_candidates(typed_candidates());
    else
        scene->hide_candidates();
}

bool MainWindow::undo_hint_grid()
{
    if (!hint_grids || hint_grids->board != scene->shown_board() || hint_grids->shown == 0)
        return false;
    --hint_grids->shown;
    drop_hint();
    return true;
}

bool MainWindow::redo_hint_grid()
{
    if (!hint_grids || hint_grids->board != scene->shown_board() || hint_grids->shown + 1 >= hint_grids->grids.size())
        return false;
    ++hint_grids->shown;
    drop_hint();
    return true;
}

void MainWindow::candidates_toggled_action(bool)
{
    // A hint that shows the grid of its step keeps it until it is done.
    const bool hint_shows_grid = given_hint && given_hint->hint.answer == TeachingHint::Answer::step
        && given_hint->stage >= 3;
    if (is_editing() && !hint_shows_grid)
        show_typed_candidates();
}

void MainWindow::typed_board_changed()
{
    if (hint_grids && hint_grids->board != scene->shown_board())
        hint_grids.reset();
    // A hint is for the board it was given for.
    drop_hint();
}

} // namespace InferencniModul

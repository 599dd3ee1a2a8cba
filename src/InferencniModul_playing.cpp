// Learning by playing: the puzzle played on the board with the player's own
// digits and notes, checked against its solution, and the time played.

#include "InferencniModul.h"

#include "InferencniModul_saved_game.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace InferencniModul {

using BazeDat::Board;
using KomunikacniModul::SudokuCell;
using Mark = SudokuCell::Mark;

namespace {

// The clock's label changes once a second; a tick a little more often keeps
// it from lagging behind.
constexpr int clock_tick_ms = 250;

} // namespace

void MainWindow::create_game_controls()
{
    KomunikacniModul::SudokuGUI *gui = scene.get();
    for (QAction *action : {gui->play_action, gui->fill_notes_action, gui->check_action})
        addAction(action);
    connect(gui->play_action, &QAction::triggered, this, &MainWindow::play_game_action);
    connect(gui->end_game_action, &QAction::triggered, this, &MainWindow::leave_game_action);
    connect(gui->fill_notes_action, &QAction::triggered, this, &MainWindow::notes_filled_action);
    connect(gui->check_action, &QAction::triggered, this, &MainWindow::check_game_action);
    connect(gui, &KomunikacniModul::SudokuGUI::entry_typed, this, &MainWindow::entry_typed_action);
    connect(gui, &KomunikacniModul::SudokuGUI::note_typed, this, &MainWindow::note_typed_action);
    connect(gui, &KomunikacniModul::SudokuGUI::entry_erased, this, &MainWindow::entry_erased_action);
    connect(gui->remove_notes_action, &QAction::toggled, this, [this](bool on) {
        if (current_game)
            current_game->remove_notes_automatically = on;
    });
    connect(gui->show_errors_action, &QAction::toggled, this, [this] {
        if (current_game)
            show_game_marks();
    });

    clock_label = new QLabel(this);
    clock_label->hide();
    statusBar()->addPermanentWidget(clock_label);
    clock_timer = new QTimer(this);
    clock_timer->setInterval(clock_tick_ms);
    connect(clock_timer, &QTimer::timeout, this, &MainWindow::update_clock);
    connect(gui->show_clock_action, &QAction::toggled, this, &MainWindow::update_clock);
}

const Game *MainWindow::game() const
{
    if (current_game)
        return &*current_game;
    return solved_game ? &*solved_game : nullptr;
}

std::optional<Game> MainWindow::game_of(const Board &puzzle)
{
    const BazeZnalosti::FieldSet clashes = BazeZnalosti::clashing_fields(puzzle);
    if (clashes.any()) {
        scene->mark_fields(clashes, Mark::clash);
        set_status(KomunikacniModul::play_refused_clash);
        return std::nullopt;
    }
    switch (hint_solver.count_solutions(puzzle)) {
    case BazeZnalosti::Sudoku::Solutions::none:
        set_status(KomunikacniModul::play_refused_no_solution);
        return std::nullopt;
    case BazeZnalosti::Sudoku::Solutions::several:
        set_status(KomunikacniModul::play_refused_several_solutions);
        return std::nullopt;
    case BazeZnalosti::Sudoku::Solutions::one:
        break;
    }
    if (hint_solver.solve(puzzle) != BazeZnalosti::Sudoku::Outcome::solved)
        return std::nullopt;
    return Game(puzzle, hint_solver.graph.board());
}

void MainWindow::play_saved_game(const SdkPuzzle &saved)
{
    if (!is_editing())
        return;
    // As a loaded file: the board it replaces can be brought back.
    BazeDat::sudoku = saved.puzzle;
    replace_board(saved.puzzle);
    std::optional<Game> game = game_of(saved.puzzle);
    if (!game)
        return;
    restore_game(*game, saved);
    play_clock.reset();
    enter_game(std::move(*game));
    if (!current_game->is_solved())
        set_status(KomunikacniModul::game_resumed_status);
}

void MainWindow::play_game_action()
{
    if (!is_editing())
        return;
    std::optional<Game> game = game_of(scene->shown_board());
    if (!game)
        return;
    play_clock.reset();
    ended_game.reset();
    enter_game(std::move(*game));
    if (!current_game->is_solved())
        set_status(KomunikacniModul::game_started_status);
    // Typing starts where the focus is, or on the first field to fill.
    if (!qobject_cast<SudokuCell *>(QApplication::focusWidget()))
        for (SudokuCell *cell : scene->text_boxes)
            if (cell->takes_entries()) {
                cell->setFocus(Qt::OtherFocusReason);
                break;
            }
}

void MainWindow::enter_game(Game game)
{
    game.remove_notes_automatically = scene->remove_notes_action->isChecked();
    current_game = std::move(game);
    checked_wrong.reset();
    checked_notes.reset();
    shown_explanation = Explanation::none;
    scene->explanation_area->clear();
    scene->frame_field(-1);
    scene->start_playing(current_game->givens());
    enter_state(State::playing);
    std::vector<int> fields;
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field)
        if (!current_game->is_given(field))
            fields.push_back(field);
    show_move(fields);
}

void MainWindow::leave_game_action()
{
    if (!is_playing())
        return;
    ended_game = EndedGame{std::move(*current_game), scene->shown_board()};
    current_game.reset();
    scene->stop_playing();
    scene->mark_fields(BazeZnalosti::clashing_fields(scene->shown_board()), Mark::clash);
    enter_state(State::editing);
    update_clock();
    set_status(KomunikacniModul::game_ended_status);
    emit shown_puzzle_changed();
}

void MainWindow::entry_typed_action(int field, int digit)
{
    if (!is_playing())
        return;
    if (scene->notes_mode_action->isChecked())
        show_move(current_game->toggle_note(field, digit));
    else
        show_move(current_game->enter(field, digit));
}

void MainWindow::note_typed_action(int field, int digit)
{
    if (is_playing())
        show_move(current_game->toggle_note(field, digit));
}

void MainWindow::entry_erased_action(int field)
{
    if (is_playing())
        show_move(current_game->enter(field, 0));
}

void MainWindow::notes_filled_action()
{
    if (is_playing())
        show_move(current_game->fill_notes());
}

void MainWindow::check_game_action()
{
    if (!is_playing())
        return;
    checked_wrong = current_game->wrong_entries();
    checked_notes = current_game->notes_without_solution();
    show_game_marks();
    if (current_game->is_solved())
        show_move({});
    else
        set_status(KomunikacniModul::check_result_status(static_cast<int>(checked_wrong.count()),
                                                         static_cast<int>(checked_notes.count())));
}

void MainWindow::show_move(const std::vector<int> &fields)
{
    for (int field : fields) {
        scene->show_played_field(field, current_game->entry(field), current_game->notes(field));
        // What a check said of the field no longer holds.
        checked_wrong.reset(static_cast<std::size_t>(field));
        checked_notes.reset(static_cast<std::size_t>(field));
    }
    show_game_marks();
    // A hint is for the board it was given for.
    if (!fields.empty() && given_hint)
        drop_hint();
    update_clock();
    if (current_game->is_solved())
        set_status(scene->show_clock_action->isChecked() ? KomunikacniModul::game_solved_in(play_clock.elapsed_ms())
                                                         : KomunikacniModul::game_solved);
    else if (!fields.empty())
        set_status(QString());
}

void MainWindow::show_game_marks()
{
    // A wrong digit says more than its clash, which any eye can see.
    const BazeZnalosti::FieldSet wrong =
        scene->show_errors_action->isChecked() ? checked_wrong | current_game->wrong_entries() : checked_wrong;
    const BazeZnalosti::FieldSet clashes = BazeZnalosti::clashing_fields(current_game->board());
    std::array<Mark, BazeDat::NUMBER_OF_TILES> marks{};
    for (std::size_t field = 0; field < marks.size(); ++field) {
        if (wrong[field])
            marks[field] = Mark::wrong_entry;
        else if (clashes[field])
            marks[field] = Mark::clash;
        else if (checked_notes[field])
            marks[field] = Mark::notes_without_solution;
        else
            marks[field] = Mark::none;
    }
    scene->mark_each(marks);
}

void MainWindow::show_played_entries()
{
    if (!solved_game || is_editing())
        return;
    const Board &solution = solved_game->solution();
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field) {
        const int entry = solved_game->entry(field);
        if (entry == 0)
            continue;
        if (entry == solution[static_cast<std::size_t>(field)]) {
            scene->show_entry_look(field);
        } else {
            SudokuCell *cell = scene->text_boxes[static_cast<std::size_t>(field)];
            cell->set_mark(Mark::wrong_entry);
            cell->set_alternative_digit(entry);
        }
    }
    scene->update_cell_descriptions();
}

void MainWindow::update_clock()
{
    // Events come before the window has made its controls.
    if (!clock_label)
        return;
    const bool playing = current_game && !current_game->is_solved();
    const bool watched = isActiveWindow() && !isMinimized() && !QApplication::activeModalWidget();
    play_clock.set_running(playing && watched);
    const bool shown = scene->show_clock_action->isChecked() && game();
    clock_label->setVisible(shown);
    if (shown)
        clock_label->setText(KomunikacniModul::play_time(play_clock.elapsed_ms()));
    if (shown && play_clock.is_running())
        clock_timer->start();
    else
        clock_timer->stop();
}

bool MainWindow::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange:
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        update_clock();
        break;
    default:
        break;
    }
    return handled;
}

} // namespace InferencniModul

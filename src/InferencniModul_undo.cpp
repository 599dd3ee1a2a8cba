// The board's undo history in the window: whole-board changes recorded,
// Ctrl+Z and Ctrl+Shift+Z or Ctrl+Y to go back and forth.

#include "InferencniModul.h"

#include <QAction>

namespace InferencniModul {

void MainWindow::create_history_actions()
{
    // Owned by the window contents, as the cells' menu entries are: the
    // window itself holds no action but its menu's.
    undo_action = new QAction(KomunikacniModul::undo_action_text, scene.get());
    undo_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    redo_action = new QAction(KomunikacniModul::redo_action_text, scene.get());
    redo_action->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    addAction(undo_action);
    addAction(redo_action);
    connect(undo_action, &QAction::triggered, this, &MainWindow::undo_board_action);
    connect(redo_action, &QAction::triggered, this, &MainWindow::redo_board_action);
    // From a cell with nothing of its own left to undo or redo.
    connect(scene.get(), &KomunikacniModul::SudokuGUI::board_undo_requested, this, &MainWindow::undo_board_action);
    connect(scene.get(), &KomunikacniModul::SudokuGUI::board_redo_requested, this, &MainWindow::redo_board_action);
}

void MainWindow::replace_board(const BazeDat::Board &board, std::optional<CollectionPlace> place)
{
    // A shown solution gives way to its puzzle, not to its game.
    if (is_playing()) {
        leave_game_action();
    } else if (!is_editing()) {
        solved_game.reset();
        back_to_puzzle_action();
    }
    ended_game.reset();
    const BazeDat::Board before = scene->shown_board();
    scene->load_result(board);
    history.record(before, board, place);
    emit shown_puzzle_changed();
}

std::optional<CollectionPlace> MainWindow::shown_place() const
{
    const BoardHistory::Entry *entry = history.current_entry();
    if (!entry || !entry->place || entry->board != typed_puzzle())
        return std::nullopt;
    return entry->place;
}

void MainWindow::undo_board_action()
{
    if (is_playing()) {
        const std::vector<int> fields = current_game->undo();
        show_move(fields);
        if (!current_game->is_solved())
            set_status(fields.empty() ? KomunikacniModul::status_nothing_to_undo : KomunikacniModul::status_undone);
        return;
    }
    if (!is_editing()) {
        back_to_puzzle_action();
        return;
    }
    // Right after a game ended, its board untouched: the game again.
    if (ended_game && ended_game->board == scene->shown_board()) {
        Game game = std::move(ended_game->game);
        ended_game.reset();
        enter_game(std::move(game));
        set_status(KomunikacniModul::game_resumed_status);
        return;
    }
    if (const auto entry = history.undo(scene->shown_board())) {
        scene->load_result(entry->board);
        set_status(KomunikacniModul::status_undone);
        emit shown_puzzle_changed();
    } else {
        set_status(KomunikacniModul::status_nothing_to_undo);
    }
}

void MainWindow::redo_board_action()
{
    if (is_playing()) {
        const std::vector<int> fields = current_game->redo();
        show_move(fields);
        if (!current_game->is_solved())
            set_status(fields.empty() ? KomunikacniModul::status_nothing_to_redo : KomunikacniModul::status_redone);
        return;
    }
    if (!is_editing())
        return;
    if (const auto entry = history.redo(scene->shown_board())) {
        scene->load_result(entry->board);
        set_status(KomunikacniModul::status_redone);
        emit shown_puzzle_changed();
    } else {
        set_status(KomunikacniModul::status_nothing_to_redo);
    }
}

} // namespace InferencniModul

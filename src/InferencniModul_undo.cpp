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
    if (!is_editing())
        back_to_puzzle_action();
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
    if (!is_editing()) {
        back_to_puzzle_action();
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

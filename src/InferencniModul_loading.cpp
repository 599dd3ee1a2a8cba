// The full edition's loading: the "Nahrát" menu, the open dialog, a puzzle
// file read into the cells, and the sample puzzle.

#include "InferencniModul.h"

#include "InferencniModul_puzzle_files.h"
#include "KomunikacniModul_loading_texts.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace InferencniModul {

using KomunikacniModul::show_error_message;

void MainWindow::create_menu_bar()
{
    // The ampersand gives the title its Alt key; it is not shown.
    QMenu *menu = menuBar()->addMenu(QLatin1Char('&') + KomunikacniModul::load);
    import_action->setShortcut(QKeySequence::Open);
    menu->addAction(import_action);
    menu->addAction(load_default);
    menu->addMenu(scene->new_puzzle_menu);
    connect(import_action, &QAction::triggered, this, &MainWindow::show_dialog);
    connect(load_default, &QAction::triggered, this, &MainWindow::load_default_sudoku);
}

void MainWindow::show_dialog()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open file"), QString(),
                                                      QStringLiteral("Text files (*.txt);;")
                                                          + KomunikacniModul::puzzle_files_filter + QStringLiteral(";;")
                                                          + KomunikacniModul::all_files_filter,
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty())
        parse_file(path);
}

void MainWindow::parse_file(const QString &path)
{
    if (puzzle_files->is_reading() || !is_editing())
        return;
    if (puzzle_files->open_saved_game(path))
        return;
    PuzzleFile file = puzzle_files->read_with_progress(path);
    switch (file.status) {
    case PuzzleFile::Status::loaded:
        BazeDat::sudoku = file.board;
        puzzle_files->take_collection(std::move(file.collection), file.board, file.name);
        break;
    case PuzzleFile::Status::cancelled:
        break;
    case PuzzleFile::Status::invalid_format:
        show_error_message(KomunikacniModul::invalid_file_format);
        break;
    case PuzzleFile::Status::not_readable:
        show_error_message(KomunikacniModul::file_not_readable);
        break;
    }
}

void MainWindow::load_default_sudoku() { replace_board(BazeDat::default_sudoku); }

} // namespace InferencniModul

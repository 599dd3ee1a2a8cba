#include "InferencniModul.h"

#include "VysvetlovaciModul.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#ifdef SUDOKU_FULL_EDITION
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#endif

namespace InferencniModul {

using KomunikacniModul::show_error_message;

int app(int argc, char *argv[])
{
    QApplication application(argc, argv);
    MainWindow window;
    window.show();
    return application.exec();
}

MainWindow::MainWindow()
{
    setWindowTitle(KomunikacniModul::main_window_title);
    setWindowIcon(QIcon(KomunikacniModul::main_window_icon));
    setGeometry(100, 100, 1000, 500);

    central_widget = new QWidget(this);
    scene = std::make_unique<KomunikacniModul::SudokuGUI>();
    setCentralWidget(central_widget);
    central_widget->setLayout(scene->layout);

    connect(scene->solve_button, &QPushButton::clicked, this, &MainWindow::solution_button_action);
    connect(scene->explanation_button, &QPushButton::clicked, this, &MainWindow::explanation_button_action);

#ifdef SUDOKU_FULL_EDITION
    import_action = new QAction(KomunikacniModul::form_device, this);
    load_default = new QAction(KomunikacniModul::default_sudoku, this);
    create_menu_bar();
#endif
}

void MainWindow::solution_button_action()
{
    if (scene->solve_button->text() == KomunikacniModul::solve_button_text) {
        if (solve_sudoku()) {
            scene->change_solve_button_text();
#ifdef SUDOKU_FULL_EDITION
            load_default->setEnabled(false);
            import_action->setEnabled(false);
#endif
        }
    } else {
        reset_play_board();
#ifdef SUDOKU_FULL_EDITION
        load_default->setEnabled(true);
        import_action->setEnabled(true);
#endif
        scene->change_solve_button_text();
    }
}

bool MainWindow::solve_sudoku()
{
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        // The cells' validator admits only the ASCII digits 1-9, and the
        // program writes no others; a cell without one counts as empty.
        const QString text = scene->text_boxes[static_cast<std::size_t>(i)]->text();
        const bool digit = text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('9');
        BazeDat::sudoku[static_cast<std::size_t>(i)] = digit ? text[0].digitValue() : 0;
    }

    sudoku.fill_graph_with_given_information();
    if (!sudoku.control_input_data()) {
        show_error_message(KomunikacniModul::error_bad_input);
        return false;
    }
    if (!sudoku.find_solution_of_sudoku()) {
        show_error_message(KomunikacniModul::error_no_solution);
        return false;
    }
    scene->show_result(sudoku.graph);
    return true;
}

void MainWindow::explanation_button_action()
{
    if (scene->list_widget->currentText() == KomunikacniModul::print_process)
        scene->explanation_area->setPlainText(VysvetlovaciModul::explain_solution_procedure(sudoku.stack));
    else
        scene->explanation_area->setPlainText(
            VysvetlovaciModul::explain_tile_value_choice(scene->coordination_list->currentText(), sudoku));
}

void MainWindow::reset_play_board()
{
    sudoku.reset_sudoku();
    scene->reset_play_board();
}

#ifdef SUDOKU_FULL_EDITION

void MainWindow::create_menu_bar()
{
    QMenu *menu = menuBar()->addMenu(KomunikacniModul::load);
    menu->addAction(import_action);
    menu->addAction(load_default);
    connect(import_action, &QAction::triggered, this, &MainWindow::show_dialog);
    connect(load_default, &QAction::triggered, this, &MainWindow::load_default_sudoku);
}

void MainWindow::show_dialog()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open file"), QString(),
                                                      QStringLiteral("Text files (*.txt)"), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty())
        parse_file(path);
}

void MainWindow::parse_file(const QString &path)
{
    const PuzzleFile file = PuzzleFile::read(path);
    switch (file.status) {
    case PuzzleFile::Status::loaded:
        BazeDat::sudoku = file.board;
        scene->load_result(BazeDat::sudoku);
        break;
    case PuzzleFile::Status::invalid_format:
        show_error_message(KomunikacniModul::invalid_file_format);
        break;
    case PuzzleFile::Status::not_readable:
        show_error_message(KomunikacniModul::file_not_readable);
        break;
    }
}

void MainWindow::load_default_sudoku()
{
    scene->load_result(BazeDat::default_sudoku);
}

#endif // SUDOKU_FULL_EDITION

} // namespace InferencniModul

#include "InferencniModul.h"

#include "VysvetlovaciModul.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

#ifdef SUDOKU_FULL_EDITION
#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTextCodec>
#endif

namespace InferencniModul {

using KomunikacniModul::show_error_message;

#ifdef SUDOKU_FULL_EDITION

int get_integer_input(QStringView string, int minimum, int maximum)
{
    const QStringView text = string.trimmed();
    qsizetype position = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        ++position;
    }
    if (position == text.size())
        return -1;

    // Any number of leading zeros is allowed, so the value saturates instead
    // of overflowing; a saturated value lies outside every range asked for.
    constexpr long long saturated = 1LL << 40;
    long long value = 0;
    for (; position < text.size(); ++position) {
        const char16_t character = text[position].unicode();
        if (character < u'0' || character > u'9')
            return -1;
        value = std::min(saturated, value * 10 + (character - u'0'));
    }
    if (negative)
        value = -value;
    return value >= minimum && value <= maximum ? static_cast<int>(value) : -1;
}

PuzzleFile PuzzleFile::read(const QString &path)
{
    PuzzleFile result;
    result.status = Status::not_readable;

    // Devices and pipes are refused too: /dev/zero would never end.
    if (!QFileInfo(path).isFile())
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;

    result.status = Status::invalid_format;
    if (file.size() > maximum_size)
        return result;
    // One byte more than allowed tells a file that grew since the size check.
    const QByteArray content = file.read(maximum_size + 1);
    if (file.error() != QFileDevice::NoError) {
        result.status = Status::not_readable;
        return result;
    }
    if (content.size() > maximum_size)
        return result;
    return parse(content);
}

PuzzleFile PuzzleFile::parse(const QByteArray &content)
{
    // Bytes that are not text in this encoding become replacement
    // characters: a board row holding one is rejected, any other line is
    // ignored like every line that is no board row.
    const QString text = QTextCodec::codecForLocale()->toUnicode(content);

    PuzzleFile result;
    result.status = Status::invalid_format;
    int count = 0;

    const QChar *const characters = text.constData();
    const int length = text.size();
    int line_start = 0;
    while (line_start < length) {
        int line_end = line_start;
        int spaces = 0;
        while (line_end < length && characters[line_end] != QLatin1Char('\n')
               && characters[line_end] != QLatin1Char('\r')) {
            if (characters[line_end] == QLatin1Char(' '))
                ++spaces;
            ++line_end;
        }

        if (spaces == BazeDat::WIDTH_OF_PLAY_BOARD - 1) {
            int piece_start = line_start;
            for (int piece = 0; piece < BazeDat::WIDTH_OF_PLAY_BOARD; ++piece) {
                int piece_end = piece_start;
                while (piece_end < line_end && characters[piece_end] != QLatin1Char(' '))
                    ++piece_end;
                const int number = get_integer_input(QStringView(characters + piece_start, piece_end - piece_start),
                                                     BazeDat::INPUT_MINIMUM, BazeDat::INPUT_MAXIMUM);
                if (number == -1 || count == BazeDat::NUMBER_OF_TILES)
                    return result;
                result.board[static_cast<std::size_t>(count++)] = number;
                piece_start = piece_end + 1;
            }
        }

        line_start = line_end + 1;
        if (line_end + 1 < length && characters[line_end] == QLatin1Char('\r')
            && characters[line_end + 1] == QLatin1Char('\n'))
            ++line_start;
    }

    if (count == BazeDat::NUMBER_OF_TILES)
        result.status = Status::loaded;
    return result;
}

#endif // SUDOKU_FULL_EDITION

MainWindow::MainWindow()
{
    setWindowTitle(KomunikacniModul::main_window_title);
    setWindowIcon(KomunikacniModul::load_icon(KomunikacniModul::main_window_icon));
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
            set_loading_enabled(false);
#endif
        }
    } else {
        reset_play_board();
#ifdef SUDOKU_FULL_EDITION
        set_loading_enabled(true);
#endif
        scene->change_solve_button_text();
    }
}

bool MainWindow::solve_sudoku()
{
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        // The validator lets a lone sign through as unfinished input; a cell
        // that holds no digit counts as empty, as it looks to the user.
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

void MainWindow::set_loading_enabled(bool enabled)
{
    import_action->setEnabled(enabled);
    load_default->setEnabled(enabled);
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

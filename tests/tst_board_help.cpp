// What the board does for the user beside solving and explaining: marks of
// clashes and of the digits that make a puzzle impossible, whole puzzles
// pasted and copied, the keys of a sudoku board, the way back to the puzzle,
// the word on uniqueness in the status bar, and the explained field.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "KomunikacniModul_marks.h"
#include "VysvetlovaciModul.h"
#include "boards.h"
#include "modal_boxes.h"
#include "window_helpers.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using BazeDat::Board;
using InferencniModul::MainWindow;
using Mark = KomunikacniModul::SudokuCell::Mark;
using namespace WindowHelpers;

Q_DECLARE_METATYPE(Board)

namespace {

using Fields = QList<int>;

QString status(MainWindow &window) { return window.status_message->text(); }

// Whether the cell, as drawn, shows a pixel of about this colour.
bool draws(QWidget *widget, const QColor &color) { return image_draws(widget->grab().toImage(), color, 40); }

// The sample puzzle with one given digit changed so that no rule breaks but
// no solution is left.
Board sample_with(int field, int digit)
{
    Board board = Boards::sample();
    board[static_cast<std::size_t>(field)] = digit;
    return board;
}

} // namespace

class BoardHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clashMarks_data();
    void clashMarks();
    void clashMarksFollowLoadAndReset();
    void blamedDigits_data();
    void blamedDigits();
    void copy_data();
    void copy();
    void backToThePuzzle_data();
    void backToThePuzzle();
    void uniquenessInTheStatusBar_data();
    void uniquenessInTheStatusBar();
    void explainedFieldIsFramed();
    void clickingACellExplainsIt();
    void procedureLineFramesItsField();
    void cellsReadTheSameUnderADarkPalette_data();
    void cellsReadTheSameUnderADarkPalette();
};

void BoardHelpTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void BoardHelpTest::clashMarks_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<Fields>("clashing");

    Board row{};
    row[2] = row[7] = 5;
    row[40] = 5; // alone in its row, column and box
    QTest::newRow("two 5s in a row") << row << Fields{2, 7};
    Board column{};
    column[4] = column[76] = 9;
    QTest::newRow("two 9s in a column") << column << Fields{4, 76};
    Board box{};
    box[30] = box[50] = 1;
    QTest::newRow("two 1s in a box, neither row nor column") << box << Fields{30, 50};
    Board three{};
    three[0] = three[4] = three[36] = 5;
    QTest::newRow("one 5 repeated in its row and its column") << three << Fields{0, 4, 36};
    Board loaded = Boards::sample();
    loaded[2] = 5;
    QTest::newRow("the sample with a second 5 in its first row and box") << loaded << Fields{0, 2};
    QTest::newRow("the sample: no clash") << Boards::sample() << Fields{};
}

void BoardHelpTest::clashMarks()
{
    QFETCH(Board, board);
    QFETCH(Fields, clashing);

    MainWindow window;
    type_board(window, board);
    QCOMPARE(fields_with(window, Mark::clash), clashing);
    QCOMPARE(fields_with(window, Mark::blamed), Fields{});
    const QColor clash_colour = KomunikacniModul::look_of(Mark::clash).digit;
    for (int field : clashing)
        QVERIFY(draws(cell(window, field), clash_colour));
    for (int i = 0; i < 81; ++i)
        if (board[static_cast<std::size_t>(i)] != 0 && !clashing.contains(i))
            QVERIFY(!draws(cell(window, i), clash_colour));
    // Only the text colour: the font and the cell's own style stay.
    for (int field : clashing) {
        QVERIFY(!cell(window, field)->font().bold());
        QVERIFY(cell(window, field)->styleSheet().startsWith(QStringLiteral("border-top:")));
    }

    // Emptying one of a pair ends the clash for both.
    if (clashing.size() == 2) {
        cell(window, clashing[0])->setFocus();
        QTest::keyClick(cell(window, clashing[0]), Qt::Key_Backspace);
        QCOMPARE(fields_with(window, Mark::clash), Fields{});
        QTest::keyClicks(cell(window, clashing[0]), QString::number(board[static_cast<std::size_t>(clashing[0])]));
        QCOMPARE(fields_with(window, Mark::clash), clashing);
    }
    // ŘEŠIT still refuses the board as before.
    if (!clashing.isEmpty()) {
        const auto messages = ModalBoxes::messages_during([&] { click_solve(window); });
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(messages[0].text,
                 QStringLiteral("Toto sudoku nemá řešení, protože se v zadání objevuje porušení "
                                "pravidel hry sudoku."));
        QCOMPARE(fields_with(window, Mark::clash), clashing);
    }
}

void BoardHelpTest::clashMarksFollowLoadAndReset()
{
    MainWindow window;
    QTest::keyClicks(cell(window, 0), QStringLiteral("3"));
    QTest::keyClicks(cell(window, 1), QStringLiteral("3"));
    QCOMPARE(fields_with(window, Mark::clash), (Fields{0, 1}));

    // A load replaces the cells, and with them the clash.
    window.load_default->trigger();
    QCOMPARE(fields_with(window, Mark::clash), Fields{});
    QTest::keyClicks(cell(window, 2), QStringLiteral("5"));
    QCOMPARE(fields_with(window, Mark::clash), (Fields{0, 2}));

    // RESET empties the board, so no mark is left.
    cell(window, 2)->clear();
    click_solve(window);
    click_solve(window);
    QCOMPARE(cell_texts(window), texts_of(Boards::empty()));
    QCOMPARE(fields_with(window, Mark::clash), Fields{});
}

void BoardHelpTest::blamedDigits_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<Fields>("blamed");
    QTest::addColumn<QString>("message");

    const auto one = [](const char *field) {
        return QStringLiteral("Sudoku bude mít řešení, když se odebere označené číslo v poli %1.")
            .arg(QLatin1String(field));
    };
    const auto some = [](const char *fields) {
        return QStringLiteral("Sudoku bude mít řešení, když se odebere kterékoli z označených čísel v polích %1.")
            .arg(QString::fromUtf8(fields));
    };
    QTest::newRow("sample, B0 mistyped as 1") << sample_with(1, 1) << Fields{1} << one("B0");
    QTest::newRow("sample, A1 mistyped as 2") << sample_with(9, 2) << Fields{9} << one("A1");
    QTest::newRow("sample, a 2 added in D0: two digits to blame")
        << sample_with(3, 2) << Fields{3, 20} << some("D0 a C2");
    QTest::newRow("sample, a 4 added in I0: three digits to blame")
        << sample_with(8, 4) << Fields{8, 60, 61} << some("I0, G6 a H6");
    QTest::newRow("sample, A0 mistyped as 1: five digits to blame")
        << sample_with(0, 1) << Fields{0, 12, 25, 44, 79} << some("A0, D1, H2, I4 a H8");
    QTest::newRow("sample, a 1 added in C0") << sample_with(2, 1) << Fields{2} << one("C0");
    Board two = sample_with(1, 1);
    two[9] = 2;
    QTest::newRow("two mistyped digits: no single one to blame")
        << two << Fields{} << QStringLiteral("Sudoku nemá řešení, ani když se odebere kterékoli jedno zadané číslo.");
}

void BoardHelpTest::blamedDigits()
{
    QFETCH(Board, board);
    QFETCH(Fields, blamed);
    QFETCH(QString, message);

    MainWindow window;
    type_board(window, board);
    // What the board shows while the box is open, read before it is closed.
    Fields blamed_while_open;
    QString status_while_open;
    bool box_seen = false;
    ModalBoxes::closing([&] { click_solve(window); },
                        [&](QWidget *modal) {
                            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                                box_seen = box->text() == QStringLiteral("Toto sudoku nemá řešení.");
                                blamed_while_open = fields_with(window, Mark::blamed);
                                status_while_open = status(window);
                                box->button(QMessageBox::Ok)->click();
                            } else {
                                modal->close();
                            }
                        });
    QVERIFY(box_seen);
    QCOMPARE(blamed_while_open, blamed);
    QCOMPARE(status_while_open, message);

    QCOMPARE(fields_with(window, Mark::blamed), blamed);
    QCOMPARE(fields_with(window, Mark::clash), Fields{});
    QCOMPARE(status(window), message);
    for (int field : blamed)
        QVERIFY(draws(cell(window, field), KomunikacniModul::look_of(Mark::blamed).digit));
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));

    // The next edit takes the marks and the message away.
    QTest::keyClicks(cell(window, 80), QStringLiteral("9"));
    QCOMPARE(fields_with(window, Mark::blamed), Fields{});
    QCOMPARE(status(window), QString());
}

void BoardHelpTest::copy_data()
{
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QString>("copied");
    QTest::newRow("while editing: the puzzle") << false << Boards::format(Boards::sample());
    QTest::newRow("solved: the solution") << true << Boards::format(Boards::solved_sample());
}

void BoardHelpTest::copy()
{
    QFETCH(bool, solved);
    QFETCH(QString, copied);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    type_board(window, Boards::sample());
    if (solved)
        click_solve(window);

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(cell(window, 30), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);

    QGuiApplication::clipboard()->clear();
    QMenu *menu = cell(window, 30)->create_board_context_menu();
    QAction *copy_board = entry(menu, QStringLiteral("Kopírovat celé sudoku"));
    QVERIFY(copy_board);
    copy_board->trigger();
    delete menu;
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void BoardHelpTest::backToThePuzzle_data()
{
    QTest::addColumn<bool>("by_key");
    QTest::newRow("Ctrl+Z") << true;
    QTest::newRow("the cells' context menu") << false;
}

void BoardHelpTest::backToThePuzzle()
{
    QFETCH(bool, by_key);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    type_board(window, Boards::sample());
    click_solve(window);
    click_explain(window);
    QVERIFY(!status(window).isEmpty());

    if (by_key) {
        QTest::keyClick(cell(window, 5), Qt::Key_Z, Qt::ControlModifier);
    } else {
        QMenu *menu = cell(window, 5)->create_board_context_menu();
        QAction *back = entry(menu, QStringLiteral("Zpět k zadání"));
        QVERIFY(back && back->isEnabled());
        back->trigger();
        delete menu;
    }

    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));
    for (const QLineEdit *box : window.scene->text_boxes) {
        QVERIFY(!box->isReadOnly());
        QVERIFY(!box->font().bold());
    }
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));
    QVERIFY(!window.scene->explanation_button->isEnabled());
    QVERIFY(window.scene->explanation_area->toPlainText().isEmpty());
    QVERIFY(window.sudoku.stack.empty());
    QCOMPARE(window.sudoku.number_of_filled_fields, 0);
    QVERIFY(window.import_action->isEnabled() && window.load_default->isEnabled());
    QCOMPARE(status(window), QString());

    // While editing there is nothing to go back to: Ctrl+Z is the cell's own
    // undo and the entry is off.
    QVERIFY(!window.scene->back_to_puzzle_action->isEnabled());
    QTest::keyClicks(cell(window, 2), QStringLiteral("4"));
    QTest::keyClick(cell(window, 2), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell(window, 2)->text(), QString());
    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));

    // The puzzle solves again as before.
    click_solve(window);
    QCOMPARE(cell_texts(window), texts_of(Boards::solved_sample()));
}

void BoardHelpTest::uniquenessInTheStatusBar_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<QString>("message");

    const QString one = QStringLiteral("Sudoku má právě jedno řešení.");
    const QString more = QStringLiteral("Sudoku má více než jedno řešení; zobrazeno je první nalezené.");
    QTest::newRow("the sample: one solution") << Boards::sample() << one;
    QTest::newRow("a famous 17-digit puzzle: one solution")
        << Boards::famous_board(QStringLiteral("royle-17-clue-1")) << one;
    QTest::newRow("a full board: one solution") << Boards::solved_sample() << one;
    QTest::newRow("the empty board: more") << Boards::empty() << more;
    // The sample's solution without a rectangle of 4 fields whose two digits
    // can swap places: exactly two solutions.
    QTest::newRow("two solutions") << Boards::parse(
        "534678912672195348198342567859760420426850790713924856961537284287419635345286179")
                                   << more;
}

void BoardHelpTest::uniquenessInTheStatusBar()
{
    QFETCH(Board, board);
    QFETCH(QString, message);

    MainWindow window;
    QCOMPARE(status(window), QString());
    type_board(window, board);
    click_solve(window);
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("RESET"));
    QCOMPARE(status(window), message);
    QVERIFY(window.statusBar()->isVisible() || !window.isVisible());

    click_solve(window);
    QCOMPARE(status(window), QString());
}

void BoardHelpTest::explainedFieldIsFramed()
{
    MainWindow window;
    type_board(window, Boards::sample());
    click_solve(window);
    QCOMPARE(framed_fields(window), Fields{});

    pick(window.scene->list_widget, 1);
    window.scene->coordination_list->setCurrentText(QStringLiteral("C0"));
    click_explain(window);
    QCOMPARE(framed_fields(window), Fields{2});
    const QColor frame_colour = KomunikacniModul::explained_field_look().cue_colour;
    QVERIFY(draws(cell(window, 2), frame_colour));
    QVERIFY(!draws(cell(window, 3), frame_colour));

    window.scene->coordination_list->setCurrentText(QStringLiteral("A0"));
    click_explain(window);
    QCOMPARE(framed_fields(window), Fields{0});

    pick(window.scene->list_widget, 0);
    click_explain(window);
    QCOMPARE(framed_fields(window), Fields{});

    pick(window.scene->list_widget, 1);
    click_explain(window);
    QCOMPARE(framed_fields(window), Fields{0});
    click_solve(window);
    QCOMPARE(framed_fields(window), Fields{});
}

void BoardHelpTest::clickingACellExplainsIt()
{
    MainWindow window;
    type_board(window, Boards::sample());

    // While editing a click only puts the cursor there.
    QTest::mouseClick(cell(window, 2), Qt::LeftButton);
    QVERIFY(window.scene->explanation_area->toPlainText().isEmpty());
    QCOMPARE(window.scene->list_widget->currentIndex(), 0);

    click_solve(window);
    QTest::mouseClick(cell(window, 2), Qt::LeftButton);
    QCOMPARE(window.scene->list_widget->currentText(), QStringLiteral("Vysvětli řešení pole"));
    QVERIFY(window.scene->coordination_list->isEnabled());
    QCOMPARE(window.scene->coordination_list->currentText(), QStringLiteral("C0"));
    QCOMPARE(window.scene->explanation_area->toPlainText(),
             VysvetlovaciModul::explain_tile_value_choice(QStringLiteral("C0"), window.sudoku));
    QVERIFY(window.scene->explanation_area->toPlainText().startsWith(
        QStringLiteral("Sudoku před řešením pole C0 (Krok 31):\n")));
    QCOMPARE(framed_fields(window), Fields{2});

    QTest::mouseClick(cell(window, 80), Qt::LeftButton);
    QCOMPARE(window.scene->explanation_area->toPlainText(),
             QStringLiteral("Hodnota pole I8 byla definována uživatelem číslem 9.\n"));
    QCOMPARE(framed_fields(window), Fields{80});
}

void BoardHelpTest::procedureLineFramesItsField()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    type_board(window, Boards::sample());
    click_solve(window);
    click_explain(window);
    QTextEdit *area = window.scene->explanation_area;
    QCOMPARE(framed_fields(window), Fields{});

    const auto place_cursor_on_line = [area](int line) {
        const QTextBlock block = area->document()->findBlockByNumber(line);
        QVERIFY(block.isValid());
        const QRect where = area->cursorRect(QTextCursor(block));
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, where.center() + QPoint(20, 0));
    };
    // Step 1 fills E4, step 31 C0, step 51 G8; the heading names no field.
    place_cursor_on_line(1);
    QCOMPARE(framed_fields(window), Fields{40});
    place_cursor_on_line(31);
    QCOMPARE(framed_fields(window), Fields{2});
    place_cursor_on_line(51);
    QCOMPARE(framed_fields(window), Fields{78});
    place_cursor_on_line(0);
    QCOMPARE(framed_fields(window), Fields{});
}

void BoardHelpTest::cellsReadTheSameUnderADarkPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("the desktop's light palette") << false;
    QTest::newRow("a dark palette") << true;
}

// Black digits on white or light blue whatever the desktop's palette, and
// the box lines still there between them.
void BoardHelpTest::cellsReadTheSameUnderADarkPalette()
{
    QFETCH(bool, dark);

    const QPalette light = QApplication::palette();
    if (dark) {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
        palette.setColor(QPalette::Base, QColor(0x30, 0x30, 0x30));
        palette.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0x40));
        palette.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        palette.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
        QApplication::setPalette(palette);
    }
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(cell(window, 0), QStringLiteral("8"));
        QTest::keyClicks(cell(window, 1), QStringLiteral("8"));
        QTest::keyClicks(cell(window, 12), QStringLiteral("3"));

        const auto inside = [](QWidget *widget) { return widget->grab().toImage().pixelColor(widget->width() / 2, 8); };
        QCOMPARE(inside(cell(window, 12)), QColor(Qt::white));
        QCOMPARE(inside(cell(window, 13)), QColor(0xad, 0xd8, 0xe6)); // lightblue
        QVERIFY(draws(cell(window, 12), Qt::black));
        QVERIFY(!draws(cell(window, 12), QColor(0xf0, 0xf0, 0x40)));
        // The clash mark keeps its own colour.
        QVERIFY(draws(cell(window, 0), KomunikacniModul::look_of(Mark::clash).digit));
        // The thick line at the cell's left edge and the thin one at its top.
        const QImage image = cell(window, 12)->grab().toImage();
        QCOMPARE(image.pixelColor(0, 30), QColor(Qt::black));
        QCOMPARE(image.pixelColor(30, 0), QColor(0x80, 0x80, 0x80)); // gray
    }
    QApplication::setPalette(light);
}

QTEST_MAIN(BoardHelpTest)
#include "tst_board_help.moc"

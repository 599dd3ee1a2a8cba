// Nothing lost: every whole-board change undone and redone, RESET included,
// the cells' own undo of typed digits before the board's, and the focus
// after a solve, which never lands on the button that would wipe the board.
// Built for both editions; the full edition adds the loading menu's rows.

#include "BazeDat.h"
#include "BazeZnalosti.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "boards.h"
#include "modal_boxes.h"
#include "window_helpers.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>

using BazeDat::Board;
using InferencniModul::MainWindow;
using namespace WindowHelpers;

Q_DECLARE_METATYPE(Board)

namespace {

QString status(MainWindow &window) { return window.status_message->text(); }

void paste(MainWindow &window, const QString &text, int into = 40)
{
    QGuiApplication::clipboard()->setText(text);
    cell(window, into)->setFocus();
    QTest::keyClick(cell(window, into), Qt::Key_V, Qt::ControlModifier);
}

// Keys pressed where the focus is, as the user presses them.
void press(MainWindow &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : static_cast<QWidget *>(&window), key, modifiers);
}

#ifdef SUDOKU_FULL_EDITION
// A puzzle with one solution other than the sample.
Board other_puzzle() { return Boards::famous_board(QStringLiteral("royle-17-clue-1")); }
#endif

// A whole-board change as the user makes it, from a board the cells show.
using Change = std::function<void(MainWindow &)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void undoAndRedoEachChange_data();
    void undoAndRedoEachChange();
    void resetUndone_data();
    void resetUndone();
    void cellUndoComesFirst();
    void typedDigitsSurviveBackAndForth();
    void nothingToUndo();
    void backToThePuzzleStaysCtrlZInSolved();
    void focusAfterSolveAndReset_data();
    void focusAfterSolveAndReset();
};

void UndoTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void UndoTest::undoAndRedoEachChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<Board>("after");

    QTest::newRow("a pasted puzzle") << Change([](MainWindow &w) { paste(w, Boards::format(Boards::sample())); })
                                     << Boards::sample();
    QTest::newRow("a pasted drawn grid") << Change([](MainWindow &w) {
        paste(w,
              QStringLiteral("+-------+-------+-------+\n"
                             "| 5 3 . | . 7 . | . . . |\n| 6 . . | 1 9 5 | . . . |\n| . 9 8 | . . . | . 6 . |\n"
                             "+-------+-------+-------+\n"
                             "| 8 . . | . 6 . | . . 3 |\n| 4 . . | 8 . 3 | . . 1 |\n| 7 . . | . 2 . | . . 6 |\n"
                             "+-------+-------+-------+\n"
                             "| . 6 . | . . . | 2 8 . |\n| . . . | 4 1 9 | . . 5 |\n| . . . | . 8 . | . 7 9 |\n"
                             "+-------+-------+-------+\n"));
    }) << Boards::sample();
    // What a choice in Ctrl+N's menu of levels loads, by its number.
    QTest::newRow("a new puzzle") << Change([](MainWindow &w) {
        w.load_generated_puzzle(BazeZnalosti::Level::hard, 4242);
    }) << *BazeZnalosti::generate_puzzle(BazeZnalosti::Level::hard, 4242);
#ifdef SUDOKU_FULL_EDITION
    QTest::newRow("the sample from the menu")
        << Change([](MainWindow &w) { w.load_default->trigger(); }) << Boards::sample();
    QTest::newRow("a puzzle file") << Change([](MainWindow &w) {
        QTemporaryDir dir;
        const QString path = Boards::write_file(dir.path(), QStringLiteral("other.txt"),
                                                Boards::rows_of(other_puzzle()));
        QCOMPARE(ModalBoxes::messages_during([&] { w.parse_file(path); }).size(), std::size_t(0));
    }) << other_puzzle();
#endif
}

// From a typed board: the change, Ctrl+Z back to the typed board, Ctrl+Y and
// Ctrl+Shift+Z forward again, each said in the status bar.
void UndoTest::undoAndRedoEachChange()
{
    QFETCH(Change, change);
    QFETCH(Board, after);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Board typed{};
    typed[2] = 4;
    typed[80] = 2;
    type_board(window, typed);
    change(window);
    QCOMPARE(cell_texts(window), texts_of(after));

    // From a cell the change left, which has no typing of its own to undo.
    cell(window, 30)->setFocus();
    press(window, Qt::Key_Z);
    QCOMPARE(cell_texts(window), texts_of(typed));
    QCOMPARE(status(window), QStringLiteral("Vráceno zpět."));
    press(window, Qt::Key_Y);
    QCOMPARE(cell_texts(window), texts_of(after));
    QCOMPARE(status(window), QStringLiteral("Znovu provedeno."));
    press(window, Qt::Key_Z);
    press(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(cell_texts(window), texts_of(after));

    // From outside the board too: the keys are the window's.
    window.scene->solve_button->setFocus();
    press(window, Qt::Key_Z);
    QCOMPARE(cell_texts(window), texts_of(typed));
    // Still a puzzle to edit and solve.
    QVERIFY(!cell(window, 0)->isReadOnly());
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));
}

void UndoTest::resetUndone_data()
{
    QTest::addColumn<bool>("by_key");
    QTest::newRow("RESET clicked") << false;
    QTest::newRow("RESET by Ctrl+Return") << true;
}

// Two presses of the solve button solve and reset; Ctrl+Z brings the puzzle
// back as it was before the solve, to edit and solve again.
void UndoTest::resetUndone()
{
    QFETCH(bool, by_key);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    paste(window, Boards::format(Boards::sample()));
    QTest::keyClicks(cell(window, 40), QStringLiteral("5"));
    Board puzzle = Boards::sample();
    puzzle[40] = 5;
    for (int press_count = 0; press_count < 2; ++press_count) {
        if (by_key)
            press(window, Qt::Key_Return);
        else
            click_solve(window);
    }
    QCOMPARE(cell_texts(window), texts_of(Boards::empty()));
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));

    press(window, Qt::Key_Z);
    QCOMPARE(cell_texts(window), texts_of(puzzle));
    for (int i = 0; i < 81; ++i) {
        QVERIFY(!cell(window, i)->isReadOnly());
        QVERIFY(!cell(window, i)->font().bold());
    }
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));
    // Redo resets again, and undo brings it back once more.
    press(window, Qt::Key_Y);
    QCOMPARE(cell_texts(window), texts_of(Boards::empty()));
    press(window, Qt::Key_Z);
    QCOMPARE(cell_texts(window), texts_of(puzzle));
    click_solve(window);
    QCOMPARE(cell_texts(window), texts_of(Boards::solved_sample()));
}

// Ctrl+Z in a cell takes back what was typed there first, digit by digit,
// and only then the last whole-board change; RESET leaves no solution digit
// in any cell's own undo.
void UndoTest::cellUndoComesFirst()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    paste(window, Boards::format(Boards::sample()));
    cell(window, 2)->setFocus();
    QTest::keyClicks(cell(window, 2), QStringLiteral("4"));
    QTest::keyClicks(cell(window, 2), QStringLiteral("1"));
    Board typed = Boards::sample();
    typed[2] = 1;
    QCOMPARE(cell_texts(window), texts_of(typed));

    press(window, Qt::Key_Z);
    QCOMPARE(cell(window, 2)->text(), QStringLiteral("4"));
    press(window, Qt::Key_Z);
    QCOMPARE(cell(window, 2)->text(), QString());
    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));
    press(window, Qt::Key_Z);
    QCOMPARE(cell_texts(window), texts_of(Boards::empty()));
    // Redo the paste; then the cell's own redo has nothing, the board's none.
    press(window, Qt::Key_Y);
    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));

    click_solve(window);
    click_solve(window);
    cell(window, 40)->setFocus();
    QVERIFY(!cell(window, 40)->isUndoAvailable());
}

// The digits typed after a paste come back with redo after an undo of it.
void UndoTest::typedDigitsSurviveBackAndForth()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    paste(window, Boards::format(Boards::sample()));
    QTest::keyClicks(cell(window, 40), QStringLiteral("5"));
    QTest::keyClicks(cell(window, 2), QStringLiteral("4"));
    Board typed = Boards::sample();
    typed[40] = 5;
    typed[2] = 4;
    cell(window, 3)->setFocus();
    press(window, Qt::Key_Z);
    QCOMPARE(cell_texts(window), texts_of(Boards::empty()));
    press(window, Qt::Key_Y);
    QCOMPARE(cell_texts(window), texts_of(typed));
}

void UndoTest::nothingToUndo()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    cell(window, 0)->setFocus();
    press(window, Qt::Key_Z);
    QCOMPARE(status(window), QStringLiteral("Není co vrátit zpět."));
    press(window, Qt::Key_Y);
    QCOMPARE(status(window), QStringLiteral("Není co znovu provést."));
    QCOMPARE(cell_texts(window), texts_of(Boards::empty()));
}

// In Solved Ctrl+Z is still the way back to the puzzle as typed; a second
// Ctrl+Z then undoes the change before it.
void UndoTest::backToThePuzzleStaysCtrlZInSolved()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    paste(window, Boards::format(Boards::sample()));
    click_solve(window);
    QCOMPARE(cell_texts(window), texts_of(Boards::solved_sample()));
    press(window, Qt::Key_Z);
    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));
    press(window, Qt::Key_Z);
    QCOMPARE(cell_texts(window), texts_of(Boards::empty()));
}

void UndoTest::focusAfterSolveAndReset_data()
{
    QTest::addColumn<bool>("by_key");
    QTest::newRow("the button pressed with Space") << false;
    QTest::newRow("Ctrl+Return") << true;
}

// After ŘEŠIT the focus is on A0, so a second key press reads the board
// instead of wiping it; after RESET too, where the next puzzle is typed.
void UndoTest::focusAfterSolveAndReset()
{
    QFETCH(bool, by_key);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    type_board(window, Boards::sample());
    window.scene->solve_button->setFocus();
    const auto solve_or_reset = [&] {
        if (by_key)
            press(window, Qt::Key_Return);
        else
            QTest::keyClick(window.scene->solve_button, Qt::Key_Space);
    };
    solve_or_reset();
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("RESET"));
    QCOMPARE(QApplication::focusWidget(), cell(window, 0));
    // The same key again, where the focus now is: the solution stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(cell_texts(window), texts_of(Boards::solved_sample()));

    window.scene->solve_button->setFocus();
    solve_or_reset();
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));
    QCOMPARE(QApplication::focusWidget(), cell(window, 0));
}

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"

// The basic edition: the same window without the loading menu.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "boards.h"
#include "modal_boxes.h"
#include "window_helpers.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QtTest>

using InferencniModul::MainWindow;

class BasicWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hasNoMenu();
    void solvesExplainsAndResets();
    void reportsBrokenRules();
    void pasteSolveAndBackToThePuzzle();
    void noteReadsWhole();
};

void BasicWindowTest::initTestCase()
{
    // Whatever the widgets store in the settings stays out of the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void BasicWindowTest::hasNoMenu()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.menuWidget(), nullptr);
    QVERIFY(window.findChildren<QMenuBar *>().isEmpty());
    QVERIFY(window.findChildren<QAction *>().isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Řešitel sudoku"));
}

void BasicWindowTest::solvesExplainsAndResets()
{
    MainWindow window;
    const BazeDat::Board sample = Boards::sample();
    for (int i = 0; i < 81; ++i)
        if (sample[static_cast<std::size_t>(i)] != 0)
            QTest::keyClicks(window.scene->text_boxes[static_cast<std::size_t>(i)],
                             QString::number(sample[static_cast<std::size_t>(i)]));

    QTest::mouseClick(window.scene->solve_button, Qt::LeftButton);
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("RESET"));
    const BazeDat::Board solved = Boards::solved_sample();
    for (int i = 0; i < 81; ++i) {
        const QLineEdit *cell = window.scene->text_boxes[static_cast<std::size_t>(i)];
        QCOMPARE(cell->text(), QString::number(solved[static_cast<std::size_t>(i)]));
        QCOMPARE(cell->font().bold(), sample[static_cast<std::size_t>(i)] == 0);
        QVERIFY(cell->isReadOnly());
    }

    QTest::mouseClick(window.scene->explanation_button, Qt::LeftButton);
    QVERIFY(window.scene->explanation_area->toPlainText().startsWith(
        QStringLiteral("Postup k vyřešení sudoku je následující:\n")));

    QTest::mouseClick(window.scene->solve_button, Qt::LeftButton);
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));
    QVERIFY(window.scene->explanation_area->toPlainText().isEmpty());
    QVERIFY(!window.scene->explanation_button->isEnabled());
    QVERIFY(window.sudoku.stack.empty());
    for (const QLineEdit *cell : window.scene->text_boxes) {
        QVERIFY(cell->text().isEmpty());
        QVERIFY(!cell->isReadOnly());
        QVERIFY(!cell->font().bold());
    }
}

void BasicWindowTest::reportsBrokenRules()
{
    MainWindow window;
    QTest::keyClicks(window.scene->text_boxes[0], QStringLiteral("3"));
    QTest::keyClicks(window.scene->text_boxes[9], QStringLiteral("3"));

    const auto messages =
        ModalBoxes::messages_during([&] { QTest::mouseClick(window.scene->solve_button, Qt::LeftButton); });
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text,
             QStringLiteral("Toto sudoku nemá řešení, protože se v zadání objevuje porušení pravidel hry sudoku."));
    QCOMPARE(messages[0].title, QStringLiteral("Error"));
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));
    QCOMPARE(window.scene->text_boxes[0]->text(), QStringLiteral("3"));
    QVERIFY(!window.scene->text_boxes[0]->isReadOnly());
}

// The board's help does not depend on the menu: a pasted puzzle, the word on
// uniqueness and the way back to the puzzle work here too.
void BasicWindowTest::pasteSolveAndBackToThePuzzle()
{
    using namespace WindowHelpers;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QGuiApplication::clipboard()->setText(Boards::format(Boards::sample()));
    cell(window, 0)->setFocus();
    QTest::keyClick(cell(window, 0), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));

    QTest::keyClick(window.scene->solve_button, Qt::Key_Return);
    QCOMPARE(cell_texts(window), texts_of(Boards::solved_sample()));
    QCOMPARE(window.status_message->text(), QStringLiteral("Sudoku má právě jedno řešení."));

    QTest::keyClick(cell(window, 0), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));
    QVERIFY(!cell(window, 1)->isReadOnly());
    QCOMPARE(window.status_message->text(), QString());
}

// The note after a solve in its place above the text area, as in the full
// edition: every word of it, as high as its wrapped text.
void BasicWindowTest::noteReadsWhole()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowHelpers::type_board(window, Boards::sample());
    WindowHelpers::click_solve(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(window.puzzle_note->text().endsWith(QStringLiteral("lze odebrat samo a řešení zůstane jediné.")));
    const QString problem = WindowHelpers::note_not_readable(window);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(BasicWindowTest)
#include "tst_window_basic.moc"

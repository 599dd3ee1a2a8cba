// Keys and a visible focus: a focus frame on every focused cell, editable
// or not; Ctrl+Return and Ctrl+E from anywhere in the window; Ctrl+F in the
// explanation; Return on a solved cell explains it; Escape from the
// explanation back to the board. Built for both editions.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "KomunikacniModul_find_bar.h"
#include "KomunikacniModul_marks.h"
#include "VysvetlovaciModul.h"
#include "boards.h"
#include "modal_boxes.h"
#include "window_helpers.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QTextEdit>
#include <QtTest>

using InferencniModul::MainWindow;
using namespace WindowHelpers;
namespace K = KomunikacniModul;

namespace {

bool draws(QWidget *widget, const QColor &colour) { return image_draws(widget->grab().toImage(), colour, 24); }

void load_sample(MainWindow &window)
{
    QGuiApplication::clipboard()->setText(Boards::format(Boards::sample()));
    cell(window, 40)->setFocus();
    QTest::keyClick(cell(window, 40), Qt::Key_V, Qt::ControlModifier);
}

QWidget *focus() { return QApplication::focusWidget(); }

} // namespace

class KeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void focusFrame_data();
    void focusFrame();
    void solveKeyFromAnywhere_data();
    void solveKeyFromAnywhere();
    void explainKey();
    void returnOnASolvedCellExplainsIt();
    void findInTheExplanation();
    void arrowKeys_data();
    void arrowKeys();
    void digitKeys_data();
    void digitKeys();
    void returnPressesFocusedButton();
    void controlOOpensTheFileDialog();
};

void KeysTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void KeysTest::focusFrame_data()
{
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("field");
    QTest::newRow("an empty editable cell") << false << 40;
    QTest::newRow("an editable cell with a digit, light blue") << false << 1;
    QTest::newRow("a read-only cell of a solution") << true << 40;
}

// The focused cell draws its frame, the others do not; it moves with the
// arrows on a solved board.
void KeysTest::focusFrame()
{
    QFETCH(bool, solved);
    QFETCH(int, field);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    load_sample(window);
    if (solved)
        click_solve(window);
    const QColor frame = K::focus_look().cue_colour;
    cell(window, field)->setFocus();
    QVERIFY(draws(cell(window, field), frame));
    QVERIFY(!draws(cell(window, field + 1), frame));
    QTest::keyClick(cell(window, field), Qt::Key_Right);
    QCOMPARE(focus(), cell(window, field + 1));
    QVERIFY(draws(cell(window, field + 1), frame));
    QVERIFY(!draws(cell(window, field), frame));
}

void KeysTest::solveKeyFromAnywhere_data()
{
    QTest::addColumn<int>("where");
    QTest::newRow("from a cell") << 0;
    QTest::newRow("from the mode box") << 1;
    QTest::newRow("from the text area") << 2;
    QTest::newRow("from the solve button") << 3;
}

// Ctrl+Return is the solve button, ŘEŠIT and then RESET, wherever the focus.
void KeysTest::solveKeyFromAnywhere()
{
    QFETCH(int, where);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    load_sample(window);
    QWidget *const places[] = {cell(window, 30), window.scene->list_widget, window.scene->explanation_area,
                               window.scene->solve_button};
    for (const QString &after : {QStringLiteral("RESET"), QStringLiteral("ŘEŠIT")}) {
        places[where]->setFocus();
        QTest::keyClick(places[where], Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(window.scene->solve_button->text(), after);
    }
    QCOMPARE(cell_texts(window), texts_of(Boards::empty()));
}

// Ctrl+E is VYSVĚTLIT, then the focus is in the explanation; nothing while
// editing, when there is nothing to explain.
void KeysTest::explainKey()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    load_sample(window);
    QTest::keyClick(focus(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(window.scene->explanation_area->toPlainText().isEmpty());

    QTest::keyClick(focus(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(focus(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(window.scene->explanation_area->toPlainText(),
             VysvetlovaciModul::explain_solution_procedure(window.sudoku.stack));
    QCOMPARE(focus(), window.scene->explanation_area);
    // The button does the same.
    window.scene->list_widget->setFocus();
    click_explain(window);
    QCOMPARE(focus(), window.scene->explanation_area);
}

// Arrows to a field of a solved board and Return explain it, as a click
// does; the focus stays on the board for the next field. Escape in the
// explanation goes back to the field it explains. While editing, Return in
// a cell explains nothing.
void KeysTest::returnOnASolvedCellExplainsIt()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    load_sample(window);
    cell(window, 2)->setFocus();
    QTest::keyClick(cell(window, 2), Qt::Key_Return);
    QVERIFY(window.scene->explanation_area->toPlainText().isEmpty());

    click_solve(window);
    QTest::keyClick(focus(), Qt::Key_Right);
    QTest::keyClick(focus(), Qt::Key_Right);
    QTest::keyClick(focus(), Qt::Key_Return);
    QCOMPARE(window.scene->explanation_area->toPlainText(),
             VysvetlovaciModul::explain_tile_value_choice(QStringLiteral("C0"), window.sudoku));
    QCOMPARE(window.scene->coordination_list->currentText(), QStringLiteral("C0"));
    QCOMPARE(focus(), cell(window, 2));
    QTest::keyClick(focus(), Qt::Key_Down);
    QTest::keyClick(focus(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window.scene->framed_field(), 11);
    QCOMPARE(window.scene->explanation_area->toPlainText(),
             VysvetlovaciModul::explain_tile_value_choice(QStringLiteral("C1"), window.sudoku));

    QTest::keyClick(focus(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(focus(), window.scene->explanation_area);
    QTest::keyClick(focus(), Qt::Key_Escape);
    QCOMPARE(focus(), cell(window, 11));
}

// Ctrl+F opens the search under the explanation; typing finds and selects,
// Return finds the next match round the end, Shift+Return the one before; a
// text not there is said in the status bar; Escape closes the search.
void KeysTest::findInTheExplanation()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    load_sample(window);
    QTest::keyClick(focus(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(focus(), Qt::Key_E, Qt::ControlModifier);
    QTextEdit *area = window.scene->explanation_area;
    K::ExplanationFindBar *bar = window.scene->find_bar;
    QVERIFY(!bar->isVisible());

    QTest::keyClick(focus(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    QCOMPARE(focus(), bar->field);
    // Every place of the text, found without the search; typed in another
    // case, it is found all the same.
    const QString text = area->toPlainText();
    QVector<int> places;
    for (int at = text.indexOf(QStringLiteral("číslici 5")); at >= 0;
         at = text.indexOf(QStringLiteral("číslici 5"), at + 1))
        places << at;
    QVERIFY(places.size() >= 3);
    type(bar->field, QStringLiteral("ČÍSLICI 5"));
    QCOMPARE(area->textCursor().selectedText(), QStringLiteral("číslici 5"));
    QCOMPARE(area->textCursor().selectionStart(), places[0]);
    QTest::keyClick(bar->field, Qt::Key_Return);
    QCOMPARE(area->textCursor().selectionStart(), places[1]);
    // Round the end, back to the first; and backwards to the last.
    for (int step = 1; step < places.size(); ++step)
        QTest::keyClick(bar->field, Qt::Key_Return);
    QCOMPARE(area->textCursor().selectionStart(), places[0]);
    QTest::keyClick(bar->field, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(area->textCursor().selectionStart(), places.back());
    QCOMPARE(window.status_message->text(), QStringLiteral("Sudoku má právě jedno řešení."));

    bar->field->clear();
    QTest::keyClicks(bar->field, QStringLiteral("xyz"));
    QCOMPARE(window.status_message->text(), QStringLiteral("„xyz“ se ve vysvětlení nenachází."));
    // A match takes the word of the miss away.
    bar->field->clear();
    QTest::keyClicks(bar->field, QStringLiteral("Krok"));
    QCOMPARE(window.status_message->text(), QString());
    QTest::keyClick(bar->field, Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QCOMPARE(focus(), area);
}

void KeysTest::arrowKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right") << 40 << int(Qt::Key_Right) << 41;
    QTest::newRow("left") << 40 << int(Qt::Key_Left) << 39;
    QTest::newRow("up") << 40 << int(Qt::Key_Up) << 31;
    QTest::newRow("down") << 40 << int(Qt::Key_Down) << 49;
    QTest::newRow("right at the edge: no wrap") << 8 << int(Qt::Key_Right) << 8;
    QTest::newRow("left at the edge: no wrap") << 9 << int(Qt::Key_Left) << 9;
    QTest::newRow("up from the top row") << 3 << int(Qt::Key_Up) << 3;
    QTest::newRow("down from the bottom row") << 77 << int(Qt::Key_Down) << 77;
}

void KeysTest::arrowKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClicks(cell(window, from), QStringLiteral("4"));
    cell(window, from)->setFocus();
    QTest::keyClick(cell(window, from), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), cell(window, to));
    QCOMPARE(cell(window, from)->text(), QStringLiteral("4"));
}

void KeysTest::digitKeys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("a digit over a digit replaces it") << "4" << int(Qt::Key_7) << "7";
    QTest::newRow("a digit into an empty cell") << "" << int(Qt::Key_7) << "7";
    QTest::newRow("0 over a digit is still refused") << "4" << int(Qt::Key_0) << "4";
    QTest::newRow("a letter over a digit is refused") << "4" << int(Qt::Key_A) << "4";
    QTest::newRow("Delete empties the cell") << "4" << int(Qt::Key_Delete) << "";
    QTest::newRow("Backspace empties the cell") << "4" << int(Qt::Key_Backspace) << "";
}

void KeysTest::digitKeys()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, after);

    MainWindow window;
    QTest::keyClicks(cell(window, 20), before);
    // Wherever the cursor stands in the cell.
    for (const bool cursor_at_start : {false, true}) {
        cell(window, 20)->setText(before);
        cell(window, 20)->setCursorPosition(cursor_at_start ? 0 : int(before.size()));
        QTest::keyClick(cell(window, 20), Qt::Key(key));
        QCOMPARE(cell(window, 20)->text(), after);
    }
}

void KeysTest::returnPressesFocusedButton()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    type_board(window, Boards::sample());

    window.scene->solve_button->setFocus();
    QTest::keyClick(window.scene->solve_button, Qt::Key_Return);
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("RESET"));

    window.scene->explanation_button->setFocus();
    QTest::keyClick(window.scene->explanation_button, Qt::Key_Enter);
    QVERIFY(window.scene->explanation_area->toPlainText().startsWith(
        QStringLiteral("Postup k vyřešení sudoku je následující:\n")));
}

void KeysTest::controlOOpensTheFileDialog()
{
#ifdef SUDOKU_FULL_EDITION
    const int opened = 1;
#else
    // The basic edition opens no file.
    const int opened = 0;
#endif
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    int dialogs = 0;
    ModalBoxes::closing([&] { QTest::keyClick(cell(window, 0), Qt::Key_O, Qt::ControlModifier); },
                        [&](QWidget *modal) {
                            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                                ++dialogs;
                                dialog->reject();
                            } else {
                                modal->close();
                            }
                        });
    QCOMPARE(dialogs, opened);

    // Not while a solution is shown, when loading is off.
    click_solve(window);
    dialogs = 0;
    ModalBoxes::closing([&] { QTest::keyClick(cell(window, 0), Qt::Key_O, Qt::ControlModifier); },
                        [&](QWidget *modal) {
                            ++dialogs;
                            modal->close();
                        });
    QCOMPARE(dialogs, 0);
}

QTEST_MAIN(KeysTest)
#include "tst_keys.moc"

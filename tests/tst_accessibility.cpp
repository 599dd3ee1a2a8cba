// What a screen reader is told, through Qt's accessibility interfaces: the
// board as a table with row and column headers, each cell's name, digit,
// state and place in it, the names of the boxes and the text area, the
// snapshot's text alternative, and the events that announce a new status
// note, a cell's new state and a new explanation. tests/atspi checks the
// same through a real AT-SPI client.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "KomunikacniModul_find_bar.h"
#include "VysvetlovaciModul.h"
#include "boards.h"
#include "modal_boxes.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QStandardPaths>
#include <QTextEdit>
#include <QtTest>

#include <functional>

using BazeDat::Board;
using InferencniModul::MainWindow;
using namespace WindowHelpers;

namespace {

QAccessibleInterface *accessible(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

// The Show events of a widget: each is what Qt turns into an accessibility
// event that screen readers read a notification on (the AT-SPI check hears
// them; the offscreen platform has no accessibility bridge to send them).
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// The sample loaded by a paste, then what the row does to it.
using Scene = std::function<void(MainWindow &)>;

void load_sample(MainWindow &window)
{
    QGuiApplication::clipboard()->setText(Boards::format(Boards::sample()));
    cell(window, 40)->setFocus();
    QTest::keyClick(cell(window, 40), Qt::Key_V, Qt::ControlModifier);
}

} // namespace

Q_DECLARE_METATYPE(Scene)

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cellStates_data();
    void cellStates();
    void boardIsATable();
    void namesOfTheControls();
    void statusNotesAnnounced();
    void newStateOfTheFocusedCellAnnounced();
    void snapshotInWords();
    void cellsNamedByCoordinate();
    void cellDescriptions_data();
    void cellDescriptions();
};

void AccessibilityTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void AccessibilityTest::cellStates_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("description");

    const Scene loaded = [](MainWindow &) {};
    const Scene clash = [](MainWindow &w) { QTest::keyClicks(cell(w, 2), QStringLiteral("5")); };
    const Scene blamed = [](MainWindow &w) {
        QTest::keyClicks(cell(w, 1), QStringLiteral("1"));
        ModalBoxes::messages_during([&] { click_solve(w); });
    };
    const Scene solved = [](MainWindow &w) { click_solve(w); };
    // Return on a cell of the solved board explains it there; a click on a
    // digit the program filled opens the step view at its step instead.
    const Scene explained = [](MainWindow &w) {
        click_solve(w);
        QTest::keyClick(cell(w, 2), Qt::Key_Return);
    };
    const Scene explained_given = [](MainWindow &w) {
        click_solve(w);
        QTest::keyClick(cell(w, 0), Qt::Key_Return);
    };
    const Scene at_its_step = [](MainWindow &w) {
        click_solve(w);
        QTest::mouseClick(cell(w, 2), Qt::LeftButton);
    };
    QTest::newRow("given") << loaded << 0 << "5"
                           << "zadaná číslice";
    QTest::newRow("empty") << loaded << 40 << ""
                           << "prázdné pole";
    QTest::newRow("in clash") << clash << 2 << "5"
                              << "zadaná číslice, porušuje pravidla";
    QTest::newRow("its partner in clash") << clash << 0 << "5"
                                          << "zadaná číslice, porušuje pravidla";
    QTest::newRow("to blame") << blamed << 1 << "1"
                              << "zadaná číslice, po jejím odebrání bude mít sudoku řešení";
    QTest::newRow("filled by the program") << solved << 40 << "5"
                                           << "číslice doplněná programem";
    // The sample is not minimal: I8 is one of the givens that could go.
    QTest::newRow("given, in a solution") << solved << 80 << "9"
                                          << "zadaná číslice, lze odebrat, řešení zůstane jediné";
    QTest::newRow("the explained field") << explained << 2 << "4"
                                         << "číslice doplněná programem, vysvětlované pole";
    QTest::newRow("a given explained field") << explained_given << 0 << "5"
                                             << "zadaná číslice, lze odebrat, řešení zůstane jediné, vysvětlované pole";
    QTest::newRow("the field of a step, in the step view") << at_its_step << 2 << ""
                                                           << "prázdné pole, vysvětlované pole, možné číslice 4";
}

// Name, role, digit, state and place in the table of a cell in each state.
void AccessibilityTest::cellStates()
{
    QFETCH(Scene, scene);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, description);

    MainWindow window;
    load_sample(window);
    scene(window);
    QAccessibleInterface *interface = accessible(cell(window, field));
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name), Boards::coordinate(field));
    QCOMPARE(interface->role(), QAccessible::Cell);
    QCOMPARE(interface->text(QAccessible::Value), value);
    QCOMPARE(interface->textInterface()->text(0, interface->textInterface()->characterCount()), value);
    QCOMPARE(interface->text(QAccessible::Description), description);
    QAccessibleTableCellInterface *table_cell = interface->tableCellInterface();
    QVERIFY(table_cell);
    QCOMPARE(table_cell->rowIndex(), field / 9);
    QCOMPARE(table_cell->columnIndex(), field % 9);
    QCOMPARE(table_cell->rowHeaderCells().value(0)->text(QAccessible::Name), QString::number(field / 9));
    QCOMPARE(table_cell->columnHeaderCells().value(0)->text(QAccessible::Name),
             QString(QLatin1Char("ABCDEFGHI"[field % 9])));
    QCOMPARE(table_cell->table(), accessible(window.scene->board));
}

void AccessibilityTest::boardIsATable()
{
    MainWindow window;
    QAccessibleInterface *board = accessible(window.scene->board);
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Sudoku"));
    QAccessibleTableInterface *table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 9);
    QCOMPARE(table->columnCount(), 9);
    QCOMPARE(table->rowDescription(4), QStringLiteral("4"));
    QCOMPARE(table->columnDescription(4), QStringLiteral("E"));
    // Every cell once among the board's children, where the table puts it,
    // with the board as its parent; the headers with their roles.
    QCOMPARE(board->childCount(), 9 + 9 * 10);
    QStringList headers;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            QAccessibleInterface *at = table->cellAt(row, column);
            QCOMPARE(at, accessible(cell(window, row * 9 + column)));
            const int index = board->indexOfChild(at);
            QCOMPARE(board->child(index), at);
            QCOMPARE(at->parent(), board);
        }
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface *child = board->child(i);
        if (child->role() == QAccessible::ColumnHeader || child->role() == QAccessible::RowHeader)
            headers << child->text(QAccessible::Name);
    }
    QCOMPARE(headers,
             (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "0", "1", "2", "3", "4", "5", "6", "7", "8"}));
}

// The boxes by the labels whose buddies they are, as Linux screen readers
// name combo boxes; the text area by its name.
void AccessibilityTest::namesOfTheControls()
{
    MainWindow window;
    const auto label_of = [](QWidget *widget) {
        QStringList names;
        for (const auto &relation : accessible(widget)->relations(QAccessible::Label))
            names << relation.first->text(QAccessible::Name);
        return names;
    };
    QCOMPARE(label_of(window.scene->list_widget), QStringList{QStringLiteral("Co vysvětlit")});
    QCOMPARE(label_of(window.scene->coordination_list), QStringList{QStringLiteral("Pole k vysvětlení")});
    QCOMPARE(accessible(window.scene->explanation_area)->text(QAccessible::Name), QStringLiteral("Vysvětlení"));
    QCOMPARE(accessible(window.scene->find_bar->field)->text(QAccessible::Name),
             QStringLiteral("Hledat ve vysvětlení"));
}

// Each note is a notification shown anew, which screen readers read out;
// an empty note hides it.
void AccessibilityTest::statusNotesAnnounced()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(accessible(window.status_message)->role(), QAccessible::Notification);
    load_sample(window);
    ShowCounter counter(window.status_message);

    click_solve(window);
    QCOMPARE(counter.shows, 1);
    QCOMPARE(accessible(window.status_message)->text(QAccessible::Name),
             QStringLiteral("Sudoku má právě jedno řešení."));
    // RESET empties the note and hides it; the same note again is shown,
    // and so announced, again.
    click_solve(window);
    QVERIFY(!window.status_message->isVisible());
    click_solve(window);
    QCOMPARE(counter.shows, 2);
    // A note replacing a note is shown anew too.
    window.scene->list_widget->setFocus();
    QTest::keyClick(window.scene->list_widget, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(window.scene->find_bar->field, QStringLiteral("nikde"));
    QCOMPARE(counter.shows, 3);
    QCOMPARE(accessible(window.status_message)->text(QAccessible::Name),
             QStringLiteral("„nikde“ se ve vysvětlení nenachází."));
    // Return searches again and says so again.
    QTest::keyClick(window.scene->find_bar->field, Qt::Key_Return);
    QCOMPARE(counter.shows, 4);
}

// Return on a solved cell explains it and the focused cell's description
// says so, which a screen reader reads for the focused object; Ctrl+E moves
// the focus to the explanation, which it then reads.
void AccessibilityTest::newStateOfTheFocusedCellAnnounced()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    load_sample(window);
    click_solve(window);
    QCOMPARE(QApplication::focusWidget(), cell(window, 0));
    QTest::keyClick(cell(window, 0), Qt::Key_Right);
    QTest::keyClick(cell(window, 1), Qt::Key_Right);
    QTest::keyClick(cell(window, 2), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), cell(window, 2));
    QCOMPARE(accessible(cell(window, 2))->text(QAccessible::Description),
             QStringLiteral("číslice doplněná programem, vysvětlované pole"));
    QTest::keyClick(cell(window, 2), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), window.scene->explanation_area);
}

// The snapshot of C0 of the sample read row by row: digits, the empty
// fields counted, the explained field named; whole, as it is read.
void AccessibilityTest::snapshotInWords()
{
    MainWindow window;
    load_sample(window);
    click_solve(window);
    QTest::mouseClick(cell(window, 2), Qt::LeftButton);
    QCOMPARE(accessible(window.scene->explanation_area)->text(QAccessible::Description),
             QStringLiteral("Sudoku před řešením pole C0, po řádcích:\n"
                            "Řádek 0: 5, 3, vysvětlované pole, 6, 7, 8, 9, 1, 2.\n"
                            "Řádek 1: 6, 2 prázdná pole, 1, 9, 5, 3, 4, prázdné pole.\n"
                            "Řádek 2: 1, 9, 8, 3, 4, 2, 5, 6, 7.\n"
                            "Řádek 3: 8, 5, 9, 7, 6, 1, 4, 2, 3.\n"
                            "Řádek 4: 4, 2, 6, 8, 5, 3, 7, 9, 1.\n"
                            "Řádek 5: 7, 1, 3, 9, 2, 4, 8, prázdné pole, 6.\n"
                            "Řádek 6: prázdné pole, 6, 2 prázdná pole, 3, prázdné pole, 2, 8, prázdné pole.\n"
                            "Řádek 7: 3 prázdná pole, 4, 1, 9, 2 prázdná pole, 5.\n"
                            "Řádek 8: 4 prázdná pole, 8, 2 prázdná pole, 7, 9."));
    // The procedure and a given field have no snapshot, and no words for one.
    QTest::mouseClick(cell(window, 0), Qt::LeftButton);
    QCOMPARE(accessible(window.scene->explanation_area)->text(QAccessible::Description), QString());
}

void AccessibilityTest::cellsNamedByCoordinate()
{
    MainWindow window;
    QStringList names;
    for (QLineEdit *box : window.scene->text_boxes)
        names << QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
    QStringList expected;
    for (int row = 0; row < 9; ++row)
        for (const QChar column : QStringLiteral("ABCDEFGHI"))
            expected << column + QString::number(row);
    QCOMPARE(names, expected);
}

enum class BoardState { loaded, solved, reset, typed };
Q_DECLARE_METATYPE(BoardState)

void AccessibilityTest::cellDescriptions_data()
{
    QTest::addColumn<BoardState>("state");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QString given = QStringLiteral("zadaná číslice");
    const QString solved = QStringLiteral("číslice doplněná programem");
    const QString empty = QStringLiteral("prázdné pole");
    QTest::newRow("sample loaded: A0 given") << BoardState::loaded << 0 << "A0" << given;
    QTest::newRow("sample loaded: E4 empty") << BoardState::loaded << 40 << "E4" << empty;
    QTest::newRow("sample loaded: I8 given") << BoardState::loaded << 80 << "I8" << given;
    // Solved, the sample is not minimal: A0 and I8 are givens that could go.
    const QString removable_given = given + QStringLiteral(", lze odebrat, řešení zůstane jediné");
    QTest::newRow("sample solved: A0 given") << BoardState::solved << 0 << "A0" << removable_given;
    QTest::newRow("sample solved: E4 solved") << BoardState::solved << 40 << "E4" << solved;
    QTest::newRow("sample solved: I8 given") << BoardState::solved << 80 << "I8" << removable_given;
    QTest::newRow("reset: A0 empty") << BoardState::reset << 0 << "A0" << empty;
    QTest::newRow("reset: E4 empty") << BoardState::reset << 40 << "E4" << empty;
    QTest::newRow("typed into the loaded sample: E4 given") << BoardState::typed << 40 << "E4" << given;
}

void AccessibilityTest::cellDescriptions()
{
    QFETCH(BoardState, state);
    QFETCH(int, field);
    QFETCH(QString, name);
    QFETCH(QString, description);

    MainWindow window;
    window.load_default->trigger();
    if (state == BoardState::solved || state == BoardState::reset)
        QTest::mouseClick(window.scene->solve_button, Qt::LeftButton);
    if (state == BoardState::reset)
        QTest::mouseClick(window.scene->solve_button, Qt::LeftButton);
    if (state == BoardState::typed)
        QTest::keyClicks(cell(window, field), QStringLiteral("5"));
    QCOMPARE(window.scene->solve_button->text(),
             state == BoardState::solved ? QStringLiteral("RESET") : QStringLiteral("ŘEŠIT"));

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(cell(window, field));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

// The window of the full edition: the board and explanation view, the main
// window's states and handlers, and puzzle loading through the menu.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "VysvetlovaciModul.h"
#include "boards.h"
#include "modal_boxes.h"
#include "window_helpers.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using BazeDat::Board;
using InferencniModul::MainWindow;
using ModalBoxes::messages_during;
using namespace WindowHelpers;
namespace K = KomunikacniModul;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(QValidator::State)

namespace {

// The cells' texts, read-only flags and weights, and everything else that
// tells the two states apart.
void verify_editing(MainWindow &window, const QStringList &texts)
{
    QCOMPARE(cell_texts(window), texts);
    for (QLineEdit *box : window.scene->text_boxes) {
        QVERIFY(!box->isReadOnly());
        QVERIFY(!box->font().bold());
    }
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));
    QVERIFY(!window.scene->explanation_button->isEnabled());
    QVERIFY(window.import_action->isEnabled());
    QVERIFY(window.load_default->isEnabled());
}

void verify_solved(MainWindow &window, const Board &given, const Board &solution)
{
    QCOMPARE(cell_texts(window), texts_of(solution));
    for (int i = 0; i < 81; ++i) {
        QVERIFY(cell(window, i)->isReadOnly());
        QCOMPARE(cell(window, i)->font().bold(), given[static_cast<std::size_t>(i)] == 0);
    }
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("RESET"));
    QVERIFY(window.scene->explanation_button->isEnabled());
    QVERIFY(!window.import_action->isEnabled());
    QVERIFY(!window.load_default->isEnabled());
}

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void validatorStates_data();
    void validatorStates();
    void typingIntoACell_data();
    void typingIntoACell();
    void cellStyleSheets_data();
    void cellStyleSheets();
    void boardAndControlsAsShown();
    void windowSetup();
    void focusOrder();
    void solve_data();
    void solve();
    void failedSolveKeepsEditing_data();
    void failedSolveKeepsEditing();
    void explanationsThroughTheButtons();
    void modeBoxSwitchesCoordinateBox_data();
    void modeBoxSwitchesCoordinateBox();
    void resetClearsWindowAndSolver();
    void menuEntries();
    void sampleFromTheMenu();
    void fileDialog();
    void parseFileShowsOutcome_data();
    void parseFileShowsOutcome();
    void ruleBreakingFileComplainsOnlyWhenSolved();
};

void WindowTest::initTestCase()
{
    // The file dialog keeps its history in the settings; keep them away from
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void WindowTest::validatorStates_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QValidator::State>("state");

    QTest::newRow("zero refused") << "0" << QValidator::Invalid;
    QTest::newRow("zero first refused") << "05" << QValidator::Invalid;
    QTest::newRow("digit") << "5" << QValidator::Acceptable;
    QTest::newRow("nine") << "9" << QValidator::Acceptable;
    QTest::newRow("two digits") << "55" << QValidator::Invalid;
    QTest::newRow("lone plus refused, nothing could finish it") << "+" << QValidator::Invalid;
    QTest::newRow("empty is unfinished") << "" << QValidator::Intermediate;
    QTest::newRow("letter") << "a" << QValidator::Invalid;
}

void WindowTest::validatorStates()
{
    QFETCH(QString, input);
    QFETCH(QValidator::State, state);

    K::NoLeadingZeroValidator validator(1, 9);
    QString text = input;
    int position = int(text.size());
    QCOMPARE(validator.validate(text, position), state);
    QCOMPARE(text, input);
    QCOMPARE(position, int(input.size()));
}

void WindowTest::typingIntoACell_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("0 refused") << "0"
                               << "";
    QTest::newRow("5 accepted") << "5"
                                << "5";
    QTest::newRow("second digit refused") << "55"
                                          << "5";
    QTest::newRow("0 then 5") << "05"
                              << "5";
    QTest::newRow("lone plus refused") << "+"
                                       << "";
    QTest::newRow("plus then 5") << "+5"
                                 << "5";
    QTest::newRow("letter refused") << "x"
                                    << "";
}

void WindowTest::typingIntoACell()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    MainWindow window;
    QTest::keyClicks(cell(window, 40), typed);
    QCOMPARE(cell(window, 40)->text(), shown);
}

void WindowTest::cellStyleSheets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("style");

    QTest::newRow("A0: thick top and left, no background")
        << 0
        << "border-top: 2px solid black;border-bottom: 1px solid gray;"
           "border-left: 2px solid black;border-right: 1px solid gray;";
    QTest::newRow("B0: thin left, light blue")
        << 1
        << "border-top: 2px solid black;border-bottom: 1px solid gray;"
           "border-left: 1px solid gray;border-right: 1px solid gray;background-color: lightblue;";
    QTest::newRow("C2: thick bottom and right at the box corner")
        << 20
        << "border-top: 1px solid gray;border-bottom: 2px solid black;"
           "border-left: 1px solid gray;border-right: 2px solid black;";
    QTest::newRow("E4: thin all round") << 40
                                        << "border-top: 1px solid gray;border-bottom: 1px solid gray;"
                                           "border-left: 1px solid gray;border-right: 1px solid gray;";
    QTest::newRow("I8: thick bottom and right") << 80
                                                << "border-top: 1px solid gray;border-bottom: 2px solid black;"
                                                   "border-left: 1px solid gray;border-right: 2px solid black;";
}

void WindowTest::cellStyleSheets()
{
    QFETCH(int, index);
    QFETCH(QString, style);

    MainWindow window;
    QCOMPARE(cell(window, index)->styleSheet(), style);
}

// The board and the controls as the user sees them in the shown window.
void WindowTest::boardAndControlsAsShown()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const K::SudokuGUI &scene = *window.scene;
    const auto area = [&window](const QWidget *widget) {
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };

    // 81 cells of 60 by 60 pixels side by side without gaps, field index
    // row by row, in 16 point Arial, with an editor that takes one digit.
    const QRect board = area(cell(window, 0)).united(area(cell(window, 80)));
    QCOMPARE(board.size(), QSize(9 * 60, 9 * 60));
    for (int i = 0; i < 81; ++i) {
        const QLineEdit *box = cell(window, i);
        QCOMPARE(area(box), QRect(board.topLeft() + QPoint(i % 9 * 60, i / 9 * 60), QSize(60, 60)));
        QCOMPARE(box->font().pointSize(), 16);
        QCOMPARE(box->font().family(), QStringLiteral("Arial"));
        QVERIFY(!box->font().bold());
        QCOMPARE(box->alignment(), Qt::AlignCenter);
        QVERIFY(qobject_cast<const K::NoLeadingZeroValidator *>(box->validator()));
    }

    // Row numbers to the left of their rows, column letters centred above
    // their columns.
    QMap<QString, const QLabel *> labels;
    for (const QLabel *label : window.findChildren<QLabel *>())
        labels.insert(label->text(), label);
    for (int r = 0; r < 9; ++r) {
        const QLabel *label = labels.value(QString::number(r) + QLatin1Char(' '));
        QVERIFY2(label && label->isVisible(), qPrintable(QStringLiteral("row label %1").arg(r)));
        QVERIFY(area(label).right() < board.left());
        QCOMPARE(area(label).center().y(), area(cell(window, r * 9)).center().y());
    }
    for (int c = 0; c < 9; ++c) {
        const QLabel *label = labels.value(QString(QLatin1Char("ABCDEFGHI"[c])));
        QVERIFY2(label && label->isVisible(), "column label");
        QVERIFY(area(label).bottom() < board.top());
        QCOMPARE(area(label).center().x(), area(cell(window, c)).center().x());
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }

    // The solve button below the board; on the right the two boxes side by
    // side, the explanation button under them and the text area under that.
    QCOMPARE(scene.solve_button->text(), QStringLiteral("ŘEŠIT"));
    QVERIFY(area(scene.solve_button).top() > board.bottom());
    const QRect modes = area(scene.list_widget);
    const QRect coordinates = area(scene.coordination_list);
    QVERIFY(modes.left() > board.right());
    QVERIFY(coordinates.left() > modes.right());
    QCOMPARE(coordinates.top(), modes.top());
    QVERIFY(area(scene.explanation_button).top() > modes.bottom());
    QVERIFY(area(scene.explanation_area).top() > area(scene.explanation_button).bottom());

    QCOMPARE(scene.explanation_button->text(), QStringLiteral("VYSVĚTLIT"));
    QVERIFY(!scene.explanation_button->isEnabled());
    QCOMPARE(scene.list_widget->count(), 2);
    QCOMPARE(scene.list_widget->itemText(0), QStringLiteral("Postup"));
    QCOMPARE(scene.list_widget->itemText(1), QStringLiteral("Vysvětli řešení pole"));
    QCOMPARE(scene.list_widget->currentIndex(), 0);

    QStringList expected_coordinates;
    for (const QChar column : QStringLiteral("ABCDEFGHI"))
        for (int row = 0; row < 9; ++row)
            expected_coordinates << column + QString::number(row);
    QStringList items;
    for (int i = 0; i < scene.coordination_list->count(); ++i)
        items << scene.coordination_list->itemText(i);
    QCOMPARE(items, expected_coordinates);
    QCOMPARE(scene.coordination_list->currentText(), QStringLiteral("A0"));
    QVERIFY(!scene.coordination_list->isEnabled());

    QVERIFY(scene.explanation_area->isReadOnly());
    QVERIFY(scene.explanation_area->toPlainText().isEmpty());
}

void WindowTest::windowSetup()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Řešitel sudoku"));
    QCOMPARE(window.geometry(), QRect(100, 100, 1000, 500));
    // Loaded from Data/ of the working directory, where the build puts it.
    QVERIFY(!window.windowIcon().pixmap(16, 16).isNull());
    QVERIFY(!window.scene->isVisible());
}

void WindowTest::focusOrder()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), cell(window, 0));

    // Disabled controls are skipped while editing; with a solution shown and
    // the field mode picked every control takes its turn.
    QList<QWidget *> expected;
    for (QLineEdit *box : window.scene->text_boxes)
        expected << box;
    const QList<QWidget *> editing_tail{window.scene->solve_button, window.scene->list_widget,
                                        window.scene->explanation_area};
    QList<QWidget *> walked;
    for (int i = 0; i < 81 + editing_tail.size(); ++i) {
        walked << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, expected + editing_tail);

    ModalBoxes::closing([&] { click_solve(window); }, [](QWidget *modal) { modal->close(); });
    pick(window.scene->list_widget, 1);
    cell(window, 0)->setFocus();
    const QList<QWidget *> solved_tail{window.scene->solve_button, window.scene->list_widget,
                                       window.scene->coordination_list, window.scene->explanation_button,
                                       window.scene->explanation_area};
    walked.clear();
    for (int i = 0; i < 81 + solved_tail.size(); ++i) {
        walked << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, expected + solved_tail);
}

void WindowTest::solve_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Board>("given");
    QTest::addColumn<Board>("solution");

    QTest::newRow("sample") << texts_of(Boards::sample()) << Boards::sample() << Boards::solved_sample();
    QTest::newRow("empty board, every cell bold")
        << texts_of(Boards::empty()) << Boards::empty() << Boards::solved_empty();
    QStringList plus = texts_of(Boards::empty());
    plus[0] = QStringLiteral("+");
    QTest::newRow("lone plus refused, the field solves as empty") << plus << Boards::empty() << Boards::solved_empty();
}

void WindowTest::solve()
{
    QFETCH(QStringList, typed);
    QFETCH(Board, given);
    QFETCH(Board, solution);

    MainWindow window;
    for (int i = 0; i < 81; ++i)
        QTest::keyClicks(cell(window, i), typed[i]);
    QCOMPARE(cell_texts(window), texts_of(given));

    const auto messages = messages_during([&] { click_solve(window); });
    QCOMPARE(messages.size(), std::size_t(0));
    verify_solved(window, given, solution);
    QCOMPARE(BazeDat::sudoku, given);
}

void WindowTest::failedSolveKeepsEditing_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<QString>("message");

    Board two_fives{};
    two_fives[3] = 5;
    two_fives[7] = 5;
    QTest::newRow("two 5s in a row")
        << two_fives
        << QStringLiteral("Toto sudoku nemá řešení, protože se v zadání objevuje porušení pravidel hry sudoku.");
    QTest::newRow("no place for a 1 in box 2")
        << Boards::no_place_for_one() << QStringLiteral("Toto sudoku nemá řešení.");
    QTest::newRow("19 digits without solution")
        << Boards::nineteen_digits() << QStringLiteral("Toto sudoku nemá řešení.");
}

void WindowTest::failedSolveKeepsEditing()
{
    QFETCH(Board, board);
    QFETCH(QString, message);

    MainWindow window;
    type_board(window, board);

    const auto messages = messages_during([&] { click_solve(window); });
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text, message);
    QCOMPARE(messages[0].title, QStringLiteral("Error"));
    QCOMPARE(messages[0].icon, QMessageBox::Critical);
    QCOMPARE(messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(messages[0].window_icon_loaded);
    QVERIFY(!messages[0].has_parent);

    verify_editing(window, texts_of(board));
    QVERIFY(window.sudoku.stack.empty());
    // Still editable: the user corrects a cell and solves.
    QTest::keyClicks(cell(window, 80), QStringLiteral("7"));
    QCOMPARE(cell(window, 80)->text(), board[80] == 0 ? QStringLiteral("7") : QString::number(board[80]));
}

void WindowTest::explanationsThroughTheButtons()
{
    MainWindow window;
    type_board(window, Boards::sample());
    click_solve(window);
    const QString procedure = VysvetlovaciModul::explain_solution_procedure(window.sudoku.stack);

    click_explain(window);
    QCOMPARE(window.scene->explanation_area->toPlainText(), procedure);
    QVERIFY(procedure.startsWith(QStringLiteral("Postup k vyřešení sudoku je následující:\n")));

    pick(window.scene->list_widget, 1);
    window.scene->coordination_list->setCurrentText(QStringLiteral("C0"));
    click_explain(window);
    const QString field = VysvetlovaciModul::explain_tile_value_choice(QStringLiteral("C0"), window.sudoku);
    QCOMPARE(window.scene->explanation_area->toPlainText(), field);
    QVERIFY(field.startsWith(QStringLiteral("Sudoku před řešením pole C0 (Krok 31):\n")));

    window.scene->coordination_list->setCurrentText(QStringLiteral("A0"));
    click_explain(window);
    QCOMPARE(window.scene->explanation_area->toPlainText(),
             QStringLiteral("Hodnota pole A0 byla definována uživatelem číslem 5.\n"));

    // Asking does not change the state; the procedure reads as before.
    pick(window.scene->list_widget, 0);
    click_explain(window);
    QCOMPARE(window.scene->explanation_area->toPlainText(), procedure);
    verify_solved(window, Boards::sample(), Boards::solved_sample());
}

void WindowTest::modeBoxSwitchesCoordinateBox_data()
{
    QTest::addColumn<bool>("solved");
    QTest::newRow("while editing") << false;
    QTest::newRow("with a solution shown") << true;
}

void WindowTest::modeBoxSwitchesCoordinateBox()
{
    QFETCH(bool, solved);

    MainWindow window;
    if (solved)
        click_solve(window);
    QCOMPARE(window.scene->solve_button->text(), solved ? QStringLiteral("RESET") : QStringLiteral("ŘEŠIT"));

    pick(window.scene->list_widget, 1);
    QVERIFY(window.scene->coordination_list->isEnabled());
    pick(window.scene->list_widget, 0);
    QVERIFY(!window.scene->coordination_list->isEnabled());
    pick(window.scene->list_widget, 1);
    window.scene->coordination_list->setCurrentText(QStringLiteral("F7"));

    // Only the mode box moves it: it stays through solving and resetting,
    // and so do both selections.
    click_solve(window);
    click_solve(window);
    QCOMPARE(window.scene->solve_button->text(), solved ? QStringLiteral("RESET") : QStringLiteral("ŘEŠIT"));
    QVERIFY(window.scene->coordination_list->isEnabled());
    QCOMPARE(window.scene->list_widget->currentIndex(), 1);
    QCOMPARE(window.scene->coordination_list->currentText(), QStringLiteral("F7"));
}

void WindowTest::resetClearsWindowAndSolver()
{
    MainWindow window;
    type_board(window, Boards::sample());
    click_solve(window);
    click_explain(window);
    QVERIFY(!window.scene->explanation_area->toPlainText().isEmpty());

    click_solve(window);
    verify_editing(window, texts_of(Boards::empty()));
    QVERIFY(window.scene->explanation_area->toPlainText().isEmpty());
    QVERIFY(window.sudoku.stack.empty());
    QCOMPARE(window.sudoku.number_of_filled_fields, 0);
    for (const BazeZnalosti::Node &node : window.sudoku.graph.nodes) {
        QCOMPARE(node.value, 0);
        QVERIFY(!node.defined);
    }

    // The next solve starts from the cells alone.
    QTest::keyClicks(cell(window, 0), QStringLiteral("4"));
    click_solve(window);
    BazeZnalosti::Sudoku fresh;
    QVERIFY(Boards::solve(fresh, Boards::four_in_field_zero()));
    verify_solved(window, Boards::four_in_field_zero(), fresh.graph.board());
    QVERIFY(window.sudoku.stack == fresh.stack);
}

void WindowTest::menuEntries()
{
    MainWindow window;
    const QList<QAction *> menus = window.menuBar()->actions();
    // "Nahrát" first; the collection's and the output's menus follow.
    QCOMPARE(menus.size(), 3);
    // Shown as "Nahrát", its N underlined for Alt+N.
    QCOMPARE(QString(menus[0]->text()).remove(QLatin1Char('&')), QStringLiteral("Nahrát"));
    QCOMPARE(QKeySequence::mnemonic(menus[0]->text()), QKeySequence(Qt::ALT | int(Qt::Key_N)));
    QMenu *menu = menus[0]->menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions(),
             (QList<QAction *>{window.import_action, window.load_default,
                               window.scene->new_puzzle_menu->menuAction()}));
    QCOMPARE(window.import_action->text(), QStringLiteral("Ze zařízení"));
    QCOMPARE(window.load_default->text(), QStringLiteral("Ukázkové sudoku"));

    // Enabled only while editing; a failed solve leaves them enabled.
    QVERIFY(window.import_action->isEnabled() && window.load_default->isEnabled());
    click_solve(window);
    QVERIFY(!window.import_action->isEnabled() && !window.load_default->isEnabled());
    click_solve(window);
    QVERIFY(window.import_action->isEnabled() && window.load_default->isEnabled());
    QTest::keyClicks(cell(window, 0), QStringLiteral("1"));
    QTest::keyClicks(cell(window, 1), QStringLiteral("1"));
    QCOMPARE(messages_during([&] { click_solve(window); }).size(), std::size_t(1));
    QVERIFY(window.import_action->isEnabled() && window.load_default->isEnabled());
}

void WindowTest::sampleFromTheMenu()
{
    MainWindow window;
    QTest::keyClicks(cell(window, 2), QStringLiteral("9"));
    window.load_default->trigger();

    verify_editing(window, texts_of(Boards::sample()));
    QCOMPARE(cell_texts(window).count(QString()), 51);

    click_solve(window);
    verify_solved(window, Boards::sample(), Boards::solved_sample());
}

void WindowTest::fileDialog()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = Boards::write_file(dir.path(), QStringLiteral("sample.txt"),
                                            Boards::rows_of(Boards::sample()));

    MainWindow window;
    QTest::keyClicks(cell(window, 2), QStringLiteral("9"));
    const QStringList before = cell_texts(window);

    // Cancelled: nothing changes. The dialog is read and closed first and
    // checked afterwards, so that a failed check cannot leave it open.
    struct Seen
    {
        int dialogs = 0;
        QString title;
        QStringList filters;
        bool non_native = false;
        QWidget *parent = nullptr;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
    } seen;
    ModalBoxes::closing([&] { window.import_action->trigger(); },
                        [&](QWidget *modal) {
                            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                                ++seen.dialogs;
                                seen.title = dialog->windowTitle();
                                seen.filters = dialog->nameFilters();
                                seen.non_native = dialog->testOption(QFileDialog::DontUseNativeDialog);
                                seen.parent = dialog->parentWidget();
                                seen.mode = dialog->fileMode();
                                dialog->reject();
                            } else {
                                modal->close();
                            }
                        });
    QCOMPARE(seen.dialogs, 1);
    QCOMPARE(seen.title, QStringLiteral("Open file"));
    QCOMPARE(seen.filters,
             (QStringList{QStringLiteral("Text files (*.txt)"), QStringLiteral("Soubory se sudoku (*.txt *.sdk *.ss)"),
                          QStringLiteral("Všechny soubory (*)")}));
    QVERIFY(seen.non_native);
    QCOMPARE(seen.parent, &window);
    QCOMPARE(seen.mode, QFileDialog::ExistingFile);
    QCOMPARE(cell_texts(window), before);
    const QString user_config = qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
    const QString history = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    QVERIFY2(!history.startsWith(user_config + QLatin1Char('/')), qPrintable(history));

    // A file picked: it is loaded.
    std::vector<ModalBoxes::Message> messages;
    ModalBoxes::closing([&] { window.import_action->trigger(); },
                        [&](QWidget *modal) {
                            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                                dialog->selectFile(path);
                                static_cast<QDialog *>(dialog)->accept();
                            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                                messages.push_back(ModalBoxes::read_and_close(box));
                            } else {
                                modal->close();
                            }
                        });
    QCOMPARE(messages.size(), std::size_t(0));
    verify_editing(window, texts_of(Boards::sample()));
}

void WindowTest::parseFileShowsOutcome_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    const QByteArray sample = Boards::rows_of(Boards::sample());
    QTest::newRow("sample rows load") << "sample.txt" << sample << QString();
    QTest::newRow("a row with x is rejected") << "x.txt" << QByteArray("5 3 0 0 7 0 0 0 x\n") + sample
                                              << QStringLiteral("Nevalidní formát vstupního souboru!");
    QTest::newRow("too few numbers") << "short.txt" << sample.left(sample.size() / 2)
                                     << QStringLiteral("Nevalidní formát vstupního souboru!");
    QTest::newRow("missing file") << "" << QByteArray() << QStringLiteral("Soubor se nepodařilo otevřít.");
    QTest::newRow("a folder") << "folder" << QByteArray() << QStringLiteral("Soubor se nepodařilo otevřít.");
}

void WindowTest::parseFileShowsOutcome()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("missing.txt"));
    if (name == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(name));
        path = dir.filePath(name);
    } else if (!name.isEmpty()) {
        path = Boards::write_file(dir.path(), name, content);
    }

    MainWindow window;
    QTest::keyClicks(cell(window, 2), QStringLiteral("9"));
    const QStringList before = cell_texts(window);

    const auto messages = messages_during([&] { window.parse_file(path); });
    if (message.isEmpty()) {
        QCOMPARE(messages.size(), std::size_t(0));
        verify_editing(window, texts_of(Boards::sample()));
        QCOMPARE(BazeDat::sudoku, Boards::sample());
    } else {
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(messages[0].text, message);
        QCOMPARE(messages[0].title, QStringLiteral("Error"));
        QCOMPARE(messages[0].icon, QMessageBox::Critical);
        verify_editing(window, before);
    }
}

void WindowTest::ruleBreakingFileComplainsOnlyWhenSolved()
{
    Board two_fives = Boards::sample();
    two_fives[2] = 5;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = Boards::write_file(dir.path(), QStringLiteral("fives.txt"), Boards::rows_of(two_fives));

    MainWindow window;
    auto messages = messages_during([&] { window.parse_file(path); });
    QCOMPARE(messages.size(), std::size_t(0));
    verify_editing(window, texts_of(two_fives));

    messages = messages_during([&] { click_solve(window); });
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text,
             QStringLiteral("Toto sudoku nemá řešení, protože se v zadání objevuje porušení pravidel hry sudoku."));
    verify_editing(window, texts_of(two_fives));
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"

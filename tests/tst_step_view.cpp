// Watching the search on the board, in the window of either edition: the
// step view and its keys, the candidates, the hint and the lines on rejected
// digits in the text area, by mouse and by keyboard.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "KomunikacniModul_marks.h"
#include "VysvetlovaciModul.h"
#include "boards.h"
#include "modal_boxes.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

using BazeDat::Board;
using InferencniModul::MainWindow;
using State = MainWindow::State;
using namespace WindowHelpers;
namespace K = KomunikacniModul;
namespace V = VysvetlovaciModul;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(State)

namespace {

using Fields = QList<int>;

Fields fields_where(MainWindow &window, const std::function<bool(const K::SudokuCell *)> &test)
{
    Fields fields;
    for (int i = 0; i < 81; ++i)
        if (test(cell(window, i)))
            fields << i;
    return fields;
}

Fields framed(MainWindow &window)
{
    return fields_where(window, [](const K::SudokuCell *box) { return box->is_framed(); });
}

Fields shaded(MainWindow &window)
{
    return fields_where(window, [](const K::SudokuCell *box) { return box->is_shaded(); });
}

Fields with_candidates(MainWindow &window)
{
    return fields_where(window, [](const K::SudokuCell *box) { return box->shows_candidates(); });
}

// The field and every field of its row, column and box.
Fields area_of(int field)
{
    Fields fields;
    for (int other = 0; other < 81; ++other)
        if (other == field || Boards::related(field, other))
            fields << other;
    return fields;
}

Fields empty_fields(const Board &board)
{
    Fields fields;
    for (int i = 0; i < 81; ++i)
        if (board[static_cast<std::size_t>(i)] == 0)
            fields << i;
    return fields;
}

QString text_area(MainWindow &window) { return window.scene->explanation_area->toPlainText(); }

// The one line of the text area marked across its width, every row of it,
// by marks that cover nothing else; -1 for none.
int marked_line_of(QTextEdit *area)
{
    const QList<QTextEdit::ExtraSelection> marks = area->extraSelections();
    if (marks.isEmpty())
        return -1;
    const QTextBlock line = marks.front().cursor.block();
    QString covered;
    for (const QTextEdit::ExtraSelection &mark : marks) {
        if (mark.cursor.block() != line || !mark.format.boolProperty(QTextFormat::FullWidthSelection))
            return -1;
        covered += mark.cursor.selectedText();
    }
    // Its whole text, and its last row too, which a selection of the whole
    // line does not take across the width: a mark at the line's end.
    const int end = line.position() + line.length() - 1;
    const bool last_row = std::any_of(marks.begin(), marks.end(), [end](const QTextEdit::ExtraSelection &mark) {
        return !mark.cursor.hasSelection() && mark.cursor.position() == end;
    });
    const bool whole = covered == line.text() && last_row;
    return whole ? line.blockNumber() : -1;
}

QString description(MainWindow &window, int field)
{
    return QAccessible::queryAccessibleInterface(cell(window, field))->text(QAccessible::Description);
}

// Whether the cell, as drawn, shows a pixel of about this colour.
bool draws(QWidget *widget, const QColor &color) { return image_draws(widget->grab().toImage(), color, 30); }

// A window with the board typed in and solved, shown and active so that
// keys reach it.
struct SolvedWindow
{
    explicit SolvedWindow(const Board &board)
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active");
        type_board(window, board);
        click_solve(window);
    }
    MainWindow window;
};

void key(MainWindow &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, key, modifiers);
}

} // namespace

class StepViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysOpenAndWalkTheStepView_data();
    void keysOpenAndWalkTheStepView();
    void stepBarFollowsTheState();
    void boardAtAStep_data();
    void boardAtAStep();
    void leavingTheStepView_data();
    void leavingTheStepView();
    void clicksGoToTheirStep();
    void procedureLinesGoToTheirStep();
    void walkedProcedureLineMarked();
    void candidatesWhileEditing();
    void candidatesLaidOutAsAKeypad_data();
    void candidatesLaidOutAsAKeypad();
    void hintAnswers_data();
    void hintAnswers();
    void hintWalksThePuzzle();
    void hintGoesWithAnEdit();
    void newControlsComeAfterTheTextArea();
    void personPathWalked_data();
    void personPathWalked();
    void personPathListed();
    void cellsLookAsBeforeOutsideTheStepView();
};

void StepViewTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void StepViewTest::keysOpenAndWalkTheStepView_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("focus in a cell") << "cell";
    QTest::newRow("focus in the text area") << "text area";
    QTest::newRow("focus on the mode box") << "mode box";
    QTest::newRow("focus on the solve button") << "solve button";
}

// Alt+Right opens the step view at step 1, Alt+End goes to the last step,
// Alt+Left one back, Alt+Home to the first, Escape back to the solved board;
// from the solved board Alt+Left and Alt+End open it at the last step.
void StepViewTest::keysOpenAndWalkTheStepView()
{
    QFETCH(QString, focus);

    SolvedWindow solved(Boards::sample());
    MainWindow &window = solved.window;
    K::SudokuGUI &scene = *window.scene;
    QWidget *target = focus == QLatin1String("cell") ? static_cast<QWidget *>(cell(window, 30))
        : focus == QLatin1String("text area")        ? scene.explanation_area
        : focus == QLatin1String("mode box")         ? static_cast<QWidget *>(scene.list_widget)
                                                     : scene.solve_button;
    target->setFocus();
    QCOMPARE(window.state(), State::solved);

    const auto at = [&](int step) {
        QCOMPARE(window.state(), State::stepping);
        QCOMPARE(window.shown_step(), step);
        QCOMPARE(scene.step_bar->step_text(), QStringLiteral("Krok %1 z 51").arg(step));
    };
    key(window, Qt::Key_Right, Qt::AltModifier);
    at(1);
    key(window, Qt::Key_Right, Qt::AltModifier);
    at(2);
    key(window, Qt::Key_End, Qt::AltModifier);
    at(51);
    key(window, Qt::Key_Right, Qt::AltModifier);
    at(51);
    key(window, Qt::Key_Left, Qt::AltModifier);
    at(50);
    key(window, Qt::Key_Home, Qt::AltModifier);
    at(1);
    key(window, Qt::Key_Left, Qt::AltModifier);
    at(1);
    key(window, Qt::Key_Escape);
    QCOMPARE(window.state(), State::solved);
    QCOMPARE(scene.step_bar->step_text(), QString());
    QCOMPARE(cell_texts(window), texts_of(Boards::solved_sample()));

    key(window, Qt::Key_Left, Qt::AltModifier);
    at(51);
    key(window, Qt::Key_Escape);
    key(window, Qt::Key_End, Qt::AltModifier);
    at(51);
    key(window, Qt::Key_Escape);
    key(window, Qt::Key_Home, Qt::AltModifier);
    at(1);
}

void StepViewTest::stepBarFollowsTheState()
{
    MainWindow window;
    const K::StepBar &bar = *window.scene->step_bar;
    const auto enabled = [&bar] {
        return QList<bool>{bar.first_step_action->isEnabled(), bar.previous_step_action->isEnabled(),
                           bar.next_step_action->isEnabled(), bar.last_step_action->isEnabled(),
                           bar.leave_action->isEnabled()};
    };
    const auto editing_controls = [&window] {
        return QList<bool>{window.scene->hint_action->isEnabled(), window.scene->hint_button->isEnabled(),
                           window.scene->candidates_action->isEnabled()};
    };
    QCOMPARE(enabled(), (QList<bool>{false, false, false, false, false}));
    QCOMPARE(editing_controls(), (QList<bool>{true, true, true}));
    // The buttons show the actions.
    for (QWidget *button : bar.buttons)
        QCOMPARE(button->isEnabled(), qobject_cast<QToolButton *>(button)->defaultAction()->isEnabled());

    type_board(window, Boards::sample());
    click_solve(window);
    QCOMPARE(enabled(), (QList<bool>{true, true, true, true, false}));
    QCOMPARE(editing_controls(), (QList<bool>{false, false, false}));
    for (QWidget *button : bar.buttons)
        QCOMPARE(button->isEnabled(), qobject_cast<QToolButton *>(button)->defaultAction()->isEnabled());

    window.go_to_step(1);
    QCOMPARE(enabled(), (QList<bool>{false, false, true, true, true}));
    window.go_to_step(20);
    QCOMPARE(enabled(), (QList<bool>{true, true, true, true, true}));
    window.go_to_step(51);
    QCOMPARE(enabled(), (QList<bool>{true, true, false, false, true}));
    QCOMPARE(editing_controls(), (QList<bool>{false, false, false}));
    // In the step view as in Solved: RESET, VYSVĚTLIT and the way back.
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("RESET"));
    QVERIFY(window.scene->explanation_button->isEnabled());
    QVERIFY(window.scene->back_to_puzzle_action->isEnabled());

    // A full board solves without a step: there is none to show.
    window.scene->solve_button->click();
    type_board(window, Boards::solved_sample());
    click_solve(window);
    QCOMPARE(window.state(), State::solved);
    QCOMPARE(enabled(), (QList<bool>{false, false, false, false, false}));
    window.go_to_step(1);
    QCOMPARE(window.state(), State::solved);
}

void StepViewTest::boardAtAStep_data()
{
    QTest::addColumn<Board>("puzzle");
    QTest::addColumn<int>("step");

    QTest::newRow("sample, step 1: E4") << Boards::sample() << 1;
    QTest::newRow("sample, step 31: C0") << Boards::sample() << 31;
    QTest::newRow("sample, step 51: G8, the last") << Boards::sample() << 51;
    QTest::newRow("empty board, step 2: B0") << Boards::empty() << 2;
    QTest::newRow("single 4 in A0, step 44: 3 rejected in E4") << Boards::four_in_field_zero() << 44;
}

// The board before the step, the solver's digits bold; the step's field
// framed, its row, column and box shaded; every empty field's candidates,
// the step's field with its record's list; the field's explanation with the
// lines on rejected digits; the board at that step copied.
void StepViewTest::boardAtAStep()
{
    QFETCH(Board, puzzle);
    QFETCH(int, step);

    SolvedWindow solved(puzzle);
    MainWindow &window = solved.window;
    window.go_to_step(step);

    const auto reference = Boards::solved(puzzle);
    QVERIFY(reference);
    const BazeZnalosti::Step &record = reference->stack[static_cast<std::size_t>(step - 1)];
    const Board before = V::board_before_step(*reference, step);
    QCOMPARE(window.state(), State::stepping);
    QCOMPARE(cell_texts(window), texts_of(before));
    for (int i = 0; i < 81; ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        QVERIFY(cell(window, i)->isReadOnly());
        if (before[index] != 0)
            QCOMPARE(cell(window, i)->font().bold(), puzzle[index] == 0);
    }
    QCOMPARE(framed(window), Fields{record.field});
    QCOMPARE(shaded(window), area_of(record.field));
    QCOMPARE(with_candidates(window), empty_fields(before));
    const BazeZnalosti::CandidateBoard candidates = BazeZnalosti::candidates_of(before);
    for (int i : empty_fields(before))
        QCOMPARE(cell(window, i)->candidates(), candidates[static_cast<std::size_t>(i)]);
    QCOMPARE(cell(window, record.field)->candidates(), record.possible_colors);
    QVERIFY(draws(cell(window, record.field), QColor(0x1f, 0x4e, 0x79)));

    QCOMPARE(text_area(window), V::explain_step_field(*reference, step));
    QCOMPARE(text_area(window), V::explain_field(Boards::coordinate(record.field), *reference));
    if (record.value != record.possible_colors.front())
        QVERIFY(text_area(window).contains(QStringLiteral(" nevede k řešení")));

    // The digits the search rejected there are struck through, and named.
    QStringList digits, rejected;
    for (int digit : record.possible_colors.to_vector()) {
        digits << QString::number(digit);
        if (digit < record.value)
            rejected << QString::number(digit);
    }
    QCOMPARE(cell(window, record.field)->rejected_candidates().to_vector().size(), std::size_t(rejected.size()));
    QCOMPARE(description(window, record.field),
             QStringLiteral("prázdné pole, vysvětlované pole, možné číslice ") + digits.join(QStringLiteral(", "))
                 + (rejected.isEmpty() ? QString()
                                       : QStringLiteral(", zavržené číslice ") + rejected.join(QStringLiteral(", "))));
    QCOMPARE(draws(cell(window, record.field), K::look_of(K::SudokuCell::Mark::clash).digit), !rejected.isEmpty());
    for (int i : empty_fields(before))
        if (i != record.field)
            QVERIFY(cell(window, i)->rejected_candidates().empty());

    QGuiApplication::clipboard()->clear();
    key(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Boards::format(before));
}

void StepViewTest::leavingTheStepView_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<State>("state");
    QTest::newRow("Escape: the solved board") << "Escape" << State::solved;
    QTest::newRow("the bar's control: the solved board") << "control" << State::solved;
    QTest::newRow("RESET: an empty board to type") << "RESET" << State::editing;
    QTest::newRow("Ctrl+Z: the puzzle as typed") << "Ctrl+Z" << State::editing;
}

void StepViewTest::leavingTheStepView()
{
    QFETCH(QString, how);
    QFETCH(State, state);

    SolvedWindow solved(Boards::sample());
    MainWindow &window = solved.window;
    cell(window, 10)->setFocus();
    window.go_to_step(31);
    if (how == QLatin1String("Escape"))
        key(window, Qt::Key_Escape);
    else if (how == QLatin1String("control"))
        QTest::mouseClick(window.scene->step_bar->buttons.back(), Qt::LeftButton);
    else if (how == QLatin1String("RESET"))
        click_solve(window);
    else
        key(window, Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(window.state(), state);
    QCOMPARE(shaded(window), Fields{});
    QCOMPARE(with_candidates(window), Fields{});
    QCOMPARE(window.scene->step_bar->step_text(), QString());
    if (state == State::solved) {
        // As after the solve: the solution, the solver's digits bold; the
        // field of the step still framed, its explanation still shown.
        QCOMPARE(cell_texts(window), texts_of(Boards::solved_sample()));
        for (int i = 0; i < 81; ++i) {
            QVERIFY(cell(window, i)->isReadOnly());
            QCOMPARE(cell(window, i)->font().bold(), Boards::sample()[static_cast<std::size_t>(i)] == 0);
        }
        QCOMPARE(framed(window), Fields{2});
        QVERIFY(text_area(window).startsWith(QStringLiteral("Sudoku před řešením pole C0 (Krok 31):\n")));
        QCOMPARE(window.scene->solve_button->text(), QStringLiteral("RESET"));
    } else {
        QCOMPARE(cell_texts(window), texts_of(how == QLatin1String("RESET") ? Boards::empty() : Boards::sample()));
        for (int i = 0; i < 81; ++i) {
            QVERIFY(!cell(window, i)->isReadOnly());
            QVERIFY(!cell(window, i)->font().bold());
        }
        QCOMPARE(framed(window), Fields{});
        QCOMPARE(text_area(window), QString());
        QVERIFY(window.sudoku.stack.empty());
        QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));
    }
}

void StepViewTest::clicksGoToTheirStep()
{
    SolvedWindow solved(Boards::four_in_field_zero());
    MainWindow &window = solved.window;
    const Board puzzle = Boards::four_in_field_zero();
    const auto reference = Boards::solved(puzzle);
    QVERIFY(reference);

    // A solver's digit of the solved board: the step that filled it.
    QTest::mouseClick(cell(window, 40), Qt::LeftButton);
    QCOMPARE(window.state(), State::stepping);
    QCOMPARE(window.shown_step(), 44);
    QCOMPARE(window.scene->coordination_list->currentText(), QStringLiteral("E4"));
    QCOMPARE(text_area(window), V::explain_field(QStringLiteral("E4"), *reference));
    QVERIFY(text_area(window).endsWith(
        QStringLiteral("Číslo 3 v poli E4 nevede k řešení: v řádku 4 by pro číslo 9 nezbylo žádné pole.\n")));

    // In the step view, a solver's digit shown and a field still empty.
    QTest::mouseClick(cell(window, 1), Qt::LeftButton);
    QCOMPARE(window.shown_step(), 1);
    QTest::mouseClick(cell(window, 80), Qt::LeftButton);
    QCOMPARE(window.shown_step(), V::get_step(reference->stack, 80));
    QCOMPARE(framed(window), Fields{80});

    // A given digit is explained on the solved board.
    QTest::mouseClick(cell(window, 0), Qt::LeftButton);
    QCOMPARE(window.state(), State::solved);
    QCOMPARE(text_area(window), QStringLiteral("Hodnota pole A0 byla definována uživatelem číslem 4.\n"));
    QCOMPARE(framed(window), Fields{0});
}

void StepViewTest::procedureLinesGoToTheirStep()
{
    SolvedWindow solved(Boards::sample());
    MainWindow &window = solved.window;
    click_explain(window);
    const QString procedure = text_area(window);
    QTextEdit *area = window.scene->explanation_area;
    const auto click_line = [area](int line) {
        const QRect where = area->cursorRect(QTextCursor(area->document()->findBlockByNumber(line)));
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, where.center() + QPoint(20, 0));
    };

    // The board follows the line; the procedure stays.
    click_line(31);
    QCOMPARE(window.state(), State::stepping);
    QCOMPARE(window.shown_step(), 31);
    QCOMPARE(framed(window), Fields{2});
    QCOMPARE(text_area(window), procedure);
    QCOMPARE(cell(window, 2)->text(), QString());
    // And so do the arrow keys in the text, a wrapped line's rows included.
    area->setFocus();
    for (int row = 0; row < 5 && area->textCursor().blockNumber() == 31; ++row) {
        QCOMPARE(window.shown_step(), 31);
        QTest::keyClick(area, Qt::Key_Down);
    }
    QCOMPARE(area->textCursor().blockNumber(), 32);
    QCOMPARE(window.shown_step(), 32);
    QCOMPARE(framed(window), Fields{10});
    // The heading shows the solved board.
    click_line(0);
    QCOMPARE(window.state(), State::solved);
    QCOMPARE(framed(window), Fields{});
    QCOMPARE(cell_texts(window), texts_of(Boards::solved_sample()));

    // VYSVĚTLIT in the step view explains on the solved board.
    window.go_to_step(5);
    click_explain(window);
    QCOMPARE(window.state(), State::solved);
    QCOMPARE(text_area(window), procedure);
}

// Walked with the step bar's keys while the text area shows the
// procedure: the procedure stays, the line of the step shown is marked across
// the text area's width and in view, and it names the field framed on the
// board; leaving the step view takes the mark away.
void StepViewTest::walkedProcedureLineMarked()
{
    SolvedWindow solved(Boards::sample());
    MainWindow &window = solved.window;
    QTextEdit *area = window.scene->explanation_area;
    area->resize(area->width(), 200);
    click_explain(window);
    const QString procedure = text_area(window);
    QVERIFY(area->extraSelections().isEmpty());
    const auto marked_line = [area] { return marked_line_of(area); };
    const auto in_view = [area](int line) {
        const QRect where = area->cursorRect(QTextCursor(area->document()->findBlockByNumber(line)));
        return area->viewport()->rect().contains(where);
    };
    const int steps = static_cast<int>(window.sudoku.stack.size());
    struct Move
    {
        Qt::Key key;
        int step;
    };
    for (const Move move : {Move{Qt::Key_Right, 1}, Move{Qt::Key_Right, 2}, Move{Qt::Key_End, steps},
                            Move{Qt::Key_Left, steps - 1}, Move{Qt::Key_Home, 1}}) {
        key(window, move.key, Qt::AltModifier);
        QCOMPARE(window.shown_step(), move.step);
        QCOMPARE(text_area(window), procedure);
        QCOMPARE(marked_line(), move.step);
        QVERIFY2(in_view(move.step), qPrintable(QString::number(move.step)));
        const int field = window.sudoku.stack[static_cast<std::size_t>(move.step - 1)].field;
        QCOMPARE(framed(window), Fields{field});
        const QString line = area->document()->findBlockByNumber(move.step).text();
        QVERIFY2(line.contains(KomunikacniModul::get_field_coordinate(field)), qPrintable(line));
    }
    key(window, Qt::Key_Escape);
    QCOMPARE(window.state(), State::solved);
    QCOMPARE(marked_line(), -1);

    // From a field's explanation the step bar shows each step's field, and
    // marks nothing.
    window.cell_clicked_action(0);
    key(window, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window.shown_step(), 1);
    QVERIFY(text_area(window) != procedure);
    QVERIFY(area->extraSelections().isEmpty());
}

void StepViewTest::candidatesWhileEditing()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    type_board(window, Boards::sample());
    QCOMPARE(with_candidates(window), Fields{});

    cell(window, 40)->setFocus();
    key(window, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(window.scene->candidates_action->isChecked());
    Board board = Boards::sample();
    // Every empty field shows the digits no related field holds; a field
    // with a digit draws none.
    const auto follows_the_board = [&] {
        const BazeZnalosti::CandidateBoard candidates = BazeZnalosti::candidates_of(board);
        for (int i : empty_fields(board))
            if (cell(window, i)->candidates() != candidates[static_cast<std::size_t>(i)])
                return false;
        return true;
    };
    QVERIFY(follows_the_board());
    QCOMPARE(description(window, 40), QStringLiteral("prázdné pole, možné číslice 5"));
    QCOMPARE(description(window, 2), QStringLiteral("prázdné pole, možné číslice 1, 2, 4"));
    QVERIFY(draws(cell(window, 40), QColor(0x1f, 0x4e, 0x79)));
    QVERIFY(!draws(cell(window, 0), QColor(0x1f, 0x4e, 0x79)));
    QCOMPARE(description(window, 0), QStringLiteral("zadaná číslice"));

    // Every edit: a 1 in C0 and a 2 in B1 leave A2, which could take 1 or 2,
    // without a candidate, and it is marked.
    QTest::keyClicks(cell(window, 2), QStringLiteral("1"));
    board[2] = 1;
    QVERIFY(follows_the_board());
    QCOMPARE(description(window, 2), QStringLiteral("zadaná číslice"));
    QCOMPARE(description(window, 18), QStringLiteral("prázdné pole, možné číslice 2"));
    QTest::keyClicks(cell(window, 10), QStringLiteral("2"));
    board[10] = 2;
    QVERIFY(follows_the_board());
    QVERIFY(cell(window, 18)->candidates().empty());
    QCOMPARE(description(window, 18), QStringLiteral("prázdné pole, žádná možná číslice"));
    QVERIFY(draws(cell(window, 18), K::look_of(K::SudokuCell::Mark::clash).digit));
    // And emptied again.
    cell(window, 10)->setFocus();
    QTest::keyClick(cell(window, 10), Qt::Key_Delete);
    board[10] = 0;
    QVERIFY(follows_the_board());
    QCOMPARE(description(window, 18), QStringLiteral("prázdné pole, možné číslice 2"));

    // Off again, by the toggle's button.
    QTest::mouseClick(window.scene->candidates_button, Qt::LeftButton);
    QVERIFY(!window.scene->candidates_action->isChecked());
    QCOMPARE(with_candidates(window), Fields{});
    QCOMPARE(description(window, 18), QStringLiteral("prázdné pole"));
}

void StepViewTest::candidatesLaidOutAsAKeypad_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("the board's 60 pixels") << 60;
    QTest::newRow("a cell shrunk to 36 pixels") << 36;
    QTest::newRow("a cell grown to 96 pixels") << 96;
}

// 1 in the top left third of the cell, 5 in the middle, 9 in the bottom
// right, at every size of cell.
void StepViewTest::candidatesLaidOutAsAKeypad()
{
    QFETCH(int, size);

    QWidget parent;
    K::SudokuCell box(&parent);
    box.setFixedSize(size, size);
    QFont font = box.font();
    font.setPixelSize(size * 2 / 5);
    box.setFont(font);
    // What the candidate adds to the cell as drawn without one.
    box.hide_candidates();
    const QImage plain = box.grab().toImage();
    for (const int digit : {1, 5, 9, 3, 7}) {
        box.show_candidates(BazeZnalosti::CandidateList::fromDigits({digit}));
        const QImage image = box.grab().toImage();
        QRect drawn;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != plain.pixel(x, y))
                    drawn |= QRect(x, y, 1, 1);
        QVERIFY2(!drawn.isEmpty(), qPrintable(QStringLiteral("digit %1 not drawn").arg(digit)));
        const QRect third((digit - 1) % 3 * size / 3, (digit - 1) / 3 * size / 3, size / 3 + 1, size / 3 + 1);
        QVERIFY2(third.contains(drawn),
                 qPrintable(QStringLiteral("digit %1 drawn at %2,%3 %4x%5, outside its third")
                                .arg(digit)
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())));
        // Large enough to read: a third of the digit's place at least.
        QVERIFY2(drawn.height() >= size / 9,
                 qPrintable(QStringLiteral("digit %1 %2 high").arg(digit).arg(drawn.height())));
    }
}

void StepViewTest::hintAnswers_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fields>("framed");
    QTest::addColumn<Fields>("clashing");
    QTest::addColumn<Fields>("blamed");
    QTest::addColumn<QString>("status");

    // The first stage of a person's step: its technique and where to look.
    QTest::newRow("sample: a naked single in E4's box")
        << Boards::sample() << QStringLiteral("Nahá jednička ve čtverci 3x3 D3–F5.\n") << Fields{} << Fields{}
        << Fields{} << QStringLiteral("Dalším stiskem Nápovědy uvidíte pole, o která jde.");
    // Where no technique goes on, the search's step as the procedure has it.
    QTest::newRow("empty: only the search, A0 takes a 1")
        << Boards::empty() << QString() << Fields{0} << Fields{} << Fields{}
        << QStringLiteral(
               "Nápověda ukazuje první krok postupu. Dalším stiskem Nápovědy doplníte číslici 1 do pole A0.");
    Board fives = Boards::sample();
    fives[2] = 5;
    QTest::newRow("a clash: the clash marks")
        << fives << QStringLiteral("Nápovědu nelze dát: označená čísla porušují pravidla sudoku. Nejprve je opravte.")
        << Fields{} << Fields{0, 2} << Fields{} << QString();
    Board mistyped = Boards::sample();
    mistyped[1] = 1;
    QTest::newRow("no solution: the digit to blame")
        << mistyped << QStringLiteral("Nápovědu nelze dát: toto sudoku nemá řešení.") << Fields{} << Fields{}
        << Fields{1} << QStringLiteral("Sudoku bude mít řešení, když se odebere označené číslo v poli B0.");
    QTest::newRow("full: solved") << Boards::solved_sample()
                                  << QStringLiteral("Sudoku je vyřešené, všechna pole jsou vyplněna.") << Fields{}
                                  << Fields{} << Fields{} << QString();
}

void StepViewTest::hintAnswers()
{
    QFETCH(Board, board);
    QFETCH(QString, text);
    QFETCH(Fields, framed);
    QFETCH(Fields, clashing);
    QFETCH(Fields, blamed);
    QFETCH(QString, status);

    for (const bool by_key : {true, false}) {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        type_board(window, board);
        cell(window, 70)->setFocus();
        const auto messages = ModalBoxes::messages_during([&] {
            if (by_key)
                key(window, Qt::Key_H, Qt::ControlModifier);
            else
                QTest::mouseClick(window.scene->hint_button, Qt::LeftButton);
        });
        QCOMPARE(messages.size(), std::size_t(0));

        BazeZnalosti::Sudoku reference;
        const V::Hint hint = V::find_hint(reference, board);
        QCOMPARE(text_area(window), text.isEmpty() ? K::hint_only_search + QLatin1Char('\n') + hint.text : text);
        QCOMPARE(::framed(window), framed);
        QCOMPARE(fields_where(window,
                              [](const K::SudokuCell *box) { return box->mark() == K::SudokuCell::Mark::clash; }),
                 clashing);
        QCOMPARE(fields_where(window,
                              [](const K::SudokuCell *box) { return box->mark() == K::SudokuCell::Mark::blamed; }),
                 blamed);
        QCOMPARE(window.status_message->text(), status);
        // Nothing solved: the same state, the same cells, the window's own
        // solver untouched.
        QCOMPARE(window.state(), State::editing);
        QCOMPARE(cell_texts(window), texts_of(board));
        QVERIFY(window.sudoku.stack.empty());
    }
}

// Four presses: the technique, its fields, the step, and the digit written
// as if typed. Over and over, the sample fills up to its solution, every
// digit the solution's, and then the hint says so.
void StepViewTest::hintWalksThePuzzle()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    type_board(window, Boards::sample());
    cell(window, 0)->setFocus();

    for (int press = 1; press <= 4; ++press) {
        QCOMPARE(cell(window, 40)->text(), QString());
        key(window, Qt::Key_H, Qt::ControlModifier);
    }
    QCOMPARE(cell(window, 40)->text(), QStringLiteral("5"));
    QVERIFY(!cell(window, 40)->isReadOnly());
    QVERIFY(!cell(window, 40)->font().bold());
    QCOMPARE(description(window, 40), QStringLiteral("zadaná číslice"));
    QCOMPARE(window.status_message->text(), QStringLiteral("Do pole E4 je doplněna číslice 5."));
    QCOMPARE(framed(window), Fields{});
    QCOMPARE(text_area(window), QString());
    // Typed, it can be taken back.
    cell(window, 40)->setFocus();
    QTest::keyClick(cell(window, 40), Qt::Key_Backspace);
    QCOMPARE(cell(window, 40)->text(), QString());

    const Board solution = Boards::solved_sample();
    int written = 0;
    for (int press = 0; press < 4 * 51 && window.scene->shown_board() != solution; ++press) {
        const Board before = window.scene->shown_board();
        key(window, Qt::Key_H, Qt::ControlModifier);
        const Board after = window.scene->shown_board();
        for (int field = 0; field < 81; ++field) {
            const auto at = static_cast<std::size_t>(field);
            if (after[at] != before[at]) {
                QCOMPARE(after[at], solution[at]);
                ++written;
            }
        }
    }
    QCOMPARE(written, 51);
    QCOMPARE(cell_texts(window), texts_of(solution));
    key(window, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(text_area(window), QStringLiteral("Sudoku je vyřešené, všechna pole jsou vyplněna."));
}

void StepViewTest::hintGoesWithAnEdit()
{
    MainWindow window;
    type_board(window, Boards::sample());
    window.scene->hint_action->trigger();
    window.scene->hint_action->trigger();
    QCOMPARE(framed(window), Fields{40});
    QVERIFY(!text_area(window).isEmpty());

    // Another digit typed: the hint was for the board before it.
    QTest::keyClicks(cell(window, 80 - 2), QStringLiteral("1"));
    QCOMPARE(framed(window), Fields{});
    QCOMPARE(text_area(window), QString());
    QCOMPARE(window.status_message->text(), QString());
    QCOMPARE(window.hint_stage(), 0);
    // The next press starts the hint for this board anew; it does not write.
    window.scene->hint_action->trigger();
    QCOMPARE(window.hint_stage(), 1);
    QCOMPARE(cell(window, 40)->text(), QString());
    window.scene->hint_action->trigger();
    QCOMPARE(framed(window).size(), 1);

    // Solving takes the hint away too.
    click_solve(window);
    QCOMPARE(window.state(), State::solved);
    QCOMPARE(framed(window), Fields{});
    QCOMPARE(text_area(window), QString());
    QCOMPARE(window.hint_stage(), 0);
}

void StepViewTest::personPathWalked_data()
{
    QTest::addColumn<Board>("puzzle");
    QTest::newRow("the sample: singles") << Boards::sample();
    QTest::newRow("a path that takes candidates away")
        << Boards::famous_board(QStringLiteral("norvig-grid2-17-givens"));
    QTest::newRow("a path the search ends") << Boards::famous_board(QStringLiteral("inkala-2010"));
}

// "Postup člověka" walked with the step bar's keys: at step k the board as
// the steps before it left it (their digits, every empty field's digits by
// the rules less those the steps took away), the step's pattern framed, what
// it takes away struck through and never the solution's digit, and its
// sentence in the text area; "Postup algoritmu" walks the procedure again.
void StepViewTest::personPathWalked()
{
    QFETCH(Board, puzzle);
    SolvedWindow solved(puzzle);
    MainWindow &window = solved.window;
    K::StepBar &bar = *window.scene->step_bar;
    QVERIFY(bar.algorithm_path_action->isChecked());
    QVERIFY(!bar.walks_person_path());
    // Alt+C: "Postup člověka", wherever the focus is.
    key(window, Qt::Key_C, Qt::AltModifier);
    QVERIFY(bar.walks_person_path());
    QCOMPARE(window.state(), State::solved);

    const BazeZnalosti::HumanPath path = BazeZnalosti::human_path(puzzle);
    const auto reference = Boards::solved(puzzle);
    QVERIFY(reference);
    const Board solution = Boards::solution_of(puzzle);
    const int steps = static_cast<int>(path.steps.size());
    QVERIFY(steps > 1);
    Board board = puzzle;
    std::array<std::uint16_t, 81> taken{};
    for (int k = 1; k <= steps; ++k) {
        key(window, Qt::Key_Right, Qt::AltModifier);
        const BazeZnalosti::HumanStep &step = path.steps[static_cast<std::size_t>(k - 1)];
        const QString where = QStringLiteral("step %1").arg(k);
        QCOMPARE(window.state(), State::stepping);
        QCOMPARE(window.shown_step(), k);
        QCOMPARE(bar.step_text(), QStringLiteral("Krok %1 z %2").arg(k).arg(steps));
        QCOMPARE(text_area(window), V::explain_human_step(step) + QLatin1Char('\n'));
        QCOMPARE(cell_texts(window), texts_of(board));
        Fields pattern(step.pattern.begin(), step.pattern.end());
        std::sort(pattern.begin(), pattern.end());
        QCOMPARE(framed(window), pattern);
        for (int field = 0; field < 81; ++field) {
            const auto at = static_cast<std::size_t>(field);
            const K::SudokuCell *box = cell(window, field);
            if (board[at] != 0)
                continue;
            std::uint16_t own = 0;
            for (int digit : Boards::free_digits(board, field))
                own = static_cast<std::uint16_t>(own | (1U << (digit - 1)));
            QVERIFY2(box->shows_candidates() && box->candidates().mask() == (own & ~taken[at]), qPrintable(where));
            QVERIFY2(!box->rejected_candidates().contains(solution[at]), qPrintable(where));
        }
        for (const BazeZnalosti::Placement &elimination : step.eliminations) {
            QVERIFY2(cell(window, elimination.field)->rejected_candidates().contains(elimination.digit),
                     qPrintable(where));
            taken[static_cast<std::size_t>(elimination.field)] |=
                static_cast<std::uint16_t>(1U << (elimination.digit - 1));
        }
        for (const BazeZnalosti::Placement &placement : step.placements) {
            // The digit placed is the one left standing.
            const K::SudokuCell *box = cell(window, placement.field);
            QCOMPARE(box->candidates().mask() & ~box->rejected_candidates().mask(), 1 << (placement.digit - 1));
            QCOMPARE(placement.digit, solution[static_cast<std::size_t>(placement.field)]);
            board[static_cast<std::size_t>(placement.field)] = placement.digit;
        }
    }
    QCOMPARE(board, solution);
    key(window, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window.shown_step(), steps);
    QVERIFY(!bar.next_step_action->isEnabled());

    // A digit of the solved board clicked: the person's step that placed it.
    key(window, Qt::Key_Escape);
    QCOMPARE(cell_texts(window), texts_of(solution));
    const BazeZnalosti::Placement last = path.steps.back().placements.back();
    QTest::mouseClick(cell(window, last.field), Qt::LeftButton);
    QCOMPARE(window.shown_step(), steps);

    // Back to the search's procedure: its own steps, from step 1.
    QTest::mouseClick(bar.path_buttons[0], Qt::LeftButton);
    QVERIFY(!bar.walks_person_path());
    QCOMPARE(window.shown_step(), 1);
    QCOMPARE(bar.step_text(), QStringLiteral("Krok 1 z %1").arg(reference->stack.size()));
    QCOMPARE(text_area(window), V::explain_step_field(*reference, 1));
}

// "Postup" with "Postup člověka" on lists the path, one line per step; a
// line clicked goes to its step and the list stays, its line marked while
// walked; the other walk chosen lists the search's procedure, as it always
// reads.
void StepViewTest::personPathListed()
{
    SolvedWindow solved(Boards::famous_board(QStringLiteral("norvig-grid2-17-givens")));
    MainWindow &window = solved.window;
    K::StepBar &bar = *window.scene->step_bar;
    QTextEdit *area = window.scene->explanation_area;
    const auto reference = Boards::solved(Boards::famous_board(QStringLiteral("norvig-grid2-17-givens")));
    const QString procedure = V::explain_solution_procedure(reference->stack);
    click_explain(window);
    QCOMPARE(text_area(window), procedure);

    bar.person_path_action->trigger();
    const BazeZnalosti::HumanPath path =
        BazeZnalosti::human_path(Boards::famous_board(QStringLiteral("norvig-grid2-17-givens")));
    const QString listed = V::explain_human_path(path);
    QCOMPARE(text_area(window), listed);
    QCOMPARE(area->document()->blockCount(), static_cast<int>(path.steps.size()) + 2);
    // Line k is step k, numbered as the procedure numbers its steps.
    QCOMPARE(area->document()->findBlockByNumber(12).text(),
             QStringLiteral("Krok 12: ") + V::explain_human_step(path.steps[11]));
    QCOMPARE(area->document()->findBlockByNumber(1).text(),
             QStringLiteral("Krok  1: ") + V::explain_human_step(path.steps[0]));
    const auto marked_line = [area] { return marked_line_of(area); };
    const auto click_line = [area](int line) {
        const QRect where = area->cursorRect(QTextCursor(area->document()->findBlockByNumber(line)));
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, where.center() + QPoint(20, 0));
    };
    click_line(12);
    QCOMPARE(window.state(), State::stepping);
    QCOMPARE(window.shown_step(), 12);
    QCOMPARE(text_area(window), listed);
    Fields pattern(path.steps[11].pattern.begin(), path.steps[11].pattern.end());
    std::sort(pattern.begin(), pattern.end());
    QCOMPARE(framed(window), pattern);
    key(window, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window.shown_step(), 13);
    QCOMPARE(text_area(window), listed);
    QCOMPARE(marked_line(), 13);

    // The search's procedure again, unchanged, and its walk from step 1.
    bar.algorithm_path_action->trigger();
    QCOMPARE(text_area(window), procedure);
    QCOMPARE(window.shown_step(), 1);
    QCOMPARE(marked_line(), 1);
    QCOMPARE(framed(window), Fields{reference->stack.front().field});
}

void StepViewTest::newControlsComeAfterTheTextArea()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    K::SudokuGUI &scene = *window.scene;
    const auto walk_from_text_area = [&](int count) {
        scene.explanation_area->setFocus();
        QList<QWidget *> walked;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget();
        }
        return walked;
    };
    // Editing: the hint and the toggle, "Hrát" and the game's menu (the
    // rest of the game's row waits for a game), then round to A0.
    QCOMPARE(walk_from_text_area(5),
             (QList<QWidget *>{scene.hint_button, scene.candidates_button, scene.play_button, scene.game_menu_button,
                               cell(window, 0)}));

    type_board(window, Boards::sample());
    click_solve(window);
    const QList<QWidget *> &bar = scene.step_bar->buttons;
    const QList<QWidget *> &walks = scene.step_bar->path_buttons;
    QCOMPARE(walk_from_text_area(8),
             (QList<QWidget *>{scene.game_menu_button, walks[0], walks[1], bar[0], bar[1], bar[2], bar[3],
                               cell(window, 0)}));
    // A step bar button pressed by keyboard.
    bar[2]->setFocus();
    QTest::keyClick(bar[2], Qt::Key_Space);
    QCOMPARE(window.state(), State::stepping);
    QCOMPARE(window.shown_step(), 1);
    QCOMPARE(walk_from_text_area(7),
             (QList<QWidget *>{scene.game_menu_button, walks[0], walks[1], bar[2], bar[3], bar[4], cell(window, 0)}));
}

// The cells' style sheets, fonts and look in Editing and Solved are the same
// after a visit to the step view and with the candidates toggled off.
void StepViewTest::cellsLookAsBeforeOutsideTheStepView()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    type_board(window, Boards::sample());
    QStringList sheets;
    for (int i = 0; i < 81; ++i)
        sheets << cell(window, i)->styleSheet();
    const QImage editing = window.scene->text_boxes[40]->grab().toImage();
    window.scene->candidates_action->trigger();
    window.scene->candidates_action->trigger();
    QCOMPARE(window.scene->text_boxes[40]->grab().toImage(), editing);

    click_solve(window);
    QList<QImage> solved;
    for (int i : {0, 2, 40})
        solved << cell(window, i)->grab().toImage();
    window.go_to_step(20);
    window.leave_step_view_action();
    window.scene->frame_field(-1);
    QList<QImage> again;
    for (int i : {0, 2, 40})
        again << cell(window, i)->grab().toImage();
    QCOMPARE(again, solved);
    for (int i = 0; i < 81; ++i) {
        QCOMPARE(cell(window, i)->styleSheet(), sheets[i]);
        QCOMPARE(cell(window, i)->font().pointSize(), 16);
        QCOMPARE(cell(window, i)->font().family(), QStringLiteral("Arial"));
    }
}

QTEST_MAIN(StepViewTest)
#include "tst_step_view.moc"

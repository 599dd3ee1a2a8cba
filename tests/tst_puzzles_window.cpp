// Puzzles for learners and setters in the window, in either edition: a new
// puzzle by level with Ctrl+N (and in the full edition from the menu), loaded
// as a file is; a puzzle to practise a technique on, played up to the step
// that needs it; after a solve the rating and the setter's notes and marks,
// each mark with a colour that reads on white and light blue and a cue drawn
// besides; and a long search for a smallest set to blame that the user can
// cancel.

#include "BazeDat.h"
#include "BazeZnalosti_techniques.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "boards.h"
#include "modal_boxes.h"
#include "puzzle_checks.h"
#include "window_helpers.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextEdit>
#include <QtTest>

#include <memory>

#ifdef SUDOKU_FULL_EDITION
#include <QMenuBar>
#endif

using BazeDat::Board;
using BazeZnalosti::Level;
using InferencniModul::MainWindow;
using Mark = KomunikacniModul::SudokuCell::Mark;
using namespace WindowHelpers;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Level)
Q_DECLARE_METATYPE(BazeZnalosti::Technique)

namespace {

using Fields = QList<int>;

Fields fields_of(const BazeZnalosti::FieldSet &set)
{
    Fields fields;
    for (int i = 0; i < 81; ++i)
        if (set[static_cast<std::size_t>(i)])
            fields << i;
    return fields;
}

QString note(MainWindow &window) { return window.puzzle_note->text(); }

// Whether the part of the widget, as drawn, shows a pixel of about this
// colour.
bool draws(QWidget *widget, const QColor &color, const QRect &part)
{
    return image_draws(widget->grab().toImage(), color, 30, part);
}

bool draws(QWidget *widget, const QColor &color) { return draws(widget, color, widget->rect()); }

const QColor second_solution_color(0x6a, 0x1b, 0x9a);
const QColor removable_color(0x00, 0x5a, 0x4e);
const QColor smallest_blame_color(0x9c, 0x00, 0x4f);

// The sample's solution without a rectangle of four fields whose digits 1
// and 3 can swap: exactly two solutions.
Board two_solutions()
{
    return Boards::parse("534678912672195348198342567859760420426850790713924856961537284287419635345286179");
}

Board sample_mistyped_twice()
{
    Board board = Boards::sample();
    board[1] = 1;
    board[9] = 2;
    return board;
}

// Seven givens of a solution changed: only seven givens removed leave it a
// solution, which takes the search for them about a second.
Board mistyped_seven_times()
{
    return Boards::parse("763198000980005476105734089420910830318200590650873004536001948070386005891000320");
}

QStringList texts_of_menu(QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << QString(action->text()).remove(QLatin1Char('&'));
    return texts;
}

// The number of the puzzle in "Sudoku č. 123, obtížnost lehké.", and its
// level's word.
std::pair<quint64, QString> status_of_new_puzzle(MainWindow &window)
{
    static const QRegularExpression pattern(QStringLiteral("^Sudoku č\\. (\\d+), obtížnost (.+)\\.$"));
    const QRegularExpressionMatch match = pattern.match(window.status_message->text());
    if (!match.hasMatch())
        return {0, QString()};
    return {match.captured(1).toULongLong(), match.captured(2)};
}

const QStringList level_words = {"lehké", "střední", "těžké", "velmi těžké"};

} // namespace

class PuzzlesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newPuzzleWithControlN_data();
    void newPuzzleWithControlN();
#ifdef SUDOKU_FULL_EDITION
    void newPuzzleFromTheMenu();
#endif
    void newPuzzleOnlyWhileEditing();
    void notesAfterASolve_data();
    void notesAfterASolve();
    void secondSolutionMarks();
    void manyGivensProposed();
    void smallestSetToBlame();
    void marksReadWithoutColour();
    void longSearchCanBeCancelled_data();
    void longSearchCanBeCancelled();
    void practiceATechnique_data();
    void practiceATechnique();
    void practiceFromTheMenu();
};

void PuzzlesWindowTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void PuzzlesWindowTest::newPuzzleWithControlN_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("key");
    QTest::newRow("L: easy") << Level::easy << int(Qt::Key_L);
    QTest::newRow("S: medium") << Level::medium << int(Qt::Key_S);
    QTest::newRow("T: hard") << Level::hard << int(Qt::Key_T);
    QTest::newRow("V: very hard") << Level::very_hard << int(Qt::Key_V);
}

void PuzzlesWindowTest::newPuzzleWithControlN()
{
    QFETCH(Level, level);
    QFETCH(int, key);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Typed digits go: the new puzzle replaces the board.
    QTest::keyClicks(cell(window, 0), QStringLiteral("9"));
    QTest::keyClick(cell(window, 40), Qt::Key_N, Qt::ControlModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu, window.scene->new_puzzle_menu);
    // The levels, and after a separator the practice of a technique.
    QCOMPARE(texts_of_menu(menu), (QStringList{"Lehké", "Střední", "Těžké", "Velmi těžké", "", "Procvičit techniku…"}));
    QTest::keyClick(menu, Qt::Key(key));
    QVERIFY(!QApplication::activePopupWidget());

    const auto [number, word] = status_of_new_puzzle(window);
    QVERIFY2(number >= 1 && number <= 999999, qPrintable(window.status_message->text()));
    QCOMPARE(word, level_words[static_cast<int>(level) - 1]);
    QCOMPARE(cell_texts(window), texts_of(*BazeZnalosti::generate_puzzle(level, number)));
    // Loaded as a file is: editable, not bold, ready for ŘEŠIT.
    QCOMPARE(window.state(), MainWindow::State::editing);
    for (const QLineEdit *box : window.scene->text_boxes)
        QVERIFY(!box->isReadOnly() && !box->font().bold());
    click_solve(window);
    QCOMPARE(window.state(), MainWindow::State::solved);
    QCOMPARE(window.status_message->text(), QStringLiteral("Sudoku má právě jedno řešení."));
    QVERIFY2(note(window).startsWith(QStringLiteral("Obtížnost: ") + word + QLatin1Char(',')),
             qPrintable(note(window)));
    QVERIFY2(note(window).endsWith(
                 QStringLiteral("Sudoku je minimální: bez kteréhokoli zadaného čísla by mělo více řešení.")),
             qPrintable(note(window)));
}

#ifdef SUDOKU_FULL_EDITION
void PuzzlesWindowTest::newPuzzleFromTheMenu()
{
    MainWindow window;
    QMenu *load = window.menuBar()->actions().constFirst()->menu();
    QMenu *levels = load->actions().at(2)->menu();
    QCOMPARE(levels, window.scene->new_puzzle_menu);
    QCOMPARE(QString(levels->title()).remove(QLatin1Char('&')), QStringLiteral("Nové sudoku"));
    levels->actions().at(1)->trigger();
    const auto [number, word] = status_of_new_puzzle(window);
    QCOMPARE(word, QStringLiteral("střední"));
    QCOMPARE(cell_texts(window), texts_of(*BazeZnalosti::generate_puzzle(Level::medium, number)));
}
#endif

void PuzzlesWindowTest::newPuzzleOnlyWhileEditing()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.load_generated_puzzle(Level::hard, 42);
    QCOMPARE(window.status_message->text(), QStringLiteral("Sudoku č. 42, obtížnost těžké."));
    QCOMPARE(note(window), QString());
    const QStringList puzzle = texts_of(*BazeZnalosti::generate_puzzle(Level::hard, 42));
    QCOMPARE(cell_texts(window), puzzle);

    // The cells' context menu holds the levels too, off while solved.
    std::unique_ptr<QMenu> context(cell(window, 7)->create_board_context_menu());
    QVERIFY(context->actions().contains(window.scene->new_puzzle_menu->menuAction()));
    QVERIFY(window.scene->new_puzzle_menu->menuAction()->isEnabled());
    click_solve(window);
    QVERIFY(!window.scene->new_puzzle_action->isEnabled());
    QVERIFY(!window.scene->new_puzzle_menu->menuAction()->isEnabled());
    QTest::keyClick(cell(window, 40), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!QApplication::activePopupWidget());
    const QStringList solved = cell_texts(window);
    window.load_generated_puzzle(Level::easy, 1);
    QCOMPARE(cell_texts(window), solved);

    // Back to the puzzle: editing again, and a new one loads.
    QTest::keyClick(cell(window, 5), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell_texts(window), puzzle);
    QVERIFY(window.scene->new_puzzle_action->isEnabled());
    window.load_generated_puzzle(Level::easy, 1);
    QCOMPARE(cell_texts(window), texts_of(*BazeZnalosti::generate_puzzle(Level::easy, 1)));
}

void PuzzlesWindowTest::notesAfterASolve_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<QString>("note");
    QTest::addColumn<Fields>("removable");

    const BazeZnalosti::FieldSet removable = PuzzleChecks::removable_apart(Boards::sample());
    QTest::newRow("the sample: every step has one digit, not minimal")
        << Boards::sample()
        << QStringLiteral("Obtížnost: lehké, nejtěžší potřebná technika: nahá jednička. Sudoku není minimální: "
                          "kterékoli z podtržených zadaných čísel (%1) lze odebrat samo a řešení zůstane jediné.")
               .arg(removable.count())
        << fields_of(removable);
    const Board easy = *BazeZnalosti::generate_puzzle(Level::easy, 3);
    // Number 3 needs a hidden single: naked singles alone do not fill it.
    QVERIFY(PuzzleChecks::solved_by_singles(easy) && !PuzzleChecks::solved_by_single_candidates(easy)
            && PuzzleChecks::removable_apart(easy).none());
    QTest::newRow("a generated easy puzzle: minimal")
        << easy
        << QStringLiteral("Obtížnost: lehké, nejtěžší potřebná technika: skrytá jednička. Sudoku je minimální: bez "
                          "kteréhokoli zadaného čísla by mělo více řešení.")
        << Fields{};
    // A minimal puzzle and one digit more of its solution: only that digit
    // can go.
    Board one_more = easy;
    const Board easy_solution = *BazeZnalosti::ExactCompletionTest::find(easy);
    for (std::size_t field = 0; field < one_more.size(); ++field) {
        if (one_more[field] != 0)
            continue;
        Board candidate = easy;
        candidate[field] = easy_solution[field];
        if (PuzzleChecks::removable_apart(candidate).count() == 1) {
            one_more = candidate;
            break;
        }
    }
    QVERIFY(PuzzleChecks::removable_apart(one_more).count() == 1);
    const auto one_more_rating = BazeZnalosti::rate_like_a_person(one_more);
    QVERIFY(one_more_rating);
    QTest::newRow("one given more than a minimal puzzle: that one can go")
        << one_more
        << KomunikacniModul::human_rating_note(static_cast<int>(one_more_rating->level),
                                               KomunikacniModul::technique_name(
                                                   static_cast<int>(one_more_rating->hardest)),
                                               false)
            + QStringLiteral(" Sudoku není minimální: podtržené zadané číslo lze odebrat a řešení zůstane jediné.")
        << fields_of(PuzzleChecks::removable_apart(one_more));
    // No sound step fills a puzzle with two solutions: it takes the search.
    QTest::newRow("two solutions: F3 decides")
        << two_solutions()
        << QStringLiteral("Obtížnost: velmi těžké, techniky nestačí a je třeba zkoušet. Malá číslice v rohu pole je "
                          "z jiného řešení. Doplníte-li 1 do pole F3, bude mít sudoku jediné řešení.")
        << Fields{};
}

void PuzzlesWindowTest::notesAfterASolve()
{
    QFETCH(Board, board);
    QFETCH(QString, note);
    QFETCH(Fields, removable);

    MainWindow window;
    type_board(window, board);
    click_solve(window);
    QCOMPARE(::note(window), note);
    QCOMPARE(fields_with(window, Mark::removable), removable);
    QCOMPARE(window.puzzle_note->toolTip(), note);

    // RESET takes the marks and the note away.
    click_solve(window);
    QCOMPARE(::note(window), QString());
    for (const Mark mark : {Mark::removable, Mark::second_solution})
        QCOMPARE(fields_with(window, mark), Fields{});
}

// The four fields of the rectangle, each with the other solution's digit.
void PuzzlesWindowTest::secondSolutionMarks()
{
    MainWindow window;
    type_board(window, two_solutions());
    click_solve(window);
    const Board shown = Boards::solved_sample();
    QCOMPARE(window.scene->shown_board(), shown);
    const std::vector<Board> solutions = PuzzleChecks::all_solutions(two_solutions(), 10);
    QCOMPARE(solutions.size(), std::size_t(2));
    const Board other = solutions[0] == shown ? solutions[1] : solutions[0];
    Fields differ;
    for (int i = 0; i < 81; ++i) {
        if (other[static_cast<std::size_t>(i)] != shown[static_cast<std::size_t>(i)])
            differ << i;
        QCOMPARE(cell(window, i)->alternative_digit(), differ.contains(i) ? other[static_cast<std::size_t>(i)] : 0);
    }
    QCOMPARE(differ, (Fields{32, 35, 41, 44}));
    QCOMPARE(fields_with(window, Mark::second_solution), differ);
}

// No single given makes the empty board's solution unique: the digits of
// the shown solution in the fields named, the whole list in the tooltip.
void PuzzlesWindowTest::manyGivensProposed()
{
    MainWindow window;
    click_solve(window);
    const QString text = note(window);
    const QString opening = QStringLiteral("Obtížnost: velmi těžké, techniky nestačí a je třeba zkoušet. Malá "
                                           "číslice v rohu pole je z jiného řešení. Jedno číslo nestačí; doplníte-li "
                                           "zobrazené číslice do polí ");
    QVERIFY2(text.startsWith(opening), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("), bude mít sudoku jediné řešení.")), qPrintable(text));
    const QStringList tooltip = window.puzzle_note->toolTip().split(QLatin1Char('\n'));
    QCOMPARE(tooltip.size(), 2);
    QCOMPARE(tooltip[0], text);
    const QStringList fields = tooltip[1].split(QStringLiteral(", "));
    QVERIFY(text.contains(QStringLiteral("(celkem %1)").arg(fields.size())));
    QVERIFY(text.contains(QStringList(fields.mid(0, 8)).join(QStringLiteral(", ")) + QStringLiteral(", …")));

    Board completed{};
    for (const QString &field : fields) {
        const int index = (field[1].unicode() - '0') * 9 + (field[0].unicode() - 'A');
        completed[static_cast<std::size_t>(index)] = cell(window, index)->text().toInt();
    }
    QVERIFY(Boards::has_unique_solution(completed));
    QCOMPARE(*BazeZnalosti::ExactCompletionTest::find(completed), Boards::solved_empty());
}

void PuzzlesWindowTest::smallestSetToBlame()
{
    MainWindow window;
    type_board(window, sample_mistyped_twice());
    const auto messages = ModalBoxes::messages_during([&] { click_solve(window); });
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(window.status_message->text(),
             QStringLiteral("Sudoku nemá řešení, ani když se odebere kterékoli jedno zadané číslo."));
    QCOMPARE(note(window),
             QStringLiteral("Stačí odebrat přeškrtnutá čísla, celkem 2, a sudoku bude mít řešení; méně jich nestačí."));
    const Fields marked = fields_with(window, Mark::smallest_blame);
    QCOMPARE(marked.size(), 2);
    Board without = sample_mistyped_twice();
    for (int field : marked) {
        QVERIFY(without[static_cast<std::size_t>(field)] != 0);
        without[static_cast<std::size_t>(field)] = 0;
    }
    QVERIFY(BazeZnalosti::ExactCompletionTest::exists(without));

    // The next edit takes marks and note away.
    QTest::keyClicks(cell(window, 80), QStringLiteral("9"));
    QCOMPARE(fields_with(window, Mark::smallest_blame), Fields{});
    QCOMPARE(note(window), QString());
}

// Each setter's mark: a colour that reads on both backgrounds, and a drawn
// cue where the mark says it is: the other digit in the top right corner, a
// line under a given that can go, a stroke through a given to remove.
void PuzzlesWindowTest::marksReadWithoutColour()
{
    for (const QColor &color : {second_solution_color, removable_color, smallest_blame_color}) {
        QVERIFY2(contrast_ratio(color, Qt::white) >= 4.5, qPrintable(color.name()));
        QVERIFY2(contrast_ratio(color, QColor(0xad, 0xd8, 0xe6)) >= 4.5, qPrintable(color.name()));
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    type_board(window, two_solutions());
    click_solve(window);
    // F3 (index 32) and a field without a mark.
    QWidget *marked = cell(window, 32);
    const QRect top_right(marked->width() * 2 / 3, 0, marked->width() / 3, marked->height() / 3);
    const QRect bottom_left(0, marked->height() * 2 / 3, marked->width() / 3, marked->height() / 3);
    QVERIFY(draws(marked, second_solution_color, top_right));
    QVERIFY(!draws(marked, second_solution_color, bottom_left));
    QVERIFY(!draws(cell(window, 30), second_solution_color));
    click_solve(window);

    type_board(window, Boards::sample());
    click_solve(window);
    // A0 can go, C0 is the solver's.
    QWidget *removable = cell(window, 0);
    const QRect lowest_third(0, removable->height() * 2 / 3, removable->width(), removable->height() / 3);
    const QRect highest_third(0, 0, removable->width(), removable->height() / 3);
    QVERIFY(draws(removable, removable_color, lowest_third));
    QVERIFY(!draws(removable, removable_color, highest_third));
    QVERIFY(!draws(cell(window, 2), removable_color));
    click_solve(window);

    type_board(window, sample_mistyped_twice());
    ModalBoxes::messages_during([&] { click_solve(window); });
    const Fields smallest = fields_with(window, Mark::smallest_blame);
    QVERIFY(!smallest.isEmpty());
    QWidget *struck = cell(window, smallest.front());
    const QRect upper(0, 0, struck->width(), struck->height() / 3);
    const QRect lower(0, struck->height() * 2 / 3, struck->width(), struck->height() / 3);
    QVERIFY(draws(struck, smallest_blame_color, upper));
    QVERIFY(draws(struck, smallest_blame_color, lower));
    QVERIFY(!draws(cell(window, 80), smallest_blame_color));
}

// Every long task of a click, cancelled in its progress window: the tasks
// before it ran to their end, and what it was to show is not shown.
void PuzzlesWindowTest::longSearchCanBeCancelled_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<QStringList>("labels");
    // What the tasks before it left in the status bar.
    QTest::addColumn<QString>("status");
    const QString blame = QStringLiteral("Hledám zadaná čísla, kvůli kterým sudoku nemá řešení…");
    const QString smallest =
        QStringLiteral("Hledám nejmenší počet zadaných čísel, po jejichž odebrání bude mít sudoku řešení…");
    const QString notes = QStringLiteral("Zkoumám další řešení a zadaná čísla sudoku…");
    QTest::newRow("the givens to blame") << mistyped_seven_times() << false << QStringList{blame} << QString();
    QTest::newRow("the smallest set to blame")
        << mistyped_seven_times() << false << QStringList{blame, smallest}
        << QStringLiteral("Sudoku nemá řešení, ani když se odebere kterékoli jedno zadané číslo.");
    QTest::newRow("the other solution and the proposal")
        << Boards::famous_board(QStringLiteral("many-solutions-17-givens")) << false << QStringList{notes} << QString();
    QTest::newRow("the other solution and the removable givens")
        << Boards::sample() << false << QStringList{notes} << QString();
    QTest::newRow("the hint") << Boards::famous_board(QStringLiteral("golden-nugget")) << true
                              << QStringList{QStringLiteral("Hledám nápovědu…")} << QString();
}

void PuzzlesWindowTest::longSearchCanBeCancelled()
{
    QFETCH(Board, board);
    QFETCH(bool, hint);
    QFETCH(QStringList, labels);
    QFETCH(QString, status);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    type_board(window, board);
    // The progress shows at once, however fast the questions would end;
    // only the last of the labels is cancelled.
    window.progress_shown_after_ms = 0;
    QStringList progress_labels;
    ModalBoxes::closing([&] { hint ? window.scene->hint_action->trigger() : click_solve(window); },
                        [&](QWidget *modal) {
                            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                                ModalBoxes::read_and_close(box);
                            } else if (auto *progress = qobject_cast<QProgressDialog *>(modal)) {
                                if (progress_labels.isEmpty() || progress_labels.back() != progress->labelText())
                                    progress_labels << progress->labelText();
                                if (progress->labelText() == labels.back())
                                    progress->cancel();
                            }
                        });
    QCOMPARE(progress_labels, labels);
    QCOMPARE(note(window), QStringLiteral("Hledání bylo přerušeno."));
    QCOMPARE(window.status_message->text(), status);
    for (const Mark mark : {Mark::smallest_blame, Mark::blamed, Mark::removable, Mark::second_solution})
        QCOMPARE(fields_with(window, mark), Fields{});
    if (hint)
        QCOMPARE(window.scene->explanation_area->toPlainText(), QString());
    const bool solved = !hint && BazeZnalosti::ExactCompletionTest::exists(board);
    QCOMPARE(window.state(), solved ? MainWindow::State::solved : MainWindow::State::editing);
}

void PuzzlesWindowTest::practiceATechnique_data()
{
    QTest::addColumn<BazeZnalosti::Technique>("technique");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("note");
    const auto practising = [](const char *name) {
        return QStringLiteral("Procvičujete techniku „%1“: hra je rozehraná až ke kroku, který ji potřebuje; Ctrl+H ho "
                              "ukáže.")
            .arg(QString::fromUtf8(name));
    };
    QTest::newRow("hidden single") << BazeZnalosti::Technique::hidden_single << practising("Skrytá jednička")
                                   << QStringLiteral("Sudoku č. 7, obtížnost lehké.");
    QTest::newRow("pointing") << BazeZnalosti::Technique::pointing << practising("Zamčené číslo ve čtverci")
                              << QStringLiteral("Sudoku č. 7, obtížnost střední.");
    QTest::newRow("X-wing") << BazeZnalosti::Technique::x_wing << practising("X-wing")
                            << QStringLiteral("Sudoku č. 7, obtížnost těžké.");
    QTest::newRow("XY-chain") << BazeZnalosti::Technique::xy_chain << practising("XY-řetězec")
                              << QStringLiteral("Sudoku č. 7, obtížnost velmi těžké.");
}

// The puzzle the command line's --technique makes, played up to the first
// step that needs the technique: every digit written is the solution's,
// every note keeps it, and the hint's step is that technique's. Ctrl+Z goes
// back, step by step, to the puzzle's givens.
void PuzzlesWindowTest::practiceATechnique()
{
    QFETCH(BazeZnalosti::Technique, technique);
    QFETCH(QString, status);
    QFETCH(QString, note);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // No progress window, however slow the build: the keys stay with the
    // board.
    window.progress_shown_after_ms = 600 * 1000;
    window.practice_technique(technique, 7);
    QCOMPARE(window.state(), MainWindow::State::playing);
    QCOMPARE(window.status_message->text(), status);
    QCOMPARE(::note(window), note);
    const auto level = static_cast<Level>(BazeZnalosti::tier_of(technique));
    const Board puzzle = *BazeZnalosti::generate_puzzle_with(level, technique, 7);
    QCOMPARE(window.game()->givens(), puzzle);
    const Board solution = PuzzleChecks::all_solutions(puzzle, 2).front();
    for (int field = 0; field < 81; ++field) {
        const auto at = static_cast<std::size_t>(field);
        const int digit = window.game()->entry(field);
        QVERIFY(digit == 0 || digit == solution[at]);
        QVERIFY(digit != 0 || puzzle[at] != 0 || window.game()->notes(field).contains(solution[at]));
    }

    const QString name = KomunikacniModul::technique_name(static_cast<int>(technique));
    QWidget *board = cell(window, 40);
    board->setFocus();
    for (int press = 1; press <= 3; ++press)
        QTest::keyClick(board, Qt::Key_H, Qt::ControlModifier);
    const QStringList lines = window.scene->explanation_area->toPlainText().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= 3 && lines[2].startsWith(name + QLatin1Char(':')),
             qPrintable(window.scene->explanation_area->toPlainText()));

    for (int press = 0; press < 200 && window.game()->can_undo(); ++press)
        QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.game()->board(), puzzle);
    for (int field = 0; field < 81; ++field)
        QVERIFY(window.game()->notes(field).empty());
}

// Ctrl+N, "Procvičit techniku…", and a technique chosen in the dialog.
void PuzzlesWindowTest::practiceFromTheMenu()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList offered;
    // The search's progress, in a slow build, is left to run.
    ModalBoxes::closing([&] { window.scene->practice_action->trigger(); },
                        [&](QWidget *modal) {
                            if (auto *dialog = qobject_cast<QInputDialog *>(modal)) {
                                offered = dialog->comboBoxItems();
                                dialog->setTextValue(QStringLiteral("X-wing"));
                                dialog->accept();
                            }
                        });
    QCOMPARE(offered.size(), 21);
    QCOMPARE(offered.front(), QStringLiteral("Nahá jednička"));
    QCOMPARE(offered.back(), QStringLiteral("Spor"));
    QCOMPARE(window.state(), MainWindow::State::playing);
    QVERIFY(window.status_message->text().startsWith(QStringLiteral("Procvičujete techniku „X-wing“: ")));
    QVERIFY(::note(window).startsWith(QStringLiteral("Sudoku č. ")));

    // Cancelled, nothing changes.
    window.leave_game_action();
    const Board before = window.scene->shown_board();
    ModalBoxes::closing([&] { window.scene->practice_action->trigger(); },
                        [](QWidget *modal) {
                            if (auto *dialog = qobject_cast<QInputDialog *>(modal))
                                dialog->reject();
                        });
    QCOMPARE(window.state(), MainWindow::State::editing);
    QCOMPARE(window.scene->shown_board(), before);
}

QTEST_MAIN(PuzzlesWindowTest)
#include "tst_puzzles_window.moc"

// The hint that teaches, in the window of either edition: its stages on a
// table of boards, while editing and in a game (a technique's step that
// places a digit or takes candidates away, the search where no technique
// goes on, a wrong digit of the player's, notes without the solution's
// digit), each applied and taken back; the hint of a board changed between
// presses; and a property over 50 puzzles played with wrong digits: the
// hint never names a given, and what it applies is true of the solution.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "InferencniModul_saved_game.h"
#include "KomunikacniModul.h"
#include "VysvetlovaciModul.h"
#include "boards.h"
#include "modal_boxes.h"
#include "window_helpers.h"

#include <QAction>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <random>

using BazeDat::Board;
using BazeZnalosti::CandidateList;
using InferencniModul::MainWindow;
using State = MainWindow::State;
using Mark = KomunikacniModul::SudokuCell::Mark;
using namespace WindowHelpers;

namespace {

using Fields = QList<int>;
using Notes = QMap<int, QList<int>>;

// What the board holds before the first press: the puzzle, typed or played;
// in a game, the steps of the puzzle's own path played up to the first of a
// technique, then digits and notes of the player's on top.
struct Setup
{
    Board puzzle{};
    bool playing = false;
    int played_until = -1; // a technique's place in its order, -1 for none
    QMap<int, int> entries;
    Notes notes;
};

std::uint16_t mask_of(const QList<int> &digits)
{
    std::uint16_t mask = 0;
    for (int digit : digits)
        mask = static_cast<std::uint16_t>(mask | (1U << (digit - 1)));
    return mask;
}

QList<int> others_than(const std::vector<int> &digits, int digit)
{
    QList<int> others;
    for (int other : digits)
        if (other != digit)
            others << other;
    return others;
}

// The game of the setup as a saved game holds it, opened in the window.
void prepare(MainWindow &window, const Setup &setup)
{
    if (!setup.playing) {
        type_board(window, setup.puzzle);
        return;
    }
    InferencniModul::SdkPuzzle saved;
    saved.puzzle = setup.puzzle;
    Board state = setup.puzzle;
    InferencniModul::PencilMarks marks{};
    if (setup.played_until >= 0) {
        const auto path = BazeZnalosti::human_path(setup.puzzle);
        const auto first = std::find_if(path.steps.begin(), path.steps.end(), [&](const BazeZnalosti::HumanStep &s) {
            return static_cast<int>(s.technique) == setup.played_until;
        });
        QVERIFY(first != path.steps.end());
        const auto grid = BazeZnalosti::grid_before_step(setup.puzzle, path,
                                                         static_cast<int>(first - path.steps.begin()) + 1);
        state = grid.board;
        for (std::size_t field = 0; field < marks.size(); ++field)
            marks[field] = grid.candidates[field].mask();
    }
    for (auto entry = setup.entries.begin(); entry != setup.entries.end(); ++entry)
        state[static_cast<std::size_t>(entry.key())] = entry.value();
    for (auto note = setup.notes.begin(); note != setup.notes.end(); ++note)
        marks[static_cast<std::size_t>(note.key())] = mask_of(note.value());
    saved.state = state;
    saved.pencil_marks = marks;
    window.play_saved_game(saved);
    QCOMPARE(window.state(), State::playing);
}

void press_hint(MainWindow &window)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_H, Qt::ControlModifier);
}

QString text_area(MainWindow &window) { return window.scene->explanation_area->toPlainText(); }
QString status(MainWindow &window) { return window.status_message->text(); }

// Each empty field's digits as the board shows them: the player's notes in
// a game, the candidates otherwise; and the struck ones.
struct Shown
{
    std::array<std::uint16_t, 81> digits{};
    std::array<std::uint16_t, 81> struck{};
};

Shown shown(MainWindow &window)
{
    Shown board;
    for (std::size_t i = 0; i < 81; ++i) {
        const KomunikacniModul::SudokuCell *box = cell(window, static_cast<int>(i));
        if (box->shows_candidates() && box->text().isEmpty()) {
            board.digits[i] = box->candidates().mask();
            board.struck[i] = box->rejected_candidates().mask();
        }
    }
    return board;
}

// A game's fields: its digits, and its notes where it has none.
std::array<InferencniModul::Game::Field, 81> fields_of(const InferencniModul::Game &game)
{
    std::array<InferencniModul::Game::Field, 81> fields{};
    for (int i = 0; i < 81; ++i)
        fields[static_cast<std::size_t>(i)] = {game.entry(i), game.notes(i)};
    return fields;
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class HintTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stagedHint_data();
    void stagedHint();
    void editedBoardGetsANewHint();
    void hintNeverNamesAGiven();
};

void HintTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void HintTest::stagedHint_data()
{
    QTest::addColumn<Setup>("setup");
    // The text area at each stage shown, and the status bar after each
    // press, the last one applying the hint; no texts for the search's
    // step, which the test asks find_hint for.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("statuses");
    // The fields framed and the digits struck at the last stage shown.
    QTest::addColumn<Fields>("framed");
    QTest::addColumn<Notes>("struck");

    const QString naked = QStringLiteral("Nahá jednička ve čtverci 3x3 D3–F5.\n");
    const QString naked_fields = naked + QStringLiteral("Všimněte si pole E4.\n");
    Setup sample;
    sample.puzzle = Boards::sample();
    QTest::newRow("editing: a naked single, written as if typed")
        << sample
        << QStringList{naked, naked_fields,
                       naked_fields + QStringLiteral("Nahá jednička: pole E4 může mít jen číslo 5.\n")}
        << QStringList{QStringLiteral("Dalším stiskem Nápovědy uvidíte pole, o která jde."),
                       QStringLiteral("Dalším stiskem Nápovědy uvidíte, co z nich plyne."),
                       QStringLiteral("Dalším stiskem Nápovědy doplníte číslici 5 do pole E4."),
                       QStringLiteral("Do pole E4 je doplněna číslice 5.")}
        << Fields{40} << Notes{};

    const QString hidden_text = QStringLiteral("Skrytá jednička ve sloupci E.\n");
    const QString hidden_fields = hidden_text + QStringLiteral("Všimněte si pole E0.\n");
    Setup hidden;
    hidden.puzzle = Boards::famous_board(QStringLiteral("hard-for-brute-force"));
    hidden.playing = true;
    QTest::newRow("playing: a hidden single, written as the player's digit")
        << hidden
        << QStringList{hidden_text, hidden_fields,
                       hidden_fields
                           + QStringLiteral("Skrytá jednička: ve sloupci E může číslo 5 stát jen v poli E0.\n")}
        << QStringList{QStringLiteral("Dalším stiskem Nápovědy uvidíte pole, o která jde."),
                       QStringLiteral("Dalším stiskem Nápovědy uvidíte, co z nich plyne."),
                       QStringLiteral("Dalším stiskem Nápovědy doplníte číslici 5 do pole E0."),
                       QStringLiteral("Do pole E0 je doplněna číslice 5.")}
        // Every other digit E0 may take by the rules, struck.
        << Fields{4} << Notes{{4, others_than(Boards::free_digits(hidden.puzzle, 4), 5)}};

    const QString locked = QStringLiteral("Zamčené číslo ve čtverci 3x3 G0–I2.\n");
    const QString locked_fields = locked + QStringLiteral("Všimněte si polí G1 a I1.\n");
    Setup pointing;
    pointing.puzzle = Boards::famous_board(QStringLiteral("norvig-grid2-17-givens"));
    pointing.playing = true;
    pointing.played_until = static_cast<int>(BazeZnalosti::Technique::pointing);
    QTest::newRow("playing: a pointing box takes notes away")
        << pointing
        << QStringList{locked, locked_fields,
                       locked_fields
                           + QStringLiteral("Zamčené číslo ve čtverci: ve čtverci 3x3 G0–I2 může číslo 7 stát jen v "
                                            "řádku 1, proto nebude jinde v řádku 1: odebereme 7 z polí A1 a C1.\n")}
        << QStringList{QStringLiteral("Dalším stiskem Nápovědy uvidíte pole, o která jde."),
                       QStringLiteral("Dalším stiskem Nápovědy uvidíte, co z nich plyne."),
                       QStringLiteral("Dalším stiskem Nápovědy odeberete přeškrtnuté číslice."),
                       QStringLiteral("Odebráno: 7 z polí A1 a C1.")}
        << Fields{15, 17} << Notes{{9, {7}}, {11, {7}}};

    const QString typed = QStringLiteral("Zamčené číslo ve čtverci 3x3 A3–C5.\n");
    const QString typed_fields = typed + QStringLiteral("Všimněte si polí B4 a B5.\n");
    Setup typed_pointing;
    typed_pointing.puzzle = Boards::famous_board(QStringLiteral("many-solutions-17-givens"));
    QTest::newRow("editing: a pointing box takes candidates away")
        << typed_pointing
        << QStringList{typed, typed_fields,
                       typed_fields
                           + QStringLiteral(
                               "Zamčené číslo ve čtverci: ve čtverci 3x3 A3–C5 může číslo 2 stát jen ve "
                               "sloupci B, proto nebude jinde ve sloupci B: odebereme 2 z polí B7 a B8.\n")}
        << QStringList{QStringLiteral("Dalším stiskem Nápovědy uvidíte pole, o která jde."),
                       QStringLiteral("Dalším stiskem Nápovědy uvidíte, co z nich plyne."),
                       QStringLiteral("Dalším stiskem Nápovědy odeberete přeškrtnuté číslice."),
                       QStringLiteral("Odebráno: 2 z polí B7 a B8.")}
        << Fields{37, 46} << Notes{{64, {2}}, {73, {2}}};

    Setup search;
    search.puzzle = Boards::famous_board(QStringLiteral("inkala-2012"));
    search.playing = true;
    QTest::newRow("playing: only the search goes on")
        << search << QStringList{}
        << QStringList{QStringLiteral("Nápověda ukazuje první krok postupu. Dalším stiskem Nápovědy doplníte číslici 9 "
                                      "do pole G7."),
                       QStringLiteral("Do pole G7 je doplněna číslice 9.")}
        << Fields{69} << Notes{};

    Setup wrong = sample;
    wrong.playing = true;
    wrong.entries = {{2, 2}};
    QTest::newRow("playing: a wrong digit, named and erased")
        << wrong << QStringList{QStringLiteral("Číslice 2 v poli C0 je chybná: v řešení je tu jiná.\n")}
        << QStringList{QStringLiteral("Dalším stiskem Nápovědy chybnou číslici z pole C0 smažete."),
                       QStringLiteral("Chybná číslice 2 z pole C0 je smazána.")}
        << Fields{2} << Notes{};

    Setup lacking = sample;
    lacking.playing = true;
    lacking.notes = {{3, {2}}};
    QTest::newRow("playing: notes without the true digit, filled in again")
        << lacking << QStringList{QStringLiteral("V poznámkách pole D0 chybí číslice, kterou má pole v řešení.\n")}
        << QStringList{QStringLiteral("Dalším stiskem Nápovědy vrátíte do poznámek pole D0 všechny jeho možné "
                                      "číslice."),
                       QStringLiteral("Do poznámek pole D0 jsou vráceny všechny jeho možné číslice.")}
        << Fields{3} << Notes{};
}

// Press by press: the text grows by a line per stage and the status says
// what the next press does; the board frames the pattern, then strikes what
// the step takes away, never the solution's digit; the last press applies
// the hint, true of the solution, and Ctrl+Z takes it back whole.
void HintTest::stagedHint()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, statuses);
    QFETCH(Fields, framed);
    QFETCH(Notes, struck);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    prepare(window, setup);
    if (QTest::currentTestFailed())
        return;
    cell(window, 80)->setFocus();
    const Board solution = Boards::solution_of(setup.puzzle);
    const Board before = window.scene->shown_board();
    const auto game_before = setup.playing ? fields_of(*window.game()) : decltype(fields_of(*window.game())){};
    if (texts.isEmpty()) {
        BazeZnalosti::Sudoku reference;
        texts << KomunikacniModul::hint_only_search + QLatin1Char('\n')
                + VysvetlovaciModul::find_hint(reference, before).text;
    }

    // Every stage but the last shows something; the last applies it.
    QStringList shown_texts, shown_statuses;
    for (int press = 1; press <= statuses.size(); ++press) {
        if (press == statuses.size()) {
            QCOMPARE(framed_fields(window), framed);
            const Shown board = shown(window);
            Notes shown_struck;
            for (int field = 0; field < 81; ++field) {
                const auto at = static_cast<std::size_t>(field);
                const CandidateList list = CandidateList::fromMask(board.struck[at]);
                for (int digit : list.to_vector())
                    shown_struck[field] << digit;
                // Never the digit of the solution.
                QVERIFY2(!list.contains(solution[at]), qPrintable(Boards::coordinate(field)));
            }
            QCOMPARE(shown_struck, struck);
        }
        press_hint(window);
        QCOMPARE(window.hint_stage(), press < statuses.size() ? press : 0);
        if (press < statuses.size())
            shown_texts << text_area(window);
        shown_statuses << status(window);
    }
    QCOMPARE(shown_texts, texts);
    QCOMPARE(shown_statuses, statuses);
    QCOMPARE(framed_fields(window), Fields{});
    QCOMPARE(text_area(window), QString());

    // What the hint changed is true of the solution, and taken back whole.
    const Board after = window.scene->shown_board();
    for (int field = 0; field < 81; ++field) {
        const auto at = static_cast<std::size_t>(field);
        if (after[at] != before[at])
            QVERIFY2(after[at] == solution[at] || after[at] == 0, qPrintable(Boards::coordinate(field)));
    }
    if (setup.playing) {
        QVERIFY(fields_of(*window.game()) != game_before);
        for (int field = 0; field < 81; ++field)
            if (window.game()->entry(field) == 0 && !window.game()->notes(field).empty())
                QVERIFY(window.game()->notes(field).contains(solution[static_cast<std::size_t>(field)]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(fields_of(*window.game()) == game_before);
        return;
    }
    if (after != before) {
        // Written as if typed: the cell takes it back.
        const int field =
            static_cast<int>(std::mismatch(after.begin(), after.end(), before.begin()).first - after.begin());
        cell(window, field)->setFocus();
        QTest::keyClick(cell(window, field), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.scene->shown_board(), before);
        return;
    }
    // Candidates taken away: shown at once, back with Ctrl+Z, again with
    // Ctrl+Y.
    QVERIFY(window.scene->candidates_action->isChecked());
    const auto lost = [&] {
        int count = 0;
        const Shown board = shown(window);
        for (auto field = struck.begin(); field != struck.end(); ++field)
            if ((board.digits[static_cast<std::size_t>(field.key())] & mask_of(field.value())) == 0)
                ++count;
        return count;
    };
    QCOMPARE(lost(), struck.size());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(status(window), QStringLiteral("Vráceno zpět."));
    QCOMPARE(lost(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(lost(), struck.size());
}

// A move of the player's between two presses: the hint was for the board
// before it, so it goes, and the next press starts anew at stage 1.
void HintTest::editedBoardGetsANewHint()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Setup sample;
    sample.puzzle = Boards::sample();
    sample.playing = true;
    prepare(window, sample);
    cell(window, 80)->setFocus();
    press_hint(window);
    press_hint(window);
    QCOMPARE(window.hint_stage(), 2);
    QCOMPARE(framed_fields(window), Fields{40});

    // A note in G4, which shares nothing with E4's step.
    cell(window, 42)->setFocus();
    QTest::keyClick(cell(window, 42), Qt::Key_7, Qt::ControlModifier);
    QCOMPARE(window.hint_stage(), 0);
    QCOMPARE(framed_fields(window), Fields{});
    QCOMPARE(text_area(window), QString());
    press_hint(window);
    QCOMPARE(window.hint_stage(), 1);
    QCOMPARE(text_area(window), QStringLiteral("Nahá jednička ve čtverci 3x3 D3–F5.\n"));
    QCOMPARE(framed_fields(window), Fields{});
}

// 50 puzzles, each played with one to three wrong digits that clash with
// nothing: the hint names each wrong digit and erases it, then teaches a
// step. Nothing it says, frames or marks is a given, and what it applies is
// the solution's (box names, "ve čtverci 3x3 D3–F5", name no field).
void HintTest::hintNeverNamesAGiven()
{
    std::mt19937 random(2025);
    std::vector<Board> puzzles;
    for (const auto &famous : Boards::famous())
        if (Boards::has_unique_solution(famous.board))
            puzzles.push_back(famous.board);
    while (puzzles.size() < 50)
        puzzles.push_back(Boards::random_unique_puzzle(random));

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QRegularExpression box_name(QStringLiteral("3x3 [A-I][0-8]–[A-I][0-8]"));
    const QRegularExpression field_name(QStringLiteral("\\b([A-I][0-8])\\b"));
    for (const Board &puzzle : puzzles) {
        const Board solution = Boards::solution_of(puzzle);
        Setup setup;
        setup.puzzle = puzzle;
        setup.playing = true;
        Board board = puzzle;
        std::vector<int> open;
        for (int field = 0; field < 81; ++field)
            if (puzzle[static_cast<std::size_t>(field)] == 0)
                open.push_back(field);
        std::shuffle(open.begin(), open.end(), random);
        const int wanted = 1 + static_cast<int>(random() % 3);
        for (int field : open) {
            if (setup.entries.size() == wanted)
                break;
            const auto at = static_cast<std::size_t>(field);
            std::vector<int> wrong;
            for (int digit : Boards::free_digits(board, field))
                if (digit != solution[at])
                    wrong.push_back(digit);
            if (wrong.empty())
                continue;
            board[at] = wrong[random() % wrong.size()];
            setup.entries[field] = board[at];
        }
        QVERIFY(!setup.entries.isEmpty());
        if (window.is_playing())
            window.leave_game_action();
        prepare(window, setup);
        if (QTest::currentTestFailed())
            return;
        const QString name = Boards::format(puzzle);

        // The wrong digits first, one at a time, then one step of a person's
        // or the search's, each pressed through to the end.
        int erased = 0;
        for (int press = 0; press < 40 && window.game()->wrong_entries().any(); ++press) {
            press_hint(window);
            QString said = text_area(window) + QLatin1Char('\n') + status(window);
            said.remove(box_name);
            auto names = field_name.globalMatch(said);
            while (names.hasNext()) {
                const QString coordinate = names.next().captured(1);
                const int field = (coordinate[1].unicode() - u'0') * 9 + (coordinate[0].unicode() - u'A');
                QVERIFY2(puzzle[static_cast<std::size_t>(field)] == 0,
                         qPrintable(name + QStringLiteral(": names the given ") + coordinate + QStringLiteral(": ")
                                    + said));
            }
            for (int field : framed_fields(window))
                QVERIFY2(puzzle[static_cast<std::size_t>(field)] == 0, qPrintable(name));
            for (const Mark mark : {Mark::wrong_entry, Mark::blamed})
                for (int field : fields_with(window, mark))
                    QVERIFY2(setup.entries.contains(field), qPrintable(name));
            if (window.hint_stage() == 1)
                QVERIFY2(text_area(window).contains(QStringLiteral("je chybná")), qPrintable(name + said));
            else
                ++erased;
        }
        QCOMPARE(erased, setup.entries.size());
        QVERIFY(window.game()->entries().none());
        const auto before_step = fields_of(*window.game());
        do
            press_hint(window);
        while (window.hint_stage() != 0);
        QVERIFY2(fields_of(*window.game()) != before_step, qPrintable(name + QStringLiteral(": nothing applied")));
        for (int field = 0; field < 81; ++field) {
            const auto at = static_cast<std::size_t>(field);
            const int digit = window.game()->entry(field);
            QVERIFY2(digit == 0 || digit == solution[at], qPrintable(name));
            const CandidateList notes = window.game()->notes(field);
            QVERIFY2(notes.empty() || notes.contains(solution[at]), qPrintable(name));
        }
    }
}

QTEST_MAIN(HintTest)
#include "tst_hint.moc"

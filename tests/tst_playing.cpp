// Learning by playing in the window: a game started from the board being
// typed, or refused with the reason; the givens locked, the player's digits
// and notes typed with every key a keyboard layout gives, undone and redone
// one by one; the notes filled in and taken away by an entry; the check and
// its marks; a solved board; the game ended and brought back; the solution
// shown against the player's digits; the hint; and the clock that pauses.
// Built for both editions.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "VysvetlovaciModul.h"
#ifdef SUDOKU_FULL_EDITION
#include "InferencniModul_puzzle_files.h"
#include "InferencniModul_sdk_file.h"
#endif
#include "boards.h"
#include "modal_boxes.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>

using BazeDat::Board;
using InferencniModul::MainWindow;
using State = MainWindow::State;
using Mark = KomunikacniModul::SudokuCell::Mark;
using namespace WindowHelpers;

Q_DECLARE_METATYPE(Board)

namespace {

// Empty fields of the sample: C0 (its solution 4, candidates 1, 2 and 4),
// D0 in its row (solution 6, candidates 2 and 6), C1 in its column and box
// (solution 2), E4 (solution 5) and G4 sharing nothing with C0. A0 holds
// the given 5.
constexpr int A0 = 0;
constexpr int C0 = 2;
constexpr int D0 = 3;
constexpr int C1 = 11;
constexpr int E4 = 40;
constexpr int G4 = 42;

QString status(MainWindow &window) { return window.status_message->text(); }
QString description(MainWindow &window, int field) { return cell(window, field)->accessibleDescription(); }

void load(MainWindow &window, const Board &board)
{
    QGuiApplication::clipboard()->setText(Boards::format(board));
    cell(window, E4)->setFocus();
    QTest::keyClick(cell(window, E4), Qt::Key_V, Qt::ControlModifier);
}

void press(QWidget *where, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    where->setFocus();
    QTest::keyClick(where, key, modifiers);
}

// The sample typed in, then Ctrl+G from a cell.
void start_sample_game(MainWindow &window)
{
    load(window, Boards::sample());
    press(cell(window, E4), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(window.state(), State::playing);
}

std::vector<int> notes_of(MainWindow &window, int field)
{
    const KomunikacniModul::SudokuCell *shown = cell(window, field);
    return shown->shows_notes() ? shown->candidates().to_vector() : std::vector<int>{};
}

// Keys pressed on one cell, as a test writes them.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
using Keys = QVector<Key>;

// How a game is started or ended.
using Action = std::function<void(MainWindow &)>;

} // namespace

Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(std::vector<int>)

class PlayingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startingAGame_data();
    void startingAGame();
    void refusedGames_data();
    void refusedGames();
    void givensAreLocked();
    void entriesAndNotes_data();
    void entriesAndNotes();
    void undoAndRedoOneByOne();
    void notesFilledAndTakenAway_data();
    void notesFilledAndTakenAway();
    void checking_data();
    void checking();
    void errorsShownAtOnce();
    void clashesMarkedAsTyped();
    void solvedBoard_data();
    void solvedBoard();
    void copiesGivensAndEntries();
    void endingAGame_data();
    void endingAGame();
    void escapeElsewhereKeepsTheGame();
    void solvingShowsThePlayersDigits();
    void hintWritesAnEntry();
    void hintNeverBlamesAGiven();
    void clockPauses();
    void screenReaderTypesThroughTheGame();
#ifdef SUDOKU_FULL_EDITION
    void savingAndOpeningAGame();
    void aSavedGameThatCannotBePlayed();
#endif
};

void PlayingTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void PlayingTest::startingAGame_data()
{
    QTest::addColumn<Action>("start");
    QTest::newRow("Ctrl+G in a cell") << Action(
        [](MainWindow &w) { press(cell(w, E4), Qt::Key_G, Qt::ControlModifier); });
    QTest::newRow("Ctrl+G from the text area")
        << Action([](MainWindow &w) { press(w.scene->explanation_area, Qt::Key_G, Qt::ControlModifier); });
    QTest::newRow("the button beside ŘEŠIT")
        << Action([](MainWindow &w) { QTest::mouseClick(w.scene->play_button, Qt::LeftButton); });
    QTest::newRow("the cells' menu") << Action([](MainWindow &w) {
        QMenu *menu = cell(w, E4)->create_board_context_menu();
        QAction *play = entry(menu, QStringLiteral("Hrát"));
        QVERIFY(play);
        QVERIFY(play->isEnabled());
        play->trigger();
        delete menu;
    });
}

// A puzzle with one solution becomes a game: the givens locked in their
// look, every other cell empty and taking the player's digits, the buttons
// reading ŘEŠIT and "Ukončit hru", and the focus on a cell to type in.
void PlayingTest::startingAGame()
{
    QFETCH(Action, start);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    load(window, Boards::sample());
    start(window);
    QCOMPARE(window.state(), State::playing);
    QCOMPARE(status(window),
             QStringLiteral("Hra začala. Číslice pište do prázdných polí, poznámky s Ctrl nebo po "
                            "stisku N; Ctrl+K zkontroluje."));
    QCOMPARE(window.scene->solve_button->text(), QStringLiteral("ŘEŠIT"));
    QVERIFY(window.scene->play_button->isChecked());
    QCOMPARE(window.scene->play_button->toolTip(), QStringLiteral("Ukončit hru (Esc)"));
    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));
    for (int field = 0; field < 81; ++field) {
        const bool given = Boards::sample()[static_cast<std::size_t>(field)] != 0;
        QCOMPARE(cell(window, field)->takes_entries(), !given);
        QVERIFY(cell(window, field)->isReadOnly());
        QVERIFY(!cell(window, field)->font().bold());
        QCOMPARE(description(window, field), given ? QStringLiteral("zadaná číslice") : QStringLiteral("prázdné pole"));
    }
    QVERIFY(qobject_cast<KomunikacniModul::SudokuCell *>(QApplication::focusWidget()));
    QVERIFY(window.game());
    QCOMPARE(window.game()->givens(), Boards::sample());
    QCOMPARE(window.game()->solution(), Boards::solved_sample());
    // The controls of a game, and none of the board being typed.
    QVERIFY(window.scene->check_action->isEnabled());
    QVERIFY(window.scene->notes_mode_action->isEnabled());
    QVERIFY(!window.scene->play_action->isEnabled());
    QVERIFY(!window.scene->candidates_action->isEnabled());
    QVERIFY(!window.scene->new_puzzle_action->isEnabled());
    QVERIFY(!window.scene->explanation_button->isEnabled());
}

void PlayingTest::refusedGames_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QList<int>>("clashes");
    Board clash = Boards::sample();
    clash[C0] = 5;
    QTest::newRow("two 5s in a row") << clash
                                     << QStringLiteral("Hrát nelze: označená čísla porušují pravidla sudoku. "
                                                       "Nejprve je opravte.")
                                     << QList<int>{A0, C0};
    QTest::newRow("no solution") << Boards::nineteen_digits() << QStringLiteral("Hrát nelze: toto sudoku nemá řešení.")
                                 << QList<int>{};
    QTest::newRow("an empty board has many solutions")
        << Boards::empty()
        << QStringLiteral("Hrát nelze: sudoku má více než jedno řešení. Doplňte zadání, aby mělo jediné.")
        << QList<int>{};
    Board several = Boards::sample();
    several[0] = several[1] = several[4] = 0;
    QTest::newRow("the sample without three givens") << several
                                                     << QStringLiteral("Hrát nelze: sudoku má více než jedno "
                                                                       "řešení. Doplňte zadání, aby mělo "
                                                                       "jediné.")
                                                     << QList<int>{};
}

// Otherwise the status says why, and the window stays in Editing with the
// board as typed.
void PlayingTest::refusedGames()
{
    QFETCH(Board, board);
    QFETCH(QString, why);
    QFETCH(QList<int>, clashes);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    load(window, board);
    press(cell(window, E4), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(window.state(), State::editing);
    QCOMPARE(status(window), why);
    QCOMPARE(cell_texts(window), texts_of(board));
    QCOMPARE(fields_with(window, Mark::clash), clashes);
    QVERIFY(!cell(window, E4)->isReadOnly());
    QVERIFY(!window.game());
    // The button's toggle stays off too.
    QTest::mouseClick(window.scene->play_button, Qt::LeftButton);
    QCOMPARE(window.state(), State::editing);
    QVERIFY(!window.scene->play_button->isChecked());
}

// Digits, notes and erasing on a given change nothing.
void PlayingTest::givensAreLocked()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    for (const Key &key : {Key{Qt::Key_4, Qt::NoModifier}, Key{Qt::Key_2, Qt::ControlModifier},
                           Key{Qt::Key_Delete, Qt::NoModifier}, Key{Qt::Key_Backspace, Qt::NoModifier}})
        press(cell(window, A0), key.key, key.modifiers);
    QCOMPARE(cell(window, A0)->text(), QStringLiteral("5"));
    QVERIFY(!cell(window, A0)->shows_notes());
    QCOMPARE(description(window, A0), QStringLiteral("zadaná číslice"));
    QVERIFY(!window.game()->can_undo());
}

void PlayingTest::entriesAndNotes_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("notes");
    QTest::addColumn<QString>("description");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers control = Qt::ControlModifier;
    const Qt::KeyboardModifiers czech = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const QString entry = QStringLiteral("vaše číslice");
    const QString notes_2_6 = QStringLiteral("prázdné pole, poznámky 2, 6");
    const QString empty = QStringLiteral("prázdné pole");

    QTest::newRow("a digit is the player's") << Keys{{Qt::Key_6, none}} << "6" << std::vector<int>{} << entry;
    QTest::newRow("a digit over it replaces it")
        << Keys{{Qt::Key_2, none}, {Qt::Key_6, none}} << "6" << std::vector<int>{} << entry;
    QTest::newRow("a keypad digit") << Keys{{Qt::Key_6, keypad}} << "6" << std::vector<int>{} << entry;
    QTest::newRow("Shift and a digit, as the Czech layout types it")
        << Keys{{Qt::Key_6, Qt::ShiftModifier}} << "6" << std::vector<int>{} << entry;
    QTest::newRow("Ctrl and digits toggle notes")
        << Keys{{Qt::Key_2, control}, {Qt::Key_6, control}} << "" << std::vector<int>{2, 6} << notes_2_6;
    QTest::newRow("Ctrl+Shift and digits, on the Czech layout")
        << Keys{{Qt::Key_6, czech}, {Qt::Key_2, czech}} << "" << std::vector<int>{2, 6} << notes_2_6;
    QTest::newRow("Ctrl and keypad digits") << Keys{{Qt::Key_2, control | keypad}, {Qt::Key_6, control | keypad}} << ""
                                            << std::vector<int>{2, 6} << notes_2_6;
    QTest::newRow("a note toggled off") << Keys{{Qt::Key_2, control}, {Qt::Key_6, control}, {Qt::Key_2, control}} << ""
                                        << std::vector<int>{6} << QStringLiteral("prázdné pole, poznámky 6");
    QTest::newRow("N makes plain digits notes")
        << Keys{{Qt::Key_N, none}, {Qt::Key_2, none}, {Qt::Key_6, none}} << "" << std::vector<int>{2, 6} << notes_2_6;
    QTest::newRow("N again makes them entries")
        << Keys{{Qt::Key_N, none}, {Qt::Key_2, none}, {Qt::Key_N, none}, {Qt::Key_6, none}} << "6" << std::vector<int>{}
        << entry;
    QTest::newRow("an entry over notes hides them")
        << Keys{{Qt::Key_2, control}, {Qt::Key_6, none}} << "6" << std::vector<int>{} << entry;
    QTest::newRow("Delete erases an entry")
        << Keys{{Qt::Key_6, none}, {Qt::Key_Delete, none}} << "" << std::vector<int>{} << empty;
    QTest::newRow("Backspace erases notes")
        << Keys{{Qt::Key_2, control}, {Qt::Key_Backspace, none}} << "" << std::vector<int>{} << empty;
    QTest::newRow("a letter or 0 is nothing")
        << Keys{{Qt::Key_0, none}, {Qt::Key_X, none}, {Qt::Key_0, control}} << "" << std::vector<int>{} << empty;
}

// Keys on D0 of the sample: what the cell shows and what a screen reader
// hears; an entry is drawn in the player's look.
void PlayingTest::entriesAndNotes()
{
    QFETCH(Keys, keys);
    QFETCH(QString, text);
    QFETCH(std::vector<int>, notes);
    QFETCH(QString, description);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    for (const Key &key : keys)
        press(cell(window, D0), key.key, key.modifiers);
    QCOMPARE(cell(window, D0)->text(), text);
    QCOMPARE(notes_of(window, D0), notes);
    QCOMPARE(::description(window, D0), description);
    QCOMPARE(cell(window, D0)->is_entry(), !text.isEmpty());
    QCOMPARE(window.game()->entry(D0), text.toInt());
    QCOMPARE(window.game()->notes(D0).to_vector(), notes);
    QVERIFY(!cell(window, D0)->font().bold());
    // The notes' toggle stays as the keys left it, for the next field.
    window.scene->notes_mode_action->setChecked(false);
}

// Each entry and each note is a step of its own, back and forth, whether
// the keys are pressed on the board or elsewhere in the window.
void PlayingTest::undoAndRedoOneByOne()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    press(cell(window, D0), Qt::Key_2, Qt::ControlModifier);
    press(cell(window, D0), Qt::Key_6, Qt::ControlModifier);
    press(cell(window, C0), Qt::Key_4);
    press(cell(window, E4), Qt::Key_5);
    const auto shown = [&window] {
        return QStringList{cell(window, C0)->text(), cell(window, E4)->text(),
                           QString::number(notes_of(window, D0).size())};
    };
    QCOMPARE(shown(), (QStringList{"4", "5", "2"}));

    const QList<QStringList> back = {{"4", "", "2"}, {"", "", "2"}, {"", "", "1"}, {"", "", "0"}};
    for (int i = 0; i < back.size(); ++i) {
        press(i % 2 ? static_cast<QWidget *>(window.scene->solve_button) : cell(window, G4), Qt::Key_Z,
              Qt::ControlModifier);
        QCOMPARE(shown(), back[i]);
        QCOMPARE(status(window), QStringLiteral("Vráceno zpět."));
    }
    press(cell(window, G4), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(status(window), QStringLiteral("Není co vrátit zpět."));
    QCOMPARE(window.state(), State::playing);

    press(cell(window, G4), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shown(), back[2]);
    press(cell(window, G4), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown(), back[1]);
    QCOMPARE(status(window), QStringLiteral("Znovu provedeno."));
    press(cell(window, G4), Qt::Key_Y, Qt::ControlModifier);
    press(cell(window, G4), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shown(), (QStringList{"4", "5", "2"}));
    QVERIFY(cell(window, C0)->is_entry());
    press(cell(window, G4), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(status(window), QStringLiteral("Není co znovu provést."));
}

void PlayingTest::notesFilledAndTakenAway_data()
{
    QTest::addColumn<bool>("remove_automatically");
    QTest::newRow("\"Mazat poznámky automaticky\" on") << true;
    QTest::newRow("off") << false;
}

// Ctrl+M fills every empty field with its candidates, counted apart from
// the program; an entry then takes its digit out of its row, column and box
// while the option is on (as it is at first), and Ctrl+Z brings them back.
void PlayingTest::notesFilledAndTakenAway()
{
    QFETCH(bool, remove_automatically);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.scene->remove_notes_action->isChecked());
    window.scene->remove_notes_action->setChecked(remove_automatically);
    start_sample_game(window);
    press(cell(window, C0), Qt::Key_M, Qt::ControlModifier);
    for (int field = 0; field < 81; ++field)
        if (cell(window, field)->text().isEmpty())
            QCOMPARE(notes_of(window, field), Boards::free_digits(Boards::sample(), field));
    QCOMPARE(description(window, D0), QStringLiteral("prázdné pole, poznámky 2, 6"));

    press(cell(window, C0), Qt::Key_2);
    QCOMPARE(notes_of(window, D0), (remove_automatically ? std::vector<int>{6} : std::vector<int>{2, 6}));
    QCOMPARE(notes_of(window, C1), (remove_automatically ? std::vector<int>{4, 7} : std::vector<int>{2, 4, 7}));
    QCOMPARE(notes_of(window, G4), Boards::free_digits(Boards::sample(), G4));
    press(cell(window, C0), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(notes_of(window, D0), (std::vector<int>{2, 6}));
    QCOMPARE(notes_of(window, C0), (std::vector<int>{1, 2, 4}));
    press(cell(window, C0), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(notes_of(window, D0), std::vector<int>{});
}

void PlayingTest::checking_data()
{
    QTest::addColumn<Keys>("c0_keys");
    QTest::addColumn<Keys>("d0_keys");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QList<int>>("wrong");
    QTest::addColumn<QList<int>>("lacking");
    const Qt::KeyboardModifiers control = Qt::ControlModifier;

    QTest::newRow("right digits and notes") << Keys{{Qt::Key_4, Qt::NoModifier}} << Keys{{Qt::Key_6, control}}
                                            << QStringLiteral("Kontrola: žádná chyba.") << QList<int>{} << QList<int>{};
    QTest::newRow("a wrong digit") << Keys{{Qt::Key_2, Qt::NoModifier}} << Keys{{Qt::Key_6, control}}
                                   << QStringLiteral("Kontrola: 1 chybná číslice, poznámky bez chyby.")
                                   << QList<int>{C0} << QList<int>{};
    QTest::newRow("notes without the right digit")
        << Keys{{Qt::Key_1, control}, {Qt::Key_2, control}} << Keys{}
        << QStringLiteral("Kontrola: žádná chybná číslice, 1 pole s poznámkami bez správné číslice.") << QList<int>{}
        << QList<int>{C0};
    QTest::newRow("both") << Keys{{Qt::Key_1, Qt::NoModifier}} << Keys{{Qt::Key_2, control}}
                          << QStringLiteral("Kontrola: 1 chybná číslice a 1 pole s poznámkami bez správné číslice.")
                          << QList<int>{C0} << QList<int>{D0};
}

// Ctrl+K marks the wrong digits and the notes that lack the solution's
// digit, a screen reader hears both, and the status counts them; a field
// changed afterwards loses its mark.
void PlayingTest::checking()
{
    QFETCH(Keys, c0_keys);
    QFETCH(Keys, d0_keys);
    QFETCH(QString, said);
    QFETCH(QList<int>, wrong);
    QFETCH(QList<int>, lacking);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    for (const Key &key : c0_keys)
        press(cell(window, C0), key.key, key.modifiers);
    for (const Key &key : d0_keys)
        press(cell(window, D0), key.key, key.modifiers);
    // Nothing is marked before the check, which is off by default.
    QVERIFY(!window.scene->show_errors_action->isChecked());
    QCOMPARE(fields_with(window, Mark::wrong_entry), QList<int>{});
    press(cell(window, E4), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(status(window), said);
    QCOMPARE(fields_with(window, Mark::wrong_entry), wrong);
    QCOMPARE(fields_with(window, Mark::notes_without_solution), lacking);
    for (int field : wrong)
        QCOMPARE(description(window, field), QStringLiteral("vaše číslice, chybná"));
    for (int field : lacking)
        QCOMPARE(description(window, field),
                 QStringLiteral("prázdné pole, poznámky %1, poznámky bez správné číslice")
                     .arg(field == C0 ? QStringLiteral("1, 2") : QStringLiteral("2")));

    // A changed field loses its mark; the others keep theirs.
    for (int field : wrong + lacking) {
        press(cell(window, field), Qt::Key_Delete);
        QCOMPARE(cell(window, field)->mark(), Mark::none);
    }
}

// "Ukazovat chyby hned": a wrong digit is marked as it is typed and unmarked
// when it is put right; off again, the marks go.
void PlayingTest::errorsShownAtOnce()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    press(cell(window, D0), Qt::Key_2);
    window.scene->show_errors_action->setChecked(true);
    QCOMPARE(fields_with(window, Mark::wrong_entry), QList<int>{D0});
    press(cell(window, C0), Qt::Key_1);
    QCOMPARE(fields_with(window, Mark::wrong_entry), (QList<int>{C0, D0}));
    press(cell(window, C0), Qt::Key_4);
    QCOMPARE(fields_with(window, Mark::wrong_entry), QList<int>{D0});
    QCOMPARE(description(window, C0), QStringLiteral("vaše číslice"));
    window.scene->show_errors_action->setChecked(false);
    QCOMPARE(fields_with(window, Mark::wrong_entry), QList<int>{});
}

// An entry that repeats a digit of its row, column or box is marked as a
// clash as it is typed, with the digit it repeats; a check then calls it
// wrong, the more telling of the two.
void PlayingTest::clashesMarkedAsTyped()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    press(cell(window, C0), Qt::Key_5);
    QCOMPARE(fields_with(window, Mark::clash), (QList<int>{A0, C0}));
    QCOMPARE(description(window, C0), QStringLiteral("vaše číslice, porušuje pravidla"));
    QCOMPARE(description(window, A0), QStringLiteral("zadaná číslice, porušuje pravidla"));
    press(cell(window, C0), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(fields_with(window, Mark::clash), QList<int>{A0});
    QCOMPARE(fields_with(window, Mark::wrong_entry), QList<int>{C0});
    press(cell(window, C0), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fields_with(window, Mark::clash), QList<int>{});
    QCOMPARE(fields_with(window, Mark::wrong_entry), QList<int>{});
}

void PlayingTest::solvedBoard_data()
{
    QTest::addColumn<bool>("clock_shown");
    QTest::newRow("without the clock") << false;
    QTest::newRow("with the clock") << true;
}

// Every field right: the status says so, with the time played when the
// clock is shown, and the board stays as the player filled it.
void PlayingTest::solvedBoard()
{
    QFETCH(bool, clock_shown);

    qint64 now = 0;
    MainWindow window;
    window.play_clock = InferencniModul::PlayClock([&now] { return now; });
    window.scene->show_clock_action->setChecked(clock_shown);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    const Board solution = Boards::solved_sample();
    for (int field = 0; field < 81; ++field) {
        if (Boards::sample()[static_cast<std::size_t>(field)] != 0)
            continue;
        now += 1000;
        press(cell(window, field), Qt::Key(Qt::Key_0 + solution[static_cast<std::size_t>(field)]));
    }
    QCOMPARE(status(window),
             clock_shown ? QStringLiteral("Sudoku je vyřešené. Čas: 0:51.") : QStringLiteral("Sudoku je vyřešené."));
    QCOMPARE(window.state(), State::playing);
    QCOMPARE(cell_texts(window), texts_of(solution));
    QCOMPARE(cell(window, E4)->is_entry(), true);
    QCOMPARE(window.clock_label->isVisible(), clock_shown);
    // The clock stopped with the last digit.
    now += 60000;
    press(cell(window, A0), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(window.play_clock.elapsed_ms(), qint64(51000));
    QCOMPARE(status(window),
             clock_shown ? QStringLiteral("Sudoku je vyřešené. Čas: 0:51.") : QStringLiteral("Sudoku je vyřešené."));
}

void PlayingTest::copiesGivensAndEntries()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    press(cell(window, C0), Qt::Key_4);
    press(cell(window, D0), Qt::Key_2, Qt::ControlModifier);
    press(cell(window, E4), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    Board copied = Boards::sample();
    copied[C0] = 4;
    QCOMPARE(QGuiApplication::clipboard()->text(), Boards::format(copied).replace(QLatin1Char('.'), QLatin1Char('0')));
}

void PlayingTest::endingAGame_data()
{
    QTest::addColumn<Action>("end");
    QTest::newRow("the button") << Action(
        [](MainWindow &w) { QTest::mouseClick(w.scene->play_button, Qt::LeftButton); });
    QTest::newRow("Escape on the board") << Action([](MainWindow &w) { press(cell(w, G4), Qt::Key_Escape); });
    QTest::newRow("the cells' menu") << Action([](MainWindow &w) {
        QMenu *menu = cell(w, G4)->create_board_context_menu();
        QAction *end = entry(menu, QStringLiteral("Ukončit hru"));
        QVERIFY(end && end->isEnabled());
        end->trigger();
        delete menu;
    });
}

// "Ukončit hru": Editing, the givens and the player's digits as typed
// digits; Ctrl+Z right after brings the game back as it was, its notes and
// its own undo too.
void PlayingTest::endingAGame()
{
    QFETCH(Action, end);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    press(cell(window, C0), Qt::Key_4);
    press(cell(window, D0), Qt::Key_2, Qt::ControlModifier);
    end(window);
    QCOMPARE(window.state(), State::editing);
    QCOMPARE(status(window), QStringLiteral("Hra skončila, vaše číslice jsou teď součástí zadání. Ctrl+Z hru vrátí."));
    Board typed = Boards::sample();
    typed[C0] = 4;
    QCOMPARE(cell_texts(window), texts_of(typed));
    QVERIFY(!window.scene->play_button->isChecked());
    QCOMPARE(window.scene->play_button->text(), QStringLiteral("Hrát"));
    for (int field : {C0, D0, A0}) {
        QVERIFY(!cell(window, field)->isReadOnly());
        QVERIFY(!cell(window, field)->is_entry());
        QVERIFY(!cell(window, field)->shows_notes());
    }
    QCOMPARE(description(window, C0), QStringLiteral("zadaná číslice"));
    QVERIFY(!window.game());

    press(cell(window, G4), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.state(), State::playing);
    QCOMPARE(status(window), QStringLiteral("Hra pokračuje."));
    QVERIFY(cell(window, C0)->is_entry());
    QCOMPARE(notes_of(window, D0), std::vector<int>{2});
    QCOMPARE(window.game()->givens(), Boards::sample());
    press(cell(window, G4), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(notes_of(window, D0), std::vector<int>{});

    // A board changed after the end keeps its own undo.
    end(window);
    cell(window, G4)->setFocus();
    QTest::keyClicks(cell(window, G4), QStringLiteral("7"));
    press(cell(window, G4), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell(window, G4)->text(), QString());
    QCOMPARE(window.state(), State::editing);
}

// Escape in the explanation goes back to the board, and the game goes on.
void PlayingTest::escapeElsewhereKeepsTheGame()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    press(window.scene->explanation_area, Qt::Key_Escape);
    QCOMPARE(window.state(), State::playing);
    QVERIFY(qobject_cast<KomunikacniModul::SudokuCell *>(QApplication::focusWidget()));
}

// ŘEŠIT in a game solves the puzzle from its givens: the procedure is the
// puzzle's, the player's right digits keep their look, the wrong ones are
// marked with what the player had; Ctrl+Z goes back to the game.
void PlayingTest::solvingShowsThePlayersDigits()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    press(cell(window, C0), Qt::Key_4);
    press(cell(window, D0), Qt::Key_2);
    press(cell(window, G4), Qt::Key_1, Qt::ControlModifier);
    click_solve(window);
    QCOMPARE(window.state(), State::solved);
    QCOMPARE(cell_texts(window), texts_of(Boards::solved_sample()));
    QVERIFY(cell(window, C0)->is_entry());
    QVERIFY(!cell(window, C0)->font().bold());
    QCOMPARE(description(window, C0), QStringLiteral("vaše číslice"));
    QCOMPARE(cell(window, D0)->mark(), Mark::wrong_entry);
    QVERIFY(cell(window, D0)->font().bold());
    QCOMPARE(description(window, D0), QStringLiteral("číslice doplněná programem, vaše číslice 2 zde byla chybná"));
    QVERIFY(cell(window, E4)->font().bold());
    QCOMPARE(description(window, E4), QStringLiteral("číslice doplněná programem"));
    QVERIFY(!cell(window, G4)->shows_notes());

    // The procedure of the puzzle itself, as solving it in Editing gives it.
    const auto reference = Boards::solved(Boards::sample());
    QCOMPARE(window.sudoku.stack, reference->stack);
    click_explain(window);
    QCOMPARE(window.scene->explanation_area->toPlainText(),
             VysvetlovaciModul::explain_solution_procedure(reference->stack));
    // The marks stay through a visit of the step view.
    press(cell(window, A0), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window.state(), State::stepping);
    press(cell(window, A0), Qt::Key_Escape);
    QCOMPARE(window.state(), State::solved);
    QCOMPARE(cell(window, D0)->mark(), Mark::wrong_entry);
    QVERIFY(cell(window, C0)->is_entry());

    press(cell(window, A0), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.state(), State::playing);
    QCOMPARE(cell(window, D0)->text(), QStringLiteral("2"));
    QCOMPARE(notes_of(window, G4), std::vector<int>{1});
    QCOMPARE(cell(window, E4)->text(), QString());
    QVERIFY(window.game()->can_undo());

    // RESET from a game's solution: an empty board, and the game is gone.
    click_solve(window);
    click_solve(window);
    QCOMPARE(window.state(), State::editing);
    QCOMPARE(cell_texts(window), texts_of(Boards::empty()));
    QVERIFY(!window.game());
    QVERIFY(!cell(window, C0)->is_entry());
    QCOMPARE(cell(window, D0)->mark(), Mark::none);
}

// The hint of a game answers for the givens and the player's digits; its
// second press writes the digit as the player's, one step to undo.
void PlayingTest::hintWritesAnEntry()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    press(cell(window, C0), Qt::Key_4);
    window.scene->hint_action->trigger();
    const int field = window.scene->framed_field();
    QVERIFY(field >= 0);
    QVERIFY(cell(window, field)->text().isEmpty());
    QVERIFY(!window.scene->explanation_area->toPlainText().isEmpty());
    window.scene->hint_action->trigger();
    // The digit is the solution's.
    const int digit = Boards::solved_sample()[static_cast<std::size_t>(field)];
    QCOMPARE(cell(window, field)->text(), QString::number(digit));
    QVERIFY(cell(window, field)->is_entry());
    QCOMPARE(window.game()->entry(field), digit);
    QCOMPARE(status(window),
             QStringLiteral("Do pole %1 je doplněna číslice %2.")
                 .arg(Boards::coordinate(field), QString::number(digit)));
    press(cell(window, A0), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell(window, field)->text(), QString());
    QCOMPARE(cell(window, C0)->text(), QStringLiteral("4"));
}

// A wrong clash-free digit leaves the board without a solution; the hint
// may blame only the player's digits.
void PlayingTest::hintNeverBlamesAGiven()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    press(cell(window, C0), Qt::Key_2);
    window.scene->hint_action->trigger();
    const QList<int> blamed = fields_with(window, Mark::blamed);
    QCOMPARE(blamed, QList<int>{C0});
    QCOMPARE(status(window), QStringLiteral("Sudoku bude mít řešení, když se odebere označené číslo v poli C0."));
}

// The time played runs in Playing, and not while another window is active,
// the window is minimised or a dialog is open; "Zobrazit čas" shows it.
void PlayingTest::clockPauses()
{
    qint64 now = 0;
    MainWindow window;
    window.play_clock = InferencniModul::PlayClock([&now] { return now; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.scene->show_clock_action->isChecked());
    load(window, Boards::sample());
    now += 5000;
    start_sample_game(window);
    QVERIFY(!window.clock_label->isVisible());
    now += 2000;
    window.scene->show_clock_action->setChecked(true);
    QVERIFY(window.clock_label->isVisible());
    QCOMPARE(window.clock_label->text(), QStringLiteral("Čas: 0:02"));

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    now += 30000;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.play_clock.elapsed_ms(), qint64(2000));
    now += 1000;
    QCOMPARE(window.play_clock.elapsed_ms(), qint64(3000));

    ModalBoxes::closing([] { KomunikacniModul::show_error_message(QStringLiteral("!")); },
                        [&now](QWidget *box) {
                            now += 40000;
                            static_cast<QDialog *>(box)->accept();
                        });
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.play_clock.elapsed_ms(), qint64(3000));

    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    now += 50000;
    window.showNormal();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.play_clock.elapsed_ms(), qint64(3000));
    now += 65000;
    QTest::qWait(300);
    QCOMPARE(window.clock_label->text(), QStringLiteral("Čas: 1:08"));

    // The game ended: nothing runs or shows.
    press(cell(window, G4), Qt::Key_Escape);
    QVERIFY(!window.clock_label->isVisible());
    now += 10000;
    QCOMPARE(window.play_clock.elapsed_ms(), qint64(68000));
    // A new game starts from no time at all.
    press(cell(window, G4), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(window.state(), State::playing);
    QCOMPARE(window.clock_label->text(), QStringLiteral("Čas: 0:00"));
}

// A screen reader hears a game's empty field as editable and a given as
// read-only, and its text input is the player's, through the game.
void PlayingTest::screenReaderTypesThroughTheGame()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    start_sample_game(window);
    QAccessibleInterface *empty = QAccessible::queryAccessibleInterface(cell(window, D0));
    QAccessibleInterface *given = QAccessible::queryAccessibleInterface(cell(window, A0));
    QVERIFY(empty && given);
    QVERIFY(empty->state().editable);
    QVERIFY(!empty->state().readOnly);
    QVERIFY(!given->state().editable);
    QVERIFY(given->state().readOnly);
    empty->editableTextInterface()->insertText(0, QStringLiteral("6"));
    QCOMPARE(window.game()->entry(D0), 6);
    QVERIFY(cell(window, D0)->is_entry());
    empty->editableTextInterface()->deleteText(0, 1);
    QCOMPARE(window.game()->entry(D0), 0);
    given->editableTextInterface()->insertText(0, QStringLiteral("6"));
    QCOMPARE(cell(window, A0)->text(), QStringLiteral("5"));
    QCOMPARE(window.game()->entry(D0), 0);
}

#ifdef SUDOKU_FULL_EDITION
// Ctrl+S in a game keeps it in the .sdk form's sections; the file opened
// again, as the menu and the command line open files, is the game again:
// the player's digits in their look, the notes, nothing to undo.
void PlayingTest::savingAndOpeningAGame()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hra"));
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        start_sample_game(window);
        press(cell(window, C0), Qt::Key_4);
        press(cell(window, E4), Qt::Key_1);
        press(cell(window, D0), Qt::Key_2, Qt::ControlModifier);
        press(cell(window, D0), Qt::Key_6, Qt::ControlModifier);
        QString title;
        QStringList filters;
        ModalBoxes::closing([&] { press(cell(window, G4), Qt::Key_S, Qt::ControlModifier); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<QFileDialog *>(modal);
                                QVERIFY(dialog);
                                title = dialog->windowTitle();
                                filters = dialog->nameFilters();
                                dialog->selectFile(path);
                                static_cast<QDialog *>(dialog)->accept();
                            });
        QCOMPARE(title, QStringLiteral("Uložit hru"));
        QCOMPARE(filters, QStringList{QStringLiteral("Rozehraná hra (*.sdk)")});
        QCOMPARE(window.state(), State::playing);
    }
    QFile file(path + QStringLiteral(".sdk"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto saved = InferencniModul::read_sdk(QString::fromLocal8Bit(file.readAll()));
    QVERIFY(saved && saved->state && saved->pencil_marks);
    Board state = Boards::sample();
    state[C0] = 4;
    state[E4] = 1;
    QCOMPARE(saved->puzzle, Boards::sample());
    QCOMPARE(*saved->state, state);
    QCOMPARE((*saved->pencil_marks)[D0], std::uint16_t(0x22));

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(ModalBoxes::messages_during([&] { window.parse_file(file.fileName()); }).size(), std::size_t(0));
    QCOMPARE(window.state(), State::playing);
    QCOMPARE(status(window), QStringLiteral("Hra pokračuje."));
    QCOMPARE(cell_texts(window), texts_of(state));
    QVERIFY(cell(window, C0)->is_entry());
    QVERIFY(cell(window, E4)->is_entry());
    QVERIFY(!cell(window, A0)->is_entry());
    QVERIFY(!cell(window, A0)->takes_entries());
    QCOMPARE(notes_of(window, D0), (std::vector<int>{2, 6}));
    QCOMPARE(window.game()->wrong_entries().count(), std::size_t(1));
    QVERIFY(!window.game()->can_undo());
    // Ended and brought back as any game.
    press(cell(window, G4), Qt::Key_Escape);
    press(cell(window, G4), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.state(), State::playing);
}

// A file that keeps a game of a puzzle with several solutions: the puzzle
// loads, and the status says why it is not played.
void PlayingTest::aSavedGameThatCannotBePlayed()
{
    QTemporaryDir folder;
    InferencniModul::SdkPuzzle saved;
    saved.puzzle = Boards::sample();
    saved.puzzle[0] = saved.puzzle[1] = saved.puzzle[4] = 0;
    saved.state = saved.puzzle;
    const QString path = Boards::write_file(folder.path(), QStringLiteral("hra.sdk"), InferencniModul::sdk_text(saved));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(ModalBoxes::messages_during([&] { window.parse_file(path); }).size(), std::size_t(0));
    QCOMPARE(window.state(), State::editing);
    QCOMPARE(cell_texts(window), texts_of(saved.puzzle));
    QCOMPARE(status(window),
             QStringLiteral("Hrát nelze: sudoku má více než jedno řešení. Doplňte zadání, aby mělo jediné."));
}
#endif

QTEST_MAIN(PlayingTest)
#include "tst_playing.moc"

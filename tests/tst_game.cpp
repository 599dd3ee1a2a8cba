// A game without a window: what each move changes, the notes an entry takes
// away, undo and redo one move at a time, the check against the solution,
// measured against the exact search on random entries, and the clock that
// adds up the stretches it ran.

#include "BazeZnalosti_private.h"
#include "InferencniModul_game.h"
#include "InferencniModul_play_clock.h"
#include "InferencniModul_saved_game.h"
#include "boards.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <random>

using BazeDat::Board;
using BazeZnalosti::CandidateList;
using BazeZnalosti::ExactCompletionTest;
using BazeZnalosti::FieldSet;
using InferencniModul::Game;
using InferencniModul::PlayClock;

namespace {

// Empty fields of the sample: C0, its solution 4, with C1 in its column and
// box and D0 in its row; E4, F2 and G8 share nothing with it. A0 (0) holds
// the given 5.
constexpr int C0 = 2;
constexpr int D0 = 3;
constexpr int C1 = 11;
constexpr int E4 = 40;
constexpr int F2 = 23;
constexpr int G8 = 78;

Game sample_game() { return Game(Boards::sample(), Boards::solved_sample()); }

CandidateList notes(std::initializer_list<int> digits) { return CandidateList::fromDigits(digits); }

// A move as a test writes it: what the player does to the game.
using Move = std::function<std::vector<int>(Game &)>;

// What a field holds after the moves: its entry and its notes.
struct Held
{
    int field;
    int entry;
    CandidateList notes;
};

} // namespace

Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(QVector<Move>)
Q_DECLARE_METATYPE(QVector<Held>)
Q_DECLARE_METATYPE(std::vector<int>)

class GameTest : public QObject
{
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void undoAndRedoOneMoveAtATime();
    void aNewMoveForgetsTheMovesTakenBack();
    void fillNotesGivesTheCandidates();
    void checkAgainstTheExactSearch();
    void solvedOnlyWhenEveryFieldIsRight();
    void clockAddsUpItsStretches();
    void savedAndRestored();
};

void GameTest::moves_data()
{
    QTest::addColumn<QVector<Move>>("moves");
    QTest::addColumn<bool>("remove_notes");
    // The fields the last move changes, ascending.
    QTest::addColumn<std::vector<int>>("changed");
    QTest::addColumn<QVector<Held>>("held");

    const auto enter = [](int field, int digit) { return Move([=](Game &g) { return g.enter(field, digit); }); };
    const auto note = [](int field, int digit) { return Move([=](Game &g) { return g.toggle_note(field, digit); }); };

    QTest::newRow("an entry in an empty field")
        << QVector<Move>{enter(C0, 4)} << true << std::vector<int>{C0} << QVector<Held>{{C0, 4, {}}};
    QTest::newRow("a digit over an entry replaces it")
        << QVector<Move>{enter(C0, 2), enter(C0, 4)} << true << std::vector<int>{C0} << QVector<Held>{{C0, 4, {}}};
    QTest::newRow("the same digit again is no move")
        << QVector<Move>{enter(C0, 4), enter(C0, 4)} << true << std::vector<int>{} << QVector<Held>{{C0, 4, {}}};
    QTest::newRow("a given takes no entry")
        << QVector<Move>{enter(0, 4)} << true << std::vector<int>{} << QVector<Held>{{0, 0, {}}};
    QTest::newRow("a given takes no note")
        << QVector<Move>{note(0, 4)} << true << std::vector<int>{} << QVector<Held>{{0, 0, {}}};
    QTest::newRow("a field out of range changes nothing")
        << QVector<Move>{enter(81, 4), enter(-1, 4), note(81, 1)} << true << std::vector<int>{} << QVector<Held>{};
    QTest::newRow("no digit 10") << QVector<Move>{enter(C0, 10), note(C0, 0)} << true << std::vector<int>{}
                                 << QVector<Held>{{C0, 0, {}}};
    QTest::newRow("notes toggled on and off") << QVector<Move>{note(C0, 2), note(C0, 6), note(C0, 4), note(C0, 2)}
                                              << true << std::vector<int>{C0} << QVector<Held>{{C0, 0, notes({4, 6})}};
    QTest::newRow("an entry takes the field's notes away")
        << QVector<Move>{note(C0, 2), note(C0, 4), enter(C0, 4)} << false << std::vector<int>{C0}
        << QVector<Held>{{C0, 4, {}}};
    QTest::newRow("a field with an entry takes no note")
        << QVector<Move>{enter(C0, 4), note(C0, 2)} << true << std::vector<int>{} << QVector<Held>{{C0, 4, {}}};
    QTest::newRow("erasing an entry empties the field")
        << QVector<Move>{enter(C0, 4), enter(C0, 0)} << true << std::vector<int>{C0} << QVector<Held>{{C0, 0, {}}};
    QTest::newRow("erasing a field of notes takes them away")
        << QVector<Move>{note(C0, 1), note(C0, 2), enter(C0, 0)} << true << std::vector<int>{C0}
        << QVector<Held>{{C0, 0, {}}};
    QTest::newRow("erasing an empty field is no move")
        << QVector<Move>{enter(C0, 0)} << true << std::vector<int>{} << QVector<Held>{{C0, 0, {}}};
    // C1 shares the box and the column with C0, D0 the row, E4 nothing.
    QTest::newRow("an entry takes its digit out of its row, column and box")
        << QVector<Move>{note(C1, 4), note(C1, 7), note(D0, 4), note(E4, 4), note(G8, 4), enter(C0, 4)} << true
        << std::vector<int>{C0, D0, C1}
        << QVector<Held>{{C1, 0, notes({7})}, {D0, 0, {}}, {E4, 0, notes({4})}, {G8, 0, notes({4})}};
    QTest::newRow("without the automatic removal the notes stay")
        << QVector<Move>{note(C1, 4), note(D0, 4), enter(C0, 4)} << false << std::vector<int>{C0}
        << QVector<Held>{{C1, 0, notes({4})}, {D0, 0, notes({4})}};
    QTest::newRow("a wrong entry takes its digit away too")
        << QVector<Move>{note(F2, 2), note(D0, 2), note(D0, 6), enter(C0, 2)} << true << std::vector<int>{C0, D0}
        << QVector<Held>{{C0, 2, {}}, {D0, 0, notes({6})}, {F2, 0, notes({2})}};
}

// The fields each last move changes, and what every field named holds after
// the moves.
void GameTest::moves()
{
    QFETCH(QVector<Move>, moves);
    QFETCH(bool, remove_notes);
    QFETCH(std::vector<int>, changed);
    QFETCH(QVector<Held>, held);

    Game game = sample_game();
    game.remove_notes_automatically = remove_notes;
    std::vector<int> last;
    for (const Move &move : moves)
        last = move(game);
    std::sort(last.begin(), last.end());
    QCOMPARE(last, changed);
    for (const Held &field : held) {
        QCOMPARE(game.entry(field.field), field.entry);
        QCOMPARE(game.notes(field.field), field.notes);
    }
    // The givens never change.
    QCOMPARE(game.givens(), Boards::sample());
    for (int field = 0; field < 81; ++field)
        if (Boards::sample()[static_cast<std::size_t>(field)] != 0)
            QCOMPARE(game.board()[static_cast<std::size_t>(field)], Boards::sample()[static_cast<std::size_t>(field)]);
}

// Random moves, then undo back to the start one move at a time, each step
// the board as it was before that move; redo forward again the same way.
void GameTest::undoAndRedoOneMoveAtATime()
{
    std::mt19937 random(25);
    Game game = sample_game();
    struct Snapshot
    {
        Board board;
        std::vector<CandidateList> notes;
        bool operator==(const Snapshot &other) const { return board == other.board && notes == other.notes; }
    };
    const auto snapshot = [&game] {
        Snapshot shot{game.board(), {}};
        for (int field = 0; field < 81; ++field)
            shot.notes.push_back(game.notes(field));
        return shot;
    };
    std::vector<Snapshot> seen{snapshot()};
    for (int i = 0; i < 300; ++i) {
        const int field = static_cast<int>(random() % 81);
        const int digit = static_cast<int>(random() % 10);
        const int kind = static_cast<int>(random() % 10);
        const std::vector<int> changed = kind < 4 ? game.enter(field, digit)
            : kind < 9                            ? game.toggle_note(field, std::max(digit, 1))
                                                  : game.fill_notes();
        if (!changed.empty())
            seen.push_back(snapshot());
        else
            QVERIFY(snapshot() == seen.back());
    }
    QVERIFY(seen.size() > 100);
    for (std::size_t back = seen.size() - 1; back > 0; --back) {
        QVERIFY(game.can_undo());
        QVERIFY(!game.undo().empty());
        QVERIFY2(snapshot() == seen[back - 1], qPrintable(QString::number(back)));
    }
    QVERIFY(!game.can_undo());
    QVERIFY(game.undo().empty());
    for (std::size_t forward = 1; forward < seen.size(); ++forward) {
        QVERIFY(!game.redo().empty());
        QVERIFY(snapshot() == seen[forward]);
    }
    QVERIFY(!game.can_redo());
    QVERIFY(game.redo().empty());
}

void GameTest::aNewMoveForgetsTheMovesTakenBack()
{
    Game game = sample_game();
    game.enter(C0, 4);
    game.enter(D0, 6);
    game.undo();
    QVERIFY(game.can_redo());
    game.toggle_note(E4, 5);
    QVERIFY(!game.can_redo());
    QVERIFY(game.redo().empty());
    QCOMPARE(game.entry(D0), 0);
    game.undo();
    game.undo();
    QCOMPARE(game.entry(C0), 0);
    QVERIFY(!game.can_undo());
}

// Every field without an entry gets its candidates on the board of givens
// and entries, counted by the rules apart from the knowledge base; fields
// with an entry keep it. One move, taken back whole.
void GameTest::fillNotesGivesTheCandidates()
{
    Game game = sample_game();
    game.enter(C0, 2);
    game.toggle_note(E4, 9);
    QVERIFY(!game.fill_notes().empty());
    const Board board = game.board();
    for (int field = 0; field < 81; ++field) {
        if (board[static_cast<std::size_t>(field)] != 0) {
            QCOMPARE(game.notes(field), CandidateList());
            continue;
        }
        QCOMPARE(game.notes(field).to_vector(), Boards::free_digits(board, field));
    }
    QCOMPARE(game.entry(C0), 2);
    QVERIFY(game.fill_notes().empty());
    game.undo();
    QCOMPARE(game.notes(E4), notes({9}));
    QCOMPARE(game.notes(D0), CandidateList());
}

// On 50 random puzzles with one solution: random entries and notes, and
// the check's two sets against the exact search: an entry is wrong exactly
// when the givens with it have no solution, and a field's notes lack the
// solution's digit exactly when none of them, placed alone, leaves one.
void GameTest::checkAgainstTheExactSearch()
{
    std::mt19937 random(2025);
    int wrong_seen = 0;
    int notes_seen = 0;
    for (int round = 0; round < 50; ++round) {
        const Board puzzle = Boards::random_unique_puzzle(random);
        const auto solution = ExactCompletionTest::find(puzzle);
        QVERIFY(solution);
        Game game(puzzle, *solution);
        for (int i = 0; i < 12; ++i) {
            const int field = static_cast<int>(random() % 81);
            if (random() % 2)
                game.enter(field, static_cast<int>(random() % 9) + 1);
            else
                game.toggle_note(field, static_cast<int>(random() % 9) + 1);
        }
        const FieldSet wrong = game.wrong_entries();
        const FieldSet lacking = game.notes_without_solution();
        for (int field = 0; field < 81; ++field) {
            const auto at = static_cast<std::size_t>(field);
            Board with = puzzle;
            if (const int entry = game.entry(field)) {
                with[at] = entry;
                QCOMPARE(bool(wrong[at]), !ExactCompletionTest::exists(with));
                QVERIFY(!lacking[at]);
                continue;
            }
            QVERIFY(!wrong[at]);
            const std::vector<int> digits = game.notes(field).to_vector();
            bool any_leads_on = false;
            for (int digit : digits) {
                with[at] = digit;
                any_leads_on = any_leads_on || ExactCompletionTest::exists(with);
            }
            QCOMPARE(bool(lacking[at]), !digits.empty() && !any_leads_on);
        }
        wrong_seen += static_cast<int>(wrong.count());
        notes_seen += static_cast<int>(lacking.count());
        for (int field = 0; field < 81; ++field)
            QCOMPARE(bool(game.entries()[static_cast<std::size_t>(field)]), game.entry(field) != 0);
    }
    // The rounds found some of each, so both answers were asked.
    QVERIFY(wrong_seen > 10);
    QVERIFY(notes_seen > 10);
}

void GameTest::solvedOnlyWhenEveryFieldIsRight()
{
    Game game = sample_game();
    const Board solution = Boards::solved_sample();
    int last = -1;
    for (int field = 0; field < 81; ++field)
        if (!game.is_given(field))
            last = field;
    for (int field = 0; field < 81; ++field) {
        if (game.is_given(field) || field == last)
            continue;
        game.enter(field, solution[static_cast<std::size_t>(field)]);
        QVERIFY(!game.is_solved());
    }
    const int right = solution[static_cast<std::size_t>(last)];
    game.enter(last, right % 9 + 1);
    QVERIFY(!game.is_solved());
    QCOMPARE(game.wrong_entries().count(), std::size_t(1));
    game.enter(last, right);
    QVERIFY(game.is_solved());
    QVERIFY(game.wrong_entries().none());
    QCOMPARE(game.board(), solution);
}

void GameTest::clockAddsUpItsStretches()
{
    qint64 now = 1000;
    PlayClock clock([&now] { return now; });
    QCOMPARE(clock.elapsed_ms(), qint64(0));
    now += 500;
    QCOMPARE(clock.elapsed_ms(), qint64(0));
    clock.set_running(true);
    now += 2000;
    QCOMPARE(clock.elapsed_ms(), qint64(2000));
    // Running again changes nothing.
    clock.set_running(true);
    now += 1000;
    clock.set_running(false);
    now += 60000;
    QCOMPARE(clock.elapsed_ms(), qint64(3000));
    clock.set_running(true);
    now += 250;
    QCOMPARE(clock.elapsed_ms(), qint64(3250));
    QVERIFY(clock.is_running());
    clock.set_running(false);
    now += 5000;
    clock.set_running(true);
    now += 100;
    clock.set_running(false);
    QCOMPARE(clock.elapsed_ms(), qint64(3350));
    clock.reset();
    QVERIFY(!clock.is_running());
    now += 100;
    QCOMPARE(clock.elapsed_ms(), qint64(0));
}

// A game written in the .sdk form and read back: the givens, the digits and
// the notes as they were, nothing to undo; the notes of a field with a digit
// are not kept, and a saved digit on a given or a note there is left out.
void GameTest::savedAndRestored()
{
    Game game = sample_game();
    game.toggle_note(D0, 2);
    game.toggle_note(D0, 6);
    game.enter(C0, 4);
    game.enter(E4, 1);
    game.toggle_note(G8, 9);
    const QByteArray text = InferencniModul::sdk_text(InferencniModul::saved_game(game));
    for (const char *section : {"[Puzzle]", "[State]", "[PencilMarks]"})
        QVERIFY2(text.contains(section), text.constData());
    std::optional<InferencniModul::SdkPuzzle> read = InferencniModul::read_sdk(QString::fromUtf8(text));
    QVERIFY(read);
    QVERIFY(InferencniModul::is_saved_game(*read));
    QCOMPARE(read->puzzle, Boards::sample());

    Game again = sample_game();
    again.toggle_note(F2, 3);
    InferencniModul::restore_game(again, *read);
    QCOMPARE(again.board(), game.board());
    for (int field = 0; field < 81; ++field)
        QCOMPARE(again.notes(field), game.notes(field));
    QVERIFY(!again.can_undo());
    QVERIFY(!again.can_redo());

    // What a file may hold beyond what a game would write.
    InferencniModul::SdkPuzzle odd = *read;
    (*odd.pencil_marks)[C0] = 0x3;
    (*odd.pencil_marks)[0] = 0x3;
    InferencniModul::restore_game(again, odd);
    QCOMPARE(again.notes(C0), CandidateList());
    QCOMPARE(again.entry(C0), 4);
    QCOMPARE(again.notes(0), CandidateList());

    InferencniModul::SdkPuzzle puzzle_only;
    puzzle_only.puzzle = Boards::sample();
    QVERIFY(!InferencniModul::is_saved_game(puzzle_only));
}

QTEST_GUILESS_MAIN(GameTest)
#include "tst_game.moc"

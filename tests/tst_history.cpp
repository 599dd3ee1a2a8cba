// The undo history of whole-board changes, without a window: what undo and
// redo bring back, and that no board the user had is lost by going back
// and forth.

#include "InferencniModul_history.h"
#include "boards.h"

#include <QtTest>

#include <random>

using BazeDat::Board;
using InferencniModul::BoardHistory;
using InferencniModul::CollectionPlace;

Q_DECLARE_METATYPE(Board)

namespace {

Board board_with(int field, int digit)
{
    Board board{};
    board[static_cast<std::size_t>(field)] = digit;
    return board;
}

const Board empty{};
const Board first = board_with(0, 1);
const Board second = board_with(1, 2);
const Board third = board_with(2, 3);
// first with a digit typed into it after it was loaded
const Board first_typed = [] {
    Board board = first;
    board[80] = 9;
    return board;
}();

// What the window does with the history, step by step: each step names the
// action and the board the cells show afterwards (for undo and redo: the
// board the history brings back, or the shown board kept when it brings
// none).
struct Step
{
    enum Action { record, type, undo, redo } action;
    Board board;
};
using Steps = QVector<Step>;

} // namespace

Q_DECLARE_METATYPE(Steps)

class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void noBoardLostGoingBackAndForth();
    void capacity();
    void placesFollowTheirBoards();
};

void HistoryTest::steps_data()
{
    QTest::addColumn<Steps>("steps");
    using S = Step;

    QTest::newRow("undo of one load brings back the empty board")
        << Steps{{S::record, first}, {S::undo, empty}, {S::undo, empty}};
    QTest::newRow("redo after undo brings the load back")
        << Steps{{S::record, first}, {S::undo, empty}, {S::redo, first}, {S::redo, first}};
    QTest::newRow("two loads undone one by one") << Steps{{S::record, first}, {S::record, second}, {S::undo, first},
                                                          {S::undo, empty},   {S::redo, first},    {S::redo, second}};
    QTest::newRow("a digit typed after a load comes back with redo")
        << Steps{{S::record, first}, {S::type, first_typed}, {S::undo, empty}, {S::redo, first_typed}};
    QTest::newRow("a digit typed before a load comes back with undo")
        << Steps{{S::record, first}, {S::type, first_typed}, {S::record, second}, {S::undo, first_typed}};
    QTest::newRow("a new change after undo drops what could be redone")
        << Steps{{S::record, first}, {S::record, second}, {S::undo, first}, {S::record, third},
                 {S::redo, third},   {S::undo, first},    {S::undo, empty}};
    QTest::newRow("a change to the same board is no step")
        << Steps{{S::record, first}, {S::record, first}, {S::undo, empty}, {S::undo, empty}};
    QTest::newRow("typed back to the board before: undo passes over it")
        << Steps{{S::record, first}, {S::record, second}, {S::type, first}, {S::undo, empty}, {S::redo, first}};
    QTest::newRow("nothing recorded: nothing to undo or redo") << Steps{{S::undo, empty}, {S::redo, empty}};
}

void HistoryTest::steps()
{
    QFETCH(Steps, steps);

    BoardHistory history;
    Board shown{};
    int number = 0;
    for (const Step &step : steps) {
        ++number;
        switch (step.action) {
        case Step::record:
            history.record(shown, step.board);
            shown = step.board;
            break;
        case Step::type:
            shown = step.board;
            break;
        case Step::undo:
        case Step::redo: {
            const auto back = step.action == Step::undo ? history.undo(shown) : history.redo(shown);
            // Nothing comes back exactly when the board would not change.
            QVERIFY2(back.has_value() == (step.board != shown), qPrintable(QString::number(number)));
            if (back)
                shown = back->board;
            break;
        }
        }
        QVERIFY2(Boards::format(shown) == Boards::format(step.board),
                 qPrintable(QStringLiteral("step %1: %2").arg(number).arg(Boards::format(shown))));
    }
}

// Random loads, typing, undos and redos: undoing as far as it goes and then
// redoing as many times always ends on the board the user had, and no board
// is ever brought back that the user never had.
void HistoryTest::noBoardLostGoingBackAndForth()
{
    std::mt19937 random(18);
    for (int round = 0; round < 300; ++round) {
        BoardHistory history;
        Board shown{};
        QVector<Board> seen{shown};
        const int actions = std::uniform_int_distribution<int>(1, 30)(random);
        for (int i = 0; i < actions; ++i) {
            const int what = std::uniform_int_distribution<int>(0, 3)(random);
            if (what == 0 || what == 1) {
                Board next = shown;
                next[std::uniform_int_distribution<std::size_t>(0, 80)(random)] =
                    std::uniform_int_distribution<int>(0, 9)(random);
                if (what == 0)
                    history.record(shown, next);
                shown = next;
            } else if (const auto back = what == 2 ? history.undo(shown) : history.redo(shown)) {
                shown = back->board;
            }
            seen << shown;
        }
        const Board last = shown;
        int undone = 0;
        while (const auto back = history.undo(shown)) {
            QVERIFY(seen.contains(back->board));
            shown = back->board;
            ++undone;
        }
        for (int redone = 0; redone < undone; ++redone) {
            const auto forward = history.redo(shown);
            QVERIFY(forward.has_value());
            shown = forward->board;
        }
        QCOMPARE(Boards::format(shown), Boards::format(last));
    }
}

// Past its capacity the history drops its oldest boards and keeps the
// newest: undoing as far as it goes ends on the oldest board kept, and
// redoing as far as it goes on the board shown last.
void HistoryTest::capacity()
{
    BoardHistory history;
    Board shown{};
    std::vector<Board> boards{shown};
    const int changes = int(BoardHistory::capacity) + 10;
    for (int i = 1; i <= changes; ++i) {
        Board next{};
        next[static_cast<std::size_t>(i % 81)] = 1 + i % 9;
        next[80] = i % 2 == 0 ? 0 : 9;
        next[79] = (i / 81) % 10;
        history.record(shown, next);
        shown = next;
        boards.push_back(next);
    }
    int undone = 0;
    while (const auto back = history.undo(shown)) {
        shown = back->board;
        ++undone;
        QCOMPARE(Boards::format(shown), Boards::format(boards[boards.size() - 1 - std::size_t(undone)]));
    }
    QCOMPARE(undone, int(BoardHistory::capacity) - 1);
    QCOMPARE(Boards::format(shown), Boards::format(boards[boards.size() - BoardHistory::capacity]));
    while (const auto forward = history.redo(shown))
        shown = forward->board;
    QCOMPARE(Boards::format(shown), Boards::format(boards.back()));
}

// The place in a collection goes with its board through undo and redo, and
// a board typed over has none.
void HistoryTest::placesFollowTheirBoards()
{
    BoardHistory history;
    const CollectionPlace one{7, 0};
    const CollectionPlace two{7, 1};
    history.record(empty, first, one);
    history.record(first, second, two);
    QCOMPARE(history.current_entry()->place, std::optional<CollectionPlace>(two));

    auto back = history.undo(second);
    QVERIFY(back);
    QCOMPARE(back->place, std::optional<CollectionPlace>(one));
    auto forward = history.redo(first);
    QVERIFY(forward);
    QCOMPARE(forward->place, std::optional<CollectionPlace>(two));

    // Typed over, the second puzzle is no longer the collection's: going
    // back and forth brings the typed board back without a place.
    Board typed = second;
    typed[80] = 5;
    back = history.undo(typed);
    QVERIFY(back);
    QCOMPARE(back->place, std::optional<CollectionPlace>(one));
    forward = history.redo(first);
    QVERIFY(forward);
    QCOMPARE(Boards::format(forward->board), Boards::format(typed));
    QVERIFY(!forward->place);

    // The same board loaded again from another place takes that place.
    history.record(typed, typed, CollectionPlace{8, 3});
    QCOMPARE(history.current_entry()->place, std::optional<CollectionPlace>(CollectionPlace{8, 3}));
}

QTEST_GUILESS_MAIN(HistoryTest)
#include "tst_history.moc"

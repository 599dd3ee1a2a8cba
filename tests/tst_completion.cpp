// The exact completion test.

#include "BazeZnalosti.h"
#include "boards.h"

#include <QtTest>

using BazeDat::Board;
using BazeZnalosti::CompletionTest;

Q_DECLARE_METATYPE(Board)

namespace {

bool is_valid_solution(const Board &board)
{
    for (int unit = 0; unit < 27; ++unit) {
        std::array<bool, 10> seen{};
        for (int i = 0; i < 9; ++i) {
            int field = 0;
            if (unit < 9)
                field = unit * 9 + i;
            else if (unit < 18)
                field = (unit - 9) + i * 9;
            else
                field = 27 * ((unit - 18) / 3) + 3 * ((unit - 18) % 3) + 9 * (i / 3) + i % 3;
            const int value = board[field];
            if (value < 1 || value > 9 || seen[value])
                return false;
            seen[value] = true;
        }
    }
    return true;
}

} // namespace

class CompletionTestTest : public QObject
{
    Q_OBJECT

private slots:
    void boards_data();
    void boards();
    void agreesOnRandomBoards();
    void colouringLeavesClashingGivens();
};

void CompletionTestTest::boards_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<bool>("solvable");

    QTest::newRow("empty board") << Boards::empty() << true;
    QTest::newRow("full valid board") << Boards::solved_sample() << true;
    QTest::newRow("box 2 has no place for 1") << Boards::no_place_for_one() << false;
    QTest::newRow("field 0 without candidates") << Boards::field_zero_blocked() << false;
    QTest::newRow("two fields without candidates") << Boards::blocked_solution(false) << false;
    QTest::newRow("three fields, one with candidates") << Boards::blocked_solution(true) << false;
    QTest::newRow("19 digits") << Boards::nineteen_digits() << false;
    for (const auto &trap : Boards::plain_search_traps())
        QTest::newRow(qPrintable(trap.name)) << trap.board << trap.solvable;
    Board clash{};
    clash[0] = clash[1] = 7;
    QTest::newRow("given digits clash") << clash << false;
    Board out_of_range{};
    out_of_range[3] = 10;
    QTest::newRow("value out of range") << out_of_range << false;
    for (const auto &puzzle : Boards::famous())
        QTest::newRow(qPrintable(puzzle.name)) << puzzle.board << !puzzle.name.startsWith(QLatin1String("no-solution"));
}

void CompletionTestTest::boards()
{
    QFETCH(Board, board);
    QFETCH(bool, solvable);
    const auto solution = CompletionTest::find(board);
    QCOMPARE(solution.has_value(), solvable);
    QCOMPARE(CompletionTest::exists(board), solvable);
    if (!solution)
        return;
    QVERIFY(is_valid_solution(*solution));
    for (int i = 0; i < 81; ++i)
        if (board[i] != 0)
            QCOMPARE((*solution)[i], board[i]);
}

// On boards made by emptying fields of a known solution a completion always
// exists; changing one given digit of a unique puzzle leaves none or another.
void CompletionTestTest::agreesOnRandomBoards()
{
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        Board board = Boards::random_solution(random);
        const int keep = 10 + i % 40;
        std::array<int, 81> order{};
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        for (int k = keep; k < 81; ++k)
            board[order[k]] = 0;
        const auto solution = CompletionTest::find(board);
        QVERIFY(solution.has_value());
        QVERIFY(is_valid_solution(*solution));
    }
}

// The colouring asks only that the fields it fills differ from their
// neighbours, so given digits that clash do not rule it out.
void CompletionTestTest::colouringLeavesClashingGivens()
{
    Board board = Boards::solved_sample();
    board[1] = board[0]; // two 5s in the first row
    QVERIFY(!CompletionTest::find(board));
    const auto full = CompletionTest::find_colouring(board);
    QVERIFY(full.has_value());
    QCOMPARE(*full, board);

    for (int field : {40, 41, 50, 80})
        board[field] = 0;
    const auto colouring = CompletionTest::find_colouring(board);
    QVERIFY(colouring.has_value());
    for (int field : {40, 41, 50, 80})
        QCOMPARE((*colouring)[field], Boards::solved_sample()[field]);

    // The empty field of a row whose other fields hold 1-8 and a 9 in its
    // column has nothing left.
    Board blocked = Boards::field_zero_blocked();
    blocked[2] = 1; // clashes with field 1
    QVERIFY(!CompletionTest::find_colouring(blocked));
}

QTEST_GUILESS_MAIN(CompletionTestTest)
#include "tst_completion.moc"

// The rating of a puzzle by the procedure the search leaves: known boards,
// the level boundaries, and over many boards the counts recomputed from the
// board itself, step by step, with an easy puzzle being exactly one that
// single candidates alone solve.

#include "BazeZnalosti.h"
#include "boards.h"
#include "puzzle_checks.h"

#include <QtTest>

#include <random>

using BazeDat::Board;
using BazeZnalosti::Level;
using BazeZnalosti::Sudoku;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Level)

class RatingTest : public QObject
{
    Q_OBJECT

private slots:
    void knownBoards_data();
    void knownBoards();
    void levelBoundaries_data();
    void levelBoundaries();
    void countsFollowTheBoard();
};

void RatingTest::knownBoards_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("wrong_choices");

    QTest::newRow("sample: 51 steps, each with one digit") << Boards::sample() << Level::easy << 51 << 0;
    QTest::newRow("solved board: no step at all") << Boards::solved_sample() << Level::easy << 0 << 0;
    QTest::newRow("empty board: 81 steps, lists of several digits, none undone")
        << Boards::empty() << Level::medium << 81 << 0;
    QTest::newRow("one given 4: E4 takes 9 after 3 failed") << Boards::four_in_field_zero() << Level::hard << 80 << 1;
}

void RatingTest::knownBoards()
{
    QFETCH(Board, board);
    QFETCH(Level, level);
    QFETCH(int, steps);
    QFETCH(int, wrong_choices);

    const auto sudoku = Boards::solved(board);
    QVERIFY(sudoku);
    const BazeZnalosti::Rating rating = BazeZnalosti::rate(sudoku->stack);
    QCOMPARE(rating.level, level);
    QCOMPARE(rating.single_steps + rating.choice_steps, steps);
    QCOMPARE(rating.wrong_choices, wrong_choices);
    QCOMPARE(rating.choice_steps > 0, level != Level::easy);
}

void RatingTest::levelBoundaries_data()
{
    QTest::addColumn<int>("wrong_choices");
    QTest::addColumn<int>("choice_steps");
    QTest::addColumn<Level>("level");
    QTest::newRow("no step with a choice: easy") << 0 << 0 << Level::easy;
    QTest::newRow("one step with a choice, right: medium") << 0 << 1 << Level::medium;
    QTest::newRow("many choices, all right: medium") << 0 << 60 << Level::medium;
    QTest::newRow("one wrong: hard") << 1 << 1 << Level::hard;
    QTest::newRow("three wrong: hard") << 3 << 9 << Level::hard;
    QTest::newRow("four wrong: very hard") << 4 << 4 << Level::very_hard;
    QTest::newRow("forty wrong: very hard") << 40 << 50 << Level::very_hard;
}

void RatingTest::levelBoundaries()
{
    QFETCH(int, wrong_choices);
    QFETCH(int, choice_steps);
    QFETCH(Level, level);
    QCOMPARE(BazeZnalosti::level_of(wrong_choices, choice_steps), level);
}

// The stack replayed on the board: each step's list is what the rules leave
// to its field then, a step has a choice when that is more than one digit,
// and a wrong one when its digit is not the smallest of them.
void RatingTest::countsFollowTheBoard()
{
    std::mt19937 random(1717);
    std::vector<Board> boards;
    for (int i = 0; i < 120; ++i)
        boards.push_back(Boards::random_unique_puzzle(random));
    // Solutions with a few fields emptied: mostly filled by single
    // candidates alone, the rest with choices.
    for (int i = 0; i < 60; ++i) {
        Board board = Boards::random_solution(random);
        for (int k = 0; k < 25 + i % 30; ++k)
            board[random() % 81] = 0;
        boards.push_back(board);
    }
    for (const auto &named : Boards::famous())
        boards.push_back(named.board);
    std::array<int, 5> per_level{};
    for (const Board &puzzle : boards) {
        const auto sudoku = Boards::solved(puzzle);
        if (!sudoku)
            continue;
        Board board = puzzle;
        int single = 0, choice = 0, wrong = 0;
        for (const BazeZnalosti::Step &step : sudoku->stack) {
            const std::vector<int> digits = PuzzleChecks::candidates(board, step.field);
            QVERIFY2(step.possible_colors.to_vector() == digits, qPrintable(Boards::format(puzzle)));
            if (digits.size() == 1) {
                ++single;
            } else {
                ++choice;
                wrong += step.value != digits.front() ? 1 : 0;
            }
            board[static_cast<std::size_t>(step.field)] = step.value;
        }
        const BazeZnalosti::Rating rating = BazeZnalosti::rate(sudoku->stack);
        const QString name = Boards::format(puzzle);
        QVERIFY2(rating.single_steps == single && rating.choice_steps == choice && rating.wrong_choices == wrong,
                 qPrintable(name));
        const Level level = choice == 0 ? Level::easy
            : wrong == 0                ? Level::medium
            : wrong <= 3                ? Level::hard
                                        : Level::very_hard;
        QVERIFY2(rating.level == level, qPrintable(name));
        QVERIFY2((level == Level::easy) == PuzzleChecks::solved_by_single_candidates(puzzle), qPrintable(name));
        ++per_level[static_cast<std::size_t>(level)];
    }
    // Every level among them, so that each boundary was crossed.
    for (int level = 1; level <= 4; ++level)
        QVERIFY2(per_level[static_cast<std::size_t>(level)] > 3,
                 qPrintable(QStringLiteral("level %1: %2 boards").arg(level).arg(per_level[std::size_t(level)])));
}

QTEST_GUILESS_MAIN(RatingTest)
#include "tst_rating.moc"

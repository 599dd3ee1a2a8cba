// The generator by level: every puzzle it makes has one solution, is minimal
// and has the level asked for, each checked apart from the program by our
// exact completion search and a replay of the rules; the same level and
// number give the same puzzle, here and on any machine.

#include "BazeZnalosti.h"
#include "boards.h"
#include "puzzle_checks.h"

#include <QtTest>

#include <limits>
#include <set>

using BazeDat::Board;
using BazeZnalosti::Level;

Q_DECLARE_METATYPE(Level)

class GeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void puzzlesHaveTheirThreeProperties_data();
    void puzzlesHaveTheirThreeProperties();
    void sameLevelAndNumberSamePuzzle_data();
    void sameLevelAndNumberSamePuzzle();
    void stopsWhenAsked();
};

void GeneratorTest::puzzlesHaveTheirThreeProperties_data()
{
    QTest::addColumn<Level>("level");
    QTest::newRow("easy") << Level::easy;
    QTest::newRow("medium") << Level::medium;
    QTest::newRow("hard") << Level::hard;
    QTest::newRow("very hard") << Level::very_hard;
}

void GeneratorTest::puzzlesHaveTheirThreeProperties()
{
    QFETCH(Level, level);
    std::set<QString> distinct;
    for (std::uint64_t number = 1; number <= 30; ++number) {
        const auto puzzle = BazeZnalosti::generate_puzzle(level, number);
        QVERIFY(puzzle);
        const QString name = QStringLiteral("%1 (number %2)").arg(Boards::format(*puzzle)).arg(number);
        QVERIFY2(Boards::has_unique_solution(*puzzle), qPrintable(name));
        QVERIFY2(PuzzleChecks::removable_apart(*puzzle).none(), qPrintable(name));
        const auto sudoku = Boards::solved(*puzzle);
        QVERIFY2(sudoku && BazeZnalosti::rate(sudoku->stack).level == level, qPrintable(name));
        QCOMPARE(PuzzleChecks::solved_by_single_candidates(*puzzle), level == Level::easy);
        distinct.insert(Boards::format(*puzzle));
    }
    QCOMPARE(distinct.size(), std::size_t(30));
}

// Puzzles as the generator made them when this test was written: a change
// of the random numbers' mapping, of the shuffle or of the generator's steps
// shows here, before users with the same number get different puzzles.
void GeneratorTest::sameLevelAndNumberSamePuzzle_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<quint64>("number");
    QTest::addColumn<QString>("puzzle");
    QTest::newRow("easy, number 1")
        << Level::easy << quint64(1)
        << "000030480300095000287600000072080900090100000500000800000000004100020056060000070";
    QTest::newRow("medium, number 1")
        << Level::medium << quint64(1)
        << "000100003000030090000700500070000020041020005300000601600009040803070000700002300";
    QTest::newRow("hard, number 1")
        << Level::hard << quint64(1)
        << "024000007000000090300100008000703600000002000600040702400091000006520049010000300";
    QTest::newRow("very hard, number 1")
        << Level::very_hard << quint64(1)
        << "500000001000000006802003040000000000081000037020930000005049170400210090000700003";
    QTest::newRow("hard, number 0")
        << Level::hard << quint64(0)
        << "010070000600032000080006050000700008060200071350860009000000000130004200200000090";
    QTest::newRow("medium, the largest number")
        << Level::medium << std::numeric_limits<quint64>::max()
        << "005000000160800000009000006400006000002030600000005813800040000900000070006053020";
}

void GeneratorTest::sameLevelAndNumberSamePuzzle()
{
    QFETCH(Level, level);
    QFETCH(quint64, number);
    QFETCH(QString, puzzle);
    const auto first = BazeZnalosti::generate_puzzle(level, number);
    const auto second = BazeZnalosti::generate_puzzle(level, number);
    QVERIFY(first && second);
    QCOMPARE(Boards::format(*first), puzzle);
    QCOMPARE(Boards::format(*second), puzzle);
}

void GeneratorTest::stopsWhenAsked()
{
    QVERIFY(!BazeZnalosti::generate_puzzle(Level::hard, 5, [] { return false; }));
    // Asked before every attempt, and the puzzle is the one made without
    // being asked.
    int asked = 0;
    const auto puzzle = BazeZnalosti::generate_puzzle(Level::easy, 5, [&asked] { return ++asked > 0; });
    QVERIFY(puzzle && asked >= 1);
    QCOMPARE(*puzzle, *BazeZnalosti::generate_puzzle(Level::easy, 5));
}

QTEST_GUILESS_MAIN(GeneratorTest)
#include "tst_generator.moc"

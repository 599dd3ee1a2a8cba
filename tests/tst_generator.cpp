// The generator by the person's level: every puzzle it makes has one
// solution, is minimal and has the level asked for, each checked apart from
// the program by our exact completion search and a replay of the rules; the
// same level and number give the same puzzle, here and on any machine; asked
// for a technique, every puzzle's path needs it.

#include "BazeZnalosti.h"
#include "BazeZnalosti_techniques.h"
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
    void puzzlesThatNeedATechnique_data();
    void puzzlesThatNeedATechnique();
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
        QVERIFY2(BazeZnalosti::rate_like_a_person(*puzzle)->level == level, qPrintable(name));
        // Easy exactly when singles, as the test counts them, fill it.
        QCOMPARE(PuzzleChecks::solved_by_singles(*puzzle), level == Level::easy);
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
        << "000030480300095000087600000072080900090100000500000800020000004100020056060000070";
    QTest::newRow("medium, number 1")
        << Level::medium << quint64(1)
        << "000310070006009000700000004000000480000000000175600002850002006040106800600090100";
    QTest::newRow("hard, number 1")
        << Level::hard << quint64(1)
        << "024000007000000090300100008000703600000002000600040702400091000006520049010000300";
    QTest::newRow("very hard, number 1")
        << Level::very_hard << quint64(1)
        << "400060000090570030008000000000600005960000080300009010000350068006940700002000300";
    QTest::newRow("hard, number 0")
        << Level::hard << quint64(0)
        << "000420000200500038007030000703210080600000000008000900050700009906000003021005000";
    QTest::newRow("medium, the largest number")
        << Level::medium << std::numeric_limits<quint64>::max()
        << "300250001900000080000000020056100000000072100000000600432700090000003000010008500";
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

Q_DECLARE_METATYPE(BazeZnalosti::Technique)

void GeneratorTest::puzzlesThatNeedATechnique_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<BazeZnalosti::Technique>("technique");
    QTest::newRow("easy with a hidden single") << Level::easy << BazeZnalosti::Technique::hidden_single;
    QTest::newRow("medium with a naked pair") << Level::medium << BazeZnalosti::Technique::naked_pair;
    QTest::newRow("hard with an XY-wing") << Level::hard << BazeZnalosti::Technique::xy_wing;
    QTest::newRow("very hard with pointing") << Level::very_hard << BazeZnalosti::Technique::pointing;
    QTest::newRow("very hard with an XY-chain") << Level::very_hard << BazeZnalosti::Technique::xy_chain;
}

void GeneratorTest::puzzlesThatNeedATechnique()
{
    QFETCH(Level, level);
    QFETCH(BazeZnalosti::Technique, technique);
    for (std::uint64_t number = 1; number <= 5; ++number) {
        const auto puzzle = BazeZnalosti::generate_puzzle_with(level, technique, number);
        QVERIFY(puzzle);
        const QString name = Boards::format(*puzzle);
        QVERIFY2(Boards::has_unique_solution(*puzzle) && PuzzleChecks::removable_apart(*puzzle).none(),
                 qPrintable(name));
        const BazeZnalosti::HumanPath path = BazeZnalosti::human_path(*puzzle);
        QVERIFY2(path.rating->level == level, qPrintable(name));
        QVERIFY2(std::any_of(path.steps.begin(), path.steps.end(),
                             [&](const BazeZnalosti::HumanStep &step) { return step.technique == technique; }),
                 qPrintable(name));
        QCOMPARE(*BazeZnalosti::generate_puzzle_with(level, technique, number), *puzzle);
    }
    // A technique above the level is never needed there.
    if (level != Level::very_hard)
        QVERIFY(!BazeZnalosti::generate_puzzle_with(level, BazeZnalosti::Technique::x_chain, 1));
}

QTEST_GUILESS_MAIN(GeneratorTest)
#include "tst_generator.moc"

// A person's techniques: each finder on a small candidate grid made for it
// (the pattern and what it takes away, and the same pattern one field short,
// where nothing fires), the sentences a learner reads, whole paths replayed
// against the solutions a search of the test's own finds, the rating under
// the board's symmetries and renamed digits, and two solvers of the test's
// own: singles only (tier 1 exactly when it finishes) and a simple logical
// solver (whatever it finishes, the techniques finish without the search).

#include "BazeZnalosti.h"
#include "BazeZnalosti_private.h"
// Private to the knowledge base: the candidate grid and the finders.
#include "BazeZnalosti_technique_grid.h"
#include "BazeZnalosti_techniques.h"
#include "VysvetlovaciModul.h"
#include "boards.h"
#include "puzzle_checks.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <bitset>
#include <numeric>
#include <random>

using BazeDat::Board;
using BazeZnalosti::HumanPath;
using BazeZnalosti::HumanStep;
using BazeZnalosti::Level;
using BazeZnalosti::Technique;
using BazeZnalosti::techniques::Grid;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Technique)

namespace {

int field_named(const QString &name) { return (name[1].unicode() - '0') * 9 + (name[0].unicode() - 'A'); }

// The fields of a unit named "r4" (row 4), "cC" (column C) or "b4" (box 4).
std::vector<int> unit_named(const QString &name)
{
    std::vector<int> fields;
    for (int field = 0; field < 81; ++field) {
        const int row = field / 9, column = field % 9;
        if ((name[0] == 'r' && row == name[1].unicode() - '0') || (name[0] == 'c' && column == name[1].unicode() - 'A')
            || (name[0] == 'b' && row / 3 * 3 + column / 3 == name[1].unicode() - '0'))
            fields.push_back(field);
    }
    return fields;
}

std::uint16_t mask_of(const QString &digits)
{
    std::uint16_t mask = 0;
    for (const QChar digit : digits)
        mask = static_cast<std::uint16_t>(mask | (1U << (digit.unicode() - '1')));
    return mask;
}

// A candidate grid without digits: every field may take 1-9, except that
// "r4-5" takes 5 from the fields of row 4 that the description does not set
// itself, and "C1=27" gives C1 the candidates 2 and 7.
Grid grid_of(const QString &description)
{
    Grid grid;
    grid.masks.fill(0x1FF);
    const QStringList tokens = description.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<bool> set(81, false);
    for (const QString &token : tokens)
        if (token.contains(QLatin1Char('=')))
            set[std::size_t(field_named(token))] = true;
    for (const QString &token : tokens) {
        if (token.contains(QLatin1Char('='))) {
            grid.masks[std::size_t(field_named(token))] = mask_of(token.section(QLatin1Char('='), 1));
            continue;
        }
        const QString unit = token.section(QLatin1Char('-'), 0, 0);
        for (int field : unit_named(unit))
            if (!set[std::size_t(field)])
                grid.masks[std::size_t(field)] &=
                    static_cast<std::uint16_t>(~mask_of(token.section(QLatin1Char('-'), 1)));
    }
    return grid;
}

// What the instances of a finder do between them, in one text: "+5B4" for a
// placement, "2C3" for an elimination, sorted.
QString effects(const std::vector<HumanStep> &found)
{
    QStringList items;
    for (const HumanStep &step : found) {
        for (const BazeZnalosti::Placement &placement : step.placements)
            items << QStringLiteral("+%1%2").arg(placement.digit).arg(Boards::coordinate(placement.field));
        for (const BazeZnalosti::Placement &elimination : step.eliminations)
            items << QStringLiteral("%1%2").arg(elimination.digit).arg(Boards::coordinate(elimination.field));
    }
    items.removeDuplicates();
    items.sort();
    return items.join(QLatin1Char(' '));
}

QString fields_text(const std::vector<int> &fields)
{
    QStringList names;
    for (int field : fields)
        names << Boards::coordinate(field);
    return names.join(QLatin1Char(' '));
}

Board solution_of(const Board &puzzle) { return PuzzleChecks::all_solutions(puzzle, 1).front(); }

// --- A simple logical solver of the test's own ------------------------------
// Candidates as sets of digits per field; singles, hidden singles, naked and
// hidden pairs, pointing and claiming, each applied until nothing changes.
class SimpleSolver
{
public:
    explicit SimpleSolver(const Board &puzzle) : board(puzzle)
    {
        for (int field = 0; field < 81; ++field)
            if (board[std::size_t(field)] == 0)
                for (int digit : PuzzleChecks::candidates(board, field))
                    candidates[std::size_t(field)].set(std::size_t(digit));
    }

    bool solves()
    {
        while (place_single() || naked_pairs() || hidden_pairs() || locked())
            ;
        return std::count(board.begin(), board.end(), 0) == 0;
    }

private:
    using Digits = std::bitset<10>;

    static std::vector<std::vector<int>> units()
    {
        std::vector<std::vector<int>> all;
        for (int i = 0; i < 9; ++i) {
            all.push_back(unit_named(QStringLiteral("r%1").arg(i)));
            all.push_back(unit_named(QStringLiteral("c%1").arg(QChar('A' + i))));
            all.push_back(unit_named(QStringLiteral("b%1").arg(i)));
        }
        return all;
    }

    void place(int field, int digit)
    {
        board[std::size_t(field)] = digit;
        candidates[std::size_t(field)].reset();
        for (int other = 0; other < 81; ++other)
            if (Boards::related(field, other))
                candidates[std::size_t(other)].reset(std::size_t(digit));
    }

    bool remove(int field, int digit)
    {
        if (!candidates[std::size_t(field)][std::size_t(digit)])
            return false;
        candidates[std::size_t(field)].reset(std::size_t(digit));
        return true;
    }

    bool place_single()
    {
        for (int field = 0; field < 81; ++field)
            if (board[std::size_t(field)] == 0 && candidates[std::size_t(field)].count() == 1) {
                for (int digit = 1; digit <= 9; ++digit)
                    if (candidates[std::size_t(field)][std::size_t(digit)])
                        place(field, digit);
                return true;
            }
        for (const auto &unit : units())
            for (int digit = 1; digit <= 9; ++digit) {
                std::vector<int> places;
                for (int field : unit)
                    if (candidates[std::size_t(field)][std::size_t(digit)])
                        places.push_back(field);
                if (places.size() == 1) {
                    place(places.front(), digit);
                    return true;
                }
            }
        return false;
    }

    bool naked_pairs()
    {
        bool changed = false;
        for (const auto &unit : units())
            for (int a : unit)
                for (int b : unit)
                    if (a < b && candidates[std::size_t(a)].count() == 2
                        && candidates[std::size_t(a)] == candidates[std::size_t(b)])
                        for (int other : unit)
                            for (int digit = 1; digit <= 9; ++digit)
                                if (other != a && other != b && candidates[std::size_t(a)][std::size_t(digit)])
                                    changed = remove(other, digit) || changed;
        return changed;
    }

    bool hidden_pairs()
    {
        bool changed = false;
        for (const auto &unit : units())
            for (int one = 1; one <= 9; ++one)
                for (int two = one + 1; two <= 9; ++two) {
                    std::vector<int> places_one, places_two;
                    for (int field : unit) {
                        if (candidates[std::size_t(field)][std::size_t(one)])
                            places_one.push_back(field);
                        if (candidates[std::size_t(field)][std::size_t(two)])
                            places_two.push_back(field);
                    }
                    if (places_one.size() != 2 || places_one != places_two)
                        continue;
                    for (int field : places_one)
                        for (int digit = 1; digit <= 9; ++digit)
                            if (digit != one && digit != two)
                                changed = remove(field, digit) || changed;
                }
        return changed;
    }

    bool locked()
    {
        bool changed = false;
        const auto all = units();
        for (const auto &unit : all)
            for (const auto &other : all) {
                if (unit == other)
                    continue;
                for (int digit = 1; digit <= 9; ++digit) {
                    bool inside = false, outside = false;
                    for (int field : unit) {
                        if (!candidates[std::size_t(field)][std::size_t(digit)])
                            continue;
                        (std::find(other.begin(), other.end(), field) != other.end() ? inside : outside) = true;
                    }
                    if (!inside || outside)
                        continue;
                    for (int field : other)
                        if (std::find(unit.begin(), unit.end(), field) == unit.end())
                            changed = remove(field, digit) || changed;
                }
            }
        return changed;
    }

    Board board;
    std::array<Digits, 81> candidates{};
};

// --- Symmetries of the board ------------------------------------------------

Board transformed(const Board &board, std::mt19937 &random)
{
    std::array<int, 9> rows{}, columns{}, names{};
    const auto lines = [&random](std::array<int, 9> &order) {
        std::array<int, 3> bands = {0, 1, 2};
        std::shuffle(bands.begin(), bands.end(), random);
        for (int band = 0; band < 3; ++band) {
            std::array<int, 3> within = {0, 1, 2};
            std::shuffle(within.begin(), within.end(), random);
            for (int i = 0; i < 3; ++i)
                order[std::size_t(band * 3 + i)] = bands[std::size_t(band)] * 3 + within[std::size_t(i)];
        }
    };
    lines(rows);
    lines(columns);
    std::iota(names.begin(), names.end(), 1);
    std::shuffle(names.begin(), names.end(), random);
    const bool transpose = random() % 2;
    // A rotation by 180 degrees and the mirror images are such line orders
    // too; a quarter turn is a transposition and a mirror.
    Board result{};
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const int from_row = rows[std::size_t(row)], from_column = columns[std::size_t(column)];
            const int from = transpose ? from_column * 9 + from_row : from_row * 9 + from_column;
            const int digit = board[std::size_t(from)];
            result[std::size_t(row * 9 + column)] = digit == 0 ? 0 : names[std::size_t(digit - 1)];
        }
    return result;
}

std::vector<Board> puzzles_of_every_level(int per_level)
{
    std::vector<Board> puzzles;
    for (int level = 1; level <= 4; ++level)
        for (int number = 1; number <= per_level; ++number)
            puzzles.push_back(*BazeZnalosti::generate_puzzle(Level(level), std::uint64_t(number)));
    return puzzles;
}

} // namespace

class TechniquesTest : public QObject
{
    Q_OBJECT

private slots:
    void findersOnTheirPatterns_data();
    void findersOnTheirPatterns();
    void contradictionsAgreeWithForcedSinglesOfTheTest();
    void sentences_data();
    void sentences();
    void pathsAreTrueAndEndSolvedOrSearched();
    void puzzlesWithoutOneSolution_data();
    void puzzlesWithoutOneSolution();
    void ratingUnderSymmetriesAndRenamings();
    void easyExactlyWhenSinglesFinish();
    void whatASimpleSolverFinishesNeedsNoSearch();
    void nextStepFromNotes();
    void idsAndTiers();
};

void TechniquesTest::findersOnTheirPatterns_data()
{
    QTest::addColumn<Technique>("technique");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("effects");
    QTest::addColumn<QString>("pattern");

    // The pattern, then a row with it one field short.
    QTest::newRow("naked single") << Technique::naked_single << "B4=5"
                                  << "+5B4"
                                  << "B4";
    QTest::newRow("naked single: two candidates left") << Technique::naked_single << "B4=56"
                                                       << ""
                                                       << "";
    QTest::newRow("hidden single in a row") << Technique::hidden_single << "r4-5 B4=123456789"
                                            << "+5B4"
                                            << "B4";
    QTest::newRow("hidden single: a second place") << Technique::hidden_single << "r4-5 B4=123456789 H4=58"
                                                   << ""
                                                   << "";
    QTest::newRow("pointing: box 0 into row 0") << Technique::pointing << "b0-4 A0=14 B0=34"
                                                << "4D0 4E0 4F0 4G0 4H0 4I0"
                                                << "A0 B0";
    QTest::newRow("pointing: a place off the row") << Technique::pointing << "b0-4 A0=14 B0=34 C1=48"
                                                   << ""
                                                   << "";
    QTest::newRow("claiming: row 4 into box 4") << Technique::claiming << "r4-4 D4=14 E4=34"
                                                << "4D3 4D5 4E3 4E5 4F3 4F5"
                                                << "D4 E4";
    QTest::newRow("claiming: a place off the box") << Technique::claiming << "r4-4 D4=14 E4=34 A4=46"
                                                   << ""
                                                   << "";
    QTest::newRow("naked pair in column C") << Technique::naked_pair << "cC-27 C1=27 C5=27 C3=1234 C8=5678"
                                            << "2C3 7C8"
                                            << "C1 C5";
    QTest::newRow("naked pair: one field with a third digit")
        << Technique::naked_pair << "cC-27 C1=27 C5=279 C3=1234 C8=5678"
        << ""
        << "";
    QTest::newRow("naked triple in column A") << Technique::naked_triple << "cA-138 A1=13 A4=38 A7=18 A5=12"
                                              << "1A5"
                                              << "A1 A4 A7";
    QTest::newRow("naked triple: one field with a fourth digit")
        << Technique::naked_triple << "cA-138 A1=13 A4=38 A7=189 A5=12"
        << ""
        << "";
    QTest::newRow("naked quad in row 2") << Technique::naked_quad << "r2-1234 A2=12 C2=23 E2=34 G2=14 I2=459"
                                         << "4I2"
                                         << "A2 C2 E2 G2";
    QTest::newRow("naked quad: one field with a fifth digit")
        << Technique::naked_quad << "r2-1234 A2=12 C2=23 E2=34 G2=145 I2=459"
        << ""
        << "";
    QTest::newRow("hidden pair in column C") << Technique::hidden_pair << "cC-27 C1=247 C5=279"
                                             << "4C1 9C5"
                                             << "C1 C5";
    QTest::newRow("hidden pair: a third place for 7") << Technique::hidden_pair << "cC-27 C1=247 C5=279 C8=78"
                                                      << ""
                                                      << "";
    QTest::newRow("hidden triple in row 0") << Technique::hidden_triple << "r0-378 A0=137 D0=78 H0=389"
                                            << "1A0 9H0"
                                            << "A0 D0 H0";
    QTest::newRow("hidden triple: a fourth place for 8")
        << Technique::hidden_triple << "r0-378 A0=137 D0=78 H0=389 B0=68"
        << ""
        << "";
    QTest::newRow("hidden quad in box 8") << Technique::hidden_quad << "b8-1234 G6=125 I6=23 H7=34 I8=148"
                                          << "5G6 8I8"
                                          << "G6 I6 H7 I8";
    QTest::newRow("hidden quad: a fifth place for 4")
        << Technique::hidden_quad << "b8-1234 G6=125 I6=23 H7=34 I8=148 G8=46"
        << ""
        << "";
    QTest::newRow("X-wing: rows 1 and 6, columns F and H") << Technique::x_wing << "r1-5 r6-5 F1=15 H1=25 F6=35 H6=45"
                                                           << "5F0 5F2 5F3 5F4 5F5 5F7 5F8 5H0 5H2 5H3 5H4 5H5 5H7 5H8"
                                                           << "F1 H1 F6 H6";
    QTest::newRow("X-wing: a third place in row 6") << Technique::x_wing << "r1-5 r6-5 F1=15 H1=25 F6=35 H6=45 B6=56"
                                                    << ""
                                                    << "";
    QTest::newRow("swordfish: rows 0, 3 and 8, columns B, C and I")
        << Technique::swordfish << "r0-8 r3-8 r8-8 cB-8 cC-8 cI-8 B0=18 C0=28 C3=38 I3=48 B8=58 I8=68 B5=89"
        << "8B5"
        << "B0 C0 C3 I3 B8 I8";
    QTest::newRow("swordfish: row 8 with a fourth column")
        << Technique::swordfish << "r0-8 r3-8 r8-8 cB-8 cC-8 cI-8 B0=18 C0=28 C3=38 I3=48 B8=58 I8=68 B5=89 E8=78"
        << ""
        << "";
    QTest::newRow("jellyfish: rows 0, 2, 5 and 7, columns A, D, F and I")
        << Technique::jellyfish
        << "r0-2 r2-2 r5-2 r7-2 cA-2 cD-2 cF-2 cI-2 A0=12 D0=23 F2=24 I2=25 A5=26 I5=27 D7=28 F7=29 A4=23"
        << "2A4"
        << "A0 D0 F2 I2 A5 I5 D7 F7";
    QTest::newRow("jellyfish: row 7 with a fifth column")
        << Technique::jellyfish
        << "r0-2 r2-2 r5-2 r7-2 cA-2 cD-2 cF-2 cI-2 A0=12 D0=23 F2=24 I2=25 A5=26 I5=27 D7=28 F7=29 A4=23 H7=26"
        << ""
        << "";
    QTest::newRow("skyscraper: rows 4 and 7 joined by column D")
        << Technique::skyscraper << "r4-8 r7-8 D4=18 C4=28 D7=38 B7=48"
        << "8B3 8B5 8C6 8C8"
        << "D4 C4 D7 B7";
    QTest::newRow("skyscraper: a third place in row 7")
        << Technique::skyscraper << "r4-8 r7-8 D4=18 C4=28 D7=38 B7=48 H7=58"
        << ""
        << "";
    QTest::newRow("two-string kite: row 2 and column B joined by box 0")
        << Technique::two_string_kite << "r2-5 cB-5 A2=15 G2=25 B0=35 B7=45"
        << "5G7"
        << "A2 G2 B0 B7";
    QTest::newRow("two-string kite: a third place in column B")
        << Technique::two_string_kite << "r2-5 cB-5 A2=15 G2=25 B0=35 B7=45 B4=56"
        << ""
        << "";
    QTest::newRow("XY-wing: pivot E4") << Technique::xy_wing << "E4=12 E7=15 A4=25"
                                       << "5A7"
                                       << "E4 E7 A4";
    QTest::newRow("XY-wing: a pincer with a third digit") << Technique::xy_wing << "E4=12 E7=15 A4=259"
                                                          << ""
                                                          << "";
    QTest::newRow("XYZ-wing: pivot E4") << Technique::xyz_wing << "E4=125 E7=15 D4=25"
                                        << "5E3 5E5"
                                        << "E4 E7 D4";
    QTest::newRow("XYZ-wing: a pincer with a third digit") << Technique::xyz_wing << "E4=125 E7=15 D4=259"
                                                           << ""
                                                           << "";
    QTest::newRow("W-wing: A1 and E7 joined by 3 in column C") << Technique::w_wing << "A1=38 E7=38 cC-3 C1=13 C7=23"
                                                               << "8A7 8E1"
                                                               << "A1 E7 C1 C7";
    QTest::newRow("W-wing: a third place for 3 in column C")
        << Technique::w_wing << "A1=38 E7=38 cC-3 C1=13 C7=23 C4=34"
        << ""
        << "";
    QTest::newRow("X-chain of 8 over rows 0, 5 and 8")
        << Technique::x_chain << "r0-8 r5-8 r8-8 A0=18 E0=28 E5=38 I5=48 I8=58 C8=68"
        << "8A6 8A7 8C1 8C2"
        << "A0 E0 E5 I5 I8 C8";
    QTest::newRow("X-chain: a third place in row 5")
        << Technique::x_chain << "r0-8 r5-8 r8-8 A0=18 E0=28 E5=38 I5=48 I8=58 C8=68 G5=78"
        << ""
        << "";
    QTest::newRow("XY-chain A0, A4, E4, E8") << Technique::xy_chain << "A0=12 A4=23 E4=34 E8=14"
                                             << "1A8 1E0"
                                             << "A0 A4 E4 E8";
    QTest::newRow("XY-chain: a field with a third digit") << Technique::xy_chain << "A0=12 A4=23 E4=34 E8=149"
                                                          << ""
                                                          << "";
}

void TechniquesTest::findersOnTheirPatterns()
{
    QFETCH(Technique, technique);
    QFETCH(QString, grid);
    QFETCH(QString, effects);
    QFETCH(QString, pattern);

    std::vector<HumanStep> found;
    BazeZnalosti::techniques::finder_of(technique)(grid_of(grid), found);
    QCOMPARE(::effects(found), effects);
    QStringList patterns;
    for (const HumanStep &step : found) {
        QCOMPARE(step.technique, technique);
        std::vector<int> fields = step.pattern;
        std::sort(fields.begin(), fields.end());
        patterns << fields_text(fields);
    }
    std::vector<int> expected;
    for (const QString &name : pattern.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        expected.push_back(field_named(name));
    std::sort(expected.begin(), expected.end());
    // Where it fires, the pattern is among the instances found.
    QVERIFY2(pattern.isEmpty() ? found.empty() : patterns.contains(fields_text(expected)),
             qPrintable(patterns.join(QStringLiteral(" | "))));
}

// The contradiction finder against forced singles of the test's own: a
// candidate is taken away exactly when placing it and then, again and again,
// every field left with one candidate runs into a field without any or a
// unit without a place for a digit.
void TechniquesTest::contradictionsAgreeWithForcedSinglesOfTheTest()
{
    const auto dead_end_after = [](Board board) {
        for (;;) {
            bool placed = false;
            for (int field = 0; field < 81; ++field) {
                if (board[std::size_t(field)] != 0)
                    continue;
                const auto digits = PuzzleChecks::candidates(board, field);
                if (digits.empty())
                    return true;
                if (digits.size() == 1) {
                    board[std::size_t(field)] = digits.front();
                    placed = true;
                }
            }
            std::array<std::vector<int>, 81> left{};
            for (int field = 0; field < 81; ++field)
                left[std::size_t(field)] = board[std::size_t(field)] != 0 ? std::vector<int>{board[std::size_t(field)]}
                                                                          : PuzzleChecks::candidates(board, field);
            for (const QString &kind : {QStringLiteral("r"), QStringLiteral("c"), QStringLiteral("b")})
                for (int i = 0; i < 9; ++i) {
                    const QString unit = kind + (kind == "c" ? QString(QChar('A' + i)) : QString::number(i));
                    for (int digit = 1; digit <= 9; ++digit) {
                        bool room = false;
                        for (int field : unit_named(unit)) {
                            const auto &digits = left[std::size_t(field)];
                            room = room || std::find(digits.begin(), digits.end(), digit) != digits.end();
                        }
                        if (!room)
                            return true;
                    }
                }
            if (!placed)
                return false;
        }
    };
    std::vector<Board> boards = {Boards::famous_board(QStringLiteral("ai-escargot")),
                                 Boards::famous_board(QStringLiteral("norvig-grid2-17-givens"))};
    for (const Board &puzzle : puzzles_of_every_level(3))
        boards.push_back(puzzle);
    int found_anywhere = 0;
    for (const Board &board : boards) {
        std::vector<HumanStep> found;
        BazeZnalosti::techniques::find_contradictions(BazeZnalosti::techniques::grid_of(board), found);
        QStringList expected;
        for (int field = 0; field < 81; ++field)
            if (board[std::size_t(field)] == 0)
                for (int digit : PuzzleChecks::candidates(board, field)) {
                    Board tried = board;
                    tried[std::size_t(field)] = digit;
                    if (dead_end_after(tried))
                        expected << QStringLiteral("%1%2").arg(digit).arg(Boards::coordinate(field));
                }
        expected.sort();
        QCOMPARE(effects(found), expected.join(QLatin1Char(' ')));
        found_anywhere += found.empty() ? 0 : 1;
    }
    QVERIFY(found_anywhere >= 4);
}

void TechniquesTest::sentences_data()
{
    QTest::addColumn<Technique>("technique");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("hidden single in a row")
        << Technique::hidden_single << "r4-5 B4=123456789"
        << QStringLiteral("Skrytá jednička: v řádku 4 může číslo 5 stát jen v poli B4.");
    QTest::newRow("naked pair in column C")
        << Technique::naked_pair << "cC-27 C1=27 C5=27 C3=1234 C8=5678"
        << QStringLiteral("Nahá dvojice: pole C1 a C5 mají jen čísla 2 a 7, proto nebudou jinde ve sloupci C: "
                          "odebereme 2 z pole C3 a 7 z pole C8.");
    QTest::newRow("pointing, its eliminations by digit")
        << Technique::pointing << "b0-4 A0=14 B0=34 r0-4 H0=45 I0=46"
        << QStringLiteral("Zamčené číslo ve čtverci: ve čtverci 3x3 A0–C2 může číslo 4 stát jen v řádku 0, proto "
                          "nebude jinde v řádku 0: odebereme 4 z polí H0 a I0.");
    QTest::newRow("hidden pair, its eliminations by field")
        << Technique::hidden_pair << "cC-27 C1=247 C5=279"
        << QStringLiteral("Skrytá dvojice: ve sloupci C mohou čísla 2 a 7 stát jen v polích C1 a C5, proto v nich "
                          "nebudou jiná čísla: odebereme 4 z pole C1 a 9 z pole C5.");
    QTest::newRow("X-wing")
        << Technique::x_wing << "r1-5 r6-5 F1=15 H1=25 F6=35 H6=45 cF-5 cH-5 F0=56 H8=57"
        << QStringLiteral("X-wing: v řádcích 1 a 6 může číslo 5 stát jen ve sloupcích F a H, proto nebude jinde ve "
                          "sloupcích F a H: odebereme 5 z polí F0 a H8.");
    QTest::newRow("two-string kite")
        << Technique::two_string_kite << "r2-5 cB-5 A2=15 G2=25 B0=35 B7=45"
        << QStringLiteral("Drak: v řádku 2 může číslo 5 stát jen v polích A2 a G2, ve sloupci B jen v polích B0 a "
                          "B7; pole A2 a B0 leží ve čtverci 3x3 A0–C2 a nemohou ho mít obě, proto ho má pole G2 nebo "
                          "B7: odebereme 5 z pole G7.");
    QTest::newRow("XY-wing")
        << Technique::xy_wing << "E4=12 E7=15 A4=25"
        << QStringLiteral("XY-wing: pole E4 má jen čísla 1 a 2, pole E7 jen čísla 1 a 5 a pole A4 jen čísla 2 a 5; "
                          "ať má pole E4 číslo 1, nebo 2, číslo 5 bude v poli E7 nebo A4: odebereme 5 z pole A7.");
    QTest::newRow("XY-chain")
        << Technique::xy_chain << "A0=12 A4=23 E4=34 E8=14"
        << QStringLiteral("XY-řetězec: nebude-li mít pole A0 číslo 1, bude mít 2, pak pole A4 číslo 3, pak pole E4 "
                          "číslo 4, pak pole E8 číslo 1; číslo 1 tedy bude v poli A0 nebo E8: odebereme 1 z polí E0 a "
                          "A8.");
}

void TechniquesTest::sentences()
{
    QFETCH(Technique, technique);
    QFETCH(QString, grid);
    QFETCH(QString, sentence);
    std::vector<HumanStep> found;
    BazeZnalosti::techniques::finder_of(technique)(grid_of(grid), found);
    QVERIFY(!found.empty());
    QCOMPARE(VysvetlovaciModul::explain_human_step(found.front()), sentence);
}

// Every step replayed from the puzzle: on the grid before it, its own finder
// finds that very step; it places only the solution's digits and takes none
// of them away; and the path ends with the grid full, or with the search
// filling what is left, as the rating says.
void TechniquesTest::pathsAreTrueAndEndSolvedOrSearched()
{
    std::vector<Board> puzzles = puzzles_of_every_level(60);
    std::mt19937 random(23);
    for (int i = 0; i < 60; ++i)
        puzzles.push_back(Boards::random_unique_puzzle(random));
    for (const auto &named : Boards::famous())
        if (Boards::has_unique_solution(named.board))
            puzzles.push_back(named.board);
    std::array<int, 5> per_level{};
    for (const Board &puzzle : puzzles) {
        const QString name = Boards::format(puzzle);
        const Board solution = solution_of(puzzle);
        const HumanPath path = BazeZnalosti::human_path(puzzle);
        QVERIFY2(path.rating && path.solutions == 1, qPrintable(name));
        Grid grid = BazeZnalosti::techniques::grid_of(puzzle);
        Technique hardest = Technique::naked_single;
        for (const HumanStep &step : path.steps) {
            hardest = std::max(hardest, step.technique);
            for (const BazeZnalosti::Placement &placement : step.placements)
                QVERIFY2(solution[std::size_t(placement.field)] == placement.digit, qPrintable(name));
            for (const BazeZnalosti::Placement &elimination : step.eliminations) {
                QVERIFY2(solution[std::size_t(elimination.field)] != elimination.digit, qPrintable(name));
                QVERIFY2(BazeZnalosti::techniques::has(grid, elimination.field, elimination.digit), qPrintable(name));
            }
            QVERIFY2(!VysvetlovaciModul::explain_human_step(step).isEmpty(), qPrintable(name));
            if (step.technique != Technique::search) {
                std::vector<HumanStep> found;
                BazeZnalosti::techniques::finder_of(step.technique)(grid, found);
                QVERIFY2(std::any_of(found.begin(), found.end(),
                                     [&](const HumanStep &other) {
                                         return other.pattern == step.pattern && other.digits == step.digits
                                             && other.placements == step.placements
                                             && other.eliminations == step.eliminations;
                                     }),
                         qPrintable(name));
            }
            BazeZnalosti::techniques::apply(grid, step);
        }
        const bool searched = !path.steps.empty() && path.steps.back().technique == Technique::search;
        QCOMPARE(path.end == HumanPath::End::searched, searched);
        QVERIFY2(BazeZnalosti::techniques::full(grid), qPrintable(name));
        // The path needs what the rounds need.
        QVERIFY2(hardest == path.rating->hardest, qPrintable(name));
        QCOMPARE(path.rating->level, Level(BazeZnalosti::tier_of(hardest)));
        QCOMPARE(path.rating, BazeZnalosti::rate_like_a_person(puzzle));
        ++per_level[std::size_t(path.rating->level)];
    }
    for (int level = 1; level <= 4; ++level)
        QVERIFY(per_level[std::size_t(level)] >= 60);
}

void TechniquesTest::puzzlesWithoutOneSolution_data()
{
    QTest::addColumn<Board>("puzzle");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("solutions");
    QTest::addColumn<QString>("note");
    QTest::newRow("no solution: no contradiction taught")
        << Boards::famous_board(QStringLiteral("no-solution-17-givens")) << int(HumanPath::End::no_solution) << 0
        << QStringLiteral("Sudoku nemá řešení, proto postup končí tam, kam techniky došly, a spor nehledá.");
    QTest::newRow("19 digits, no solution") << Boards::nineteen_digits() << int(HumanPath::End::no_solution) << 0
                                            << QStringLiteral("Sudoku nemá řešení, proto postup končí tam, kam "
                                                              "techniky došly, a spor nehledá.");
    // A given of a very hard puzzle changed: the techniques stop where
    // contradictions abound, and none is taught.
    QTest::newRow("a changed given: stuck, contradictions all around")
        << Boards::parse("100003008500000900020670000007000000856090003090200000000081040005000060000005009")
        << int(HumanPath::End::no_solution) << 0
        << QStringLiteral("Sudoku nemá řešení, proto postup končí tam, kam techniky došly, a spor nehledá.");
    QTest::newRow("several solutions: the search fills one")
        << Boards::famous_board(QStringLiteral("many-solutions-17-givens")) << int(HumanPath::End::searched) << 2
        << QStringLiteral("Sudoku má více řešení; techniky došly, kam mohly, a zbytek doplnilo prohledávání jedním z "
                          "nich.");
    QTest::newRow("the empty board") << Boards::empty() << int(HumanPath::End::searched) << 2
                                     << QStringLiteral("Sudoku má více řešení; techniky došly, kam mohly, a zbytek "
                                                       "doplnilo prohledávání jedním z nich.");
    Board clash = Boards::sample();
    clash[2] = 5;
    QTest::newRow("givens that clash") << clash << int(HumanPath::End::rules_broken) << 0
                                       << QStringLiteral("Toto sudoku nemá řešení, protože se v zadání objevuje "
                                                         "porušení pravidel hry sudoku.");
}

// Without exactly one solution every step still holds for every solution
// there is, and none is a contradiction where there is no solution at all.
void TechniquesTest::puzzlesWithoutOneSolution()
{
    QFETCH(Board, puzzle);
    QFETCH(int, end);
    QFETCH(int, solutions);
    QFETCH(QString, note);
    const HumanPath path = BazeZnalosti::human_path(puzzle);
    QCOMPARE(int(path.end), end);
    QCOMPARE(path.solutions, solutions);
    QCOMPARE(VysvetlovaciModul::explain_path_end(path), note);
    QCOMPARE(path.rating.has_value(), solutions > 0);
    const std::vector<Board> all = solutions > 0 ? PuzzleChecks::all_solutions(puzzle, 50) : std::vector<Board>{};
    QCOMPARE(BazeZnalosti::ExactCompletionTest::exists(puzzle), solutions > 0);
    for (const HumanStep &step : path.steps) {
        QVERIFY(!(solutions == 0 && step.technique == Technique::contradiction));
        if (step.technique == Technique::search) {
            Board filled = puzzle;
            for (const BazeZnalosti::Placement &placement : step.placements)
                filled[std::size_t(placement.field)] = placement.digit;
            QVERIFY(std::find(all.begin(), all.end(), filled) != all.end() || all.size() > 50);
            continue;
        }
        for (const Board &solution : all) {
            for (const BazeZnalosti::Placement &placement : step.placements)
                QCOMPARE(solution[std::size_t(placement.field)], placement.digit);
            for (const BazeZnalosti::Placement &elimination : step.eliminations)
                QVERIFY(solution[std::size_t(elimination.field)] != elimination.digit);
        }
        for (const BazeZnalosti::Placement &placement : step.placements)
            puzzle[std::size_t(placement.field)] = placement.digit;
    }
}

// A hundred puzzles, each turned, mirrored, its lines and bands shuffled and
// its digits renamed: the same level, hardest technique and score.
void TechniquesTest::ratingUnderSymmetriesAndRenamings()
{
    std::vector<Board> puzzles = puzzles_of_every_level(22);
    for (const auto &named : Boards::famous())
        if (Boards::has_unique_solution(named.board))
            puzzles.push_back(named.board);
    QVERIFY(puzzles.size() >= 100);
    std::mt19937 random(41);
    int changed = 0;
    for (const Board &puzzle : puzzles) {
        const auto rating = BazeZnalosti::rate_like_a_person(puzzle);
        for (int turn = 0; turn < 3; ++turn) {
            const Board other = transformed(puzzle, random);
            changed += other != puzzle ? 1 : 0;
            const auto other_rating = BazeZnalosti::rate_like_a_person(other);
            QVERIFY2(other_rating == rating,
                     qPrintable(Boards::format(puzzle) + QLatin1Char(' ') + Boards::format(other)));
        }
    }
    QVERIFY(changed > 250);
}

void TechniquesTest::easyExactlyWhenSinglesFinish()
{
    std::vector<Board> puzzles = puzzles_of_every_level(25);
    std::mt19937 random(5);
    for (int i = 0; i < 100; ++i)
        puzzles.push_back(Boards::random_unique_puzzle(random));
    int easy = 0;
    for (const Board &puzzle : puzzles) {
        const bool singles = PuzzleChecks::solved_by_singles(puzzle);
        QVERIFY2((BazeZnalosti::rate_like_a_person(puzzle)->level == Level::easy) == singles,
                 qPrintable(Boards::format(puzzle)));
        easy += singles ? 1 : 0;
    }
    QVERIFY(easy >= 40 && easy <= int(puzzles.size()) - 100);
}

void TechniquesTest::whatASimpleSolverFinishesNeedsNoSearch()
{
    std::vector<Board> puzzles = puzzles_of_every_level(40);
    std::mt19937 random(11);
    for (int i = 0; i < 100; ++i)
        puzzles.push_back(Boards::random_unique_puzzle(random));
    int finished = 0;
    for (const Board &puzzle : puzzles) {
        if (!SimpleSolver(puzzle).solves())
            continue;
        ++finished;
        const HumanPath path = BazeZnalosti::human_path(puzzle);
        QVERIFY2(path.end == HumanPath::End::solved && path.rating->level <= Level::medium,
                 qPrintable(Boards::format(puzzle)));
    }
    QVERIFY(finished >= 100);
}

// The next step from a player's notes: the path's first step from the
// board's own candidates; a true step from notes that keep every solution
// digit; none from notes that lost one, and the field named.
void TechniquesTest::nextStepFromNotes()
{
    const Board puzzle = *BazeZnalosti::generate_puzzle(Level::hard, 7);
    const Board solution = solution_of(puzzle);
    const BazeZnalosti::CandidateBoard own = BazeZnalosti::candidates_of(puzzle);
    const HumanPath path = BazeZnalosti::human_path(puzzle);
    const auto first = BazeZnalosti::next_human_step(puzzle, own);
    QVERIFY(first);
    QCOMPARE(first->pattern, path.steps.front().pattern);
    QCOMPARE(first->placements, path.steps.front().placements);

    // Notes that keep only two digits, the solution's among them: whatever
    // step comes, it is true.
    BazeZnalosti::CandidateBoard notes = own;
    for (int field = 0; field < 81; ++field) {
        if (puzzle[std::size_t(field)] != 0)
            continue;
        const int digit = solution[std::size_t(field)];
        const int other = own[std::size_t(field)].next_after(digit) ? own[std::size_t(field)].next_after(digit)
                                                                    : own[std::size_t(field)].front();
        notes[std::size_t(field)] = BazeZnalosti::CandidateList::fromDigits({digit, other});
    }
    const auto from_notes = BazeZnalosti::next_human_step(puzzle, notes);
    QVERIFY(from_notes);
    for (const BazeZnalosti::Placement &placement : from_notes->placements)
        QCOMPARE(solution[std::size_t(placement.field)], placement.digit);
    for (const BazeZnalosti::Placement &elimination : from_notes->eliminations)
        QVERIFY(solution[std::size_t(elimination.field)] != elimination.digit);

    const int empty = int(std::find(puzzle.begin(), puzzle.end(), 0) - puzzle.begin());
    BazeZnalosti::CandidateBoard wrong = own;
    const int right = solution[std::size_t(empty)];
    wrong[std::size_t(empty)] = BazeZnalosti::CandidateList::fromMask(
        static_cast<std::uint16_t>(own[std::size_t(empty)].mask() & ~(1U << (right - 1))));
    QVERIFY(!BazeZnalosti::next_human_step(puzzle, wrong));
    BazeZnalosti::FieldSet lacking;
    lacking.set(std::size_t(empty));
    QCOMPARE(BazeZnalosti::fields_without_solution_digit(puzzle, wrong), lacking);
    QVERIFY(BazeZnalosti::fields_without_solution_digit(puzzle, own).none());
    QVERIFY(!BazeZnalosti::next_human_step(solution, BazeZnalosti::candidates_of(solution)));
}

void TechniquesTest::idsAndTiers()
{
    const QStringList ids = {"naked_single",    "hidden_single", "pointing",      "claiming", "naked_pair",
                             "naked_triple",    "hidden_pair",   "hidden_triple", "x_wing",   "skyscraper",
                             "two_string_kite", "xy_wing",       "w_wing",        "xyz_wing", "swordfish",
                             "naked_quad",      "jellyfish",     "hidden_quad",   "x_chain",  "xy_chain",
                             "contradiction",   "search"};
    const std::vector<int> tiers = {1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4};
    QCOMPARE(ids.size(), BazeZnalosti::NUMBER_OF_TECHNIQUES);
    for (int i = 0; i < ids.size(); ++i) {
        const auto technique = Technique(i);
        QCOMPARE(QString::fromLatin1(BazeZnalosti::technique_id(technique).data()), ids[i]);
        QCOMPARE(BazeZnalosti::technique_from_id(ids[i].toStdString()), std::optional<Technique>(technique));
        QCOMPARE(BazeZnalosti::tier_of(technique), tiers[std::size_t(i)]);
    }
    QVERIFY(!BazeZnalosti::technique_from_id("x-wing"));
}

QTEST_GUILESS_MAIN(TechniquesTest)
#include "tst_techniques.moc"

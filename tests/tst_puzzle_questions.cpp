// The questions the knowledge base answers about a puzzle after a solve, how
// many solutions it has and which givens keep it from having one, against
// the same answers got independently, from our exact completion search alone.

#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests.
#include "BazeZnalosti_private.h"
#include "boards.h"

#include <QtTest>

#include <random>

using BazeDat::Board;
using BazeZnalosti::CompletionTest;
using BazeZnalosti::FieldSet;
using BazeZnalosti::Sudoku;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Sudoku::Solutions)

namespace {

// Counted up to two by the exact search: a second solution differs from the
// first in some empty field.
Sudoku::Solutions solutions_counted_apart(const Board &puzzle)
{
    const auto first = CompletionTest::find(puzzle);
    if (!first)
        return Sudoku::Solutions::none;
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (puzzle[field] != 0)
            continue;
        for (int digit = 1; digit <= 9; ++digit) {
            Board other = puzzle;
            other[field] = digit;
            if (digit != (*first)[field] && CompletionTest::exists(other))
                return Sudoku::Solutions::several;
        }
    }
    return Sudoku::Solutions::one;
}

// The givens whose removal alone leaves a puzzle with a solution, asked of
// the exact search one given at a time.
FieldSet blamed_apart(const Board &puzzle)
{
    FieldSet blamed;
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (puzzle[field] == 0)
            continue;
        Board without = puzzle;
        without[field] = 0;
        blamed[field] = CompletionTest::exists(without);
    }
    return blamed;
}

QString fields_of(const FieldSet &fields)
{
    QStringList names;
    for (int field = 0; field < 81; ++field)
        if (fields[static_cast<std::size_t>(field)])
            names << Boards::coordinate(field);
    return names.join(QLatin1Char(' '));
}

// A puzzle with one solution and a given in field, that given changed to
// every other digit that clashes with no given: the changes without a
// solution, each with field to blame.
std::vector<Board> wrong_digit_in(std::size_t field, const Board &puzzle)
{
    std::vector<Board> boards;
    for (int digit = 1; digit <= 9; ++digit) {
        Board changed = puzzle;
        changed[field] = digit;
        if (digit != puzzle[field] && !CompletionTest::givens_clash(changed) && !CompletionTest::exists(changed))
            boards.push_back(changed);
    }
    return boards;
}

} // namespace

class PuzzleQuestionsTest : public QObject
{
    Q_OBJECT

private slots:
    void countSolutions_data();
    void countSolutions();
    void countSolutionsOfGeneratedBoards();
    void givensToBlame();
};

void PuzzleQuestionsTest::countSolutions_data()
{
    QTest::addColumn<Board>("puzzle");
    QTest::addColumn<Sudoku::Solutions>("solutions");
    QTest::newRow("sample: one") << Boards::sample() << Sudoku::Solutions::one;
    QTest::newRow("empty board: several") << Boards::empty() << Sudoku::Solutions::several;
    QTest::newRow("one given 4: several") << Boards::four_in_field_zero() << Sudoku::Solutions::several;
    QTest::newRow("solved board: one") << Boards::solved_sample() << Sudoku::Solutions::one;
    QTest::newRow("17 givens, many solutions")
        << Boards::famous_board(QStringLiteral("many-solutions-17-givens")) << Sudoku::Solutions::several;
    QTest::newRow("17 givens, no solution")
        << Boards::famous_board(QStringLiteral("no-solution-17-givens")) << Sudoku::Solutions::none;
    QTest::newRow("19 digits, no solution") << Boards::nineteen_digits() << Sudoku::Solutions::none;
    QTest::newRow("golden nugget: one") << Boards::famous_board(QStringLiteral("golden-nugget"))
                                        << Sudoku::Solutions::one;
    Board two_fives = Boards::sample();
    two_fives[2] = 5;
    QTest::newRow("givens that clash: none") << two_fives << Sudoku::Solutions::none;
}

void PuzzleQuestionsTest::countSolutions()
{
    QFETCH(Board, puzzle);
    QFETCH(Sudoku::Solutions, solutions);
    Sudoku sudoku;
    QCOMPARE(sudoku.count_solutions(puzzle), solutions);
    QCOMPARE(solutions_counted_apart(puzzle), solutions);
}

void PuzzleQuestionsTest::countSolutionsOfGeneratedBoards()
{
    std::mt19937 random(1512);
    Sudoku sudoku;
    int several = 0, one = 0, none = 0;
    for (const Board &board : Boards::generated_boards(random, 60, 40)) {
        const Sudoku::Solutions expected = solutions_counted_apart(board);
        QVERIFY2(sudoku.count_solutions(board) == expected, qPrintable(Boards::format(board)));
        several += expected == Sudoku::Solutions::several ? 1 : 0;
        one += expected == Sudoku::Solutions::one ? 1 : 0;
        none += expected == Sudoku::Solutions::none ? 1 : 0;
    }
    QVERIFY2(several > 10 && one > 10 && none > 10,
             qPrintable(QStringLiteral("%1 %2 %3").arg(several).arg(one).arg(none)));
}

// Every given is asked about, the first field and the last included.
void PuzzleQuestionsTest::givensToBlame()
{
    std::vector<Board> boards;
    for (const auto &named : Boards::famous()) {
        if (Boards::has_unique_solution(named.board)) {
            for (std::size_t field : {std::size_t{0}, std::size_t{80}})
                if (named.board[field] != 0)
                    for (const Board &board : wrong_digit_in(field, named.board))
                        boards.push_back(board);
        }
    }
    std::mt19937 random(80);
    for (const Board &board : Boards::generated_boards(random, 100, 60))
        if (!CompletionTest::givens_clash(board) && !CompletionTest::exists(board))
            boards.push_back(board);
    boards.push_back(Boards::nineteen_digits());
    boards.push_back(Boards::no_place_for_one());

    Sudoku sudoku;
    int first_blamed = 0, last_blamed = 0, none_blamed = 0;
    for (const Board &board : boards) {
        const FieldSet expected = blamed_apart(board);
        const FieldSet blamed = sudoku.givens_to_blame(board);
        QVERIFY2(blamed == expected,
                 qPrintable(Boards::format(board) + QStringLiteral(": ") + fields_of(blamed)
                            + QStringLiteral(" instead of ") + fields_of(expected)));
        first_blamed += expected[0] ? 1 : 0;
        last_blamed += expected[80] ? 1 : 0;
        none_blamed += expected.none() ? 1 : 0;
    }
    QVERIFY2(
        first_blamed > 0 && last_blamed > 0 && none_blamed > 0 && boards.size() > 50,
        qPrintable(
            QStringLiteral("%1 %2 %3 of %4").arg(first_blamed).arg(last_blamed).arg(none_blamed).arg(boards.size())));
}

QTEST_GUILESS_MAIN(PuzzleQuestionsTest)
#include "tst_puzzle_questions.moc"

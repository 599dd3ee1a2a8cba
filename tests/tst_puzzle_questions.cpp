// The questions the knowledge base answers about a puzzle after a solve, how
// many solutions it has and which givens keep it from having one, against
// the same answers got independently, from our exact completion search alone
// (and, for the givens to blame, from the SAT solver alone, as the program
// asked before it had the exact search with Hall's check): a smallest set of
// givens to blame is checked to work, and no smaller set to, by trying every
// smaller one.

#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests.
#include "BazeZnalosti_private.h"
#include "boards.h"
#include "puzzle_checks.h"

#include <QtTest>

#include <random>

using BazeDat::Board;
using BazeZnalosti::ExactCompletionTest;
using BazeZnalosti::FieldSet;
using BazeZnalosti::Sudoku;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Sudoku::Solutions)

namespace {

// Counted up to two by the exact search: a second solution differs from the
// first in some empty field.
Sudoku::Solutions solutions_counted_apart(const Board &puzzle)
{
    const auto first = ExactCompletionTest::find(puzzle);
    if (!first)
        return Sudoku::Solutions::none;
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (puzzle[field] != 0)
            continue;
        for (int digit = 1; digit <= 9; ++digit) {
            Board other = puzzle;
            other[field] = digit;
            if (digit != (*first)[field] && ExactCompletionTest::exists(other))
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
        blamed[field] = ExactCompletionTest::exists(without);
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
        if (digit != puzzle[field] && !ExactCompletionTest::givens_clash(changed)
            && !ExactCompletionTest::exists(changed))
            boards.push_back(changed);
    }
    return boards;
}

// The same, asked of the SAT solver alone.
FieldSet blamed_by_sat(const Board &puzzle)
{
    BazeZnalosti::SatCompletionTest sat;
    FieldSet blamed;
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        if (puzzle[field] == 0)
            continue;
        Board without = puzzle;
        without[field] = 0;
        blamed[field] = sat.exists(without);
    }
    return blamed;
}

Board keeping(const Board &puzzle, const FieldSet &removed)
{
    Board board = puzzle;
    for (std::size_t field = 0; field < board.size(); ++field)
        if (removed[field])
            board[field] = 0;
    return board;
}

// Whether some set of `size` givens, the removed ones among the givens from
// `from` on, leaves a puzzle with a solution when removed.
bool some_set_works(const Board &puzzle, FieldSet &removed, std::size_t from, int size)
{
    if (size == 0)
        return ExactCompletionTest::exists(keeping(puzzle, removed));
    for (std::size_t field = from; field < puzzle.size(); ++field) {
        if (puzzle[field] == 0)
            continue;
        removed.set(field);
        const bool works = some_set_works(puzzle, removed, field + 1, size - 1);
        removed.reset(field);
        if (works)
            return true;
    }
    return false;
}

// Puzzles with one solution, `wrong` of whose givens are changed to other
// digits that clash with no given, such that no single given is to blame and
// no set of fewer than `wrong` givens, tried one by one: exactly `wrong`
// givens must go. Dense puzzles (solutions with a few dozen fields emptied),
// where taking away other givens opens no way around a wrong one.
std::vector<Board> mistyped(std::mt19937 &random, int wrong, int count)
{
    std::vector<Board> boards;
    for (int attempt = 0; attempt < 2000 && static_cast<int>(boards.size()) < count; ++attempt) {
        const Board board = Boards::mistyped_solution(random, wrong);
        FieldSet removed;
        if (!ExactCompletionTest::exists(board) && !some_set_works(board, removed, 0, wrong - 1))
            boards.push_back(board);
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
    void givensToBlameAsBefore();
    void smallestSetToBlame_data();
    void smallestSetToBlame();
    void smallestSetStopsWhenAsked();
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
    // Climbed to be slow for a question; what they are is named with them.
    const Sudoku::Solutions climbed[] = {Sudoku::Solutions::none,    Sudoku::Solutions::none,
                                         Sudoku::Solutions::several, Sudoku::Solutions::one,
                                         Sudoku::Solutions::several, Sudoku::Solutions::none,
                                         Sudoku::Solutions::one};
    const auto boards = Boards::question_climbed_boards();
    for (std::size_t k = 0; k < boards.size(); ++k)
        QTest::newRow(qPrintable(QStringLiteral("climbed against the ") + boards[k].name))
            << boards[k].board << climbed[k];
}

// On a brand-new solver, as the window builds it, and on one that has
// answered questions about other puzzles before.
void PuzzleQuestionsTest::countSolutions()
{
    QFETCH(Board, puzzle);
    QFETCH(Sudoku::Solutions, solutions);
    QCOMPARE(solutions_counted_apart(puzzle), solutions);
    for (const bool warmed : {false, true}) {
        Sudoku sudoku;
        sudoku.prepare_questions();
        if (warmed) {
            sudoku.count_solutions(Boards::sample());
            sudoku.givens_to_blame(Boards::nineteen_digits());
        }
        QCOMPARE(sudoku.count_solutions(puzzle), solutions);
        const auto solution = ExactCompletionTest::find(puzzle);
        if (!solution)
            continue;
        // The other solution that tells one from several, checked
        // against the rules.
        const auto other = sudoku.other_solution(puzzle, *solution);
        QCOMPARE(other.has_value(), solutions == Sudoku::Solutions::several);
        if (other) {
            QVERIFY(*other != *solution);
            QCOMPARE(PuzzleChecks::solution_fault(puzzle, *other), QString());
        }
    }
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
        if (!ExactCompletionTest::givens_clash(board) && !ExactCompletionTest::exists(board))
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

// Sparse boards without a solution, where each given alone used to be a
// question for the SAT solver: the exact search with Hall's check answers
// them now, with the same answers.
void PuzzleQuestionsTest::givensToBlameAsBefore()
{
    std::vector<Board> boards = {
        // The box A6-C8 needs 1, 7 and 9 in its two fields A6 and B6.
        Boards::parse("040000006009060000001000092000000000007000000000000400000000000000071009000090071"),
        Boards::parse("000700003009020000001800000000010000007000005000005040000000000000071009000090071"),
    };
    std::mt19937 random(2025);
    for (std::size_t source = 0; source < 2; ++source) {
        for (int i = 0; i < 40; ++i) {
            Board board = boards[source];
            board[random() % 81] = static_cast<int>(random() % 10);
            if (!ExactCompletionTest::givens_clash(board) && !ExactCompletionTest::exists(board))
                boards.push_back(board);
        }
    }
    for (const auto &trap : Boards::plain_search_traps())
        if (!trap.solvable)
            boards.push_back(trap.board);
    for (const auto &climbed : Boards::question_climbed_boards())
        if (!ExactCompletionTest::exists(climbed.board))
            boards.push_back(climbed.board);

    Sudoku sudoku;
    int blamed_boards = 0;
    for (const Board &board : boards) {
        const FieldSet blamed = sudoku.givens_to_blame(board);
        QVERIFY2(blamed == blamed_by_sat(board), qPrintable(Boards::format(board)));
        QVERIFY2(blamed == blamed_apart(board), qPrintable(Boards::format(board)));
        // A brand-new solver as well, as the window builds it.
        Sudoku brand_new;
        brand_new.prepare_questions();
        QVERIFY2(brand_new.givens_to_blame(board) == blamed, qPrintable(Boards::format(board)));
        blamed_boards += blamed.any() ? 1 : 0;
    }
    QCOMPARE(sudoku.givens_to_blame(boards[0]).count(), std::size_t(9));
    QVERIFY2(boards.size() > 40 && blamed_boards > 20,
             qPrintable(QStringLiteral("%1 of %2").arg(blamed_boards).arg(boards.size())));
}

void PuzzleQuestionsTest::smallestSetToBlame_data()
{
    QTest::addColumn<Board>("puzzle");
    QTest::addColumn<int>("size");
    std::mt19937 random(3);
    for (const int wrong : {2, 3}) {
        int row = 0;
        for (const Board &board : mistyped(random, wrong, 5))
            QTest::addRow("%d givens changed, board %d", wrong, ++row) << board << wrong;
    }
    Board two = Boards::sample();
    two[1] = 1;
    two[9] = 2;
    QTest::newRow("the sample, B0 as 1 and A1 as 2") << two << 2;
    // Seven givens of a solution changed; and the boards climbed to be slow
    // for the question.
    QTest::newRow("seven givens changed")
        << Boards::parse("763198000980005476105734089420910830318200590650873004536001948070386005891000320") << 7;
    for (const auto &climbed : Boards::question_climbed_boards())
        if (climbed.name.startsWith(QLatin1String("smallest set to blame")))
            QTest::newRow(qPrintable(QStringLiteral("climbed against the ") + climbed.name)) << climbed.board << 7;
    // Their sizes as another encoding of the question, written apart from
    // the program's, found them.
    const int climbed_further[] = {7, 8, 8};
    const auto further = Boards::smallest_set_climbed_boards();
    for (std::size_t k = 0; k < further.size(); ++k)
        QTest::newRow(qPrintable(QStringLiteral("climbed further: ") + further[k].name))
            << further[k].board << climbed_further[k];
}

// The set works, by our exact search; no smaller set does: every smaller one
// tried by it where there are few, else asked of the SAT solver as one
// question with a single counting network over every given, apart from the
// cores of the answer's own proof. A brand-new solver and one that has
// answered questions about other puzzles before.
void PuzzleQuestionsTest::smallestSetToBlame()
{
    QFETCH(Board, puzzle);
    QFETCH(int, size);

    FieldSet givens;
    for (std::size_t field = 0; field < puzzle.size(); ++field)
        givens[field] = puzzle[field] != 0;
    for (const bool warmed : {false, true}) {
        Sudoku sudoku;
        sudoku.prepare_questions();
        if (warmed)
            sudoku.smallest_set_to_blame(Boards::nineteen_digits());
        const auto smallest = sudoku.smallest_set_to_blame(puzzle);
        QVERIFY(smallest);
        QCOMPARE(static_cast<int>(smallest->count()), size);
        QVERIFY((*smallest & ~givens).none());
        QVERIFY2(ExactCompletionTest::exists(keeping(puzzle, *smallest)), "the set does not work");
    }
    if (size <= 3) {
        FieldSet removed;
        QVERIFY2(!some_set_works(puzzle, removed, 0, size - 1), "a smaller set works");
    } else {
        BazeZnalosti::SatCompletionTest sat;
        QVERIFY2(!sat.removal_of_at_most(puzzle, static_cast<std::size_t>(size - 1)), "a smaller set works");
        const auto at_most = sat.removal_of_at_most(puzzle, static_cast<std::size_t>(size));
        QVERIFY(at_most);
        QVERIFY(ExactCompletionTest::exists(keeping(puzzle, *at_most)));
    }
}

void PuzzleQuestionsTest::smallestSetStopsWhenAsked()
{
    Board two = Boards::sample();
    two[1] = 1;
    two[9] = 2;
    Sudoku sudoku;
    QVERIFY(!sudoku.smallest_set_to_blame(two, [] { return false; }));
    // A puzzle with a solution: nothing to remove.
    QCOMPARE(sudoku.smallest_set_to_blame(Boards::sample()), std::optional<FieldSet>(FieldSet()));
}

QTEST_GUILESS_MAIN(PuzzleQuestionsTest)
#include "tst_puzzle_questions.moc"

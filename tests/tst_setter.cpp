// The setter's questions about a puzzle with solutions, each claim checked
// against every solution of the puzzle: the second solution, the givens that make the solution
// unique (one wherever one does it), and the givens a puzzle with one
// solution could do without. Solutions are enumerated by a plain search of
// the tests' own, and a puzzle's uniqueness asked of our exact completion
// search alone.

#include "BazeZnalosti.h"
#include "boards.h"
#include "puzzle_checks.h"

#include <QtTest>

#include <random>

using BazeDat::Board;
using BazeZnalosti::FieldSet;
using BazeZnalosti::Given;
using BazeZnalosti::Sudoku;

Q_DECLARE_METATYPE(Board)

namespace {

// The collection's puzzles, but for the three it names as having no
// solution, many, and none given at all.
std::vector<Board> unique_famous_puzzles()
{
    std::vector<Board> boards;
    for (const auto &named : Boards::famous())
        if (!named.name.contains(QLatin1String("solution")) && named.name != QLatin1String("empty"))
            boards.push_back(named.board);
    return boards;
}

// Puzzles with one solution and a few givens taken away: from two to a
// hundred solutions, few enough to enumerate.
std::vector<Board> puzzles_with_few_solutions(std::mt19937 &random, int count)
{
    std::vector<Board> boards;
    while (static_cast<int>(boards.size()) < count) {
        Board board = Boards::random_unique_puzzle(random);
        const int taken = 1 + static_cast<int>(boards.size()) % 3;
        for (int k = 0; k < taken;) {
            const auto field = static_cast<std::size_t>(random() % 81);
            if (board[field] != 0) {
                board[field] = 0;
                ++k;
            }
        }
        const auto solutions = PuzzleChecks::all_solutions(board, 100);
        if (solutions.size() >= 2 && solutions.size() <= 100)
            boards.push_back(board);
    }
    return boards;
}

Board with_givens(Board board, const std::vector<Given> &givens)
{
    for (const Given &given : givens)
        board[static_cast<std::size_t>(given.field)] = given.digit;
    return board;
}

// How many of the solutions hold every one of the givens.
std::size_t agreeing(const std::vector<Board> &solutions, const std::vector<Given> &givens)
{
    return static_cast<std::size_t>(std::count_if(solutions.begin(), solutions.end(), [&](const Board &solution) {
        return std::all_of(givens.begin(), givens.end(), [&](const Given &given) {
            return solution[static_cast<std::size_t>(given.field)] == given.digit;
        });
    }));
}

} // namespace

class SetterTest : public QObject
{
    Q_OBJECT

private slots:
    void otherSolution();
    void givensForUniquenessAgainstEverySolution();
    void givensForUniquenessOnSparseBoards_data();
    void givensForUniquenessOnSparseBoards();
    void removableGivens();
};

void SetterTest::otherSolution()
{
    std::mt19937 random(4);
    std::vector<Board> boards = puzzles_with_few_solutions(random, 30);
    boards.push_back(Boards::empty());
    boards.push_back(Boards::four_in_field_zero());
    boards.push_back(Boards::famous_board(QStringLiteral("many-solutions-17-givens")));
    std::vector<Board> climbed_unique;
    for (const auto &climbed : Boards::question_climbed_boards()) {
        if (Boards::has_unique_solution(climbed.board))
            climbed_unique.push_back(climbed.board);
        else if (BazeZnalosti::ExactCompletionTest::exists(climbed.board))
            boards.push_back(climbed.board);
    }
    const std::size_t several = boards.size();
    for (const Board &board : unique_famous_puzzles())
        boards.push_back(board);
    boards.insert(boards.end(), climbed_unique.begin(), climbed_unique.end());

    Sudoku questions;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const Board &puzzle = boards[i];
        const auto sudoku = Boards::solved(puzzle);
        QVERIFY(sudoku);
        const Board shown = sudoku->graph.board();
        const auto other = questions.other_solution(puzzle, shown);
        const QString name = Boards::format(puzzle);
        QCOMPARE(other.has_value(), i < several);
        if (!other)
            continue;
        QVERIFY2(*other != shown, qPrintable(name));
        const QString fault = PuzzleChecks::solution_fault(puzzle, *other);
        QVERIFY2(fault.isEmpty(), qPrintable(name + QStringLiteral(": ") + fault));
    }
}

// With every solution at hand, one given makes the solution unique exactly
// when one solution alone holds its digit in its field.
void SetterTest::givensForUniquenessAgainstEverySolution()
{
    std::mt19937 random(17);
    Sudoku questions;
    int single = 0, more = 0;
    for (const Board &puzzle : puzzles_with_few_solutions(random, 40)) {
        const auto solutions = PuzzleChecks::all_solutions(puzzle, 100);
        bool one_suffices = false;
        for (int field = 0; field < 81 && !one_suffices; ++field)
            for (int digit = 1; digit <= 9 && !one_suffices; ++digit)
                one_suffices = puzzle[static_cast<std::size_t>(field)] == 0
                    && agreeing(solutions, {{field, digit}}) == 1;

        const Board shown = Boards::solved(puzzle)->graph.board();
        const std::vector<Given> givens = questions.givens_for_uniqueness(puzzle, shown);
        const QString name = Boards::format(puzzle);
        QVERIFY2(agreeing(solutions, givens) == 1, qPrintable(name));
        QVERIFY2((givens.size() == 1) == one_suffices, qPrintable(name));
        for (const Given &given : givens)
            QVERIFY2(puzzle[static_cast<std::size_t>(given.field)] == 0, qPrintable(name));
        if (givens.size() > 1) {
            // Digits of the shown solution, none of them needless.
            for (std::size_t k = 0; k < givens.size(); ++k) {
                QVERIFY2(givens[k].digit == shown[static_cast<std::size_t>(givens[k].field)], qPrintable(name));
                std::vector<Given> fewer = givens;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
                QVERIFY2(agreeing(solutions, fewer) > 1, qPrintable(name));
            }
        }
        (givens.size() == 1 ? single : more)++;
    }
    QVERIFY2(single > 10 && more > 3, qPrintable(QStringLiteral("%1 %2").arg(single).arg(more)));
}

void SetterTest::givensForUniquenessOnSparseBoards_data()
{
    QTest::addColumn<Board>("puzzle");
    QTest::newRow("empty board") << Boards::empty();
    QTest::newRow("one given 4") << Boards::four_in_field_zero();
    QTest::newRow("17 givens, many solutions") << Boards::famous_board(QStringLiteral("many-solutions-17-givens"));
    // One given short of a famous 17-given puzzle.
    Board sixteen = Boards::famous_board(QStringLiteral("royle-17-clue-1"));
    *std::find_if(sixteen.begin(), sixteen.end(), [](int digit) { return digit != 0; }) = 0;
    QTest::newRow("16 givens") << sixteen;
    QTest::newRow("21 givens, several solutions")
        << Boards::parse("000040010530610000000003000000069001000035000080020400060000005004000000800000007");
    QTest::newRow("climbed to be slow for the proposal")
        << Boards::parse("050000007740090000038000000000540000000700000004000000010000000820060000000057000");
}

// Too many solutions to enumerate: the givens leave one solution, checked by
// our exact search alone; when they are more than one, they are the shown
// solution's, and taking any one of them away brings a second solution back.
// Asked of a brand-new solver and of one that has answered a click before.
void SetterTest::givensForUniquenessOnSparseBoards()
{
    QFETCH(Board, puzzle);
    const Board shown = Boards::solved(puzzle)->graph.board();
    for (const bool warmed : {false, true}) {
        Sudoku questions;
        questions.prepare_questions();
        if (warmed)
            questions.givens_for_uniqueness(Boards::empty(), Boards::solved_empty());
        const std::vector<Given> givens = questions.givens_for_uniqueness(puzzle, shown);
        QVERIFY(!givens.empty());
        const Board completed = with_givens(puzzle, givens);
        QVERIFY(Boards::has_unique_solution(completed));
        if (givens.size() == 1)
            continue;
        QCOMPARE(*BazeZnalosti::ExactCompletionTest::find(completed), shown);
        for (const Given &given : givens) {
            QCOMPARE(given.digit, shown[static_cast<std::size_t>(given.field)]);
            Board fewer = completed;
            fewer[static_cast<std::size_t>(given.field)] = 0;
            QVERIFY2(!Boards::has_unique_solution(fewer), qPrintable(Boards::coordinate(given.field)));
        }
    }
}

void SetterTest::removableGivens()
{
    std::mt19937 random(5);
    std::vector<Board> boards = {Boards::sample(), Boards::solved_sample()};
    for (const Board &board : unique_famous_puzzles())
        boards.push_back(board);
    for (int i = 0; i < 30; ++i) {
        // A puzzle with one solution and some givens of that solution more.
        Board board = Boards::random_unique_puzzle(random);
        const Board solution = *BazeZnalosti::ExactCompletionTest::find(board);
        for (int k = 0; k < i % 12; ++k) {
            const auto field = static_cast<std::size_t>(random() % 81);
            board[field] = solution[field];
        }
        boards.push_back(board);
    }
    for (const auto &climbed : Boards::question_climbed_boards())
        if (Boards::has_unique_solution(climbed.board))
            boards.push_back(climbed.board);
    Sudoku questions;
    int minimal = 0, not_minimal = 0;
    for (const Board &puzzle : boards) {
        const Board solution = *BazeZnalosti::ExactCompletionTest::find(puzzle);
        const FieldSet removable = questions.removable_givens(puzzle, solution);
        QVERIFY2(removable == PuzzleChecks::removable_apart(puzzle), qPrintable(Boards::format(puzzle)));
        // A brand-new solver as well, as the window builds it.
        Sudoku brand_new;
        brand_new.prepare_questions();
        QVERIFY2(brand_new.removable_givens(puzzle, solution) == removable, qPrintable(Boards::format(puzzle)));
        (removable.none() ? minimal : not_minimal)++;
    }
    QVERIFY2(minimal > 10 && not_minimal > 10, qPrintable(QStringLiteral("%1 %2").arg(minimal).arg(not_minimal)));
}

QTEST_GUILESS_MAIN(SetterTest)
#include "tst_setter.moc"

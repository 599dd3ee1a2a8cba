// The two completion tests: our exact search and the SAT solver, each
// against known answers and against each other.

#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests and search figures.
#include "BazeZnalosti_private.h"
#include "boards.h"

#include <QtTest>

#include <algorithm>
#include <numeric>

using BazeDat::Board;
using BazeZnalosti::ExactCompletionTest;
using BazeZnalosti::SatCompletionTest;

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
            const int value = board[static_cast<std::size_t>(field)];
            if (value < 1 || value > 9 || seen[static_cast<std::size_t>(value)])
                return false;
            seen[static_cast<std::size_t>(value)] = true;
        }
    }
    return true;
}

// Empty when colouring keeps every given digit of partial and fills every
// other field with a digit that differs from all its neighbours; else what
// is wrong.
QString colouring_fault(const Board &partial, const Board &colouring)
{
    for (int field = 0; field < 81; ++field) {
        const int given_digit = partial[static_cast<std::size_t>(field)];
        const int digit = colouring[static_cast<std::size_t>(field)];
        const bool given = given_digit >= 1 && given_digit <= 9;
        if (given && digit != given_digit)
            return QStringLiteral("given field %1 changed").arg(field);
        if (given)
            continue;
        if (digit < 1 || digit > 9)
            return QStringLiteral("field %1 not filled").arg(field);
        for (int other = 0; other < 81; ++other)
            if (Boards::related(field, other) && colouring[static_cast<std::size_t>(other)] == digit)
                return QStringLiteral("field %1 equals its neighbour %2").arg(field).arg(other);
    }
    return {};
}

enum class Answerer { exact, sat };

// One of the two, asked through the same calls.
class Completion
{
public:
    explicit Completion(Answerer which) : answerer(which) {}
    std::optional<Board> find(const Board &board)
    {
        return answerer == Answerer::exact ? ExactCompletionTest::find(board) : sat.find(board);
    }
    std::optional<Board> find_colouring(const Board &board)
    {
        return answerer == Answerer::exact ? ExactCompletionTest::find_colouring(board) : sat.find_colouring(board);
    }

private:
    Answerer answerer;
    SatCompletionTest sat;
};

// A random solution with all but keep fields emptied.
Board emptied_solution(std::mt19937 &random, int keep)
{
    Board board = Boards::random_solution(random);
    std::array<std::size_t, 81> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::shuffle(order.begin(), order.end(), random);
    for (auto k = static_cast<std::size_t>(keep); k < order.size(); ++k)
        board[order[k]] = 0;
    return board;
}

} // namespace

Q_DECLARE_METATYPE(Answerer)

class CompletionTestTest : public QObject
{
    Q_OBJECT

private slots:
    void boards_data();
    void boards();
    void answerers_data();
    void agreesOnRandomBoards_data() { answerers_data(); }
    void agreesOnRandomBoards();
    void colouringLeavesClashingGivens_data() { answerers_data(); }
    void colouringLeavesClashingGivens();
    void satAgreesWithTheExactSearch();
    void boundedSearchGivesUpOrAgrees();
    void otherCompletion_data();
    void otherCompletion();
    void uniquenessWithoutOneGiven();
    void copiesAnswerAlike();
};

void CompletionTestTest::boards_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<bool>("solvable");
    // The exact search takes seconds to find that some boards made to trap
    // it have no solution.
    QTest::addColumn<bool>("ask_exact");

    QTest::newRow("empty board") << Boards::empty() << true << true;
    QTest::newRow("full valid board") << Boards::solved_sample() << true << true;
    QTest::newRow("box 2 has no place for 1") << Boards::no_place_for_one() << false << true;
    QTest::newRow("field 0 without candidates") << Boards::field_zero_blocked() << false << true;
    QTest::newRow("two fields without candidates") << Boards::blocked_solution(false) << false << true;
    QTest::newRow("three fields, one with candidates") << Boards::blocked_solution(true) << false << true;
    QTest::newRow("19 digits") << Boards::nineteen_digits() << false << true;
    for (const auto &trap : Boards::plain_search_traps())
        QTest::newRow(qPrintable(trap.name)) << trap.board << trap.solvable << true;
    for (const auto &trap : Boards::completion_search_traps())
        QTest::newRow(qPrintable(QStringLiteral("exact search trap: ") + trap.name))
            << trap.board << trap.solvable << trap.solvable;
    Board clash{};
    clash[0] = clash[1] = 7;
    QTest::newRow("given digits clash") << clash << false << true;
    Board out_of_range{};
    out_of_range[3] = 10;
    QTest::newRow("value out of range") << out_of_range << false << true;
    for (const auto &puzzle : Boards::famous())
        QTest::newRow(qPrintable(puzzle.name))
            << puzzle.board << !puzzle.name.startsWith(QLatin1String("no-solution")) << true;
}

void CompletionTestTest::boards()
{
    QFETCH(Board, board);
    QFETCH(bool, solvable);
    QFETCH(bool, ask_exact);
    SatCompletionTest sat;
    std::vector<std::optional<Board>> answers = {sat.find(board)};
    QCOMPARE(sat.exists(board), solvable);
    if (ask_exact) {
        answers.push_back(ExactCompletionTest::find(board));
        QCOMPARE(ExactCompletionTest::exists(board), solvable);
    }
    for (const auto &solution : answers) {
        QCOMPARE(solution.has_value(), solvable);
        if (!solution)
            continue;
        QVERIFY(is_valid_solution(*solution));
        for (std::size_t i = 0; i < 81; ++i)
            if (board[i] != 0)
                QCOMPARE((*solution)[i], board[i]);
    }
}

void CompletionTestTest::answerers_data()
{
    QTest::addColumn<Answerer>("answerer");
    QTest::newRow("exact search") << Answerer::exact;
    QTest::newRow("SAT solver") << Answerer::sat;
}

// On boards made by emptying fields of a known solution a completion always
// exists.
void CompletionTestTest::agreesOnRandomBoards()
{
    QFETCH(Answerer, answerer);
    Completion completion(answerer);
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        const Board board = emptied_solution(random, 10 + i % 40);
        const auto solution = completion.find(board);
        QVERIFY(solution.has_value());
        QVERIFY(is_valid_solution(*solution));
        QCOMPARE(colouring_fault(board, *solution), QString());
    }
}

// The colouring asks only that the fields it fills differ from their
// neighbours, so given digits that clash do not rule it out.
void CompletionTestTest::colouringLeavesClashingGivens()
{
    QFETCH(Answerer, answerer);
    Completion completion(answerer);
    Board board = Boards::solved_sample();
    board[1] = board[0]; // two 5s in the first row
    QVERIFY(!completion.find(board));
    const auto full = completion.find_colouring(board);
    QVERIFY(full.has_value());
    QCOMPARE(*full, board);

    for (int field : {40, 41, 50, 80})
        board[static_cast<std::size_t>(field)] = 0;
    const auto colouring = completion.find_colouring(board);
    QVERIFY(colouring.has_value());
    for (int field : {40, 41, 50, 80})
        QCOMPARE((*colouring)[static_cast<std::size_t>(field)],
                 Boards::solved_sample()[static_cast<std::size_t>(field)]);

    // The empty field of a row whose other fields hold 1-8 and a 9 in its
    // column has nothing left.
    Board blocked = Boards::field_zero_blocked();
    blocked[2] = 1; // clashes with field 1
    QVERIFY(!completion.find_colouring(blocked));

    // Two 5s in a row of an otherwise empty board leave the other eight rows
    // seven columns for their 5s.
    Board two_fives{};
    two_fives[0] = two_fives[4] = 5;
    QVERIFY(!completion.find_colouring(two_fives));
}

// One SAT solver, which keeps what it learns, against the exact search on
// consistent boards, on boards whose givens clash and on the mixed set;
// every answer it gives is checked on its own too.
void CompletionTestTest::satAgreesWithTheExactSearch()
{
    std::mt19937 random(424242);
    std::vector<Board> boards;
    for (int i = 0; i < 1500; ++i)
        boards.push_back(Boards::random_consistent_board(random, 12 + i % 19));
    for (int i = 0; i < 1000; ++i)
        boards.push_back(emptied_solution(random, 15 + i % 50));
    for (int i = 0; i < 700; ++i) {
        Board board = i % 2 ? Boards::random_consistent_board(random, 18 + i % 12)
                            : emptied_solution(random, 30 + i % 40);
        const auto field = static_cast<std::size_t>(random() % 81);
        const std::size_t other = field / 9 * 9 + (field % 9 + 1 + random() % 8) % 9;
        board[field] = board[other] = board[field] != 0 ? board[field] : 1 + int(random() % 9);
        boards.push_back(board);
    }
    const auto mixed = Boards::generated_boards(random, 300, 30);
    boards.insert(boards.end(), mixed.begin(), mixed.end());

    SatCompletionTest sat;
    int solvable = 0;
    int clashing = 0;
    int clashing_coloured = 0;
    for (const Board &board : boards) {
        const QString name = Boards::format(board);
        const auto exact = ExactCompletionTest::find(board);
        const auto answer = sat.find(board);
        QVERIFY2(answer.has_value() == exact.has_value(), qPrintable(name));
        if (answer)
            QVERIFY2(is_valid_solution(*answer) && colouring_fault(board, *answer).isEmpty(), qPrintable(name));

        const auto exact_colouring = ExactCompletionTest::find_colouring(board);
        const auto colouring = sat.find_colouring(board);
        QVERIFY2(colouring.has_value() == exact_colouring.has_value(), qPrintable(name));
        if (colouring)
            QVERIFY2(colouring_fault(board, *colouring).isEmpty(),
                     qPrintable(colouring_fault(board, *colouring) + name));
        solvable += answer ? 1 : 0;
        clashing += ExactCompletionTest::givens_clash(board) ? 1 : 0;
        clashing_coloured += ExactCompletionTest::givens_clash(board) && colouring ? 1 : 0;
    }
    QVERIFY2(solvable > 1000 && int(boards.size()) - solvable > 500, qPrintable(QString::number(solvable)));
    QVERIFY2(clashing >= 700 && clashing_coloured > 100,
             qPrintable(QStringLiteral("%1 %2").arg(clashing).arg(clashing_coloured)));
}

// Within a budget the exact search either answers as it does without one or
// says that it gave up, having visited no more nodes than the budget.
void CompletionTestTest::boundedSearchGivesUpOrAgrees()
{
    std::mt19937 random(31337);
    int gave_up = 0;
    int answered = 0;
    for (int i = 0; i < 1500; ++i) {
        const Board board = Boards::random_consistent_board(random, 12 + i % 19);
        const auto budget = static_cast<std::uint64_t>(1 + i % 40);
        const auto bounded = ExactCompletionTest::find_colouring_within(board, budget);
        const auto full = ExactCompletionTest::find_colouring(board);
        QVERIFY(bounded.nodes <= budget);
        if (bounded.outcome == ExactCompletionTest::Outcome::gave_up) {
            ++gave_up;
            continue;
        }
        ++answered;
        QCOMPARE(bounded.outcome == ExactCompletionTest::Outcome::found, full.has_value());
        if (full)
            QCOMPARE(bounded.board, *full);
    }
    for (const auto &trap : Boards::completion_search_traps()) {
        if (trap.solvable)
            continue;
        const auto bounded = ExactCompletionTest::find_colouring_within(trap.board, 64);
        QCOMPARE(bounded.outcome, ExactCompletionTest::Outcome::gave_up);
        QCOMPARE(bounded.nodes, std::uint64_t(64));
    }
    QVERIFY2(gave_up > 50 && answered > 500, qPrintable(QStringLiteral("%1 %2").arg(gave_up).arg(answered)));
}

void CompletionTestTest::otherCompletion_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<Board>("solution");
    QTest::addColumn<bool>("other_exists");

    const Board wikipedia = Boards::famous_board(QStringLiteral("wikipedia-example"));
    QTest::newRow("one solution") << wikipedia << *ExactCompletionTest::find(wikipedia) << false;
    const Board many = Boards::famous_board(QStringLiteral("many-solutions-17-givens"));
    QTest::newRow("many solutions") << many << *ExactCompletionTest::find(many) << true;
    QTest::newRow("empty board") << Boards::empty() << Boards::solved_empty() << true;
    QTest::newRow("full board: nothing left to differ") << Boards::solved_sample() << Boards::solved_sample() << false;
    QTest::newRow("no solution at all") << Boards::nineteen_digits() << Boards::solved_empty() << false;
    // A solution that leaves an empty field open differs from any completion.
    Board open = *ExactCompletionTest::find(wikipedia);
    open[static_cast<std::size_t>(std::distance(wikipedia.begin(), std::find(wikipedia.begin(), wikipedia.end(), 0)))] =
        0;
    QTest::newRow("solution with an open field") << wikipedia << open << true;
    Board clash = Boards::empty();
    clash[0] = clash[1] = 3;
    QTest::newRow("given digits clash") << clash << Boards::solved_empty() << false;
}

void CompletionTestTest::otherCompletion()
{
    QFETCH(Board, board);
    QFETCH(Board, solution);
    QFETCH(bool, other_exists);
    SatCompletionTest sat;
    const auto other = sat.find_other(board, solution);
    QCOMPARE(other.has_value(), other_exists);
    if (other) {
        QVERIFY(is_valid_solution(*other));
        QCOMPARE(colouring_fault(board, *other), QString());
        bool differs = false;
        for (std::size_t field = 0; field < 81; ++field)
            differs = differs || (board[field] == 0 && (*other)[field] != solution[field]);
        QVERIFY(differs);
    }
    // The clause that asked for another completion lived for that question
    // only.
    QCOMPARE(sat.exists(board), ExactCompletionTest::exists(board));
}

// The uniqueness questions another window will ask many times: does the
// puzzle without one of its givens still have a single solution? Asked of
// puzzles with a few givens to spare, against the exact search's answer.
void CompletionTestTest::uniquenessWithoutOneGiven()
{
    std::mt19937 random(2718);
    SatCompletionTest sat;
    int unique = 0;
    int several = 0;
    for (int i = 0; i < 6; ++i) {
        Board puzzle = Boards::random_unique_puzzle(random);
        const Board solution = *ExactCompletionTest::find(puzzle);
        for (int added = 0; added < 4;) {
            const auto field = static_cast<std::size_t>(random() % 81);
            if (puzzle[field] == 0) {
                puzzle[field] = solution[field];
                ++added;
            }
        }
        QVERIFY(!sat.find_other(puzzle, solution));
        for (std::size_t field = 0; field < 81; ++field) {
            if (puzzle[field] == 0)
                continue;
            Board without = puzzle;
            without[field] = 0;
            const bool expected = Boards::has_unique_solution(without);
            QVERIFY2(sat.find_other(without, solution).has_value() != expected, qPrintable(Boards::format(without)));
            (expected ? unique : several) += 1;
        }
    }
    QVERIFY2(unique >= 6 && several > 50, qPrintable(QStringLiteral("%1 %2").arg(unique).arg(several)));
}

// A copy starts from the rules alone, and either can go on answering.
void CompletionTestTest::copiesAnswerAlike()
{
    const auto traps = Boards::completion_search_traps();
    SatCompletionTest original;
    QCOMPARE(original.exists(traps[0].board), traps[0].solvable);
    SatCompletionTest copy(original);
    SatCompletionTest assigned;
    assigned = original;
    SatCompletionTest never_asked;
    SatCompletionTest copy_of_unasked(never_asked);
    for (const auto &trap : traps) {
        QCOMPARE(original.exists(trap.board), trap.solvable);
        QCOMPARE(copy.exists(trap.board), trap.solvable);
        QCOMPARE(assigned.exists(trap.board), trap.solvable);
        QCOMPARE(copy_of_unasked.exists(trap.board), trap.solvable);
    }
    SatCompletionTest moved(std::move(copy));
    QCOMPARE(moved.exists(traps[1].board), traps[1].solvable);
    QCOMPARE(original.questions(), std::uint64_t(1 + traps.size()));
}

QTEST_GUILESS_MAIN(CompletionTestTest)
#include "tst_completion.moc"

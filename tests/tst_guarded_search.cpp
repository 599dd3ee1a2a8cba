// The search with the completion test leaves exactly what the plain search
// leaves, and answers the boards on which the plain search takes ages.

#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests and search figures.
#include "BazeZnalosti_private.h"
#include "boards.h"

#include <QtTest>

using BazeDat::Board;
using BazeZnalosti::CandidateList;
using BazeZnalosti::ExactCompletionTest;
using BazeZnalosti::Sudoku;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(std::uint64_t)

namespace {

CandidateList candidates(const Board &board, int field)
{
    return CandidateList::fromDigits(Boards::free_digits(board, field));
}

// Replays a stack from the given digits and checks, record by record, what
// makes it the plain search's path: the field is the one with the shortest
// list (lowest index on a tie), the list is that field's candidates, every
// smaller candidate leads to no solution and the chosen digit does.
QString check_first_solution_path(const Board &givens, const BazeZnalosti::Stack &stack)
{
    Board board = givens;
    for (std::size_t k = 0; k < stack.size(); ++k) {
        const auto &step = stack[k];
        int selected = -1;
        CandidateList shortest;
        for (int field = 0; field < 81; ++field) {
            if (board[static_cast<std::size_t>(field)] != 0)
                continue;
            const CandidateList list = candidates(board, field);
            if (!list.empty() && (selected < 0 || list.size() < shortest.size())) {
                selected = field;
                shortest = list;
            }
        }
        if (step.field != selected || step.possible_colors != shortest)
            return QStringLiteral("record %1: field or list differs").arg(k + 1);
        for (int digit : shortest.to_vector()) {
            Board tried = board;
            tried[static_cast<std::size_t>(step.field)] = digit;
            const bool extends = ExactCompletionTest::exists(tried);
            if (digit < step.value && extends)
                return QStringLiteral("record %1: smaller digit %2 leads to a solution").arg(k + 1).arg(digit);
            if (digit == step.value && !extends)
                return QStringLiteral("record %1: chosen digit leads to no solution").arg(k + 1);
            if (digit == step.value)
                break;
        }
        board[static_cast<std::size_t>(step.field)] = step.value;
    }
    if (std::count(board.begin(), board.end(), 0) != 0)
        return QStringLiteral("the path does not fill the board");
    return {};
}

} // namespace

class GuardedSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void slowBoards_data();
    void slowBoards();
    void savingsOnHardBoards_data();
    void savingsOnHardBoards();
    void famousPuzzlesFollowTheFirstSolutionPath();
    void agreesWithThePlainSearch();
    void agreesNearTheExactSearchsTraps();
    void agreesWhereTheSatSolverAnswers();
    void brokenBoardsAreAnsweredAlike();
    void copiedSolversSearchAlike();
};

// Boards on which the plain search makes up to billions of assignments, and
// those on which our exact completion search alone takes seconds; where the
// plain search ends soon enough, the two searches are compared in full.
void GuardedSearchTest::slowBoards_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<bool>("solvable");
    QTest::addColumn<bool>("compare");
    for (const auto &trap : Boards::plain_search_traps())
        QTest::newRow(qPrintable(trap.name)) << trap.board << trap.solvable << false;
    QTest::newRow("19 digits, no solution") << Boards::nineteen_digits() << false << true;
    for (const auto &trap : Boards::completion_search_traps())
        QTest::newRow(qPrintable(QStringLiteral("exact search trap: ") + trap.name))
            << trap.board << trap.solvable << (trap.plain_assignments < 20000000);
}

void GuardedSearchTest::slowBoards()
{
    QFETCH(Board, board);
    QFETCH(bool, solvable);
    QFETCH(bool, compare);
    Sudoku sudoku;
    QCOMPARE(Boards::solve(sudoku, board), solvable);
    // The guard pays for each of its few questions with at most a few
    // thousand forward assignments.
    QVERIFY(sudoku.statistics().forward_assignments < 20000);
    if (compare) {
        Sudoku plain;
        plain.use_completion_test = false;
        QCOMPARE(Boards::solve(plain, board), solvable);
        QCOMPARE(Boards::compare_searches(sudoku, plain), QString());
    }
    if (!solvable) {
        // As the plain search leaves it: an empty stack and the given digits.
        QVERIFY(sudoku.stack.empty());
        for (std::size_t i = 0; i < 81; ++i) {
            QCOMPARE(sudoku.graph.nodes[i].value, board[i]);
            QCOMPARE(sudoku.graph.nodes[i].defined, board[i] != 0);
        }
        QCOMPARE(sudoku.number_of_filled_fields, int(81 - std::count(board.begin(), board.end(), 0)));
        return;
    }
    QCOMPARE(check_first_solution_path(board, sudoku.stack), QString());
}

void GuardedSearchTest::famousPuzzlesFollowTheFirstSolutionPath()
{
    for (const auto &puzzle : Boards::famous()) {
        Sudoku sudoku;
        const bool solved = Boards::solve(sudoku, puzzle.board);
        QCOMPARE(solved, ExactCompletionTest::exists(puzzle.board));
        if (solved)
            QVERIFY2(check_first_solution_path(puzzle.board, sudoku.stack).isEmpty(), qPrintable(puzzle.name));
    }
}

// What the guard promises, stated here rather than read from the code: its
// questions cost at most twice the forward assignments of the search it
// guards, give or take its dearest question.
constexpr std::uint64_t promised_cost_ratio = 2;

// The guarded search against the plain one on each board where the plain
// search ends within its bound. Counts what was compared.
struct Comparison
{
    int compared = 0;
    int unsolvable = 0;
    // Boards on which a question of the guard went past our exact search:
    // to the exact search with Hall's check, and on to the SAT solver.
    int beyond_exact = 0;
    int sat_answered = 0;
};

void compare_with_plain_search(const std::vector<Board> &boards, std::uint64_t plain_limit, Comparison &counts)
{
    for (const Board &board : boards) {
        Sudoku plain;
        plain.use_completion_test = false;
        plain.assignment_limit = plain_limit;
        const bool expected = Boards::solve(plain, board);
        if (plain.statistics().aborted)
            continue;
        Sudoku guarded;
        const bool result = Boards::solve(guarded, board);
        const QString name = Boards::format(board);
        QVERIFY2(result == expected, qPrintable(name));
        const QString fault = Boards::compare_searches(guarded, plain);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QLatin1Char(' ') + name));
        // The guard asks only while the search has paid for its questions.
        const auto &figures = guarded.statistics();
        QVERIFY2(figures.completion_work
                     <= promised_cost_ratio * figures.forward_assignments + figures.largest_question_work,
                 qPrintable(name));
        ++counts.compared;
        counts.unsolvable += expected ? 0 : 1;
        counts.beyond_exact += figures.hall_questions > 0 ? 1 : 0;
        counts.sat_answered += figures.sat_questions > 0 ? 1 : 0;
    }
}

// Sparse boards on which the guard asks the SAT solver, both exact searches
// having given up: near some of those that longer climbs for a slow guarded
// search find (bench/hill_climb).
std::vector<Board> boards_for_the_sat_solver()
{
    return {
        Boards::parse("001500000400000800000003000000040000800000000000700000000000000080000004000000000"),
        Boards::parse("000000000000070000000800060020000700000000028000000000000005400080002000400780000"),
        Boards::parse("000075004000004008060000509600000000090203005000000402000708000000500200005030007"),
        Boards::parse("000000900000000000000090100003020080000100000600000000000060030560900700037000000"),
        Boards::parse("000205300508430000000000000000500002000002500002004006060000001000901080070000000"),
        Boards::parse("000080000000200000000000020590100000000060000000800500001000060058000000000600000"),
        Boards::parse("500070060000200180000860000000000000000008000009000200000405000670010400090000000"),
    };
}

// What the guard saves on the hardest boards, counted, not timed: the
// forward assignments the search makes, the questions the guard asks and how
// many of them reach the SAT solver. Each bound is half again what the guard
// does today, so that a guard that asks too eagerly (more questions for
// fewer assignments) or too shyly (more assignments) shows.
void GuardedSearchTest::savingsOnHardBoards_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<std::uint64_t>("forward");
    QTest::addColumn<std::uint64_t>("questions");
    QTest::addColumn<std::uint64_t>("sat_questions");
    const std::vector<std::array<std::uint64_t, 3>> trap_bounds = {{68, 2, 0}, {45, 2, 0}, {629, 4, 0}, {54, 2, 0}};
    const auto plain_traps = Boards::plain_search_traps();
    for (std::size_t k = 0; k < plain_traps.size(); ++k)
        QTest::newRow(qPrintable(plain_traps[k].name))
            << plain_traps[k].board << trap_bounds[k][0] << trap_bounds[k][1] << trap_bounds[k][2];
    const std::vector<std::array<std::uint64_t, 3>> completion_bounds = {{3372, 6, 0},
                                                                         {285, 2, 0},
                                                                         {560, 2, 0},
                                                                         {21, 2, 0},
                                                                         {45, 2, 0}};
    const auto completion_traps = Boards::completion_search_traps();
    for (std::size_t k = 0; k < completion_traps.size(); ++k)
        QTest::newRow(qPrintable(QStringLiteral("exact search trap: ") + completion_traps[k].name))
            << completion_traps[k].board << completion_bounds[k][0] << completion_bounds[k][1]
            << completion_bounds[k][2];
    const std::vector<std::array<std::uint64_t, 3>> sat_bounds = {{5580, 9, 2},  {4959, 5, 2},  {12345, 5, 4},
                                                                  {3746, 3, 2},  {23003, 9, 7}, {7574, 15, 2},
                                                                  {32279, 11, 8}};
    const auto sat_boards = boards_for_the_sat_solver();
    for (std::size_t k = 0; k < sat_boards.size(); ++k)
        QTest::addRow("the SAT solver asked, board %d", int(k + 1))
            << sat_boards[k] << sat_bounds[k][0] << sat_bounds[k][1] << sat_bounds[k][2];
}

void GuardedSearchTest::savingsOnHardBoards()
{
    QFETCH(Board, board);
    QFETCH(std::uint64_t, forward);
    QFETCH(std::uint64_t, questions);
    QFETCH(std::uint64_t, sat_questions);
    Sudoku sudoku;
    Boards::solve(sudoku, board);
    const auto &figures = sudoku.statistics();
    QVERIFY2(figures.forward_assignments <= forward, qPrintable(QString::number(figures.forward_assignments)));
    QVERIFY2(figures.completion_tests <= questions, qPrintable(QString::number(figures.completion_tests)));
    QVERIFY2(figures.sat_questions <= sat_questions, qPrintable(QString::number(figures.sat_questions)));
}

// Generated boards of every kind the window meets, wherever the plain search
// ends within its bound.
void GuardedSearchTest::agreesWithThePlainSearch()
{
    std::mt19937 random(20261224);
    Comparison counts;
    compare_with_plain_search(Boards::generated_boards(random, 2500, 150), 100000, counts);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(counts.compared > 2500, qPrintable(QString::number(counts.compared)));
    QVERIFY2(counts.unsolvable > 100, qPrintable(QString::number(counts.unsolvable)));
}

// Boards one given away from those on which our exact search alone takes
// seconds: there the guard's questions go past it, to the exact search with
// Hall's check.
void GuardedSearchTest::agreesNearTheExactSearchsTraps()
{
    std::mt19937 random(5);
    std::vector<Board> boards;
    for (const auto &trap : Boards::completion_search_traps()) {
        for (int i = 0; i < 100; ++i) {
            Board board = trap.board;
            board[random() % 81] = int(random() % 10);
            if (!ExactCompletionTest::givens_clash(board))
                boards.push_back(board);
        }
    }
    Comparison counts;
    compare_with_plain_search(boards, 200000, counts);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(counts.beyond_exact > 25, qPrintable(QString::number(counts.beyond_exact)));
    QVERIFY2(counts.unsolvable > 10, qPrintable(QString::number(counts.unsolvable)));
}

// Boards one given away from those where the SAT solver answers the guard.
void GuardedSearchTest::agreesWhereTheSatSolverAnswers()
{
    std::mt19937 random(11);
    std::vector<Board> boards;
    for (const Board &source : boards_for_the_sat_solver()) {
        for (int i = 0; i < 40; ++i) {
            Board board = source;
            board[random() % 81] = int(random() % 10);
            if (!ExactCompletionTest::givens_clash(board))
                boards.push_back(board);
        }
    }
    Comparison counts;
    compare_with_plain_search(boards, 200000, counts);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(counts.sat_answered > 10, qPrintable(QString::number(counts.sat_answered)));
}

// Without the check that the window runs first, a board that breaks a rule
// still reaches the search. The colouring search only keeps the fields it
// fills apart from their neighbours, and so does the guard.
void GuardedSearchTest::brokenBoardsAreAnsweredAlike()
{
    std::mt19937 random(99);
    int compared = 0;
    for (int i = 0; i < 300; ++i) {
        Board board = i % 2 ? Boards::random_consistent_board(random, 20 + i % 10) : Boards::random_solution(random);
        // Repeat one given digit in a row.
        const auto field = static_cast<std::size_t>(random() % 81);
        const std::size_t other = field / 9 * 9 + (field % 9 + 1 + random() % 8) % 9;
        board[other] = board[field] != 0 ? board[field] : 5;
        board[field] = board[other];
        if (i % 2 == 0) {
            for (int k = 0; k < 30; ++k)
                if (const auto blank = static_cast<std::size_t>(random() % 81); blank != field && blank != other)
                    board[blank] = 0;
        }

        Sudoku plain;
        plain.use_completion_test = false;
        plain.assignment_limit = 100000;
        Sudoku guarded;
        BazeDat::sudoku = board;
        plain.fill_graph_with_given_information();
        guarded.fill_graph_with_given_information();
        QVERIFY(!guarded.control_input_data());
        const bool expected = plain.find_solution_of_sudoku();
        const bool result = guarded.find_solution_of_sudoku();
        QVERIFY(guarded.statistics().forward_assignments < 1000);
        if (plain.statistics().aborted)
            continue;
        ++compared;
        QVERIFY2(result == expected, qPrintable(Boards::format(board)));
        QVERIFY2(Boards::compare_searches(guarded, plain).isEmpty(), qPrintable(Boards::format(board)));
    }
    QVERIFY2(compared > 150, qPrintable(QString::number(compared)));

    // Two 5s in the first row of an otherwise empty board: the plain search
    // would run for ages; the guarded one answers, and every field it filled
    // differs from its neighbours.
    Board board{};
    board[0] = board[1] = 5;
    Sudoku sudoku;
    BazeDat::sudoku = board;
    sudoku.fill_graph_with_given_information();
    const bool solved = sudoku.find_solution_of_sudoku();
    QVERIFY(sudoku.statistics().forward_assignments < 1000);
    QCOMPARE(solved, ExactCompletionTest::find_colouring(board).has_value());
    if (solved) {
        for (std::size_t i = 2; i < 81; ++i)
            for (int neighbour : sudoku.graph.nodes[i].neighbours)
                QVERIFY(sudoku.graph.nodes[i].value != sudoku.graph.nodes[static_cast<std::size_t>(neighbour)].value);
    } else {
        QVERIFY(sudoku.stack.empty());
    }
}

// A copy of a solver, or one assigned from it, asks a SAT solver of its own
// and leaves what the original leaves.
void GuardedSearchTest::copiedSolversSearchAlike()
{
    std::vector<Boards::TrapBoard> traps;
    for (const Board &board : boards_for_the_sat_solver())
        traps.push_back({QString(), board, true, 0});
    for (const auto &trap : Boards::completion_search_traps())
        traps.push_back(trap);
    Sudoku original;
    QCOMPARE(Boards::solve(original, traps[0].board), traps[0].solvable);
    QVERIFY(original.statistics().sat_questions > 0);
    Sudoku copy(original);
    Sudoku assigned;
    assigned = original;
    int sat_answered = 0;
    for (const auto &trap : traps) {
        original.reset_sudoku();
        QCOMPARE(Boards::solve(original, trap.board), trap.solvable);
        for (Sudoku *sudoku : {&copy, &assigned}) {
            sudoku->reset_sudoku();
            QCOMPARE(Boards::solve(*sudoku, trap.board), trap.solvable);
            QVERIFY(sudoku->stack == original.stack);
            for (std::size_t i = 0; i < 81; ++i)
                QCOMPARE(sudoku->graph.nodes[i].value, original.graph.nodes[i].value);
            sat_answered += sudoku->statistics().sat_questions > 0 ? 1 : 0;
        }
    }
    QVERIFY2(sat_answered >= 6, qPrintable(QString::number(sat_answered)));
}

QTEST_GUILESS_MAIN(GuardedSearchTest)
#include "tst_guarded_search.moc"

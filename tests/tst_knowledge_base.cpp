// The board data, the constraint graph and the colouring search.

#include "BazeDat.h"
#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests and search figures.
#include "BazeZnalosti_private.h"
#include "boards.h"

#include <QtTest>

#include <algorithm>
#include <set>

using BazeDat::Board;
using BazeZnalosti::CandidateList;
using BazeZnalosti::Step;
using BazeZnalosti::Sudoku;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// A literal transcription of the colouring search with growable lists, as a
// second opinion on the optimised solver.
class ReferenceSearch
{
public:
    struct Record
    {
        int field;
        int value;
        std::vector<int> list;
    };

    ReferenceSearch(const BazeZnalosti::Graph &search_graph, const Board &board, std::uint64_t assignment_limit)
        : graph(search_graph)
        , limit(assignment_limit)
    {
        for (std::size_t i = 0; i < 81; ++i) {
            value[i] = board[i];
            if (board[i] != 0)
                ++filled;
        }
    }

    bool run()
    {
        for (int i = 0; i < 81; ++i) {
            const auto index = static_cast<std::size_t>(i);
            possible[index] = value[index] != 0 ? std::vector<int>() : find_possible(i);
        }
        while (filled != 81) {
            int selected = -1;
            for (int i = 0; i < 81; ++i) {
                const auto &list = possible[static_cast<std::size_t>(i)];
                if (!list.empty()
                    && (selected < 0 || list.size() < possible[static_cast<std::size_t>(selected)].size()))
                    selected = i;
            }
            if (selected < 0) {
                if (!backtrack())
                    return false;
                continue;
            }
            if (forward == limit) {
                aborted = true;
                return false;
            }
            const auto &chosen = possible[static_cast<std::size_t>(selected)];
            assign(selected, chosen.front(), chosen);
            ++forward;
            int empty_lists = 0;
            for (const auto &list : possible)
                empty_lists += list.empty() ? 1 : 0;
            if (empty_lists != filled && !backtrack())
                return false;
        }
        return true;
    }

    std::array<int, 81> value{};
    std::vector<Record> stack;
    std::uint64_t forward = 0;
    std::uint64_t undone = 0;
    bool aborted = false;

private:
    std::vector<int> find_possible(int field) const
    {
        std::vector<int> colors = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int neighbour : graph.nodes[static_cast<std::size_t>(field)].neighbours)
            colors.erase(std::remove(colors.begin(), colors.end(), value[static_cast<std::size_t>(neighbour)]),
                         colors.end());
        return colors;
    }

    void assign(int field, int digit, std::vector<int> list)
    {
        const auto index = static_cast<std::size_t>(field);
        value[index] = digit;
        stack.push_back({field, digit, std::move(list)});
        ++filled;
        possible[index] = {};
        for (int neighbour : graph.nodes[index].neighbours) {
            auto &other = possible[static_cast<std::size_t>(neighbour)];
            other.erase(std::remove(other.begin(), other.end(), digit), other.end());
        }
    }

    bool backtrack()
    {
        while (!stack.empty()) {
            const Record record = stack.back();
            stack.pop_back();
            ++undone;
            const auto index = static_cast<std::size_t>(record.field);
            value[index] = 0;
            --filled;
            possible[index] = find_possible(record.field);
            for (int neighbour : graph.nodes[index].neighbours) {
                const auto other = static_cast<std::size_t>(neighbour);
                if (value[other] == 0)
                    possible[other] = find_possible(neighbour);
            }
            const auto &list = possible[index];
            const auto at = std::find(list.begin(), list.end(), record.value);
            if (at + 1 < list.end()) {
                assign(record.field, *(at + 1), list);
                return true;
            }
        }
        return false;
    }

    const BazeZnalosti::Graph &graph;
    std::uint64_t limit;
    int filled = 0;
    std::array<std::vector<int>, 81> possible;
};

// Every live list equals a recomputation from scratch, in ascending order,
// and the filled count matches the nodes.
QString check_lists(const Sudoku &sudoku)
{
    int filled = 0;
    for (std::size_t i = 0; i < 81; ++i) {
        const auto &node = sudoku.graph.nodes[i];
        filled += node.value != 0 ? 1 : 0;
        std::vector<int> expected;
        if (node.value == 0) {
            expected = {1, 2, 3, 4, 5, 6, 7, 8, 9};
            for (int neighbour : node.neighbours)
                expected.erase(std::remove(expected.begin(), expected.end(),
                                           sudoku.graph.nodes[static_cast<std::size_t>(neighbour)].value),
                               expected.end());
        }
        const std::vector<int> actual = sudoku.possible_colors[i].to_vector();
        if (actual != expected || !std::is_sorted(actual.begin(), actual.end()))
            return QStringLiteral("list of field %1 is wrong").arg(i);
    }
    if (filled != sudoku.number_of_filled_fields)
        return QStringLiteral("filled count %1, nodes %2").arg(sudoku.number_of_filled_fields).arg(filled);
    return {};
}

} // namespace

class KnowledgeBaseTest : public QObject
{
    Q_OBJECT

private slots:
    void boxesCoverTheBoard();
    void neighbourOrder_data();
    void neighbourOrder();
    void everyNodeFollowsTheNeighbourOrder();
    void graphHasSymmetricEdges();
    void candidateListIsAscending();

    void search_data();
    void search();
    void guardedSearchLeavesThePlainResult_data() { search_data(); }
    void guardedSearchLeavesThePlainResult();
    void samplePuzzleSequence();
    void emptyBoardFillOrderAndSolution();
    void singleFourStepFortyFour();
    void recordsKeepTheirLists();
    void brokenRulesAreRefused_data();
    void brokenRulesAreRefused();
    void liveListsMatchRecomputation_data();
    void liveListsMatchRecomputation();
    void matchesLiteralSearch();

    void boardText();
    void resetClearsEverything();
};

void KnowledgeBaseTest::boxesCoverTheBoard()
{
    std::array<int, 81> seen{};
    for (int box = 0; box < 9; ++box) {
        const auto &fields = BazeDat::grids[static_cast<std::size_t>(box)];
        QVERIFY(std::is_sorted(fields.begin(), fields.end()));
        for (int field : fields) {
            ++seen[static_cast<std::size_t>(field)];
            QCOMPARE(3 * (field / 27) + (field % 9) / 3, box);
        }
    }
    QVERIFY(std::all_of(seen.begin(), seen.end(), [](int count) { return count == 1; }));
    QVERIFY(std::find(BazeDat::grids[4].begin(), BazeDat::grids[4].end(), 40) != BazeDat::grids[4].end());
    QCOMPARE(BazeDat::grids[8].back(), 80);
}

void KnowledgeBaseTest::neighbourOrder_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<std::vector<int>>("neighbours");
    QTest::newRow("corner 0") << 0 << std::vector<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  18,
                                                       27, 36, 45, 54, 63, 72, 10, 11, 19, 20};
    QTest::newRow("field 10, box-only 0 2 18 20")
        << 10 << std::vector<int>{9, 11, 12, 13, 14, 15, 16, 17, 1, 19, 28, 37, 46, 55, 64, 73, 0, 2, 18, 20};
    QTest::newRow("centre 40") << 40 << std::vector<int>{36, 37, 38, 39, 41, 42, 43, 44, 4,  13,
                                                         22, 31, 49, 58, 67, 76, 30, 32, 48, 50};
    QTest::newRow("corner 80") << 80 << std::vector<int>{72, 73, 74, 75, 76, 77, 78, 79, 8,  17,
                                                         26, 35, 44, 53, 62, 71, 60, 61, 69, 70};
}

void KnowledgeBaseTest::neighbourOrder()
{
    QFETCH(int, field);
    QFETCH(std::vector<int>, neighbours);
    const Sudoku sudoku;
    QCOMPARE(sudoku.graph.nodes[static_cast<std::size_t>(field)].neighbours, neighbours);
}

void KnowledgeBaseTest::everyNodeFollowsTheNeighbourOrder()
{
    const Sudoku sudoku;
    QCOMPARE(int(sudoku.graph.nodes.size()), 81);
    for (int field = 0; field < 81; ++field) {
        const auto &node = sudoku.graph.nodes[static_cast<std::size_t>(field)];
        QCOMPARE(int(node.neighbours.size()), 20);
        const std::vector<int> row(node.neighbours.begin(), node.neighbours.begin() + 8);
        const std::vector<int> column(node.neighbours.begin() + 8, node.neighbours.begin() + 16);
        const std::vector<int> box(node.neighbours.begin() + 16, node.neighbours.end());
        for (int other : row)
            QCOMPARE(other / 9, field / 9);
        for (int other : column)
            QCOMPARE(other % 9, field % 9);
        for (int other : box) {
            QVERIFY(other / 9 != field / 9 && other % 9 != field % 9);
            QCOMPARE(3 * (other / 27) + (other % 9) / 3, 3 * (field / 27) + (field % 9) / 3);
        }
        QVERIFY(std::is_sorted(row.begin(), row.end()));
        QVERIFY(std::is_sorted(column.begin(), column.end()));
        QVERIFY(std::is_sorted(box.begin(), box.end()));
        QCOMPARE(std::set<int>(node.neighbours.begin(), node.neighbours.end()).size(), std::size_t(20));
        const auto &expected_box = BazeDat::grids[static_cast<std::size_t>(3 * (field / 27) + (field % 9) / 3)];
        QCOMPARE(node.grid, std::vector<int>(expected_box.begin(), expected_box.end()));
        QCOMPARE(node.value, 0);
        QVERIFY(!node.defined);
    }
}

void KnowledgeBaseTest::graphHasSymmetricEdges()
{
    const Sudoku sudoku;
    int edges = 0;
    for (int a = 0; a < 81; ++a) {
        QVERIFY(!sudoku.graph.has_edge(a, a));
        for (int b = 0; b < 81; ++b) {
            QCOMPARE(sudoku.graph.has_edge(a, b), sudoku.graph.has_edge(b, a));
            if (a < b && sudoku.graph.has_edge(a, b))
                ++edges;
        }
    }
    QCOMPARE(edges, 810);

    BazeZnalosti::Graph graph;
    graph.add_node({});
    graph.add_node({});
    graph.add_node({});
    graph.add_edge(0, 2);
    QVERIFY(graph.has_edge(0, 2));
    QVERIFY(graph.has_edge(2, 0));
    QVERIFY(!graph.has_edge(0, 1));
    QCOMPARE(graph.nodes[0].neighbours, std::vector<int>{2});
    QCOMPARE(graph.nodes[2].neighbours, std::vector<int>{0});
}

void KnowledgeBaseTest::candidateListIsAscending()
{
    const CandidateList list = CandidateList::fromDigits({9, 3, 7, 3});
    QCOMPARE(list.to_vector(), (std::vector<int>{3, 7, 9}));
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.front(), 3);
    QCOMPARE(list.next_after(3), 7);
    QCOMPARE(list.next_after(7), 9);
    QCOMPARE(list.next_after(9), 0);
    QCOMPARE(list.next_after(0), 3);
    QVERIFY(list.contains(7) && !list.contains(8) && !list.contains(0) && !list.contains(10));
    QVERIFY(CandidateList().empty());
    QCOMPARE(CandidateList().front(), 0);
}

// One table of boards: the search's result, the plain search's figures, and
// how many records remain.
void KnowledgeBaseTest::search_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<bool>("solvable");
    QTest::addColumn<qulonglong>("forward");
    QTest::addColumn<qlonglong>("undone"); // -1: not fixed
    QTest::addColumn<int>("records");

    QTest::newRow("sample puzzle") << Boards::sample() << true << 51ULL << 0LL << 51;
    QTest::newRow("empty board") << Boards::empty() << true << 81ULL << 0LL << 81;
    QTest::newRow("single 4 in field 0") << Boards::four_in_field_zero() << true << 81ULL << 2LL << 80;
    QTest::newRow("full valid board") << Boards::solved_sample() << true << 0ULL << 0LL << 0;
    QTest::newRow("box 2 has no place for 1") << Boards::no_place_for_one() << false << 8660ULL << -1LL << 0;
    QTest::newRow("field 0 without candidates") << Boards::field_zero_blocked() << false << 185ULL << -1LL << 0;
    QTest::newRow("two fields without candidates") << Boards::blocked_solution(false) << false << 0ULL << 0LL << 0;
    QTest::newRow("replacement meets no candidates") << Boards::blocked_solution(true) << false << 1ULL << 2LL << 0;
    QTest::newRow("19 digits, no solution") << Boards::nineteen_digits() << false << 225503ULL << 259539LL << 0;
    // One forward assignment meets the dead end, a replacement digit leaves
    // no field with candidates on a board that is not full, and the search
    // backtracks from there to a further replacement instead of failing.
    QTest::newRow("no field with candidates, backtracking goes on")
        << Boards::parse("435169072060425893701300645049618530257093080308752461876901324902534108013286957") << false
        << 1ULL << 3LL << 0;
}

void KnowledgeBaseTest::search()
{
    QFETCH(Board, board);
    QFETCH(bool, solvable);
    QFETCH(qulonglong, forward);
    QFETCH(qlonglong, undone);
    QFETCH(int, records);

    Sudoku sudoku;
    sudoku.use_completion_test = false;
    QCOMPARE(Boards::solve(sudoku, board), solvable);
    QCOMPARE(sudoku.statistics().forward_assignments, forward);
    if (undone >= 0)
        QCOMPARE(qlonglong(sudoku.statistics().records_undone), undone);
    QCOMPARE(int(sudoku.stack.size()), records);

    const int givens = int(81 - std::count(board.begin(), board.end(), 0));
    for (std::size_t i = 0; i < 81; ++i) {
        const auto &node = sudoku.graph.nodes[i];
        QCOMPARE(node.defined, board[i] != 0);
        if (board[i] != 0)
            QCOMPARE(node.value, board[i]);
        else if (!solvable)
            QCOMPARE(node.value, 0);
    }
    QCOMPARE(sudoku.number_of_filled_fields, solvable ? 81 : givens);
    if (solvable) {
        QCOMPARE(sudoku.number_of_filled_fields, givens + records);
        QVERIFY(sudoku.control_input_data());
    }
}

void KnowledgeBaseTest::guardedSearchLeavesThePlainResult()
{
    QFETCH(Board, board);
    QFETCH(bool, solvable);

    Sudoku plain;
    plain.use_completion_test = false;
    Sudoku guarded;
    QCOMPARE(Boards::solve(plain, board), solvable);
    QCOMPARE(Boards::solve(guarded, board), solvable);
    QCOMPARE(Boards::compare_searches(guarded, plain), QString());
}

void KnowledgeBaseTest::samplePuzzleSequence()
{
    const QStringList expected = Boards::sample_sequence();
    Sudoku sudoku;
    QVERIFY(Boards::solve(sudoku, Boards::sample()));
    QCOMPARE(int(sudoku.stack.size()), expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        const Step &step = sudoku.stack[static_cast<std::size_t>(k)];
        QCOMPARE(Boards::coordinate(step.field) + QLatin1Char(' ') + QString::number(step.value), expected[k]);
        QCOMPARE(step.possible_colors.to_vector(), std::vector<int>{step.value});
    }
    QCOMPARE(sudoku.stack[0].field, 40);
    QCOMPARE(sudoku.stack[1].field, 37);
    QCOMPARE(sudoku.stack[2].field, 43);
    QCOMPARE(sudoku.graph.board(), Boards::solved_sample());
}

void KnowledgeBaseTest::emptyBoardFillOrderAndSolution()
{
    Sudoku sudoku;
    QVERIFY(Boards::solve(sudoku, Boards::empty()));
    QCOMPARE(sudoku.graph.board(), Boards::solved_empty());
    QCOMPARE(sudoku.stack[0], (Step{0, 1, CandidateList::fromDigits({1, 2, 3, 4, 5, 6, 7, 8, 9})}));
    QCOMPARE(sudoku.stack[1], (Step{1, 2, CandidateList::fromDigits({2, 3, 4, 5, 6, 7, 8, 9})}));

    QStringList order;
    for (const Step &step : sudoku.stack)
        order << Boards::coordinate(step.field);
    const QStringList expected_start =
        QStringLiteral("A0 B0 C0 D0 E0 F0 G0 H0 I0 A1 B1 C1 G1 H1 I1 D1 E1 F1 A2 B2 C2 D2 E2 F2 G2 H2 I2 A3 C3 F3")
            .split(QLatin1Char(' '));
    QCOMPARE(order.mid(0, expected_start.size()), expected_start);
    for (const Step &step : sudoku.stack)
        QCOMPARE(step.value, step.possible_colors.front());
}

void KnowledgeBaseTest::singleFourStepFortyFour()
{
    Sudoku sudoku;
    QVERIFY(Boards::solve(sudoku, Boards::four_in_field_zero()));
    QCOMPARE(int(sudoku.stack.size()), 80);
    QCOMPARE(sudoku.stack[43], (Step{40, 9, CandidateList::fromDigits({3, 9})}));
    for (std::size_t k = 0; k < 80; ++k)
        if (k != 43)
            QCOMPARE(sudoku.stack[k].value, sudoku.stack[k].possible_colors.front());
}

// A record's list is the field's list at the moment of assignment, even
// though the live list is emptied right after.
void KnowledgeBaseTest::recordsKeepTheirLists()
{
    Sudoku sudoku;
    QVERIFY(Boards::solve(sudoku, Boards::empty()));
    for (const Step &step : sudoku.stack) {
        QVERIFY(step.possible_colors.contains(step.value));
        QVERIFY(sudoku.possible_colors[static_cast<std::size_t>(step.field)].empty());
    }
}

void KnowledgeBaseTest::brokenRulesAreRefused_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("row") << 0 << 8;
    QTest::newRow("column") << 4 << 76;
    QTest::newRow("box") << 30 << 50;
    QTest::newRow("last box") << 60 << 80;
}

void KnowledgeBaseTest::brokenRulesAreRefused()
{
    QFETCH(int, first);
    QFETCH(int, second);
    Board board{};
    board[static_cast<std::size_t>(first)] = 5;
    board[static_cast<std::size_t>(second)] = 5;
    Sudoku sudoku;
    BazeDat::sudoku = board;
    sudoku.fill_graph_with_given_information();
    QVERIFY(!sudoku.control_input_data());
    QVERIFY(sudoku.stack.empty());
    board[static_cast<std::size_t>(second)] = 6;
    BazeDat::sudoku = board;
    sudoku.fill_graph_with_given_information();
    QVERIFY(sudoku.control_input_data());
}

void KnowledgeBaseTest::liveListsMatchRecomputation_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<bool>("guarded");
    QTest::newRow("plain, single 4") << Boards::four_in_field_zero() << false;
    QTest::newRow("plain, no place for 1") << Boards::no_place_for_one() << false;
    QTest::newRow("plain, field 0 blocked") << Boards::field_zero_blocked() << false;
    QTest::newRow("plain, replacement dead end") << Boards::blocked_solution(true) << false;
    for (const auto &puzzle : Boards::famous())
        QTest::newRow(qPrintable(QStringLiteral("guarded, ") + puzzle.name)) << puzzle.board << true;
}

void KnowledgeBaseTest::liveListsMatchRecomputation()
{
    QFETCH(Board, board);
    QFETCH(bool, guarded);
    Sudoku sudoku;
    sudoku.use_completion_test = guarded;
    int checks = 0;
    QString fault;
    sudoku.observer = [&](const Sudoku &state) {
        ++checks;
        if (fault.isEmpty())
            fault = check_lists(state);
    };
    Boards::solve(sudoku, board);
    QVERIFY(checks > 0);
    QCOMPARE(fault, QString());
}

// The optimised search against a literal one with growable lists, on the
// well-known puzzles and on random boards, wherever the literal one ends
// within its bound.
void KnowledgeBaseTest::matchesLiteralSearch()
{
    std::vector<Board> boards = {Boards::sample(), Boards::four_in_field_zero(), Boards::no_place_for_one(),
                                 Boards::field_zero_blocked(), Boards::blocked_solution(true)};
    for (const auto &puzzle : Boards::famous())
        boards.push_back(puzzle.board);
    std::mt19937 random(2026);
    for (int i = 0; i < 150; ++i)
        boards.push_back(Boards::random_consistent_board(random, 14 + i % 17));

    const std::uint64_t limit = 20000;
    int compared = 0;
    for (const Board &board : boards) {
        Sudoku sudoku;
        sudoku.use_completion_test = false;
        ReferenceSearch reference(sudoku.graph, board, limit);
        const bool expected = reference.run();
        if (reference.aborted)
            continue;
        ++compared;
        const QString name = Boards::format(board);
        QVERIFY2(Boards::solve(sudoku, board) == expected, qPrintable(name));
        QVERIFY2(sudoku.statistics().forward_assignments == reference.forward, qPrintable(name));
        QVERIFY2(sudoku.statistics().records_undone == reference.undone, qPrintable(name));
        QVERIFY2(sudoku.stack.size() == reference.stack.size(), qPrintable(name));
        for (std::size_t k = 0; k < sudoku.stack.size(); ++k) {
            const Step &step = sudoku.stack[k];
            QVERIFY2(step.field == reference.stack[k].field && step.value == reference.stack[k].value
                         && step.possible_colors.to_vector() == reference.stack[k].list,
                     qPrintable(name));
        }
        for (std::size_t i = 0; i < 81; ++i)
            QVERIFY2(sudoku.graph.nodes[i].value == reference.value[i], qPrintable(name));
    }
    QVERIFY2(compared > 100, qPrintable(QString::number(compared)));
}

void KnowledgeBaseTest::boardText()
{
    Sudoku sudoku;
    QVERIFY(Boards::solve(sudoku, Boards::sample()));
    const QString line(24, QLatin1Char('-'));
    const QString expected = QStringLiteral("5 3 4 | 6 7 8 | 9 1 2 \n"
                                            "6 7 2 | 1 9 5 | 3 4 8 \n"
                                            "1 9 8 | 3 4 2 | 5 6 7 \n")
        + line + QStringLiteral("\n")
        + QStringLiteral("8 5 9 | 7 6 1 | 4 2 3 \n"
                         "4 2 6 | 8 5 3 | 7 9 1 \n"
                         "7 1 3 | 9 2 4 | 8 5 6 \n")
        + line + QStringLiteral("\n")
        + QStringLiteral("9 6 1 | 5 3 7 | 2 8 4 \n"
                         "2 8 7 | 4 1 9 | 6 3 5 \n"
                         "3 4 5 | 2 8 6 | 1 7 9 \n");
    QCOMPARE(sudoku.toStr(), expected);
    QCOMPARE(line.size(), 2 * BazeDat::WIDTH_OF_PLAY_BOARD + 6);

    using BazeZnalosti::DisplayEntry;
    BazeZnalosti::DisplayBoard markers;
    markers.fill(DisplayEntry::of_digit(7));
    markers[0] = DisplayEntry::position();
    markers[80] = DisplayEntry::blank();
    const QString text = BazeZnalosti::toStr(markers, QStringLiteral("_"), QStringLiteral("x"));
    QVERIFY(text.startsWith(QStringLiteral("x 7 7 | 7 7 7 | 7 7 7 \n")));
    QVERIFY(text.endsWith(QStringLiteral("7 7 7 | 7 7 7 | 7 7 _ \n")));
}

void KnowledgeBaseTest::resetClearsEverything()
{
    Sudoku sudoku;
    QVERIFY(Boards::solve(sudoku, Boards::sample()));
    sudoku.reset_sudoku();
    QVERIFY(sudoku.stack.empty());
    QVERIFY(sudoku.possible_colors.empty());
    QCOMPARE(sudoku.number_of_filled_fields, 0);
    for (const auto &node : sudoku.graph.nodes) {
        QCOMPARE(node.value, 0);
        QVERIFY(!node.defined);
    }
    const QString zeros = QStringLiteral("0 0 0 | 0 0 0 | 0 0 0 \n");
    QCOMPARE(sudoku.toStr(),
             zeros + zeros + zeros + QString(24, QLatin1Char('-')) + QLatin1Char('\n') + zeros + zeros + zeros
                 + QString(24, QLatin1Char('-')) + QLatin1Char('\n') + zeros + zeros + zeros);

    // The next solve starts from the working board alone.
    QVERIFY(Boards::solve(sudoku, Boards::four_in_field_zero()));
    QCOMPARE(int(sudoku.stack.size()), 80);
}

QTEST_GUILESS_MAIN(KnowledgeBaseTest)
#include "tst_knowledge_base.moc"

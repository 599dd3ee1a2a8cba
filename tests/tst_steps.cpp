// Watching the search on the board, without a window: the board before each
// step against the field explanation's snapshot, the candidates at each step
// against the step records and a count of their own, and the hint against
// the first step of the procedure that a solve of the same board shows.

#include "BazeDat.h"
#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests and search figures.
#include "BazeZnalosti_private.h"
#include "VysvetlovaciModul.h"
#include "boards.h"

#include <QtTest>

#include <random>

using BazeDat::Board;
using BazeZnalosti::CandidateList;
using BazeZnalosti::ExactCompletionTest;
using BazeZnalosti::FieldSet;
using BazeZnalosti::Stack;
using BazeZnalosti::Step;
using BazeZnalosti::Sudoku;
using Hint = VysvetlovaciModul::Hint;
namespace V = VysvetlovaciModul;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Hint::Answer)
Q_DECLARE_METATYPE(FieldSet)

namespace {

const QChar en_space(0x2002);

// The snapshot of the field explanation drawn from a board: the digits, the
// blank marker for 0 and "x" for the field itself.
QString snapshot_text(const Board &board, int field)
{
    QStringList lines;
    for (int r = 0; r < 9; ++r) {
        QStringList row;
        for (int c = 0; c < 9; ++c) {
            const int index = r * 9 + c;
            const int digit = board[static_cast<std::size_t>(index)];
            row << (index == field ? QStringLiteral("x") : digit == 0 ? QString(en_space) : QString::number(digit));
            if (c == 2 || c == 5)
                row << QStringLiteral("|");
        }
        lines << row.join(QLatin1Char(' ')) + QLatin1Char(' ');
        if (r == 2 || r == 5)
            lines << QString(24, QLatin1Char('-'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The digits no related field holds, apart from the knowledge base.
CandidateList counted_candidates(const Board &board, int field)
{
    if (board[static_cast<std::size_t>(field)] != 0)
        return {};
    return CandidateList::fromDigits(Boards::free_digits(board, field));
}

FieldSet clashing(const Board &board)
{
    FieldSet fields;
    for (int a = 0; a < 81; ++a)
        for (int b = 0; b < 81; ++b)
            if (board[static_cast<std::size_t>(a)] != 0 && Boards::related(a, b)
                && board[static_cast<std::size_t>(a)] == board[static_cast<std::size_t>(b)])
                fields.set(static_cast<std::size_t>(a));
    return fields;
}

// The givens whose removal alone leaves a solution, by the exact search.
FieldSet blamed(const Board &board)
{
    FieldSet fields;
    for (std::size_t field = 0; field < 81; ++field) {
        if (board[field] == 0)
            continue;
        Board without = board;
        without[field] = 0;
        if (ExactCompletionTest::exists(without))
            fields.set(field);
    }
    return fields;
}

} // namespace

class StepsTest : public QObject
{
    Q_OBJECT

private slots:
    void stepBoardsAreTheSnapshots_data();
    void stepBoardsAreTheSnapshots();
    void stepBoardsAtTheEnds();
    void candidatesAtEveryStep_data();
    void candidatesAtEveryStep();
    void stepTextIsTheFieldExplanation();
    void hintAnswers_data();
    void hintAnswers();
    void hintIsStepOneOfTheProcedure_data();
    void hintIsStepOneOfTheProcedure();
};

void StepsTest::stepBoardsAreTheSnapshots_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("steps");

    QTest::newRow("sample: 51 steps, one digit each") << Boards::sample() << 51;
    QTest::newRow("empty board: 81 steps") << Boards::empty() << 81;
    QTest::newRow("single 4 in field 0: step 44 rejected a 3") << Boards::four_in_field_zero() << 80;
}

// The board before step k is what the field explanation of step k's field
// draws: the givens and the digits of the earlier steps.
void StepsTest::stepBoardsAreTheSnapshots()
{
    QFETCH(Board, board);
    QFETCH(int, steps);

    const auto sudoku = Boards::solved(board);
    QVERIFY(sudoku);
    QCOMPARE(int(sudoku->stack.size()), steps);
    for (int step = 1; step <= steps; ++step) {
        const int field = sudoku->stack[static_cast<std::size_t>(step - 1)].field;
        const QString coordinates = Boards::coordinate(field);
        const QString explanation = V::explain_tile_value_choice(coordinates, *sudoku);
        const QString head = QStringLiteral("Sudoku před řešením pole %1 (Krok %2):\n").arg(coordinates).arg(step);
        const Board before = V::board_before_step(*sudoku, step);
        QCOMPARE(explanation.left(head.size() + snapshot_text(before, field).size()),
                 head + snapshot_text(before, field));
        // The field itself is empty then; every field filled before is not.
        QCOMPARE(before[static_cast<std::size_t>(field)], 0);
        QCOMPARE(int(std::count(before.begin(), before.end(), 0)),
                 int(std::count(board.begin(), board.end(), 0)) - (step - 1));
    }
}

void StepsTest::stepBoardsAtTheEnds()
{
    const auto sudoku = Boards::solved(Boards::sample());
    QVERIFY(sudoku);
    QCOMPARE(V::board_before_step(*sudoku, 1), Boards::sample());
    QCOMPARE(V::board_before_step(*sudoku, 0), Boards::sample());
    QCOMPARE(V::board_before_step(*sudoku, 52), Boards::solved_sample());
    QCOMPARE(V::board_before_step(*sudoku, 1000), Boards::solved_sample());
}

void StepsTest::candidatesAtEveryStep_data()
{
    QTest::addColumn<Board>("board");

    QTest::newRow("sample") << Boards::sample();
    QTest::newRow("empty board") << Boards::empty();
    QTest::newRow("single 4 in field 0") << Boards::four_in_field_zero();
    for (const auto &named : Boards::famous())
        if (ExactCompletionTest::exists(named.board))
            QTest::newRow(qPrintable(named.name)) << named.board;
    std::mt19937 random(160);
    for (int i = 0; i < 40; ++i) {
        const Board board = Boards::random_consistent_board(random, 14 + i % 17);
        if (ExactCompletionTest::exists(board))
            QTest::newRow(qPrintable(QStringLiteral("random board %1").arg(i + 1))) << board;
    }
}

// At every step, every empty field's candidates are the digits that no
// related field holds, and the field of the step has exactly its record's
// list.
void StepsTest::candidatesAtEveryStep()
{
    QFETCH(Board, board);

    const auto sudoku = Boards::solved(board);
    QVERIFY(sudoku);
    for (int step = 1; step <= int(sudoku->stack.size()); ++step) {
        const Step &record = sudoku->stack[static_cast<std::size_t>(step - 1)];
        const Board before = V::board_before_step(*sudoku, step);
        const BazeZnalosti::CandidateBoard candidates = BazeZnalosti::candidates_of(before);
        QCOMPARE(candidates[static_cast<std::size_t>(record.field)], record.possible_colors);
        for (int field = 0; field < 81; ++field)
            QVERIFY2(candidates[static_cast<std::size_t>(field)] == counted_candidates(before, field),
                     qPrintable(QStringLiteral("step %1, field %2").arg(step).arg(Boards::coordinate(field))));
    }
}

void StepsTest::stepTextIsTheFieldExplanation()
{
    const auto sudoku = Boards::solved(Boards::four_in_field_zero());
    QVERIFY(sudoku);
    for (int step = 1; step <= int(sudoku->stack.size()); ++step) {
        const int field = sudoku->stack[static_cast<std::size_t>(step - 1)].field;
        QCOMPARE(V::explain_step_field(*sudoku, step), V::explain_field(Boards::coordinate(field), *sudoku));
    }
    QVERIFY(V::explain_step_field(*sudoku, 44).contains(QStringLiteral("Číslo 3 v poli E4 nevede k řešení")));
    QCOMPARE(V::explain_step_field(*sudoku, 0), QString());
    QCOMPARE(V::explain_step_field(*sudoku, 81), QString());
}

void StepsTest::hintAnswers_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<Hint::Answer>("answer");
    QTest::addColumn<FieldSet>("fields");
    QTest::addColumn<QString>("text");

    const QString e4_first = QStringLiteral(
        "Krok  1: Do pole E4 lze doplnit pouze číslo 5. Doplníme tedy číslici 5.\n"
        "Sudoku před řešením pole E4 (Krok 1):\n"
        "5 3 · | · 7 · | · · · \n"
        "6 · · | 1 9 5 | · · · \n"
        "· 9 8 | · · · | · 6 · \n"
        "------------------------\n"
        "8 · · | · 6 · | · · 3 \n"
        "4 · · | 8 x 3 | · · 1 \n"
        "7 · · | · 2 · | · · 6 \n"
        "------------------------\n"
        "· 6 · | · · · | 2 8 · \n"
        "· · · | 4 1 9 | · · 5 \n"
        "· · · | · 8 · | · 7 9 \n"
        "V řádku jsou čísla 1, 3, 4, 8.\n"
        "Ve sloupci jsou čísla 1, 2, 6, 7, 8, 9.\n"
        "Ve čtverci 3x3 jsou čísla 2, 3, 6, 8.\n"
        "Z předchozích informací vyplývá, že do zvoleného pole může být dosazeno pouze číslo 5.\n"
        "Algoritmus doplnil do sudoku číslici 5.\n");
    QTest::newRow("sample: E4 takes a 5") << Boards::sample() << Hint::Answer::next_step << FieldSet()
                                          << QString(e4_first).replace(QChar(0x00B7), en_space);

    Board two_fives = Boards::sample();
    two_fives[2] = 5;
    FieldSet fives;
    fives.set(0);
    fives.set(2);
    QTest::newRow("a clash: the two 5s") << two_fives << Hint::Answer::clash << fives << QString();

    Board mistyped = Boards::sample();
    mistyped[1] = 1;
    FieldSet b0;
    b0.set(1);
    QTest::newRow("no solution: B0 to blame") << mistyped << Hint::Answer::no_solution << b0 << QString();
    QTest::newRow("no solution, nothing to blame alone")
        << Boards::nineteen_digits() << Hint::Answer::no_solution << blamed(Boards::nineteen_digits()) << QString();
    QTest::newRow("full valid board: solved")
        << Boards::solved_sample() << Hint::Answer::solved << FieldSet() << QString();
    QTest::newRow("full board with a clash") << [] {
        Board board = Boards::solved_sample();
        board[0] = board[1];
        return board;
    }() << Hint::Answer::clash << clashing([] {
        Board board = Boards::solved_sample();
        board[0] = board[1];
        return board;
    }()) << QString();
}

void StepsTest::hintAnswers()
{
    QFETCH(Board, board);
    QFETCH(Hint::Answer, answer);
    QFETCH(FieldSet, fields);
    QFETCH(QString, text);

    Sudoku solver;
    const Hint hint = V::find_hint(solver, board);
    QCOMPARE(hint.answer, answer);
    QCOMPARE(hint.fields, fields);
    QCOMPARE(hint.text, text);
    if (answer == Hint::Answer::next_step)
        QCOMPARE(hint.step, solver.stack.front());
}

void StepsTest::hintIsStepOneOfTheProcedure_data()
{
    QTest::addColumn<Board>("board");

    QTest::newRow("sample") << Boards::sample();
    QTest::newRow("empty board") << Boards::empty();
    QTest::newRow("single 4 in field 0") << Boards::four_in_field_zero();
    for (const auto &named : Boards::famous())
        QTest::newRow(qPrintable(named.name)) << named.board;
    for (const auto &trap : Boards::plain_search_traps())
        QTest::newRow(qPrintable(QStringLiteral("plain search trap: ") + trap.name)) << trap.board;
    for (const auto &trap : Boards::completion_search_traps())
        QTest::newRow(qPrintable(QStringLiteral("completion trap: ") + trap.name)) << trap.board;
    for (const auto &climbed : Boards::question_climbed_boards())
        QTest::newRow(qPrintable(QStringLiteral("climbed against the ") + climbed.name)) << climbed.board;
    // Consistent random boards, unique puzzles, and each puzzle with a given
    // changed and with a digit added: with and without solutions.
    std::mt19937 random(1601);
    int index = 0;
    for (const Board &board : Boards::generated_boards(random, 60, 12))
        QTest::newRow(qPrintable(QStringLiteral("generated board %1").arg(++index))) << board;
}

// One solver serves every hint, as in the window; each answer is what a new
// solver's solve of the board says: the first line of its procedure and the
// explanation of that field, or no solution with the givens to blame.
void StepsTest::hintIsStepOneOfTheProcedure()
{
    QFETCH(Board, board);

    static Sudoku solver;
    const Hint hint = V::find_hint(solver, board);
    // A brand-new hint solver, as the window builds it, says the same.
    Sudoku brand_new;
    brand_new.prepare_questions();
    const Hint first = V::find_hint(brand_new, board);
    QCOMPARE(first.answer, hint.answer);
    QCOMPARE(first.fields, hint.fields);
    QCOMPARE(first.text, hint.text);
    const auto solved = Boards::solved(board);
    if (clashing(board).any()) {
        QCOMPARE(hint.answer, Hint::Answer::clash);
        QCOMPARE(hint.fields, clashing(board));
    } else if (!solved) {
        QCOMPARE(hint.answer, Hint::Answer::no_solution);
        // The exact search takes seconds a question on the traps.
        if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("trap")))
            QCOMPARE(hint.fields, Sudoku().givens_to_blame(board));
        else
            QCOMPARE(hint.fields, blamed(board));
    } else if (solved->stack.empty()) {
        QCOMPARE(hint.answer, Hint::Answer::solved);
    } else {
        QCOMPARE(hint.answer, Hint::Answer::next_step);
        QCOMPARE(hint.step, solved->stack.front());
        const QString procedure = V::explain_solution_procedure(solved->stack);
        const QString first_line = procedure.section(QLatin1Char('\n'), 1, 1) + QLatin1Char('\n');
        const int field = solved->stack.front().field;
        QCOMPARE(hint.text, first_line + V::explain_field(Boards::coordinate(field), *solved));
        // Apart from the search: the first field it fills is the empty
        // field with the fewest candidates, the lowest on a tie, and its
        // record's list is those candidates; the digit the procedure keeps
        // there is the smallest that still leads to a solution.
        int fewest = -1;
        for (int other = 0; other < 81; ++other)
            if (board[static_cast<std::size_t>(other)] == 0
                && (fewest < 0 || counted_candidates(board, other).size() < counted_candidates(board, fewest).size()))
                fewest = other;
        QCOMPARE(field, fewest);
        QCOMPARE(hint.step.possible_colors, counted_candidates(board, field));
        // The exact search takes seconds a question on the traps.
        if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("trap")))
            return;
        for (int digit : hint.step.possible_colors.to_vector()) {
            Board placed = board;
            placed[static_cast<std::size_t>(field)] = digit;
            QCOMPARE(ExactCompletionTest::exists(placed), digit >= hint.step.value);
            if (digit >= hint.step.value)
                break;
        }
    }
}

QTEST_GUILESS_MAIN(StepsTest)
#include "tst_steps.moc"

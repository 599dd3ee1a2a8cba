// Why a rejected digit fails: every line the field explanation adds for a
// digit the search rejected is read back and its claims replayed on the
// board as it stood at that step, with candidates counted here, apart from
// the knowledge base, and the digit's failure confirmed by the exact search.

#include "BazeDat.h"
#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests and search figures.
#include "BazeZnalosti_private.h"
#include "VysvetlovaciModul.h"
#include "boards.h"

#include <QRegularExpression>
#include <QtTest>

#include <random>

using BazeDat::Board;
using BazeZnalosti::ExactCompletionTest;
using BazeZnalosti::Stack;
using BazeZnalosti::Step;
using BazeZnalosti::Sudoku;
namespace V = VysvetlovaciModul;

Q_DECLARE_METATYPE(Board)

namespace {

// The digits that no related field holds; none for a filled field.
std::vector<int> candidates(const Board &board, int field)
{
    if (board[static_cast<std::size_t>(field)] != 0)
        return {};
    return Boards::free_digits(board, field);
}

int field_of(const QString &coordinate)
{
    return (coordinate.at(1).unicode() - u'0') * 9 + (coordinate.at(0).unicode() - u'A');
}

// The fields of a unit named as the lines name it: "v řádku 4", "ve sloupci
// F", "ve čtverci 3x3 D3–F5".
std::vector<int> unit_fields(const QString &name, bool *ok)
{
    static const QRegularExpression row(QStringLiteral("\\Av řádku ([0-8])\\z"));
    static const QRegularExpression column(QStringLiteral("\\Ave sloupci ([A-I])\\z"));
    static const QRegularExpression box(QStringLiteral("\\Ave čtverci 3x3 ([A-I][0-8])–([A-I][0-8])\\z"));
    std::vector<int> fields;
    *ok = true;
    const auto in_row = row.match(name);
    const auto in_column = column.match(name);
    const auto in_box = box.match(name);
    if (in_row.hasMatch()) {
        for (int c = 0; c < 9; ++c)
            fields.push_back(in_row.captured(1).toInt() * 9 + c);
    } else if (in_column.hasMatch()) {
        for (int r = 0; r < 9; ++r)
            fields.push_back(r * 9 + (in_column.captured(1).at(0).unicode() - u'A'));
    } else if (in_box.hasMatch()) {
        const int first = field_of(in_box.captured(1));
        const int last = field_of(in_box.captured(2));
        // A box is named by its top-left and bottom-right fields.
        *ok = first / 9 % 3 == 0 && first % 9 % 3 == 0 && last == first + 20;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                fields.push_back(first + r * 9 + c);
    } else {
        *ok = false;
    }
    return fields;
}

bool dead_end_shows(const Board &board)
{
    for (int field = 0; field < 81; ++field)
        if (board[static_cast<std::size_t>(field)] == 0 && candidates(board, field).empty())
            return true;
    for (int unit = 0; unit < 27; ++unit) {
        std::vector<int> fields;
        for (int field = 0; field < 81; ++field)
            if ((unit < 9 && field / 9 == unit) || (unit >= 9 && unit < 18 && field % 9 == unit - 9)
                || (unit >= 18 && (field / 27) * 3 + (field % 9) / 3 == unit - 18))
                fields.push_back(field);
        for (int digit = 1; digit <= 9; ++digit) {
            bool placed = false;
            for (int field : fields) {
                const std::vector<int> list = candidates(board, field);
                placed = placed || board[static_cast<std::size_t>(field)] == digit
                    || std::find(list.begin(), list.end(), digit) != list.end();
            }
            if (!placed)
                return true;
        }
    }
    return false;
}

// Whether placing forced fields (one candidate each) until none is left
// ever shows a dead end.
bool forced_fields_reach_a_dead_end(Board board)
{
    for (;;) {
        if (dead_end_shows(board))
            return true;
        bool placed = false;
        for (int field = 0; field < 81 && !placed; ++field) {
            const std::vector<int> list = candidates(board, field);
            if (list.size() == 1) {
                board[static_cast<std::size_t>(field)] = list.front();
                placed = true;
            }
        }
        if (!placed)
            return false;
    }
}

// Replays one line for digit in field of board; empty when every claim
// holds, else what fails. A chain of length 1 or more is also checked to be
// the shortest up to length 1: no dead end right after the digit, and none
// after any single forced step.
QString replay(const Board &before, int field, int digit, const QString &line, int *chain_length)
{
    static const QRegularExpression full_search(
        QStringLiteral("\\AČíslo ([1-9]) v poli ([A-I][0-8]) nevede k řešení; ukáže to až úplné prohledání\\.\\z"));
    static const QRegularExpression chained(
        QStringLiteral("\\AČíslo ([1-9]) v poli ([A-I][0-8]) nevede k řešení: (.*)\\.\\z"));
    static const QRegularExpression first_step(QStringLiteral("\\Apole ([A-I][0-8]) by muselo mít číslo ([1-9])\\z"));
    static const QRegularExpression next_step(QStringLiteral("\\Apole ([A-I][0-8]) číslo ([1-9])\\z"));
    static const QRegularExpression no_candidate(
        QStringLiteral("\\Apole ([A-I][0-8]) by (pak )?nemělo žádnou možnou číslici\\z"));
    static const QRegularExpression no_field(
        QStringLiteral("\\A(.*) by (pak )?pro číslo ([1-9]) nezbylo žádné pole\\z"));

    Board board = before;
    board[static_cast<std::size_t>(field)] = digit;
    if (ExactCompletionTest::exists(board))
        return QStringLiteral("the rejected digit leads to a solution");
    *chain_length = -1;

    if (const auto match = full_search.match(line); match.hasMatch()) {
        if (match.captured(1).toInt() != digit || field_of(match.captured(2)) != field)
            return QStringLiteral("names another digit or field");
        if (forced_fields_reach_a_dead_end(board))
            return QStringLiteral("says only a full search shows it, but forced steps do");
        return {};
    }
    const auto match = chained.match(line);
    if (!match.hasMatch())
        return QStringLiteral("not a line of either form");
    if (match.captured(1).toInt() != digit || field_of(match.captured(2)) != field)
        return QStringLiteral("names another digit or field");

    // "step, step, … a dead end", or the dead end alone.
    const QString reason = match.captured(3);
    const int joint = int(reason.lastIndexOf(QStringLiteral(" a ")));
    QStringList steps;
    QString end = reason;
    if (first_step.match(reason.left(joint).split(QStringLiteral(", ")).value(0)).hasMatch()) {
        steps = reason.left(joint).split(QStringLiteral(", "));
        end = reason.mid(joint + 3);
    }
    for (int i = 0; i < steps.size(); ++i) {
        const auto step = (i == 0 ? first_step : next_step).match(steps[i]);
        if (!step.hasMatch())
            return QStringLiteral("step %1 unreadable: %2").arg(i + 1).arg(steps[i]);
        const int forced = field_of(step.captured(1));
        const int forced_digit = step.captured(2).toInt();
        if (candidates(board, forced) != std::vector<int>{forced_digit})
            return QStringLiteral("step %1: %2 does not have %3 as its one candidate")
                .arg(i + 1)
                .arg(step.captured(1))
                .arg(forced_digit);
        board[static_cast<std::size_t>(forced)] = forced_digit;
    }
    *chain_length = int(steps.size());

    if (const auto dead = no_candidate.match(end); dead.hasMatch()) {
        if (dead.captured(2).isEmpty() != steps.isEmpty())
            return QStringLiteral("\"pak\" without steps before it, or steps without it");
        const int dead_field = field_of(dead.captured(1));
        if (board[static_cast<std::size_t>(dead_field)] != 0 || !candidates(board, dead_field).empty())
            return QStringLiteral("%1 is filled or has a candidate").arg(dead.captured(1));
    } else if (const auto unit = no_field.match(end); unit.hasMatch()) {
        if (unit.captured(2).isEmpty() != steps.isEmpty())
            return QStringLiteral("\"pak\" without steps before it, or steps without it");
        bool ok = false;
        const std::vector<int> fields = unit_fields(unit.captured(1), &ok);
        if (!ok)
            return QStringLiteral("unit unreadable: %1").arg(unit.captured(1));
        const int missing = unit.captured(3).toInt();
        for (int other : fields) {
            const std::vector<int> list = candidates(board, other);
            if (board[static_cast<std::size_t>(other)] == missing
                || std::find(list.begin(), list.end(), missing) != list.end())
                return QStringLiteral("%1 has a place for %2").arg(unit.captured(1)).arg(missing);
        }
    } else {
        return QStringLiteral("dead end unreadable: %1").arg(end);
    }

    // Shortest, as far as chains of length 0 and 1 go.
    Board placed = before;
    placed[static_cast<std::size_t>(field)] = digit;
    if (!steps.isEmpty() && dead_end_shows(placed))
        return QStringLiteral("a dead end shows without any step");
    if (steps.size() >= 2)
        for (int forced = 0; forced < 81; ++forced) {
            const std::vector<int> list = candidates(placed, forced);
            if (list.size() != 1)
                continue;
            Board one = placed;
            one[static_cast<std::size_t>(forced)] = list.front();
            if (dead_end_shows(one))
                return QStringLiteral("a dead end shows after the one step %1").arg(Boards::coordinate(forced));
        }
    return {};
}

// The board just before step `step` (1-based): the puzzle's digits and those
// of the earlier records.
Board board_before(const Board &puzzle, const Stack &stack, int step)
{
    Board board = puzzle;
    for (int k = 0; k + 1 < step; ++k)
        board[static_cast<std::size_t>(stack[static_cast<std::size_t>(k)].field)] =
            stack[static_cast<std::size_t>(k)].value;
    return board;
}

// The board before a step of a solved board, with the step's field and its
// smallest rejected digit.
struct RejectedAt
{
    Board before{};
    int field = -1;
    int digit = 0;
};

RejectedAt rejected_at(const Board &puzzle, int step)
{
    const auto sudoku = Boards::solved(puzzle);
    if (!sudoku || step > int(sudoku->stack.size()))
        return {};
    const Step &record = sudoku->stack[static_cast<std::size_t>(step - 1)];
    return {board_before(puzzle, sudoku->stack, step), record.field, record.possible_colors.front()};
}

} // namespace

class WhyNotTest : public QObject
{
    Q_OBJECT

private slots:
    void linesOfKnownSteps_data();
    void linesOfKnownSteps();
    void everyRejectedDigitReplays_data();
    void everyRejectedDigitReplays();
    void everyKindOfLineWasReplayed();
    void linesComeAfterTheFieldExplanation();
    void inputsTheChainSearchRefuses_data();
    void inputsTheChainSearchRefuses();

private:
    // What the replayed lines ended in, over all boards.
    struct Seen
    {
        int field = 0;
        int unit = 0;
        int full_search = 0;
        int with_steps = 0;
    } lines_seen;
};

void WhyNotTest::linesOfKnownSteps_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("line");

    const auto add = [](const char *name, const RejectedAt &at, const QString &line) {
        QTest::newRow(name) << at.before << at.field << at.digit << line;
    };
    add("single 4 in A0, step 44: E4 was the one place for a 9 in row 4", rejected_at(Boards::four_in_field_zero(), 44),
        QStringLiteral("Číslo 3 v poli E4 nevede k řešení: v řádku 4 by pro číslo 9 nezbylo žádné pole.\n"));
    add("one forced step, then a field without a candidate",
        rejected_at(Boards::famous_board(QStringLiteral("royle-17-clue-1")), 24),
        QStringLiteral("Číslo 7 v poli B0 nevede k řešení: pole B5 by muselo mít číslo 4 a pole B8 by pak nemělo "
                       "žádnou možnou číslici.\n"));
    add("two forced steps, then a column without a place",
        rejected_at(Boards::famous_board(QStringLiteral("norvig-grid2-17-givens")), 14),
        QStringLiteral("Číslo 2 v poli E0 nevede k řešení: pole H0 by muselo mít číslo 9, pole F0 číslo 6 a ve "
                       "sloupci E by pak pro číslo 6 nezbylo žádné pole.\n"));
    add("no forced step shows it", rejected_at(Boards::famous_board(QStringLiteral("golden-nugget")), 1),
        QStringLiteral("Číslo 2 v poli D0 nevede k řešení; ukáže to až úplné prohledání.\n"));

    // B0 may take 2 or 3 only, and A0 only 2.
    QTest::newRow("no step: the field beside it left without a candidate")
        << Boards::parse("000456789100000000000000000300000000000000000000000000000000000000000000000000000") << 1 << 2
        << QStringLiteral("Číslo 2 v poli B0 nevede k řešení: pole A0 by nemělo žádnou možnou číslici.\n");
    // The 1s in H0 and B8 and the 8, 7 and 9 in box 0 leave C2 the one place
    // for a 1 in the box; row 2 and column C still have others.
    Board box{};
    box[7] = box[73] = 1;
    box[9] = 8;
    box[11] = 7;
    box[18] = 9;
    QTest::newRow("no step: a box without a place for a digit")
        << box << 20 << 5
        << QStringLiteral("Číslo 5 v poli C2 nevede k řešení: ve čtverci 3x3 A0–C2 by pro číslo 1 nezbylo žádné "
                          "pole.\n");
}

void WhyNotTest::linesOfKnownSteps()
{
    QFETCH(Board, board);
    QFETCH(int, field);
    QFETCH(int, digit);
    QFETCH(QString, line);

    QVERIFY(field >= 0);
    QCOMPARE(V::explain_why_not(board, field, digit), line);
    int length = 0;
    const QString failure = replay(board, field, digit, line.chopped(1), &length);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void WhyNotTest::everyRejectedDigitReplays_data()
{
    QTest::addColumn<Board>("board");

    QTest::newRow("single 4 in field 0") << Boards::four_in_field_zero();
    for (const auto &named : Boards::famous())
        if (ExactCompletionTest::exists(named.board))
            QTest::newRow(qPrintable(named.name)) << named.board;
    for (const auto &trap : Boards::completion_search_traps())
        if (trap.solvable)
            QTest::newRow(qPrintable(QStringLiteral("completion trap: ") + trap.name)) << trap.board;
    for (const auto &trap : Boards::plain_search_traps())
        if (trap.solvable)
            QTest::newRow(qPrintable(QStringLiteral("plain search trap: ") + trap.name)) << trap.board;
    // Random boards of 14 to 30 digits; those with a solution often make the
    // search take digits back.
    std::mt19937 random(1616);
    int index = 0;
    for (const Board &board : Boards::generated_boards(random, 150, 0)) {
        ++index;
        if (ExactCompletionTest::exists(board))
            QTest::newRow(qPrintable(QStringLiteral("random board %1").arg(index))) << board;
    }
}

void WhyNotTest::everyRejectedDigitReplays()
{
    QFETCH(Board, board);

    const auto sudoku = Boards::solved(board);
    QVERIFY(sudoku);
    const Stack &stack = sudoku->stack;
    for (int step = 1; step <= int(stack.size()); ++step) {
        const Step &record = stack[static_cast<std::size_t>(step - 1)];
        const Board before = board_before(board, stack, step);
        QStringList said = V::explain_rejected_digits(*sudoku, step).split(QLatin1Char('\n'));
        QCOMPARE(said.takeLast(), QString());
        std::vector<int> rejected;
        for (int digit : record.possible_colors.to_vector())
            if (digit < record.value)
                rejected.push_back(digit);
        QCOMPARE(said.size(), int(rejected.size()));
        for (std::size_t i = 0; i < rejected.size(); ++i) {
            int length = -1;
            const QString failure = replay(before, record.field, rejected[i], said[int(i)], &length);
            QVERIFY2(failure.isEmpty(),
                     qPrintable(QStringLiteral("step %1: %2\n%3").arg(step).arg(failure, said[int(i)])));
            if (length < 0)
                ++lines_seen.full_search;
            else if (said[int(i)].contains(QStringLiteral("nezbylo žádné pole")))
                ++lines_seen.unit;
            else
                ++lines_seen.field;
            lines_seen.with_steps += length > 0 ? 1 : 0;
        }
    }
}

// The boards above take every path of the chain search.
void WhyNotTest::everyKindOfLineWasReplayed()
{
    QVERIFY(lines_seen.field > 0);
    QVERIFY(lines_seen.unit > 0);
    QVERIFY(lines_seen.full_search > 0);
    QVERIFY(lines_seen.with_steps > 0);
}

void WhyNotTest::linesComeAfterTheFieldExplanation()
{
    const auto sudoku = Boards::solved(Boards::four_in_field_zero());
    QVERIFY(sudoku);
    const QString part = V::explain_tile_value_choice(QStringLiteral("E4"), *sudoku);
    QCOMPARE(V::explain_field(QStringLiteral("E4"), *sudoku),
             part
                 + QStringLiteral("Číslo 3 v poli E4 nevede k řešení: v řádku 4 by pro číslo 9 nezbylo žádné pole.\n"));
    // Fields without a rejected digit, given ones included, keep the text.
    for (const char *coordinates : {"A0", "B0", "I8", "J0", ""})
        QCOMPARE(V::explain_field(QLatin1String(coordinates), *sudoku),
                 V::explain_tile_value_choice(QLatin1String(coordinates), *sudoku));
}

void WhyNotTest::inputsTheChainSearchRefuses_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("digit");

    const Board sample = Boards::sample();
    QTest::newRow("the field holds a digit") << sample << 0 << 1;
    QTest::newRow("the digit is no candidate") << sample << 2 << 5;
    Board clash = sample;
    clash[2] = 5;
    QTest::newRow("the board has a clash") << clash << 40 << 5;
    QTest::newRow("no such field") << sample << 81 << 5;
    QTest::newRow("a negative field") << sample << -1 << 5;
    QTest::newRow("digit 0") << sample << 40 << 0;
    QTest::newRow("digit 10") << sample << 40 << 10;
    Board odd = sample;
    odd[80] = 12;
    QTest::newRow("a board with a number above 9") << odd << 40 << 5;
}

void WhyNotTest::inputsTheChainSearchRefuses()
{
    QFETCH(Board, board);
    QFETCH(int, field);
    QFETCH(int, digit);

    const auto found = BazeZnalosti::find_forced_contradiction(board, field, digit);
    QCOMPARE(int(found.end), int(BazeZnalosti::ForcedContradiction::End::none_found));
    QVERIFY(found.chain.empty());
}

QTEST_GUILESS_MAIN(WhyNotTest)
#include "tst_why_not.moc"

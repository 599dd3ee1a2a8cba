// The solution procedure and the field explanation: whole texts of known
// puzzles, a property over every filled field of many solved boards, the
// scans on hand-made snapshots, and inputs that name nothing.

#include "BazeDat.h"
#include "BazeZnalosti.h"
// Private to the knowledge base: its completion tests and search figures.
#include "BazeZnalosti_private.h"
#include "VysvetlovaciModul.h"
#include "boards.h"

#include <QtTest>

#include <memory>
#include <set>

using BazeDat::Board;
using BazeZnalosti::CandidateList;
using BazeZnalosti::DisplayBoard;
using BazeZnalosti::DisplayEntry;
using BazeZnalosti::Stack;
using BazeZnalosti::Step;
using BazeZnalosti::Sudoku;
namespace V = VysvetlovaciModul;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Stack)
Q_DECLARE_METATYPE(DisplayBoard)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

using LinesByNumber = QMap<int, QString>;

const QChar en_space(0x2002);

// Expected texts are written with '·' where the board shows the blank marker.
QString blanks(QString text) { return text.replace(QChar(0x00B7), en_space); }

// The board text of a snapshot, written without the module's renderer.
QString render(const DisplayBoard &cells)
{
    QStringList lines;
    for (int r = 0; r < 9; ++r) {
        QStringList row;
        for (int c = 0; c < 9; ++c) {
            const DisplayEntry entry = cells[static_cast<std::size_t>(r * 9 + c)];
            row << (entry == DisplayEntry::blank()          ? QString(en_space)
                        : entry == DisplayEntry::position() ? QStringLiteral("x")
                                                            : QString::number(entry.digit()));
            if (c == 2 || c == 5)
                row << QStringLiteral("|");
        }
        lines << row.join(QLatin1Char(' ')) + QLatin1Char(' ');
        if (r == 2 || r == 5)
            lines << QString(24, QLatin1Char('-'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The board just before step `step` (1-based) of the stack: the puzzle's
// digits and those of the earlier records; 0 elsewhere.
Board board_before(const Board &puzzle, const Stack &stack, int step)
{
    Board board = puzzle;
    for (int k = 0; k + 1 < step; ++k) {
        const Step &record = stack[static_cast<std::size_t>(k)];
        board[static_cast<std::size_t>(record.field)] = record.value;
    }
    return board;
}

DisplayBoard snapshot_of(const Board &before, int field)
{
    DisplayBoard cells;
    for (std::size_t i = 0; i < 81; ++i)
        cells[i] = before[i] != 0 ? DisplayEntry::of_digit(before[i]) : DisplayEntry::blank();
    cells[static_cast<std::size_t>(field)] = DisplayEntry::position();
    return cells;
}

QString list_text(const std::vector<int> &digits)
{
    QStringList parts;
    for (int digit : digits)
        parts << QString::number(digit);
    return parts.join(QStringLiteral(", "));
}

// "1, 2, 5" back into digits; an empty vector with ok false when it is not
// such a list.
std::vector<int> parse_list(const QString &text, bool *ok)
{
    std::vector<int> digits;
    *ok = true;
    for (const QString &part : text.split(QStringLiteral(", "))) {
        bool digit_ok = false;
        const int digit = part.toInt(&digit_ok);
        if (!digit_ok || part.size() != 1) {
            *ok = false;
            return {};
        }
        digits.push_back(digit);
    }
    return digits;
}

QString scan_line(const QString &where, const std::set<int> &digits)
{
    const std::vector<int> sorted(digits.begin(), digits.end());
    if (sorted.empty())
        return where + QStringLiteral(" není žádné číslo.");
    if (sorted.size() == 1)
        return where + QStringLiteral(" je číslo %1.").arg(sorted.front());
    return where + QStringLiteral(" jsou čísla %1.").arg(list_text(sorted));
}

bool same_box(int a, int b) { return a / 27 == b / 27 && (a % 9) / 3 == (b % 9) / 3; }

enum class Kind { OneDigit, FirstOfSeveral, SmallerRejected, Unknown };

Kind procedure_kind(const QString &line)
{
    if (line.contains(QStringLiteral("lze doplnit pouze číslo")))
        return Kind::OneDigit;
    if (line.contains(QStringLiteral("Algoritmus se pokusil projít číslice")))
        return Kind::SmallerRejected;
    if (line.contains(QStringLiteral("Doplníme první zmíněnou číslici")))
        return Kind::FirstOfSeveral;
    return Kind::Unknown;
}

DisplayBoard display(const char *cells)
{
    DisplayBoard board;
    for (std::size_t i = 0; i < 81; ++i)
        board[i] = cells[i] == '.' ? DisplayEntry::blank()
            : cells[i] == 'x'      ? DisplayEntry::position()
                                   : DisplayEntry::of_digit(cells[i] - '0');
    return board;
}

std::vector<int> all_digits() { return {1, 2, 3, 4, 5, 6, 7, 8, 9}; }

const QString c0_body = QStringLiteral(
    "5 3 x | 6 7 8 | 9 1 2 \n"
    "6 \u2002 \u2002 | 1 9 5 | 3 4 \u2002 \n"
    "1 9 8 | 3 4 2 | 5 6 7 \n"
    "------------------------\n"
    "8 5 9 | 7 6 1 | 4 2 3 \n"
    "4 2 6 | 8 5 3 | 7 9 1 \n"
    "7 1 3 | 9 2 4 | 8 \u2002 6 \n"
    "------------------------\n"
    "\u2002 6 \u2002 | \u2002 3 \u2002 | 2 8 \u2002 \n"
    "\u2002 \u2002 \u2002 | 4 1 9 | \u2002 \u2002 5 \n"
    "\u2002 \u2002 \u2002 | \u2002 8 \u2002 | \u2002 7 9 \n"
    "V řádku jsou čísla 1, 2, 3, 5, 6, 7, 8, 9.\n"
    "Ve sloupci jsou čísla 3, 6, 8, 9.\n"
    "Ve čtverci 3x3 jsou čísla 1, 3, 5, 6, 8, 9.\n"
    "Z předchozích informací vyplývá, že do zvoleného pole může být dosazeno pouze číslo 4.\n"
    "Algoritmus doplnil do sudoku číslici 4.\n");

} // namespace

class ExplanationsTest : public QObject
{
    Q_OBJECT

private slots:
    void arrayStrings_data();
    void arrayStrings();
    void addColors_data();
    void addColors();
    void coordinatesToIndex_data();
    void coordinatesToIndex();
    void stepLookup();

    void procedureOfRecords_data();
    void procedureOfRecords();
    void procedureOfBoards_data();
    void procedureOfBoards();
    void sampleProcedureWholeText();

    void scans_data();
    void scans();
    void fieldExplanation_data();
    void fieldExplanation();
    void everyFilledFieldAgreesWithItsRecord_data();
    void everyFilledFieldAgreesWithItsRecord();
    void askingAgainGivesTheSameText_data();
    void askingAgainGivesTheSameText();
    void inputsThatNameNothing_data();
    void inputsThatNameNothing();
};

void ExplanationsTest::arrayStrings_data()
{
    QTest::addColumn<std::vector<int>>("array");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("before");

    QTest::newRow("empty array") << std::vector<int>{} << 3 << QString() << QString();
    QTest::newRow("one element, is the number") << std::vector<int>{7} << 7 << QStringLiteral("7") << QString();
    QTest::newRow("[2, 4, 7] before 7") << std::vector<int>{2, 4, 7} << 7 << QStringLiteral("2, 4, 7")
                                        << QStringLiteral("2, 4");
    QTest::newRow("[2, 4, 7] before 4") << std::vector<int>{2, 4, 7} << 4 << QStringLiteral("2, 4, 7")
                                        << QStringLiteral("2");
    QTest::newRow("number first: nothing before")
        << std::vector<int>{1, 2, 5} << 1 << QStringLiteral("1, 2, 5") << QString();
    QTest::newRow("number absent: all elements")
        << std::vector<int>{1, 2, 5} << 9 << QStringLiteral("1, 2, 5") << QStringLiteral("1, 2, 5");
    QTest::newRow("order kept, first occurrence counts")
        << std::vector<int>{9, 3, 5, 3} << 3 << QStringLiteral("9, 3, 5, 3") << QStringLiteral("9");
}

void ExplanationsTest::arrayStrings()
{
    QFETCH(std::vector<int>, array);
    QFETCH(int, number);
    QFETCH(QString, whole);
    QFETCH(QString, before);
    QCOMPARE(V::get_array_string(array), whole);
    QCOMPARE(V::get_numbers_before(array, number), before);
}

void ExplanationsTest::addColors_data()
{
    QTest::addColumn<std::vector<int>>("array");
    QTest::addColumn<std::vector<int>>("colors");
    QTest::addColumn<std::vector<int>>("expected");

    QTest::newRow("some removed, order kept")
        << all_digits() << std::vector<int>{8, 3, 1} << std::vector<int>{2, 4, 5, 6, 7, 9};
    QTest::newRow("repeated and absent colors")
        << std::vector<int>{2, 4, 7} << std::vector<int>{4, 4, 9} << std::vector<int>{2, 7};
    QTest::newRow("nothing to remove") << std::vector<int>{2, 4, 7} << std::vector<int>{} << std::vector<int>{2, 4, 7};
    QTest::newRow("all removed") << std::vector<int>{5} << std::vector<int>{5} << std::vector<int>{};
}

void ExplanationsTest::addColors()
{
    QFETCH(std::vector<int>, array);
    QFETCH(std::vector<int>, colors);
    QFETCH(std::vector<int>, expected);
    V::add_colors(array, colors);
    QCOMPARE(array, expected);
}

void ExplanationsTest::coordinatesToIndex_data()
{
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<int>("index");

    QTest::newRow("G6") << QStringLiteral("G6") << 60;
    QTest::newRow("A0") << QStringLiteral("A0") << 0;
    QTest::newRow("I0") << QStringLiteral("I0") << 8;
    QTest::newRow("A1") << QStringLiteral("A1") << 9;
    QTest::newRow("E4") << QStringLiteral("E4") << 40;
    QTest::newRow("I8") << QStringLiteral("I8") << 80;
    QTest::newRow("lower-case letter") << QStringLiteral("c0") << 2;
    QTest::newRow("only two characters read") << QStringLiteral("E4 and more") << 40;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("one character") << QStringLiteral("E") << -1;
    QTest::newRow("tenth column J") << QStringLiteral("J0") << -1;
    QTest::newRow("row 9") << QStringLiteral("A9") << -1;
    QTest::newRow("digit first") << QStringLiteral("0A") << -1;
    QTest::newRow("character before A") << QStringLiteral("@0") << -1;
    QTest::newRow("no digit second") << QStringLiteral("Ax") << -1;
    QTest::newRow("leading space") << QStringLiteral(" C0") << -1;
    QTest::newRow("non-ASCII digit") << QStringLiteral("A\u0663") << -1;
}

void ExplanationsTest::coordinatesToIndex()
{
    QFETCH(QString, coordinates);
    QFETCH(int, index);
    QCOMPARE(V::coordinates_to_index(coordinates), index);
}

void ExplanationsTest::stepLookup()
{
    const Stack stack = {{5, 1, CandidateList::fromDigits({1})},
                         {7, 2, CandidateList::fromDigits({2, 3})},
                         {9, 3, CandidateList::fromDigits({3})}};
    QCOMPARE(V::get_step(stack, 5), 1);
    QCOMPARE(V::get_step(stack, 7), 2);
    QCOMPARE(V::get_step(stack, 9), 3);
    QCOMPARE(V::get_step(stack, 8), 0);
    QCOMPARE(V::get_step(Stack(), 5), 0);
    QCOMPARE(V::get_array_after(stack, 5), Stack(stack.begin() + 1, stack.end()));
    QCOMPARE(V::get_array_after(stack, 7), Stack(stack.begin() + 2, stack.end()));
    QCOMPARE(V::get_array_after(stack, 9), Stack());
    QCOMPARE(V::get_array_after(stack, 8), Stack());
    QCOMPARE(V::get_array_after(Stack(), 5), Stack());
}

void ExplanationsTest::procedureOfRecords_data()
{
    QTest::addColumn<Stack>("stack");
    QTest::addColumn<QString>("expected");

    const QString heading = QStringLiteral("Postup k vyřešení sudoku je následující:\n");
    QTest::newRow("empty stack: one line, no line feed") << Stack() << QStringLiteral("Bylo zadáno vyřešené sudoku.");
    QTest::newRow("[2, 4, 7] and 7: smaller ones tested") << Stack{{40, 7, CandidateList::fromDigits({2, 4, 7})}}
                                                          << heading
            + QStringLiteral("Krok  1: Do pole E4 lze doplnit jedno z následujících číslic: 2, 4, 7. Algoritmus se "
                             "pokusil projít číslice 2, 4 a zjistil, že zvolil špatně. Doplníme tedy číslici 7.\n");
    QTest::newRow("[2, 4, 7] and 4") << Stack{{0, 4, CandidateList::fromDigits({2, 4, 7})}}
                                     << heading
            + QStringLiteral("Krok  1: Do pole A0 lze doplnit jedno z následujících číslic: 2, 4, 7. Algoritmus se "
                             "pokusil projít číslice 2 a zjistil, že zvolil špatně. Doplníme tedy číslici 4.\n");
    QTest::newRow("[2, 4, 7] and 2: the first one") << Stack{{80, 2, CandidateList::fromDigits({2, 4, 7})}}
                                                    << heading
            + QStringLiteral("Krok  1: Do pole I8 lze doplnit jedno z následujících číslic: 2, 4, 7. "
                             "Doplníme první zmíněnou číslici 2.\n");

    Stack ten;
    QString ten_text = heading;
    for (int k = 1; k <= 10; ++k) {
        ten.push_back({k - 1, k % 9 + 1, CandidateList::fromDigits({k % 9 + 1})});
        ten_text += QStringLiteral("Krok %1: Do pole %2 lze doplnit pouze číslo %3. Doplníme tedy číslici %3.\n")
                        .arg(k < 10 ? QStringLiteral(" %1").arg(k) : QString::number(k), Boards::coordinate(k - 1),
                             QString::number(k % 9 + 1));
    }
    QTest::newRow("one digit each, steps 1-10 right-aligned") << ten << ten_text;
}

void ExplanationsTest::procedureOfRecords()
{
    QFETCH(Stack, stack);
    QFETCH(QString, expected);
    QCOMPARE(V::explain_solution_procedure(stack), expected);
}

void ExplanationsTest::procedureOfBoards_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("line_count");
    QTest::addColumn<LinesByNumber>("lines"); // by line number, heading = 0

    const QString heading = QStringLiteral("Postup k vyřešení sudoku je následující:");
    QTest::newRow("sample puzzle")
        << Boards::sample() << 52
        << LinesByNumber{{0, heading},
                         {1, QStringLiteral("Krok  1: Do pole E4 lze doplnit pouze číslo 5. Doplníme tedy číslici 5.")},
                         {2, QStringLiteral("Krok  2: Do pole B4 lze doplnit pouze číslo 2. Doplníme tedy číslici 2.")},
                         {51,
                          QStringLiteral("Krok 51: Do pole G8 lze doplnit pouze číslo 1. Doplníme tedy číslici 1.")}};
    QTest::newRow("empty board")
        << Boards::empty() << 82
        << LinesByNumber{{0, heading},
                         {1,
                          QStringLiteral(
                              "Krok  1: Do pole A0 lze doplnit jedno z následujících číslic: 1, 2, 3, 4, 5, 6, 7, "
                              "8, 9. Doplníme první zmíněnou číslici 1.")},
                         {2,
                          QStringLiteral(
                              "Krok  2: Do pole B0 lze doplnit jedno z následujících číslic: 2, 3, 4, 5, 6, 7, 8, "
                              "9. Doplníme první zmíněnou číslici 2.")}};
    QTest::newRow("single 4 in field 0")
        << Boards::four_in_field_zero() << 81
        << LinesByNumber{{0, heading},
                         {44,
                          QStringLiteral(
                              "Krok 44: Do pole E4 lze doplnit jedno z následujících číslic: 3, 9. Algoritmus se "
                              "pokusil projít číslice 3 a zjistil, že zvolil špatně. Doplníme tedy číslici 9.")}};
    QTest::newRow("full valid board") << Boards::solved_sample() << 1
                                      << LinesByNumber{{0, QStringLiteral("Bylo zadáno vyřešené sudoku.")}};
}

void ExplanationsTest::procedureOfBoards()
{
    QFETCH(Board, board);
    QFETCH(int, line_count);
    QFETCH(LinesByNumber, lines);

    const auto sudoku = Boards::solved(board);
    QVERIFY(sudoku);
    const QString text = V::explain_solution_procedure(sudoku->stack);
    QStringList split = text.split(QLatin1Char('\n'));
    if (line_count > 1) {
        // Every line ends with a line feed, so the split leaves an empty tail.
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        QCOMPARE(split.takeLast(), QString());
    }
    QCOMPARE(split.size(), line_count);
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        QCOMPARE(split.at(it.key()), it.value());
    for (const QString &line : split)
        QVERIFY2(!line.isEmpty(), "no empty lines");
}

// The sample needs no guess anywhere, so its whole procedure follows from
// the sequence of fields and digits alone.
void ExplanationsTest::sampleProcedureWholeText()
{
    const QStringList sequence = Boards::sample_sequence();
    QString expected = QStringLiteral("Postup k vyřešení sudoku je následující:\n");
    int step = 0;
    for (const QString &entry : sequence) {
        ++step;
        const QString number = step < 10 ? QStringLiteral(" %1").arg(step) : QString::number(step);
        expected += QStringLiteral("Krok %1: Do pole %2 lze doplnit pouze číslo %3. Doplníme tedy číslici %3.\n")
                        .arg(number, entry.left(2), entry.mid(3));
    }
    const auto sudoku = Boards::solved(Boards::sample());
    QVERIFY(sudoku);
    QCOMPARE(V::explain_solution_procedure(sudoku->stack), expected);
}

void ExplanationsTest::scans_data()
{
    QTest::addColumn<DisplayBoard>("snapshot");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("scan"); // 0 row, 1 column, 2 box
    QTest::addColumn<QString>("expected");
    QTest::addColumn<std::vector<int>>("left");

    // Row 0, column A and box 0 filled in, everything else blank.
    const char *crowded = "x73.71..."
                          "2.5......"
                          "9........"
                          "4........"
                          "........."
                          "1........"
                          "........."
                          "3........"
                          "7........";
    QTest::newRow("row: repeated digit noted once, ascending")
        << display(crowded) << 0 << 0 << QStringLiteral("V řádku jsou čísla 1, 3, 7.\n")
        << std::vector<int>{2, 4, 5, 6, 8, 9};
    QTest::newRow("column: only the column, ascending")
        << display(crowded) << 0 << 1 << QStringLiteral("Ve sloupci jsou čísla 1, 2, 3, 4, 7, 9.\n")
        << std::vector<int>{5, 6, 8};
    QTest::newRow("box: skips x and blanks, ascending")
        << display(crowded) << 0 << 2 << QStringLiteral("Ve čtverci 3x3 jsou čísla 2, 3, 5, 7, 9.\n")
        << std::vector<int>{1, 4, 6, 8};

    const char *lonely = "........."
                         "........."
                         "........."
                         "........."
                         "....x...."
                         "........."
                         "........."
                         "........6"
                         "....5....";
    QTest::newRow("row: nothing") << display(lonely) << 40 << 0 << QStringLiteral("V řádku není žádné číslo.\n")
                                  << all_digits();
    QTest::newRow("column: one digit in the last row")
        << display(lonely) << 40 << 1 << QStringLiteral("Ve sloupci je číslo 5.\n")
        << std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9};
    QTest::newRow("box: only the explained field")
        << display(lonely) << 40 << 2 << QStringLiteral("Ve čtverci 3x3 není žádné číslo.\n") << all_digits();
    QTest::newRow("box: one digit in a corner")
        << display(lonely) << 80 << 2 << QStringLiteral("Ve čtverci 3x3 je číslo 6.\n")
        << std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9};
}

void ExplanationsTest::scans()
{
    QFETCH(DisplayBoard, snapshot);
    QFETCH(int, field);
    QFETCH(int, scan);
    QFETCH(QString, expected);
    QFETCH(std::vector<int>, left);

    const Sudoku sudoku;
    const auto &node = sudoku.graph.nodes[static_cast<std::size_t>(field)];
    std::vector<int> possible = all_digits();
    QString text;
    if (scan == 0)
        text = V::colors_in_row_or_column(node.neighbours, snapshot, possible, QStringLiteral("V řádku"), {0, 8});
    else if (scan == 1)
        text = V::colors_in_row_or_column(node.neighbours, snapshot, possible, QStringLiteral("Ve sloupci"), {8, 16});
    else
        text = V::colors_in_grid(node.grid, snapshot, possible);
    QCOMPARE(text, expected);
    QCOMPARE(possible, left);
}

void ExplanationsTest::fieldExplanation_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<QString>("expected");

    QTest::newRow("sample A0, given") << Boards::sample() << QStringLiteral("A0")
                                      << QStringLiteral("Hodnota pole A0 byla definována uživatelem číslem 5.\n");
    QTest::newRow("sample I8, given") << Boards::sample() << QStringLiteral("I8")
                                      << QStringLiteral("Hodnota pole I8 byla definována uživatelem číslem 9.\n");
    QTest::newRow("full valid board, every field given")
        << Boards::solved_sample() << QStringLiteral("E4")
        << QStringLiteral("Hodnota pole E4 byla definována uživatelem číslem 5.\n");
    QTest::newRow("sample C0, step 31") << Boards::sample() << QStringLiteral("C0")
                                        << QStringLiteral("Sudoku před řešením pole C0 (Krok 31):\n") + c0_body;
    QTest::newRow("lower-case c0 is read, written as given")
        << Boards::sample() << QStringLiteral("c0")
        << QStringLiteral("Sudoku před řešením pole c0 (Krok 31):\n") + c0_body;
    QTest::newRow("sample E4, step 1: every solver digit blank")
        << Boards::sample() << QStringLiteral("E4")
        << blanks(QStringLiteral("Sudoku před řešením pole E4 (Krok 1):\n"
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
                                 "Z předchozích informací vyplývá, že do zvoleného pole může být dosazeno pouze "
                                 "číslo 5.\n"
                                 "Algoritmus doplnil do sudoku číslici 5.\n"));

    const QString empty_rows = QStringLiteral("· · · | · · · | · · · \n"
                                              "· · · | · · · | · · · \n"
                                              "------------------------\n"
                                              "· · · | · · · | · · · \n"
                                              "· · · | · · · | · · · \n"
                                              "· · · | · · · | · · · \n"
                                              "------------------------\n"
                                              "· · · | · · · | · · · \n"
                                              "· · · | · · · | · · · \n"
                                              "· · · | · · · | · · · \n");
    QTest::newRow("empty board A0: nothing anywhere")
        << Boards::empty() << QStringLiteral("A0")
        << blanks(QStringLiteral("Sudoku před řešením pole A0 (Krok 1):\n"
                                 "x · · | · · · | · · · \n")
                  + empty_rows
                  + QStringLiteral("V řádku není žádné číslo.\n"
                                   "Ve sloupci není žádné číslo.\n"
                                   "Ve čtverci 3x3 není žádné číslo.\n"
                                   "Z předchozích informací vyplývá, že do zvoleného pole mohou být dosazena čísla "
                                   "1, 2, 3, 4, 5, 6, 7, 8, 9.\n"
                                   "Algoritmus doplnil do sudoku číslici 1.\n"));
    QTest::newRow("empty board B0: one digit in row and box")
        << Boards::empty() << QStringLiteral("B0")
        << blanks(QStringLiteral("Sudoku před řešením pole B0 (Krok 2):\n"
                                 "1 x · | · · · | · · · \n")
                  + empty_rows
                  + QStringLiteral("V řádku je číslo 1.\n"
                                   "Ve sloupci není žádné číslo.\n"
                                   "Ve čtverci 3x3 je číslo 1.\n"
                                   "Z předchozích informací vyplývá, že do zvoleného pole mohou být dosazena čísla "
                                   "2, 3, 4, 5, 6, 7, 8, 9.\n"
                                   "Algoritmus doplnil do sudoku číslici 2.\n"));

    // The snapshot of step 44 is not written out by hand; it is rebuilt from
    // the puzzle and the 43 records before it.
    const Board four = Boards::four_in_field_zero();
    const auto sudoku = Boards::solved(four);
    const Stack stack = sudoku ? sudoku->stack : Stack();
    const QString snapshot = stack.size() >= 44 ? render(snapshot_of(board_before(four, stack, 44), 40)) : QString();
    QTest::newRow("single 4 in field 0, E4 step 44: 3 rejected")
        << four << QStringLiteral("E4")
        << QStringLiteral("Sudoku před řešením pole E4 (Krok 44):\n") + snapshot
            + QStringLiteral("V řádku jsou čísla 1, 2, 4, 5, 6, 8.\n"
                             "Ve sloupci jsou čísla 2, 4, 5, 8.\n"
                             "Ve čtverci 3x3 jsou čísla 1, 4, 5, 6, 7.\n"
                             "Z předchozích informací vyplývá, že do zvoleného pole mohou být dosazena čísla 3, 9.\n"
                             "Algoritmus doplnil do sudoku číslici 9, protože při dosazení číslic 3 nenašel "
                             "řešení.\n");
}

void ExplanationsTest::fieldExplanation()
{
    QFETCH(Board, board);
    QFETCH(QString, coordinates);
    QFETCH(QString, expected);

    const auto sudoku = Boards::solved(board);
    QVERIFY(sudoku);
    QCOMPARE(V::explain_tile_value_choice(coordinates, *sudoku), expected);
}

void ExplanationsTest::everyFilledFieldAgreesWithItsRecord_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("rejected_steps"); // -1: any number

    QTest::newRow("sample puzzle") << Boards::sample() << 0;
    QTest::newRow("empty board") << Boards::empty() << 0;
    QTest::newRow("single 4 in field 0") << Boards::four_in_field_zero() << 1;
    int famous = 0;
    for (const auto &named : Boards::famous()) {
        if (!BazeZnalosti::ExactCompletionTest::exists(named.board))
            continue;
        QTest::newRow(qPrintable(named.name)) << named.board << -1;
        ++famous;
    }
    QVERIFY2(famous >= 10, "the puzzle collection is missing");
}

// Two ways to the same facts: the explanation of each filled field against
// its step record, the board rebuilt from the records before it, and the
// procedure's sentence for that step.
void ExplanationsTest::everyFilledFieldAgreesWithItsRecord()
{
    QFETCH(Board, board);
    QFETCH(int, rejected_steps);

    const auto sudoku = Boards::solved(board);
    QVERIFY(sudoku);
    const Stack &stack = sudoku->stack;
    const QStringList procedure = V::explain_solution_procedure(stack).split(QLatin1Char('\n'));
    QCOMPARE(procedure.size(), int(stack.size()) + 2);

    int rejected = 0;
    for (int field = 0; field < 81; ++field) {
        const QString text = V::explain_tile_value_choice(Boards::coordinate(field), *sudoku);
        const int given = board[static_cast<std::size_t>(field)];
        if (given != 0) {
            QCOMPARE(text,
                     QStringLiteral("Hodnota pole %1 byla definována uživatelem číslem %2.\n")
                         .arg(Boards::coordinate(field))
                         .arg(given));
            continue;
        }
        const int step = V::get_step(stack, field);
        QVERIFY(step >= 1);
        const Step &record = stack[static_cast<std::size_t>(step - 1)];
        const Board before = board_before(board, stack, step);

        const QString head =
            QStringLiteral("Sudoku před řešením pole %1 (Krok %2):\n").arg(Boards::coordinate(field)).arg(step)
            + render(snapshot_of(before, field));
        QCOMPARE(text.left(head.size()), head);
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        const QStringList lines = text.mid(head.size()).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 6);

        std::set<int> row, column, box;
        for (int other = 0; other < 81; ++other) {
            const int digit = before[static_cast<std::size_t>(other)];
            if (other == field || digit == 0)
                continue;
            if (other / 9 == field / 9)
                row.insert(digit);
            if (other % 9 == field % 9)
                column.insert(digit);
            if (same_box(other, field))
                box.insert(digit);
        }
        QCOMPARE(lines[0], scan_line(QStringLiteral("V řádku"), row));
        QCOMPARE(lines[1], scan_line(QStringLiteral("Ve sloupci"), column));
        QCOMPARE(lines[2], scan_line(QStringLiteral("Ve čtverci 3x3"), box));

        // What the explanation says was possible is the record's list.
        const QString lead = QStringLiteral("Z předchozích informací vyplývá, že do zvoleného pole ");
        const QString one = lead + QStringLiteral("může být dosazeno pouze číslo ");
        const QString more = lead + QStringLiteral("mohou být dosazena čísla ");
        QVERIFY(lines[3].endsWith(QLatin1Char('.')));
        const bool single = lines[3].startsWith(one);
        QVERIFY2(single || lines[3].startsWith(more), qPrintable(lines[3]));
        bool ok = false;
        const std::vector<int> said = parse_list(lines[3].mid((single ? one : more).size()).chopped(1), &ok);
        QVERIFY2(ok, qPrintable(lines[3]));
        QCOMPARE(said, record.possible_colors.to_vector());
        QCOMPARE(single, said.size() == 1);

        const QString simple = QStringLiteral("Algoritmus doplnil do sudoku číslici %1.").arg(record.value);
        const bool first = lines[4] == simple;
        if (!first) {
            QCOMPARE(lines[4],
                     QStringLiteral("Algoritmus doplnil do sudoku číslici %1, protože při dosazení číslic "
                                    "%2 nenašel řešení.")
                         .arg(record.value)
                         .arg(V::get_numbers_before(said, record.value)));
            ++rejected;
        }
        QCOMPARE(lines[5], QString());

        const Kind kind = single ? Kind::OneDigit : first ? Kind::FirstOfSeveral : Kind::SmallerRejected;
        QCOMPARE(procedure_kind(procedure[step]), kind);
        QVERIFY(procedure[step].startsWith(
            QStringLiteral("Krok %1: Do pole %2 ").arg(step, 2).arg(Boards::coordinate(field))));
    }
    if (rejected_steps >= 0)
        QCOMPARE(rejected, rejected_steps);
}

void ExplanationsTest::askingAgainGivesTheSameText_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<QString>("some_field");

    QTest::newRow("sample puzzle") << Boards::sample() << QStringLiteral("C0");
    QTest::newRow("single 4 in field 0") << Boards::four_in_field_zero() << QStringLiteral("E4");
    QTest::newRow("golden nugget") << Boards::famous_board(QStringLiteral("golden-nugget")) << QStringLiteral("A0");
}

void ExplanationsTest::askingAgainGivesTheSameText()
{
    QFETCH(Board, board);
    QFETCH(QString, some_field);

    // The explanations read the solver through a const reference; what can
    // still go wrong is a text that depends on what was asked before it.
    const auto sudoku = Boards::solved(board);
    QVERIFY(sudoku);
    const QString procedure = V::explain_solution_procedure(sudoku->stack);

    QStringList first, second;
    for (int field = 0; field < 81; ++field)
        first << V::explain_tile_value_choice(Boards::coordinate(field), *sudoku);
    const QString some = V::explain_tile_value_choice(some_field, *sudoku);
    for (int field = 0; field < 81; ++field)
        second << V::explain_tile_value_choice(Boards::coordinate(field), *sudoku);

    QCOMPARE(second, first);
    QCOMPARE(some, first[V::coordinates_to_index(some_field)]);
    QCOMPARE(V::explain_solution_procedure(sudoku->stack), procedure);
}

void ExplanationsTest::inputsThatNameNothing_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<bool>("search");
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<QString>("expected");

    const Board sample = Boards::sample();
    QTest::newRow("empty coordinate") << sample << true << QString() << QString();
    QTest::newRow("one character") << sample << true << QStringLiteral("C") << QString();
    QTest::newRow("column J") << sample << true << QStringLiteral("J0") << QString();
    QTest::newRow("row 9") << sample << true << QStringLiteral("A9") << QString();
    QTest::newRow("digit and letter swapped") << sample << true << QStringLiteral("0C") << QString();
    QTest::newRow("not solved yet: field without record") << sample << false << QStringLiteral("C0") << QString();
    QTest::newRow("not solved yet: given field still explained")
        << sample << false << QStringLiteral("A0")
        << QStringLiteral("Hodnota pole A0 byla definována uživatelem číslem 5.\n");
    QTest::newRow("search failed: empty field")
        << Boards::no_place_for_one() << true << QStringLiteral("B0") << QString();
}

void ExplanationsTest::inputsThatNameNothing()
{
    QFETCH(Board, board);
    QFETCH(bool, search);
    QFETCH(QString, coordinates);
    QFETCH(QString, expected);

    Sudoku sudoku;
    BazeDat::sudoku = board;
    sudoku.fill_graph_with_given_information();
    if (search)
        sudoku.find_solution_of_sudoku();
    QCOMPARE(V::explain_tile_value_choice(coordinates, sudoku), expected);
    if (sudoku.stack.empty())
        QCOMPARE(V::explain_solution_procedure(sudoku.stack), QStringLiteral("Bylo zadáno vyřešené sudoku."));
}

QTEST_GUILESS_MAIN(ExplanationsTest)
#include "tst_explanations.moc"

// The setter's check of a whole file without a window: the puzzles read from
// a puzzle file or a collection, what the knowledge base reports about each
// against answers got apart from it, and the JSON written for it.

#include "BazeZnalosti.h"
#include "BazeZnalosti_techniques.h"
#include "InferencniModul_check.h"
#include "InferencniModul_puzzle_file.h"
#include "boards.h"
#include "puzzle_checks.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

using BazeDat::Board;
using BazeZnalosti::FieldSet;
using InferencniModul::CheckedLine;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(BazeZnalosti::PuzzleExamination)

namespace {

// A line read: its number, then the puzzle, or "?" and the line's text.
QStringList read_lines(QIODevice &device, const QString &path = QString())
{
    QStringList lines;
    const bool read = InferencniModul::read_puzzles_to_check(device, path, [&lines](const CheckedLine &line) {
        lines << QString::number(line.line) + QLatin1Char(' ')
                + (line.board ? Boards::format(*line.board) : QStringLiteral("? ") + line.text);
    });
    if (!read)
        lines << QStringLiteral("not read to its end");
    return lines;
}

QStringList read_content(const QByteArray &content)
{
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    return read_lines(buffer);
}

FieldSet fields(std::initializer_list<int> indices)
{
    FieldSet set;
    for (int index : indices)
        set.set(static_cast<std::size_t>(index));
    return set;
}

const QString sample = Boards::format(Boards::sample());
const QString solved = Boards::format(Boards::solved_sample());

} // namespace

class CheckTest : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryForm_data();
    void readsEveryForm();
    void readsALargeCollectionLineByLine();
    void readsALargeNineRowFileAsOnePuzzle();
    void writesJson_data();
    void writesJson();
    void examinationsAgreeWithAnswersGotApart();
    void writesAPathAsJson();
    void sameLinesAsTheWindow();
    void longLineNamedAsCut();
};

void CheckTest::readsEveryForm_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");

    const QByteArray one = sample.toLatin1();
    const QByteArray two = solved.toLatin1();
    QTest::newRow("nine rows of a puzzle file") << Boards::rows_of(Boards::sample()) << QStringList{"0 " + sample};
    QTest::newRow("a pasted puzzle: 81 characters over nine lines") << QByteArray(
        "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n")
                                                                    << QStringList{"0 " + sample};
    QTest::newRow("a collection with a comment, a blank line and names") << "# two puzzles\n" + one + " sample\n\n"
            + two + "\tsolved, with a tab\n" << QStringList{"2 " + sample, "4 " + solved};
    QTest::newRow("one line of a collection") << one << QStringList{"1 " + sample};
    QTest::newRow("dots for empty fields") << QByteArray(one).replace('0', '.') + "\n" << QStringList{"1 " + sample};
    QTest::newRow("CRLF and lone CR line ends count as one each")
        << one + "\r\n#\r" + two + "\r\n\r" + one << QStringList{"1 " + sample, "3 " + solved, "5 " + sample};
    QTest::newRow("a line that is no puzzle, between two that are") << one + "\n" + one.left(80) + "x\n" + two
            + "\n" << QStringList{"1 " + sample, "2 ? " + sample.left(80) + "x", "3 " + solved};
    QTest::newRow("80 characters") << one + "\n" + one.left(80) + "\n"
                                   << QStringList{"1 " + sample, "2 ? " + sample.left(80)};
    QTest::newRow("a name without a space before it") << one + "\n" + one + "name\n"
                                                      << QStringList{"1 " + sample, "2 ? " + sample + "name"};
    QTest::newRow("white space around a puzzle") << "  " + one + "  \n" << QStringList{"1 " + sample};
    QTest::newRow("only comments and blank lines") << QByteArray("# nothing\n\n   \n#\n") << QStringList{};
    QTest::newRow("an empty file") << QByteArray() << QStringList{};
    QTest::newRow("a line of Czech text") << QByteArray("Sudoku č. 5\n") << QStringList{"1 ? Sudoku č. 5"};
    QTest::newRow("an .sdk file") << QByteArray("#ASomeone\n#DUkázka\r\n53..7....\r\n6..195...\r\n.98....6.\r\n"
                                                "8...6...3\r\n4..8.3..1\r\n7...2...6\r\n.6....28.\r\n...419..5\r\n"
                                                "....8..79\r\n")
                                  << QStringList{"0 " + sample};
    QTest::newRow("Simple Sudoku's .ss grid, * at the corners")
        << QByteArray("*-----------*\n|53.|.7.|...|\n|6..|195|...|\n|.98|...|.6.|\n|---+---+---|\n|8..|.6.|..3|\n"
                      "|4..|8.3|..1|\n|7..|.2.|..6|\n|---+---+---|\n|.6.|...|28.|\n|...|419|..5|\n|...|.8.|.79|\n"
                      "*-----------*\n")
        << QStringList{"0 " + sample};
    QTest::newRow("300 spaces before a puzzle") << one + "\n" + QByteArray(300, ' ') + two + "\n"
                                                << QStringList{"1 " + sample, "2 " + solved};
    QTest::newRow("200 spaces and a tab before a puzzle")
        << QByteArray(200, ' ') + "\t" + one + "\n" + two << QStringList{"1 " + sample, "2 " + solved};
    QTest::newRow("a byte order mark at the start of the file")
        << "\xEF\xBB\xBF" + one + "\n" + two << QStringList{"1 " + sample, "2 " + solved};
    QTest::newRow("a byte order mark at the start of line 2: no puzzle line") << one + "\n\xEF\xBB\xBF" + two
            + "\n" << QStringList{"1 " + sample, "2 ? " + QString(QChar(0xFEFF)) + solved};
}

// From standard input and from a named file alike.
void CheckTest::readsEveryForm()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    QCOMPARE(read_content(content), lines);

    QTemporaryDir folder;
    QFile file(Boards::write_file(folder.path(), QStringLiteral("puzzles.sdk"), content));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(read_lines(file, file.fileName()), lines);
}

// Larger than what is read whole: a thousand puzzles and a line far longer
// than any puzzle, of which only the start is kept for the examination.
void CheckTest::readsALargeCollectionLineByLine()
{
    QByteArray content = "# a thousand puzzles\n";
    QStringList expected;
    for (int i = 0; i < 1000; ++i) {
        const QString puzzle = i % 2 ? sample : solved;
        content += puzzle.toLatin1() + (i % 3 ? "\n" : "\r\n");
        expected << QString::number(i + 2) + QLatin1Char(' ') + puzzle;
        if (i == 500) {
            content += QByteArray(100000, '7') + "\n";
            expected << QString::number(i + 3) + QStringLiteral(" ? ") + QString(256, QLatin1Char('7'));
        }
    }
    for (int i = 501; i < 1000; ++i)
        expected[i + 1] = QString::number(i + 3) + expected[i + 1].mid(expected[i + 1].indexOf(QLatin1Char(' ')));
    QVERIFY(content.size() > 64 * 1024);
    QCOMPARE(read_content(content), expected);
}

// A puzzle file may hold any number of lines beside its nine rows.
void CheckTest::readsALargeNineRowFileAsOnePuzzle()
{
    QTemporaryDir folder;
    QByteArray content;
    for (int i = 0; i < 5000; ++i)
        content += "Poznámka, kterou čtení přeskočí.\n";
    content += Boards::rows_of(Boards::sample());
    const QString path = Boards::write_file(folder.path(), QStringLiteral("large.txt"), content);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(read_lines(file, path), QStringList{"0 " + sample});
}

void CheckTest::writesJson_data()
{
    QTest::addColumn<BazeZnalosti::PuzzleExamination>("examination");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("json");

    const QByteArray nothing_else = R"("differ":null,"other_solution":null,"proposal":null,)";
    BazeZnalosti::PuzzleExamination unique;
    unique.puzzle = Boards::sample();
    unique.solutions = 1;
    unique.solution = Boards::solved_sample();
    unique.rating = BazeZnalosti::Rating{51, 0, 0, BazeZnalosti::Level::easy};
    unique.human_rating = BazeZnalosti::HumanRating{BazeZnalosti::Level::easy, BazeZnalosti::Technique::naked_single,
                                                    110};
    unique.minimal = false;
    unique.removable = fields({0, 80});
    QTest::newRow("one solution") << unique << 3
                                  << R"({"line":3,"puzzle":")" + sample.toLatin1() + R"(","solutions":1,"solution":")"
            + solved.toLatin1()
            + R"(","level":"lehké","hardest":"naked_single","score":110,"search_level":"lehké","wrong_choices":0,)"
            + R"("single_steps":51,"choice_steps":0,"minimal":false,)" + R"("removable":["A0","I8"],)" + nothing_else
            + R"("blame":null,"smallest_blame":null,"clashes":null})";

    BazeZnalosti::PuzzleExamination several;
    several.solutions = 2;
    several.solution = Boards::solved_sample();
    several.other_solution = Boards::solved_sample();
    std::swap((*several.other_solution)[0], (*several.other_solution)[10]);
    several.rating = BazeZnalosti::Rating{3, 78, 5, BazeZnalosti::Level::very_hard};
    several.human_rating = BazeZnalosti::HumanRating{BazeZnalosti::Level::very_hard, BazeZnalosti::Technique::search,
                                                     2201};
    several.proposal = {{9, 6}, {1, 3}};
    QTest::newRow("several solutions, no line")
        << several << 0
        << R"({"puzzle":")" + QByteArray(81, '0') + R"(","solutions":2,"solution":")" + solved.toLatin1()
            + R"(","level":"velmi těžké","hardest":"search","score":2201,"search_level":"velmi těžké",)"
            + R"("wrong_choices":5,"single_steps":3,"choice_steps":78,)"
            + R"("minimal":null,"removable":null,"differ":["A0","B1"],"other_solution":")"
            + Boards::format(*several.other_solution).toLatin1()
            + R"(","proposal":[{"field":"A1","digit":6},{"field":"B0","digit":3}],)"
            + R"("blame":null,"smallest_blame":null,"clashes":null})";

    const QByteArray no_solution = R"("solution":null,"level":null,"hardest":null,"score":null,"search_level":null,)"
                                   R"("wrong_choices":null,"single_steps":null,)"
                                   R"("choice_steps":null,"minimal":null,"removable":null,)";
    BazeZnalosti::PuzzleExamination blamed;
    blamed.blame = fields({1});
    QTest::newRow("no solution, a given to blame")
        << blamed << 7
        << R"({"line":7,"puzzle":")" + QByteArray(81, '0') + R"(","solutions":0,)" + no_solution + nothing_else
            + R"("blame":["B0"],"smallest_blame":null,"clashes":null})";

    BazeZnalosti::PuzzleExamination smallest;
    smallest.blame = FieldSet();
    smallest.smallest_blame = fields({1, 9});
    QTest::newRow("no solution, a smallest set")
        << smallest << 1
        << R"({"line":1,"puzzle":")" + QByteArray(81, '0') + R"(","solutions":0,)" + no_solution + nothing_else
            + R"("blame":[],"smallest_blame":["B0","A1"],"clashes":null})";

    BazeZnalosti::PuzzleExamination clash;
    clash.puzzle[0] = clash.puzzle[1] = 5;
    clash.clashes = fields({0, 1});
    QTest::newRow("givens that clash") << clash << 2
                                       << R"({"line":2,"puzzle":"55)" + QByteArray(79, '0') + R"(","solutions":0,)"
            + no_solution + nothing_else + R"("blame":null,"smallest_blame":null,"clashes":["A0","B0"]})";
}

void CheckTest::writesJson()
{
    QFETCH(BazeZnalosti::PuzzleExamination, examination);
    QFETCH(int, line);
    QFETCH(QByteArray, json);
    QCOMPARE(InferencniModul::examination_json(examination, line), json);
}

void CheckTest::examinationsAgreeWithAnswersGotApart()
{
    std::mt19937 random(19);
    std::vector<Board> boards;
    for (const auto &named : Boards::famous())
        boards.push_back(named.board);
    for (const Board &board : Boards::generated_boards(random, 30, 10))
        boards.push_back(board);
    Board two_wrong = Boards::sample();
    two_wrong[1] = 1;
    two_wrong[9] = 2;
    boards.push_back(two_wrong);
    Board clash = Boards::sample();
    clash[2] = 5;
    boards.push_back(clash);

    BazeZnalosti::Sudoku sudoku;
    std::array<int, 3> per_count{};
    for (const Board &board : boards) {
        const BazeZnalosti::PuzzleExamination examination = BazeZnalosti::examine_puzzle(sudoku, board);
        const QString name = Boards::format(board);
        QVERIFY2(examination.puzzle == board, qPrintable(name));
        QVERIFY2(examination.clashes == BazeZnalosti::clashing_fields(board), qPrintable(name));
        const int solutions = !BazeZnalosti::ExactCompletionTest::exists(board) ? 0
            : Boards::has_unique_solution(board)                                ? 1
                                                                                : 2;
        QVERIFY2(examination.solutions == solutions, qPrintable(name));
        ++per_count[static_cast<std::size_t>(examination.solutions)];
        QCOMPARE(examination.solution.has_value(), examination.solutions > 0);
        QCOMPARE(examination.rating.has_value(), examination.solutions > 0);
        QCOMPARE(examination.human_rating.has_value(), examination.solutions > 0);
        if (examination.solution) {
            QVERIFY2(PuzzleChecks::solution_fault(board, *examination.solution).isEmpty(), qPrintable(name));
            QVERIFY2(examination.rating == BazeZnalosti::rate(Boards::solved(board)->stack), qPrintable(name));
            QVERIFY2(examination.human_rating == BazeZnalosti::rate_like_a_person(board), qPrintable(name));
        }
        if (examination.solutions == 1) {
            QVERIFY2(examination.removable == PuzzleChecks::removable_apart(board), qPrintable(name));
            QCOMPARE(*examination.minimal, examination.removable.none());
        }
        if (examination.solutions == 2) {
            QVERIFY2(PuzzleChecks::solution_fault(board, *examination.other_solution).isEmpty(), qPrintable(name));
            QVERIFY2(*examination.other_solution != *examination.solution, qPrintable(name));
            Board completed = board;
            for (const BazeZnalosti::Given &given : examination.proposal)
                completed[static_cast<std::size_t>(given.field)] = given.digit;
            QVERIFY2(Boards::has_unique_solution(completed), qPrintable(name));
        }
        if (examination.solutions == 0 && examination.clashes.none()) {
            QVERIFY2(examination.blame.has_value(), qPrintable(name));
            QCOMPARE(examination.smallest_blame.has_value(), examination.blame->none());
        } else {
            QVERIFY(!examination.blame && !examination.smallest_blame);
        }
    }
    QVERIFY2(per_count[0] > 5 && per_count[1] > 5 && per_count[2] > 5,
             qPrintable(QStringLiteral("%1 %2 %3").arg(per_count[0]).arg(per_count[1]).arg(per_count[2])));
}

// --steps' JSON of Norvig's 17-digit puzzle: its rating, and two of its
// steps whole, a hidden single in a box and a box pointing into a column,
// each unit named as the JSON names it.
void CheckTest::writesAPathAsJson()
{
    const Board puzzle = Boards::famous_board(QStringLiteral("norvig-grid2-17-givens"));
    const QByteArray json = InferencniModul::path_json(puzzle, BazeZnalosti::human_path(puzzle), 3);
    QVERIFY2(json.startsWith(R"({"line":3,"puzzle":")" + Boards::format(puzzle).toLatin1()
                             + R"(","level":"střední","hardest":"pointing","score":302,"solved":true,"note":null,)"
                             + R"("steps":[{"technique":"hidden_single","units":["box A3"],"pattern":["B5"],)"
                             + R"("digits":[4],"place":[["B5",4]],"eliminate":[],"text":"Skrytá jednička: ve )"
                             + R"(čtverci 3x3 A3–C5 může číslo 4 stát jen v poli B5."},)"),
             json.constData());
    QVERIFY2(json.contains(R"({"technique":"pointing","units":["box A6","column B"],"pattern":["B7","B8"],)"
                           R"("digits":[6],"place":[],"eliminate":[["B0",6],["B2",6],["B4",6]],"text":"Zamčené )"
                           R"(číslo ve čtverci: ve čtverci 3x3 A6–C8 může číslo 6 stát jen ve sloupci B, proto nebude )"
                           R"(jinde ve sloupci B: odebereme 6 z polí B0, B2 a B4."})"),
             json.constData());
    QVERIFY(json.endsWith("}]}"));
}

// The check and the window read the same text into the same lines: the
// puzzles the window's collection indexes are those the check reports, and
// the lines it skips are those the check reports as no puzzle.
void CheckTest::sameLinesAsTheWindow()
{
    const QByteArray one = sample.toLatin1();
    const std::vector<QByteArray> pieces{one,
                                         one + " name",
                                         one + "\tname",
                                         one + "x",
                                         one.left(80),
                                         QByteArray(300, ' ') + one,
                                         "\xEF\xBB\xBF" + one,
                                         "# comment",
                                         "   ",
                                         "",
                                         "\xEF\xBB",
                                         "5 3 0 0 7 0 0 0 0",
                                         QByteArray(1000, '.'),
                                         "\v\f" + one + " \r"};
    const std::vector<QByteArray> ends{"\n", "\r\n", "\r"};
    std::mt19937 random(22);
    for (int round = 0; round < 300; ++round) {
        QByteArray content = one + "\n"; // a collection from its first line on
        const int lines = std::uniform_int_distribution<int>(1, 12)(random);
        for (int i = 0; i < lines; ++i)
            content += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)]
                + ends[std::uniform_int_distribution<std::size_t>(0, ends.size() - 1)(random)];
        const InferencniModul::PuzzleFile file = InferencniModul::PuzzleFile::parse(content);
        QStringList window;
        for (std::size_t i = 0; i < file.collection.size(); ++i)
            window << Boards::format(*file.collection.puzzle(i));
        QStringList checked;
        qint64 no_puzzle = 0;
        for (const QString &line : read_content(content)) {
            if (line.contains(QStringLiteral(" ? ")))
                ++no_puzzle;
            else
                checked << line.mid(line.indexOf(QLatin1Char(' ')) + 1);
        }
        QCOMPARE(checked, window);
        QCOMPARE(no_puzzle, file.collection.skipped_lines());
    }
}

// A line longer than what is kept of it is said to be cut, in the JSON too.
void CheckTest::longLineNamedAsCut()
{
    QByteArray content = sample.toLatin1() + "\n" + QByteArray(300, 'y') + "\n" + QByteArray(10, 'z') + "\n";
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    std::vector<CheckedLine> lines;
    QVERIFY(InferencniModul::read_puzzles_to_check(buffer, QString(),
                                                   [&lines](const CheckedLine &line) { lines.push_back(line); }));
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[1].text, QString(256, QLatin1Char('y')));
    QVERIFY(lines[1].cut);
    QVERIFY(!lines[2].cut);
    const QByteArray json = InferencniModul::unreadable_line_json(lines[1].line, lines[1].text, lines[1].cut);
    QVERIFY2(json.endsWith(",\"text_cut\":true}"), json.constData());
    QVERIFY(json.startsWith("{\"line\":2,"));
}

QTEST_GUILESS_MAIN(CheckTest)
#include "tst_check.moc"

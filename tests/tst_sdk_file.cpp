// The .sdk form read and written apart from any window: its header lines,
// its nine rows, the sections of a saved game, and the way back from a
// written text to the same puzzle.

#include "InferencniModul_sdk_file.h"
#include "boards.h"

#include <QTextCodec>
#include <QtTest>

#include <random>

using BazeDat::Board;
using InferencniModul::PencilMarks;
using InferencniModul::SdkPuzzle;

Q_DECLARE_METATYPE(BazeDat::Board)
Q_DECLARE_METATYPE(std::optional<BazeDat::Board>)

namespace {

// The sample's nine rows, "." for an empty field.
QString sample_rows()
{
    const QString line = Boards::format(Boards::sample()).replace(QLatin1Char('0'), QLatin1Char('.'));
    QString rows;
    for (int row = 0; row < 9; ++row)
        rows += line.mid(9 * row, 9) + QLatin1Char('\n');
    return rows;
}

// The sample with its first empty fields filled as a player would: A0 is
// given, C0 and D0 are the player's.
Board played_state()
{
    Board state = Boards::sample();
    state[2] = 4;
    state[3] = 6;
    return state;
}

QString rows_of(const Board &board)
{
    QString rows;
    for (int field = 0; field < 81; ++field) {
        rows += board[static_cast<std::size_t>(field)] == 0 ? QStringLiteral(".")
                                                            : QString::number(board[static_cast<std::size_t>(field)]);
        if (field % 9 == 8)
            rows += QLatin1Char('\n');
    }
    return rows;
}

// Nine rows of notes: 1 and 2 in C0, 9 in I8, "." elsewhere.
QString marks_rows(const QString &c0 = QStringLiteral("12"))
{
    QString rows;
    for (int field = 0; field < 81; ++field) {
        rows += field == 2 ? c0 : field == 80 ? QStringLiteral("9") : QStringLiteral(".");
        rows += field % 9 == 8 ? QLatin1Char('\n') : QLatin1Char(' ');
    }
    return rows;
}

PencilMarks some_marks()
{
    PencilMarks marks{};
    marks[2] = 0b11;
    marks[80] = 1U << 8;
    return marks;
}

} // namespace

class SdkFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void headersAndName();
    void sections();
    void writesWholeText();
    void writtenTextReadsBack();
};

void SdkFileTest::initTestCase()
{
    // Files are read and written in the platform's encoding; the tests fix
    // it, so that Czech headers mean the same everywhere.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

void SdkFileTest::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Board>("puzzle");
    QTest::addColumn<std::optional<Board>>("state");

    const QString rows = sample_rows();
    const Board sample = Boards::sample();
    const std::optional<Board> none;
    QTest::newRow("nine rows alone") << rows << sample << none;
    QTest::newRow("every header first")
        << QStringLiteral("#ASadMan Software\n#DA random puzzle\n#CJust start\n#B03-08-2006\n#SSadMan Sudoku\n"
                          "#LEasy\n#Uhttp://www.sadmansoftware.com/sudoku/\n")
            + rows
        << sample << none;
    QTest::newRow("CRLF line ends and a blank line at the end")
        << QString(QStringLiteral("#Dx\n") + rows + QLatin1Char('\n'))
               .replace(QStringLiteral("\n"), QStringLiteral("\r\n"))
        << sample << none;
    QTest::newRow("lone CR line ends") << QString(rows).replace(QLatin1Char('\n'), QLatin1Char('\r')) << sample << none;
    QTest::newRow("a byte order mark at the start") << QChar(0xFEFF) + rows << sample << none;
    QTest::newRow("0 for an empty field")
        << QString(rows).replace(QLatin1Char('.'), QLatin1Char('0')) << sample << none;
    QTest::newRow("blank lines and white space around the lines")
        << QStringLiteral("\n  #Dx \n\n") + QString(rows).replace(QStringLiteral("\n"), QStringLiteral(" \t\n\n"))
        << sample << none;
    QTest::newRow("a line of # and no letter is skipped")
        << QStringLiteral("# made by hand\n#\n") + rows << sample << none;
    QTest::newRow("sections: the puzzle alone") << QStringLiteral("[Puzzle]\n") + rows << sample << none;
    QTest::newRow("sections: state and notes") << QStringLiteral("#Dx\n[Puzzle]\n") + rows + QStringLiteral("[State]\n")
            + rows_of(played_state()) + QStringLiteral("[PencilMarks]\n")
            + marks_rows() << sample << std::optional<Board>(played_state());
    QTest::newRow("sections in another order, names in any case") << QStringLiteral("[pencilmarks]\n") + marks_rows()
            + QStringLiteral("[STATE]\n") + rows_of(played_state()) + QStringLiteral("[ Puzzle ]\n")
            + rows << sample << std::optional<Board>(played_state());
    QTest::newRow("a section of another name is skipped with its lines")
        << QStringLiteral("[Puzzle]\n") + rows + QStringLiteral("[Timer]\n00:12:34\nanything #at all\n") << sample
        << none;
    QTest::newRow("rows that break the rules are read") << QStringLiteral("55") + rows.mid(2) << [] {
        Board board = Boards::sample();
        board[1] = 5;
        return board;
    }() << none;
}

void SdkFileTest::reads()
{
    QFETCH(QString, text);
    QFETCH(Board, puzzle);
    QFETCH(std::optional<Board>, state);

    const std::optional<SdkPuzzle> read = InferencniModul::read_sdk(text);
    QVERIFY(read);
    QCOMPARE(Boards::format(read->puzzle), Boards::format(puzzle));
    QCOMPARE(read->state.has_value(), state.has_value());
    if (state)
        QCOMPARE(Boards::format(*read->state), Boards::format(*state));
}

void SdkFileTest::refuses_data()
{
    QTest::addColumn<QString>("text");

    const QString rows = sample_rows();
    const QString state = QStringLiteral("[State]\n") + rows_of(played_state());
    QTest::newRow("nothing") << QString();
    QTest::newRow("headers alone") << QStringLiteral("#Dx\n#Ay\n");
    QTest::newRow("eight rows") << rows.left(8 * 10);
    QTest::newRow("ten rows") << rows + rows.left(10);
    QTest::newRow("a row of ten fields") << QStringLiteral("5") + rows;
    QTest::newRow("a row of eight fields") << rows.mid(1);
    QTest::newRow("a letter for a field") << QString(rows).replace(QLatin1Char('7'), QLatin1Char('x'));
    QTest::newRow("a space inside a row") << QStringLiteral("53. .7....") + rows.mid(9);
    QTest::newRow("a header after the rows") << rows + QStringLiteral("#Dx\n");
    QTest::newRow("a header between the rows") << rows.left(30) + QStringLiteral("#Dx\n") + rows.mid(30);
    QTest::newRow("a section after plain rows") << rows + state;
    QTest::newRow("sections without the puzzle") << state;
    QTest::newRow("the puzzle twice") << QStringLiteral("[Puzzle]\n") + rows + QStringLiteral("[Puzzle]\n") + rows;
    QTest::newRow("a section of eight rows") << QStringLiteral("[Puzzle]\n") + rows.left(80) + state;
    QTest::newRow("a section of ten rows") << QStringLiteral("[Puzzle]\n") + rows + rows.left(10);
    QTest::newRow("a state that changes a given")
        << QStringLiteral("[Puzzle]\n") + rows + QStringLiteral("[State]\n63") + rows_of(played_state()).mid(2);
    QTest::newRow("a state that empties a given")
        << QStringLiteral("[Puzzle]\n") + rows + QStringLiteral("[State]\n.3") + rows_of(played_state()).mid(2);
    QTest::newRow("notes with a digit twice")
        << QStringLiteral("[Puzzle]\n") + rows + QStringLiteral("[PencilMarks]\n") + marks_rows(QStringLiteral("121"));
    QTest::newRow("notes with a 0") << QStringLiteral("[Puzzle]\n") + rows + QStringLiteral("[PencilMarks]\n")
            + marks_rows(QStringLiteral("01"));
    QTest::newRow("notes with a letter") << QStringLiteral("[Puzzle]\n") + rows + QStringLiteral("[PencilMarks]\n")
            + marks_rows(QStringLiteral("1a"));
    QTest::newRow("a row of eight notes") << QStringLiteral("[Puzzle]\n") + rows + QStringLiteral("[PencilMarks]\n")
            + marks_rows().replace(QStringLiteral("12 . "), QStringLiteral("12 "));
    QTest::newRow("81 characters on one line") << Boards::format(Boards::sample());
}

void SdkFileTest::refuses()
{
    QFETCH(QString, text);
    QVERIFY(!InferencniModul::read_sdk(text));
}

void SdkFileTest::headersAndName()
{
    const QString rows = sample_rows();
    const auto read = [&rows](const QString &headers) {
        const std::optional<SdkPuzzle> puzzle = InferencniModul::read_sdk(headers + rows);
        if (!puzzle)
            qFatal("not read: %s", qPrintable(headers));
        return *puzzle;
    };

    const SdkPuzzle every = read(QStringLiteral("#UU\n#LL\n#SS\n#BB\n#CC\n#DD\n#AA\n#Xunknown\n"));
    QCOMPARE(every.headers.author, QStringLiteral("A"));
    QCOMPARE(every.headers.description, QStringLiteral("D"));
    QCOMPARE(every.headers.comment, QStringLiteral("C"));
    QCOMPARE(every.headers.date, QStringLiteral("B"));
    QCOMPARE(every.headers.source, QStringLiteral("S"));
    QCOMPARE(every.headers.level, QStringLiteral("L"));
    QCOMPARE(every.headers.address, QStringLiteral("U"));

    // A header on several lines is one text; its empty lines count.
    QCOMPARE(read(QStringLiteral("#Cfirst\n#Dname\n#C\n#C  third  \n")).headers.comment,
             QStringLiteral("first\n\nthird"));

    // The name: the description, else the author, else the source.
    QCOMPARE(read(QStringLiteral("#AAlan Hu\n#DEaster Monster\n#SForum\n")).name(), QStringLiteral("Easter Monster"));
    QCOMPARE(read(QStringLiteral("#AAlan Hu\n#SForum\n#CHard\n")).name(), QStringLiteral("Alan Hu"));
    QCOMPARE(read(QStringLiteral("#SForum\n#CHard\n")).name(), QStringLiteral("Forum"));
    QCOMPARE(read(QStringLiteral("#D  Easter\n#D\n#DMonster \n")).name(), QStringLiteral("Easter Monster"));
    QCOMPARE(read(QStringLiteral("#CHard\n#LEasy\n")).name(), QString());
    QCOMPARE(read(QStringLiteral("#D\n#ASomeone\n")).name(), QStringLiteral("Someone"));
    QCOMPARE(read(QStringLiteral("#DSudoku č. 5 – těžké\n")).name(), QStringLiteral("Sudoku č. 5 – těžké"));
}

void SdkFileTest::sections()
{
    const QString text = QStringLiteral("[Puzzle]\n") + sample_rows() + QStringLiteral("[State]\n")
        + rows_of(played_state()) + QStringLiteral("[PencilMarks]\n")
        + marks_rows(QStringLiteral("731")).replace(QStringLiteral(". 9\n"), QStringLiteral(".\t 123456789\n"));
    const std::optional<SdkPuzzle> read = InferencniModul::read_sdk(text);
    QVERIFY(read);
    QVERIFY(read->pencil_marks);
    // Digits in any order, as a mask with bit d-1 for digit d.
    for (std::size_t field = 0; field < 81; ++field) {
        const std::uint16_t expected = field == 2 ? 0b1000101 : field == 80 ? 0x1FF : 0;
        QCOMPARE((*read->pencil_marks)[field], expected);
    }
    QVERIFY(!InferencniModul::read_sdk(sample_rows())->pencil_marks);
}

void SdkFileTest::writesWholeText()
{
    SdkPuzzle puzzle;
    puzzle.puzzle = Boards::sample();
    puzzle.headers.description = QStringLiteral("Ukázka");
    puzzle.headers.author = QStringLiteral("Řešitel");
    puzzle.headers.comment = QStringLiteral("two\r\nlines");
    puzzle.headers.level = QStringLiteral("  ");
    QCOMPARE(QTextCodec::codecForLocale()->toUnicode(InferencniModul::sdk_text(puzzle)),
             QStringLiteral("#AŘešitel\n#DUkázka\n#Ctwo\n#Clines\n") + sample_rows());

    puzzle.headers = {};
    puzzle.state = played_state();
    puzzle.pencil_marks = some_marks();
    QCOMPARE(QTextCodec::codecForLocale()->toUnicode(InferencniModul::sdk_text(puzzle)),
             QStringLiteral("[Puzzle]\n") + sample_rows() + QStringLiteral("[State]\n") + rows_of(played_state())
                 + QStringLiteral("[PencilMarks]\n") + marks_rows());

    puzzle.state.reset();
    QCOMPARE(QTextCodec::codecForLocale()->toUnicode(InferencniModul::sdk_text(puzzle)),
             QStringLiteral("[Puzzle]\n") + sample_rows() + QStringLiteral("[PencilMarks]\n") + marks_rows());
}

// Random puzzles, states, notes and headers written and read back: the same
// puzzle each time.
void SdkFileTest::writtenTextReadsBack()
{
    std::mt19937 random(26);
    const QStringList header_texts = {QString(),
                                      QStringLiteral("Easter Monster"),
                                      QStringLiteral("a\nb"),
                                      QStringLiteral("\n"),
                                      QStringLiteral("\nlast"),
                                      QStringLiteral("Sudoku č. 580483"),
                                      QStringLiteral("[Puzzle]"),
                                      QStringLiteral("#D")};
    for (int round = 0; round < 300; ++round) {
        const Board solution = Boards::random_solution(random);
        SdkPuzzle puzzle;
        for (std::size_t field = 0; field < 81; ++field)
            puzzle.puzzle[field] = random() % 3 == 0 ? solution[field] : 0;
        if (random() % 2 == 0) {
            Board state = puzzle.puzzle;
            for (std::size_t field = 0; field < 81; ++field)
                if (state[field] == 0 && random() % 2 == 0)
                    state[field] = static_cast<int>(1 + random() % 9);
            puzzle.state = state;
        }
        if (random() % 2 == 0) {
            PencilMarks marks{};
            for (std::uint16_t &mask : marks)
                mask = static_cast<std::uint16_t>(random() % 4 == 0 ? random() % 512 : 0);
            puzzle.pencil_marks = marks;
        }
        for (QString *text :
             {&puzzle.headers.author, &puzzle.headers.description, &puzzle.headers.comment, &puzzle.headers.date,
              &puzzle.headers.source, &puzzle.headers.level, &puzzle.headers.address})
            *text = header_texts[static_cast<int>(random() % static_cast<unsigned>(header_texts.size()))];

        const QByteArray text = InferencniModul::sdk_text(puzzle);
        const std::optional<SdkPuzzle> read = InferencniModul::read_sdk(QTextCodec::codecForLocale()->toUnicode(text));
        QVERIFY2(read && *read == puzzle, text.constData());
    }

    // Bits beyond digit 9 are no notes, and are not written.
    SdkPuzzle puzzle;
    puzzle.pencil_marks = PencilMarks{};
    (*puzzle.pencil_marks)[0] = 0xFE01;
    const std::optional<SdkPuzzle> read =
        InferencniModul::read_sdk(QTextCodec::codecForLocale()->toUnicode(InferencniModul::sdk_text(puzzle)));
    QVERIFY(read && read->pencil_marks);
    QCOMPARE((*read->pencil_marks)[0], std::uint16_t(1));
}

QTEST_GUILESS_MAIN(SdkFileTest)
#include "tst_sdk_file.moc"

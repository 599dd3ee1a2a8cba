// Reading puzzle text files without a window: which lines are board rows,
// which pieces are numbers, and what is rejected or cannot be read at all.

#include "BazeDat.h"
#include "InferencniModul_pasted_text.h"
#include "InferencniModul_puzzle_file.h"
#include "boards.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <random>
#include <thread>

using BazeDat::Board;
using InferencniModul::PuzzleFile;
using Status = InferencniModul::PuzzleFile::Status;
using Form = InferencniModul::PuzzleFile::Form;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(InferencniModul::PuzzleFile::Status)
Q_DECLARE_METATYPE(InferencniModul::PuzzleFile::Form)
Q_DECLARE_METATYPE(InferencniModul::PastedText::Kind)

namespace {

Board two_fives_in_row_zero()
{
    Board board = Boards::sample();
    board[2] = 5;
    return board;
}

// Runs reads in a thread of their own, which stop early once give_up is set,
// and waits for them generously. Reads that have not returned by then are
// taken to wait for a writer of the FIFO: it is opened for writing and closed
// again until they return, and false tells that they blocked.
bool returned_without_blocking(const std::function<void(const std::atomic<bool> &give_up)> &reads, const QString &fifo)
{
    std::atomic<bool> give_up{false};
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker([&] {
        reads(give_up);
        done.set_value();
    });
    const bool blocked = finished.wait_for(std::chrono::seconds(60)) != std::future_status::ready;
    give_up = true;
    for (int attempt = 0; blocked && finished.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready;
         ++attempt) {
        if (attempt == 6000)
            qFatal("a read of %s blocks and cannot be released", qPrintable(fifo));
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    worker.join();
    return !blocked;
}

QString make_fifo(const QString &path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("cannot make the FIFO %s", qPrintable(path));
    return path;
}

// Points link at target in one step, whatever link was before.
void point_link(const QString &target, const QString &link)
{
    const QByteArray fresh = QFile::encodeName(link + QStringLiteral(".new"));
    ::unlink(fresh.constData());
    if (::symlink(QFile::encodeName(target).constData(), fresh.constData()) != 0
        || ::rename(fresh.constData(), QFile::encodeName(link).constData()) != 0)
        qFatal("cannot point %s at %s", qPrintable(link), qPrintable(target));
}

// The content with a skipped line before it that ends offset bytes before
// the first chunk boundary, so that the boundary falls offset bytes into it.
QByteArray with_boundary_at(const QByteArray &content, int offset)
{
    return QByteArray(PuzzleFile::chunk_size - offset - 1, 'y') + '\n' + content;
}

// The board's nine rows of nine characters, "." for an empty field, each
// row between before and after.
QByteArray character_rows(const Board &board, const QByteArray &before = "", const QByteArray &after = "\n")
{
    QByteArray rows;
    for (int row = 0; row < 9; ++row) {
        rows += before;
        for (int column = 0; column < 9; ++column) {
            const int digit = board[static_cast<std::size_t>(row * 9 + column)];
            rows += digit == 0 ? '.' : char('0' + digit);
        }
        rows += after;
    }
    return rows;
}

// The board as Simple Sudoku's .ss files draw it: bars between the boxes,
// and a rule of "-" with the given corners between and around them; no
// border at all for an empty corner.
QByteArray simple_sudoku_grid(const Board &board, const QByteArray &corner)
{
    const bool border = !corner.isEmpty();
    const QByteArray bar = border ? "|" : "";
    const QByteArray rule = border ? "|---" + corner + "---" + corner + "---|\n" : "---+---+---\n";
    QByteArray grid = border ? corner + "-----------" + corner + "\n" : "";
    const QByteArray rows = character_rows(board);
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6)
            grid += rule;
        const QByteArray fields = rows.mid(row * 10, 9);
        grid += bar + fields.left(3) + "|" + fields.mid(3, 3) + "|" + fields.mid(6) + bar + "\n";
    }
    return grid + (border ? corner + "-----------" + corner + "\n" : "");
}

// At least size bytes of the line, repeated.
QByteArray repeated(const QByteArray &line, int size) { return line.repeated(size / line.size() + 1); }

} // namespace

class PuzzleFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void integerInput_data();
    void integerInput();
    void fileContent_data();
    void fileContent();
    void filesPeopleHave_data();
    void filesPeopleHave();
    void unreadablePaths_data();
    void unreadablePaths();
    void fifoWithoutWriter();
    void pathSwappedForAFifo();
    void withoutReadPermission();
    void largeFiles_data();
    void largeFiles();
    void everyChunkBoundary_data();
    void everyChunkBoundary();
    void randomBytesNeverLoadGarbage();
    void pastedText_data();
    void pastedText();
    void pastedTextRefused_data();
    void pastedTextRefused();
    void pastedTextTooLong();

private:
    QTemporaryDir dir;
    QString write(const QString &name, const QByteArray &content);
};

void PuzzleFileTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // The platform's default encoding, fixed so that characters of more
    // than one byte can be split between chunks.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

QString PuzzleFileTest::write(const QString &name, const QByteArray &content)
{
    return Boards::write_file(dir.path(), name, content);
}

void PuzzleFileTest::integerInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("digit") << "7" << 7;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("nine") << "9" << 9;
    QTest::newRow("leading zero") << "07" << 7;
    QTest::newRow("many leading zeros") << "00000000000000000000000000009" << 9;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("line end and tab around") << "\t7\r\n" << 7;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("white space only") << " \t\n" << -1;
    QTest::newRow("trailing letter") << "7x" << -1;
    QTest::newRow("decimal point") << "7.0" << -1;
    QTest::newRow("ten") << "10" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("sign only") << "+" << -1;
    QTest::newRow("two signs") << "+-7" << -1;
    QTest::newRow("sign after white space inside") << "+ 7" << -1;
    QTest::newRow("beyond every integer type") << "99999999999999999999999999999" << -1;
    QTest::newRow("fullwidth digit") << QString(QChar(0xFF17)) << -1;
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0667)) << -1;
}

void PuzzleFileTest::integerInput()
{
    QFETCH(QString, text);
    QFETCH(int, value);

    QCOMPARE(InferencniModul::get_integer_input(text, BazeDat::INPUT_MINIMUM, BazeDat::INPUT_MAXIMUM), value);
}

void PuzzleFileTest::fileContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Status>("status");
    QTest::addColumn<Board>("board");

    const Board sample = Boards::sample();
    const QByteArray rows = Boards::rows_of(sample);
    const Board none{};

    QTest::newRow("the sample's rows") << rows << Status::loaded << sample;
    QTest::newRow("without a line end after the last row") << rows.chopped(1) << Status::loaded << sample;
    QTest::newRow("title line first") << "Sudoku\n" + rows << Status::loaded << sample;
    QTest::newRow("blank line between rows") << rows.left(18) + "\n" + rows.mid(18) << Status::loaded << sample;
    QTest::newRow("CRLF line ends") << Boards::rows_of(sample, "\r\n") << Status::loaded << sample;
    QTest::newRow("lone CR line ends") << Boards::rows_of(sample, "\r") << Status::loaded << sample;
    QTest::newRow("CR CR is two line ends") << Boards::rows_of(sample, "\r\r") << Status::loaded << sample;
    QTest::newRow("tabs around a row, extra line ends")
        << "\t" + rows.left(17) + "\t\r\r\n" + rows.mid(18) << Status::loaded << sample;
    QTest::newRow("signs and leading zeros") << "+5 03 -0 0 7 0 0 0 00\n" + rows.mid(18) << Status::loaded << sample;
    QTest::newRow("UTF-8 byte order mark") << "\xEF\xBB\xBF" + rows << Status::loaded << sample;
    QTest::newRow("other lines, even long ones, are ignored")
        << "12345678\n1 2 3 4 5 6 7 8 9 0\n" + QByteArray(100000, 'y') + "\n" + rows + "\x00\xFF\xFE binary\n"
        << Status::loaded << sample;
    QTest::newRow("rows that break the rules load")
        << Boards::rows_of(two_fives_in_row_zero()) << Status::loaded << two_fives_in_row_zero();

    QTest::newRow("empty file") << QByteArray() << Status::invalid_format << none;
    QTest::newRow("rows with a space at the end are skipped, too few numbers")
        << Boards::rows_of(sample, "\n", " ") << Status::invalid_format << none;
    QTest::newRow("a space at the start is a tenth piece")
        << Boards::rows_of(sample, "\n").replace("\n", "\n ").chopped(1) << Status::invalid_format << none;
    QTest::newRow("row with x") << "5 3 0 0 7 0 0 0 x\n" + rows.mid(18) << Status::invalid_format << none;
    QTest::newRow("eight numbers and a space") << "5 3 0 0 7 0 0 0 \n" + rows << Status::invalid_format << none;
    QTest::newRow("two spaces in a row give an empty piece")
        << "5 3 0  7 0 0 0 0\n" + rows << Status::invalid_format << none;
    QTest::newRow("a tab does not separate")
        << "5\t3 0 0 7 0 0 0 0 0\n" + rows.mid(18) << Status::invalid_format << none;
    QTest::newRow("ten rows") << rows + rows.left(18) << Status::invalid_format << none;
    QTest::newRow("eight rows") << rows.left(8 * 18) << Status::invalid_format << none;
    QTest::newRow("number 10") << "10 3 0 0 7 0 0 0 0\n" + rows.mid(18) << Status::invalid_format << none;
    QTest::newRow("7.0") << "7.0 3 0 0 7 0 0 0 0\n" + rows.mid(18) << Status::invalid_format << none;
    QTest::newRow("bad row after nine good ones") << rows + "1 2 3 4 5 6 7 8 x\n" << Status::invalid_format << none;
    QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFE")
            + QByteArray(reinterpret_cast<const char *>(QString::fromLatin1(rows).utf16()), rows.size() * 2)
                                 << Status::invalid_format << none;
    QTest::newRow("the last row cut inside a two-byte character")
        << rows.chopped(1) + "\xC5" << Status::invalid_format << none;
    QTest::newRow("the last row cut inside a three-byte character")
        << rows.chopped(1) + "\xE2\x80" << Status::invalid_format << none;
    QTest::newRow("a skipped last line cut inside a character") << rows + "Sudoku \xC5" << Status::loaded << sample;
    QTest::newRow("NUL inside a piece") << QByteArray("5 3 0 0 7 0 0 0 0\0", 18) + "\n" + rows.mid(18)
                                        << Status::invalid_format << none;
}

void PuzzleFileTest::fileContent()
{
    QFETCH(QByteArray, content);
    QFETCH(Status, status);
    QFETCH(Board, board);

    const PuzzleFile file = PuzzleFile::read(write(QStringLiteral("puzzle.txt"), content));
    QCOMPARE(file.status, status);
    if (status == Status::loaded)
        QCOMPARE(Boards::format(file.board), Boards::format(board));

    // The same answer from the content alone.
    const PuzzleFile parsed = PuzzleFile::parse(content);
    QCOMPARE(parsed.status, file.status);
    QCOMPARE(Boards::format(parsed.board), Boards::format(file.board));
}

// The .sdk and .ss forms and the names files give their puzzles, beside
// the nine rows and the one-line puzzles.
void PuzzleFileTest::filesPeopleHave_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Status>("status");
    QTest::addColumn<Form>("form");
    QTest::addColumn<Board>("board");
    QTest::addColumn<QString>("name");

    const Board monster = Boards::famous_board(QStringLiteral("easter-monster"));
    const Board sample = Boards::sample();
    const Board none{};
    const QByteArray headers = "#AAlan Hu\n#DEaster Monster\n#CA puzzle of 2007\n#B2007\n#Sforum\n#LHard\n"
                               "#Uhttp://example.org/\n";
    const QByteArray sample_line = Boards::format(sample).toLatin1();

    QTest::newRow(".sdk: every header, then the rows") << headers + character_rows(monster) << Status::loaded
                                                       << Form::sdk << monster << QStringLiteral("Easter Monster");
    QTest::newRow(".sdk: CRLF, a byte order mark, 0 for empty")
        << "\xEF\xBB\xBF" + QByteArray(headers + character_rows(monster, "", "\r\n")).replace('.', '0')
        << Status::loaded << Form::sdk << monster << QStringLiteral("Easter Monster");
    QTest::newRow(".sdk: the author alone names it") << "#AAlan Hu\n" + character_rows(monster) << Status::loaded
                                                     << Form::sdk << monster << QStringLiteral("Alan Hu");
    QTest::newRow(".sdk: a saved game") << "#DHra\n[Puzzle]\n" + character_rows(sample) + "[State]\n"
            + character_rows(Boards::solved_sample()) + "[PencilMarks]\n"
            + QByteArray(". . . . . . . . .\n").repeated(9)
                                        << Status::loaded << Form::sdk << sample << QStringLiteral("Hra");
    QTest::newRow(".sdk: nine rows of characters, no header")
        << character_rows(sample) << Status::loaded << Form::sdk << sample << QString();
    QTest::newRow(".sdk: a Czech description") << "#DSudoku č. 5 – těžké\n" + character_rows(sample) << Status::loaded
                                               << Form::sdk << sample << QStringLiteral("Sudoku č. 5 – těžké");
    QTest::newRow(".ss: * at the corners")
        << simple_sudoku_grid(monster, "*") << Status::loaded << Form::drawn_grid << monster << QString();
    QTest::newRow(".ss: + at the corners")
        << simple_sudoku_grid(monster, "+") << Status::loaded << Form::drawn_grid << monster << QString();
    QTest::newRow(".ss: no border") << simple_sudoku_grid(monster, "") << Status::loaded << Form::drawn_grid << monster
                                    << QString();
    QTest::newRow("a drawn grid: spaces, = lines, CRLF")
        << simple_sudoku_grid(sample, "+").replace("|", " | ").replace("-", "=").replace("\n", "\r\n") << Status::loaded
        << Form::drawn_grid << sample << QString();
    QTest::newRow("a one-line puzzle and its name")
        << sample_line + "  wikipedia example \n"
        << Status::loaded << Form::one_line << sample << QStringLiteral("wikipedia example");
    QTest::newRow("a collection: its first puzzle's name")
        << "# famous\n" + sample_line + "\tprvní\n" + Boards::format(monster).toLatin1() + " druhé\n"
        << Status::loaded << Form::one_line << sample << QStringLiteral("první");
    QTest::newRow("a one-line puzzle without a name") << sample_line + " \n"
                                                      << Status::loaded << Form::one_line << sample << QString();
    QTest::newRow("nine rows: no name") << "Sudoku\n" + Boards::rows_of(sample) << Status::loaded << Form::nine_rows
                                        << sample << QString();

    QTest::newRow("refused: .ss with a row without its bars")
        << simple_sudoku_grid(monster, "*").replace("|..6|...|7..|", "..6...7..") << Status::invalid_format
        << Form::nine_rows << none << QString();
    QTest::newRow("refused: .ss a row short") << simple_sudoku_grid(monster, "*").replace("|..6|...|7..|\n", "")
                                              << Status::invalid_format << Form::nine_rows << none << QString();
    QTest::newRow("refused: .sdk with a header between the rows")
        << character_rows(sample).insert(30, "#Dx\n") << Status::invalid_format << Form::nine_rows << none << QString();
    QTest::newRow("refused: .sdk longer than 64 KiB")
        << "#C" + QByteArray(64 * 1024, 'x') + "\n" + character_rows(sample) << Status::invalid_format
        << Form::nine_rows << none << QString();
    QTest::newRow("refused: a drawn grid longer than 64 KiB")
        << QByteArray(64 * 1024, '-') + "\n" + simple_sudoku_grid(sample, "+") << Status::invalid_format
        << Form::nine_rows << none << QString();
    QTest::newRow("refused: rows of spaced digits with a dot, as before")
        << Boards::rows_of(sample).replace('0', '.') << Status::invalid_format << Form::nine_rows << none << QString();
}

void PuzzleFileTest::filesPeopleHave()
{
    QFETCH(QByteArray, content);
    QFETCH(Status, status);
    QFETCH(Form, form);
    QFETCH(Board, board);
    QFETCH(QString, name);

    for (const PuzzleFile &file :
         {PuzzleFile::read(write(QStringLiteral("puzzle.sdk"), content)), PuzzleFile::parse(content)}) {
        QCOMPARE(file.status, status);
        if (status != Status::loaded)
            continue;
        QCOMPARE(file.form, form);
        QCOMPARE(Boards::format(file.board), Boards::format(board));
        QCOMPARE(file.name, name);
        QCOMPARE(file.sdk.has_value(), form == Form::sdk);
    }
    // The plain reading of the tests agrees, as the fuzzer checks.
    const Boards::PlainReading plain = Boards::read_plainly(content);
    QCOMPARE(plain.loads, status == Status::loaded);
    QCOMPARE(plain.sdk, status == Status::loaded && form == Form::sdk);
    QCOMPARE(plain.drawn_grid, status == Status::loaded && form == Form::drawn_grid);
}

void PuzzleFileTest::unreadablePaths_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("missing file") << dir.filePath(QStringLiteral("missing.txt"));
    QTest::newRow("empty path") << QString();
    QTest::newRow("a folder") << dir.path();
    QTest::newRow("a device that never ends") << QStringLiteral("/dev/zero");
}

void PuzzleFileTest::unreadablePaths()
{
    QFETCH(QString, path);
    QCOMPARE(PuzzleFile::read(path).status, Status::not_readable);
}

void PuzzleFileTest::withoutReadPermission()
{
    const QString path = write(QStringLiteral("locked.txt"), Boards::rows_of(Boards::sample()));
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads files without read permission (root)");
    QCOMPARE(PuzzleFile::read(path).status, Status::not_readable);
}

void PuzzleFileTest::fifoWithoutWriter()
{
    const QString fifo = make_fifo(dir.filePath(QStringLiteral("no_writer.txt")));
    Status status = Status::loaded;
    QVERIFY2(returned_without_blocking([&](const std::atomic<bool> &) { status = PuzzleFile::read(fifo).status; },
                                       fifo),
             "the read waited for a writer");
    QCOMPARE(status, Status::not_readable);
}

void PuzzleFileTest::pathSwappedForAFifo()
{
    // The path is a regular file one moment and a FIFO without writer the
    // next, as when the file is swapped between a look at its type and its
    // opening. Every read returns: the puzzle or not_readable.
    const QString regular = write(QStringLiteral("regular.txt"), Boards::rows_of(Boards::sample()));
    const QString fifo = make_fifo(dir.filePath(QStringLiteral("swapped_in.txt")));
    const QString path = dir.filePath(QStringLiteral("swapped.txt"));
    point_link(regular, path);

    std::atomic<bool> stop_swapping{false};
    std::thread swapper([&] {
        for (bool to_fifo = true; !stop_swapping; to_fifo = !to_fifo)
            point_link(to_fifo ? fifo : regular, path);
    });
    int loaded = 0;
    int not_readable = 0;
    int other = 0;
    const bool returned = returned_without_blocking(
        [&](const std::atomic<bool> &give_up) {
            for (int round = 0; round < 4000 && !give_up; ++round) {
                const PuzzleFile file = PuzzleFile::read(path);
                if (file.status == Status::loaded && file.board == Boards::sample())
                    ++loaded;
                else if (file.status == Status::not_readable)
                    ++not_readable;
                else
                    ++other;
            }
        },
        fifo);
    stop_swapping = true;
    swapper.join();

    QVERIFY2(returned, "a read waited for a writer of the FIFO");
    QCOMPARE(other, 0);
    // Both sides of the swap were met, so the race was run.
    QVERIFY2(loaded > 0 && not_readable > 0,
             qPrintable(QStringLiteral("%1 loaded, %2 not readable").arg(loaded).arg(not_readable)));
}

void PuzzleFileTest::largeFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Status>("status");

    // Beyond the four mebibytes the reader once refused unread.
    constexpr int large = 5 * 1024 * 1024;
    const QByteArray rows = Boards::rows_of(Boards::sample());
    const QByteArray title("Sudoku z nedělních novin, strana 12\n");

    QTest::newRow("nine rows after many skipped lines") << repeated(title, large) + rows << Status::loaded;
    QTest::newRow("nine rows after one long skipped line") << QByteArray(large, 'y') + "\n" + rows << Status::loaded;
    QTest::newRow("skipped lines of ten pieces, the last one long")
        << repeated("1 2 3 4 5 6 7 8 9 0\r\n", large) + "1 2 3 4 5 6 7 8 9 " + QByteArray(large, 'x') + "\n" + rows
        << Status::loaded;
    QTest::newRow("a board row with a long run of leading zeros")
        << QByteArray(large, '0') + "5 3 0 0 7 0 0 0 0\n" + rows.mid(18) << Status::loaded;
    QTest::newRow("a board row with long white space around a piece") << "5 3 0 0 7 0 0 0 " + QByteArray(large, '\t')
            + "0" + QByteArray(large, '\t') + "\n" + rows.mid(18) << Status::loaded;

    QTest::newRow("a bad row after many skipped lines")
        << repeated(title, large) + "5 3 0 0 7 0 0 0 x\n" + rows << Status::invalid_format;
    QTest::newRow("ten rows, far apart") << rows + repeated(title, large) + rows.left(18) << Status::invalid_format;
    QTest::newRow("eight rows and many skipped lines")
        << repeated(title, large) + rows.left(8 * 18) << Status::invalid_format;
}

void PuzzleFileTest::largeFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(Status, status);

    const PuzzleFile file = PuzzleFile::read(write(QStringLiteral("large.txt"), content));
    QCOMPARE(file.status, status);
    if (status == Status::loaded)
        QCOMPARE(Boards::format(file.board), Boards::format(Boards::sample()));
}

void PuzzleFileTest::everyChunkBoundary_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Status>("status");

    const Board sample = Boards::sample();
    QTest::newRow("CRLF rows") << Boards::rows_of(sample, "\r\n") << Status::loaded;
    QTest::newRow("lone CR rows") << Boards::rows_of(sample, "\r") << Status::loaded;
    QTest::newRow("rows ending in a no-break space") << Boards::rows_of(sample, "\r\n", "\xC2\xA0") << Status::loaded;
    QTest::newRow("rows ending in an ideographic space")
        << Boards::rows_of(sample, "\n", "\xE3\x80\x80") << Status::loaded;
    QTest::newRow("a stray lead byte ends a skipped line")
        << "Sudoku \xE2\n" + Boards::rows_of(sample) << Status::loaded;
    QTest::newRow("a row ending in a stray lead byte")
        << Boards::rows_of(sample, "\n", "\xE2") << Status::invalid_format;
    QTest::newRow("rows with a space at the end are skipped")
        << Boards::rows_of(sample, "\r\n", " ") << Status::invalid_format;
}

void PuzzleFileTest::everyChunkBoundary()
{
    // A chunk boundary at every place in the rows: within a piece, between
    // CR and LF, within a character of several bytes.
    QFETCH(QByteArray, content);
    QFETCH(Status, status);

    for (int offset = 0; offset <= content.size(); ++offset) {
        const QByteArray bytes = with_boundary_at(content, offset);
        const PuzzleFile file = PuzzleFile::parse(bytes);
        QVERIFY2(file.status == status, qPrintable(QStringLiteral("boundary at byte %1").arg(offset)));
        if (status == Status::loaded)
            QCOMPARE(Boards::format(file.board), Boards::format(Boards::sample()));
        QCOMPARE(Boards::read_plainly(bytes).loads, status == Status::loaded);
    }
}

void PuzzleFileTest::randomBytesNeverLoadGarbage()
{
    // Random bytes mixed with digits, spaces and line ends, some of them
    // longer than a chunk: the reader loads exactly what a second, plain
    // reading of the same bytes loads.
    std::mt19937 random(4);
    const QByteArray alphabet("0123456789          \n\n\r+-x\t");
    int loaded = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray content;
        const int longest = round % 20 == 0 ? 3 * PuzzleFile::chunk_size : 400;
        const int length = std::uniform_int_distribution<int>(0, longest)(random);
        for (int i = 0; i < length; ++i) {
            if (random() % 50 == 0)
                content += char(random() % 256);
            else
                content += alphabet[int(random() % unsigned(alphabet.size()))];
        }
        if (round % 2 == 0)
            content = Boards::rows_of(Boards::sample()) + content;

        const PuzzleFile file = round % 10 == 0 ? PuzzleFile::read(write(QStringLiteral("random.txt"), content))
                                                : PuzzleFile::parse(content);
        const Boards::PlainReading plain = Boards::read_plainly(content);
        QCOMPARE(file.status == Status::loaded, plain.loads);
        QVERIFY(file.status != Status::not_readable);
        loaded += plain.loads ? 1 : 0;
        if (plain.loads)
            QCOMPARE(Boards::format(file.board), Boards::format(plain.board));
    }
    // Both answers must have come up often enough to mean something.
    QVERIFY2(loaded > 100 && loaded < 1900, qPrintable(QString::number(loaded)));
}

void PuzzleFileTest::pastedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole_puzzle");

    const QString line = Boards::format(Boards::sample());
    QString dotted = line;
    dotted.replace(QLatin1Char('0'), QLatin1Char('.'));
    QString nine_lines;
    for (int row = 0; row < 9; ++row)
        nine_lines += line.mid(9 * row, 9) + QStringLiteral("\r\n");
    const QString rows = QString::fromLatin1(Boards::rows_of(Boards::sample()));

    QTest::newRow("exactly 81 digits") << line << true;
    QTest::newRow("81 with dots for empty") << dotted << true;
    QTest::newRow("81 with white space around and inside")
        << QStringLiteral(" \t") + nine_lines + QStringLiteral("  ") << true;
    QTest::newRow("nine rows of spaced digits") << rows << true;
    QTest::newRow("a puzzle file's text with a title") << QStringLiteral("Sudoku\n") + rows << true;

    const auto drawn = [&line](const QString &bar, const QString &rule, const QString &border) {
        QString grid = border;
        for (int row = 0; row < 9; ++row) {
            if (row == 3 || row == 6)
                grid += rule + QLatin1Char('\n');
            QString text = bar;
            for (int column = 0; column < 9; ++column) {
                if (column == 3 || column == 6)
                    text += QStringLiteral("| ");
                const QChar field = line[9 * row + column];
                text += (field == QLatin1Char('0') ? QLatin1Char('.') : field) + QLatin1Char(' ');
            }
            grid += text + bar.trimmed() + QLatin1Char('\n');
        }
        return grid + border;
    };
    QTest::newRow("a drawn grid: bars and ------+ lines")
        << drawn(QString(), QStringLiteral("------+-------+------"), QString()) << true;
    QTest::newRow("a drawn grid with a border all round")
        << drawn(QStringLiteral("| "), QStringLiteral("+-------+-------+-------+"),
                 QStringLiteral("+-------+-------+-------+\n"))
        << true;
    QTest::newRow("a drawn grid with = lines and CRLF")
        << drawn(QString(), QStringLiteral("======+=======+======"), QString())
               .replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
        << true;
    QTest::newRow("a drawn grid one row short")
        << drawn(QString(), QStringLiteral("------+-------+------"), QString()).section(QLatin1Char('\n'), 1) << false;
    QTest::newRow("a drawn grid with a letter for a field")
        << drawn(QString(), QStringLiteral("------+-------+------"), QString())
               .replace(QLatin1Char('7'), QLatin1Char('x'))
        << false;
    QTest::newRow("a drawn grid with a row of ten fields")
        << drawn(QString(), QStringLiteral("------+-------+------"), QString())
               .replace(QStringLiteral("| . . . \n"), QStringLiteral("| . . . . \n"))
        << false;
    QTest::newRow("Simple Sudoku's grid, * at the corners")
        << QString::fromLatin1(simple_sudoku_grid(Boards::sample(), "*")) << true;
    QTest::newRow("an .sdk file's text") << QStringLiteral("#ASomeone\n#DUkázka\n")
            + QString::fromLatin1(character_rows(Boards::sample(), " ", "\r\n"))
                                         << true;
    QTest::newRow("an .sdk file's text with a letter in a row")
        << QStringLiteral("#DUkázka\n") + QString::fromLatin1(character_rows(Boards::sample())).replace(5, 1, "x")
        << false;
    QTest::newRow("80 digits") << line.left(80) << false;
    QTest::newRow("82 digits") << line + QLatin1Char('1') << false;
    QTest::newRow("82: a dot more") << dotted + QLatin1Char('.') << false;
    QTest::newRow("162 digits: two puzzles") << line + line << false;
    QTest::newRow("81 letters") << QString(81, QLatin1Char('a')) << false;
    QTest::newRow("81 with a letter first") << QLatin1Char('x') + line.mid(1) << false;
    QTest::newRow("81 with a letter last") << line.left(80) + QLatin1Char('x') << false;
    QTest::newRow("81 with a minus sign") << QLatin1Char('-') + line.mid(1) << false;
    QTest::newRow("81 with an arabic-indic digit") << QChar(0x0665) + line.mid(1) << false;
    QTest::newRow("81 and a word") << line + QStringLiteral(" sudoku") << false;
    QTest::newRow("nothing") << QString() << false;
    QTest::newRow("white space only") << QStringLiteral(" \n\t") << false;
    QTest::newRow("eight rows of spaced digits") << rows.left(8 * 18) << false;
    QTest::newRow("ten rows of spaced digits") << rows + rows.left(18) << false;
    QTest::newRow("a row with a number 10") << QStringLiteral("10") + rows.mid(1) << false;
}

// What a paste into the board takes for a whole puzzle, apart from any
// window: the shared one-line form, a drawn grid or a puzzle file's text,
// nothing else.
void PuzzleFileTest::pastedText()
{
    QFETCH(QString, text);
    QFETCH(bool, whole_puzzle);

    const auto board = InferencniModul::puzzle_in_text(text);
    QCOMPARE(board.has_value(), whole_puzzle);
    if (board)
        QCOMPARE(Boards::format(*board), Boards::format(Boards::sample()));
}

void PuzzleFileTest::pastedTextRefused_data()
{
    using Kind = InferencniModul::PastedText::Kind;
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    // The character, or the line and the piece, or the number of fields,
    // as the reading gives them.
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("fields");

    const QString line = Boards::format(Boards::sample());
    const QString rows = QString::fromLatin1(Boards::rows_of(Boards::sample()));
    QTest::newRow("nothing") << QString() << Kind::blank << QString() << 0 << QString() << 0;
    QTest::newRow("white space") << QStringLiteral(" \n\t ") << Kind::blank << QString() << 0 << QString() << 0;
    QTest::newRow("one digit, white space around: typed")
        << QStringLiteral(" 7\n") << Kind::character << QStringLiteral("7") << 0 << QString() << 0;
    QTest::newRow("one letter: typed, for the cell to refuse")
        << QStringLiteral("x") << Kind::character << QStringLiteral("x") << 0 << QString() << 0;
    QTest::newRow("one character beyond the BMP")
        << QStringLiteral("\U0001F600") << Kind::character << QStringLiteral("\U0001F600") << 0 << QString() << 0;
    QTest::newRow("80 digits") << line.left(80) << Kind::wrong_count << QString() << 0 << QString() << 80;
    QTest::newRow("82 digits") << line + QLatin1Char('1') << Kind::wrong_count << QString() << 0 << QString() << 82;
    QTest::newRow("two digits") << QStringLiteral("12") << Kind::wrong_count << QString() << 0 << QString() << 2;
    QTest::newRow("81 and a word") << line + QStringLiteral(" sudoku") << Kind::foreign_character << QStringLiteral("s")
                                   << 0 << QString() << 0;
    QTest::newRow("a sentence that starts with 9")
        << QStringLiteral("9 lidí z 10 řeší sudoku tužkou.") << Kind::foreign_character << QStringLiteral("l") << 0
        << QString() << 0;
    QTest::newRow("a sentence of nine words that starts with 9")
        << QStringLiteral("9 je číslo, které se do sudoku vždy vejde.") << Kind::bad_number << QString() << 1
        << QStringLiteral("je") << 0;
    QTest::newRow("a puzzle file's text with a row of 10")
        << QStringLiteral("10") + rows.mid(1) << Kind::bad_number << QString() << 1 << QStringLiteral("10") << 0;
    QTest::newRow("a title and eight rows")
        << QStringLiteral("Sudoku\n") + rows.left(8 * 18) << Kind::wrong_count << QString() << 0 << QString() << 72;
    QTest::newRow("a title and ten rows")
        << QStringLiteral("Sudoku\n") + rows + rows.left(18) << Kind::wrong_count << QString() << 0 << QString() << 90;
    QTest::newRow("a grid drawn with eight rows")
        << QStringLiteral("53.|.7.|...\n6..|195|...\n.98|...|.6.\n---+---+---\n8..|.6.|..3\n4..|8.3|..1\n"
                          "7..|.2.|..6\n---+---+---\n.6.|...|28.\n...|419|..5\n")
        << Kind::wrong_count << QString() << 0 << QString() << 72;
    QTest::newRow("a zero-width space among 81 digits")
        << line.left(40) + QChar(0x200B) + line.mid(40) << Kind::foreign_character << QString(QChar(0x200B)) << 0
        << QString() << 0;
    QTest::newRow("81 fields with a minus inside a row")
        << line.left(40) + QLatin1Char('-') + line.mid(40) << Kind::unreadable << QString() << 0 << QString() << 81;
}

// Why a pasted text is no puzzle, as the window says it: each reason true
// of the text.
void PuzzleFileTest::pastedTextRefused()
{
    using Kind = InferencniModul::PastedText::Kind;
    QFETCH(QString, text);
    QFETCH(Kind, kind);
    QFETCH(QString, character);
    QFETCH(int, line);
    QFETCH(QString, piece);
    QFETCH(int, fields);

    const InferencniModul::PastedText pasted = InferencniModul::PastedText::read(text);
    QCOMPARE(pasted.kind, kind);
    QCOMPARE(pasted.character, character);
    QCOMPARE(pasted.line, line);
    QCOMPARE(pasted.piece, piece);
    QCOMPARE(pasted.fields, fields);
    QVERIFY(!InferencniModul::puzzle_in_text(text));
}

// A text longer than any puzzle is refused by its length alone, however it
// would read: 81 digits in a sea of spaces included.
void PuzzleFileTest::pastedTextTooLong()
{
    using InferencniModul::PastedText;
    const QString line = Boards::format(Boards::sample());
    const QString padded = line + QString(int(PastedText::maximum_length) - line.size(), QLatin1Char(' '));
    QCOMPARE(PastedText::read(padded).kind, PastedText::Kind::puzzle);
    const PastedText long_one = PastedText::read(padded + QLatin1Char(' '));
    QCOMPARE(long_one.kind, PastedText::Kind::too_long);
    QCOMPARE(long_one.length, PastedText::maximum_length + 1);
    const PastedText sevens = PastedText::read(QString(10 * 1000 * 1000, QLatin1Char('7')));
    QCOMPARE(sevens.kind, PastedText::Kind::too_long);
    QCOMPARE(sevens.length, qsizetype(10 * 1000 * 1000));
}

QTEST_GUILESS_MAIN(PuzzleFileTest)
#include "tst_puzzle_file.moc"

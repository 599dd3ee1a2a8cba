// Reading puzzle text files without a window: which lines are board rows,
// which pieces are numbers, and what is rejected or cannot be read at all.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "boards.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <random>

using BazeDat::Board;
using InferencniModul::PuzzleFile;
using Status = InferencniModul::PuzzleFile::Status;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(InferencniModul::PuzzleFile::Status)

namespace {

Board two_fives_in_row_zero()
{
    Board board = Boards::sample();
    board[2] = 5;
    return board;
}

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
    void unreadablePaths_data();
    void unreadablePaths();
    void withoutReadPermission();
    void sizeLimit();
    void randomBytesNeverLoadGarbage();

private:
    QTemporaryDir dir;
    QString write(const QString &name, const QByteArray &content);
};

void PuzzleFileTest::initTestCase() { QVERIFY(dir.isValid()); }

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
    QTest::newRow("tabs around a row, extra line ends") << "\t" + rows.left(17) + "\t\r\r\n" + rows.mid(18)
                                                << Status::loaded << sample;
    QTest::newRow("signs and leading zeros") << "+5 03 -0 0 7 0 0 0 00\n" + rows.mid(18) << Status::loaded
                                             << sample;
    QTest::newRow("UTF-8 byte order mark") << "\xEF\xBB\xBF" + rows << Status::loaded << sample;
    QTest::newRow("other lines, even long ones, are ignored")
        << "12345678\n1 2 3 4 5 6 7 8 9 0\n" + QByteArray(100000, 'y') + "\n" + rows + "\x00\xFF\xFE binary\n"
        << Status::loaded << sample;
    QTest::newRow("rows that break the rules load") << Boards::rows_of(two_fives_in_row_zero()) << Status::loaded
                                                    << two_fives_in_row_zero();

    QTest::newRow("empty file") << QByteArray() << Status::invalid_format << none;
    QTest::newRow("rows with a space at the end are skipped, too few numbers")
        << Boards::rows_of(sample, "\n", " ") << Status::invalid_format << none;
    QTest::newRow("a space at the start is a tenth piece") << Boards::rows_of(sample, "\n").replace("\n", "\n ").chopped(1)
                                                           << Status::invalid_format << none;
    QTest::newRow("row with x") << "5 3 0 0 7 0 0 0 x\n" + rows.mid(18) << Status::invalid_format << none;
    QTest::newRow("eight numbers and a space") << "5 3 0 0 7 0 0 0 \n" + rows << Status::invalid_format << none;
    QTest::newRow("two spaces in a row give an empty piece") << "5 3 0  7 0 0 0 0\n" + rows
                                                             << Status::invalid_format << none;
    QTest::newRow("a tab does not separate") << "5\t3 0 0 7 0 0 0 0 0\n" + rows.mid(18) << Status::invalid_format
                                             << none;
    QTest::newRow("ten rows") << rows + rows.left(18) << Status::invalid_format << none;
    QTest::newRow("eight rows") << rows.left(8 * 18) << Status::invalid_format << none;
    QTest::newRow("number 10") << "10 3 0 0 7 0 0 0 0\n" + rows.mid(18) << Status::invalid_format << none;
    QTest::newRow("7.0") << "7.0 3 0 0 7 0 0 0 0\n" + rows.mid(18) << Status::invalid_format << none;
    QTest::newRow("bad row after nine good ones") << rows + "1 2 3 4 5 6 7 8 x\n" << Status::invalid_format << none;
    QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(
                                                                           QString::fromLatin1(rows).utf16()),
                                                                       rows.size() * 2)
                                 << Status::invalid_format << none;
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

void PuzzleFileTest::sizeLimit()
{
    // A puzzle followed by filler lines: loaded up to the limit, refused
    // beyond it without being read.
    const QByteArray rows = Boards::rows_of(Boards::sample());
    QByteArray content = rows + QByteArray(int(PuzzleFile::maximum_size) - rows.size() - 1, 'y') + "\n";
    QCOMPARE(qint64(content.size()), PuzzleFile::maximum_size);
    QCOMPARE(PuzzleFile::read(write(QStringLiteral("largest.txt"), content)).status, Status::loaded);

    content += "\n";
    QCOMPARE(PuzzleFile::read(write(QStringLiteral("too_large.txt"), content)).status, Status::invalid_format);
}

void PuzzleFileTest::randomBytesNeverLoadGarbage()
{
    // Random bytes mixed with digits, spaces and line ends: whatever is
    // loaded has 81 numbers 0-9, and a file loads exactly when the rows a
    // second, simpler reading finds are nine good ones.
    std::mt19937 random(4);
    const QByteArray alphabet("0123456789          \n\n\r+-x\t");
    int loaded = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray content;
        const int length = std::uniform_int_distribution<int>(0, 400)(random);
        for (int i = 0; i < length; ++i) {
            if (random() % 50 == 0)
                content += char(random() % 256);
            else
                content += alphabet[int(random() % unsigned(alphabet.size()))];
        }
        if (round % 2 == 0)
            content = Boards::rows_of(Boards::sample()) + content;

        const PuzzleFile file = PuzzleFile::parse(content);

        QString text = QTextCodec::codecForLocale()->toUnicode(content);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::vector<int> numbers;
        bool rejected = false;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const QStringList pieces = line.split(QLatin1Char(' '));
            if (pieces.size() != 9)
                continue;
            for (const QString &piece : pieces) {
                bool ok = false;
                const int value = piece.trimmed().toInt(&ok, 10);
                if (!ok || value < 0 || value > 9)
                    rejected = true;
                numbers.push_back(value);
            }
        }
        const bool loads = !rejected && numbers.size() == 81;
        QCOMPARE(file.status == Status::loaded, loads);
        loaded += loads ? 1 : 0;
        if (loads)
            for (int i = 0; i < 81; ++i)
                QCOMPARE(file.board[static_cast<std::size_t>(i)], numbers[static_cast<std::size_t>(i)]);
    }
    // Both answers must have come up often enough to mean something.
    QVERIFY2(loaded > 100 && loaded < 1900, qPrintable(QString::number(loaded)));
}

QTEST_GUILESS_MAIN(PuzzleFileTest)
#include "tst_puzzle_file.moc"

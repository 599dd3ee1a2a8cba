// Puzzles one to a line, without a window: which files load as a single
// puzzle or a collection, what a collection skips, that a puzzle read again
// by its place is the one the file holds, and the saved texts read back.

#include "BazeDat.h"
#include "InferencniModul_puzzle_file.h"
#include "boards.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cstdio>
#include <random>

using BazeDat::Board;
using InferencniModul::PuzzleFile;
using Status = InferencniModul::PuzzleFile::Status;

Q_DECLARE_METATYPE(InferencniModul::PuzzleFile::Status)

namespace {

QByteArray line_of(const Board &board) { return Boards::format(board).toLatin1(); }

QByteArray dotted(const Board &board) { return line_of(board).replace('0', '.'); }

// The puzzles of a collection as it reads them again, one line each.
QStringList puzzles_of(const InferencniModul::PuzzleCollection &collection)
{
    QStringList puzzles;
    for (std::size_t i = 0; i < collection.size(); ++i) {
        const auto board = collection.puzzle(i);
        puzzles << (board ? Boards::format(*board) : QStringLiteral("unreadable"));
    }
    return puzzles;
}

QStringList formatted(const std::vector<Board> &boards)
{
    QStringList puzzles;
    for (const Board &board : boards)
        puzzles << Boards::format(board);
    return puzzles;
}

} // namespace

class PuzzleCollectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneLineForms_data();
    void oneLineForms();
    void famousCollection();
    void everyChunkBoundary_data();
    void everyChunkBoundary();
    void randomCollectionsAgreeWithPlainReading();
    void fileChangedAfterReading();
    void cancelledRead();
    void savedTextsReadBack();

private:
    QTemporaryDir dir;
};

void PuzzleCollectionTest::initTestCase()
{
    QVERIFY(dir.isValid());
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

void PuzzleCollectionTest::oneLineForms_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Status>("status");
    // The puzzles the collection holds, empty for the nine-row form.
    QTest::addColumn<QStringList>("puzzles");
    QTest::addColumn<qint64>("skipped");
    QTest::addColumn<qint64>("first_skipped");

    const Board sample = Boards::sample();
    const Board empty = Boards::empty();
    const Board solved = Boards::solved_sample();
    const QByteArray line = line_of(sample);
    const QString one = Boards::format(sample);
    const QStringList none;

    QTest::newRow("81 digits, 0 for empty") << line + "\n" << Status::loaded << QStringList{one} << 0LL << 0LL;
    QTest::newRow("dots for empty") << dotted(sample) + "\n" << Status::loaded << QStringList{one} << 0LL << 0LL;
    QTest::newRow("0 and dots mixed") << dotted(sample).replace(0, 20, line.left(20)) << Status::loaded
                                      << QStringList{one} << 0LL << 0LL;
    QTest::newRow("without a line end") << line << Status::loaded << QStringList{one} << 0LL << 0LL;
    QTest::newRow("blank lines and spaces around") << "\n \n\t" + line + " \t\n\n  \n"
                                                   << Status::loaded << QStringList{one} << 0LL << 0LL;
    QTest::newRow("CRLF and lone CR") << "\r\n" + line + "\r\n\r" << Status::loaded << QStringList{one} << 0LL << 0LL;
    QTest::newRow("UTF-8 byte order mark") << "\xEF\xBB\xBF" + line + "\n"
                                           << Status::loaded << QStringList{one} << 0LL << 0LL;
    QTest::newRow("a name after the puzzle") << line + " wikipedia-example\n"
                                             << Status::loaded << QStringList{one} << 0LL << 0LL;
    QTest::newRow("the empty board") << line_of(empty) << Status::loaded << QStringList{Boards::format(empty)} << 0LL
                                     << 0LL;
    QTest::newRow("a collection with comments")
        << "# Tři sudoku\n" + line + "\n  # solved\n" + line_of(solved) + "\n\n" + dotted(empty) + "\n"
        << Status::loaded << QStringList{one, Boards::format(solved), Boards::format(empty)} << 0LL << 0LL;
    QTest::newRow("a collection whose line 3 is bad")
        << "# sbírka\n" + line + "\n" + line.left(80) + "\n" + line_of(solved) + "\n"
        << Status::loaded << QStringList{one, Boards::format(solved)} << 1LL << 3LL;
    QTest::newRow("several bad lines: counted, the first named")
        << line + "\n\nSudoku\n" + line + "x\n" + line_of(solved) + "\n5 3 0 0 7 0 0 0 0\n"
        << Status::loaded << QStringList{one, Boards::format(solved)} << 3LL << 3LL;
    QTest::newRow("nine rows win over one-line puzzles")
        << line + "\n" + Boards::rows_of(solved) << Status::loaded << none << 0LL << 0LL;
    QTest::newRow("refused nine rows, one puzzle line") << "5 3 0 0 7 0 0 0 x\n" + line + "\n"
                                                        << Status::loaded << QStringList{one} << 1LL << 1LL;

    QTest::newRow("80 characters") << line.left(80) + "\n" << Status::invalid_format << none << 0LL << 0LL;
    QTest::newRow("82 characters") << line + "0\n" << Status::invalid_format << none << 0LL << 0LL;
    QTest::newRow("a letter among them") << line.left(40) + "x" + line.mid(41) << Status::invalid_format << none << 0LL
                                         << 0LL;
    QTest::newRow("a name without a space before it") << line + "#name\n"
                                                      << Status::invalid_format << none << 0LL << 0LL;
    QTest::newRow("text before the puzzle") << "Sudoku: " + line << Status::invalid_format << none << 0LL << 0LL;
    QTest::newRow("a comment holding a puzzle") << "#" + line << Status::invalid_format << none << 0LL << 0LL;
    QTest::newRow("a no-break space before the puzzle")
        << "\xC2\xA0" + line << Status::invalid_format << none << 0LL << 0LL;
    QTest::newRow("half a byte order mark") << "\xEF\xBB" + line << Status::invalid_format << none << 0LL << 0LL;
    QTest::newRow("the puzzle spread over nine lines")
        << line.left(9) + "\n" + line.mid(9) << Status::invalid_format << none << 0LL << 0LL;
    QTest::newRow("only comments and blank lines")
        << QByteArray("# nic\n\n  \n#\n") << Status::invalid_format << none << 0LL << 0LL;
}

void PuzzleCollectionTest::oneLineForms()
{
    QFETCH(QByteArray, content);
    QFETCH(Status, status);
    QFETCH(QStringList, puzzles);
    QFETCH(qint64, skipped);
    QFETCH(qint64, first_skipped);

    const PuzzleFile parsed = PuzzleFile::parse(content);
    const PuzzleFile file = PuzzleFile::read(Boards::write_file(dir.path(), QStringLiteral("lines.txt"), content));
    for (const PuzzleFile *read : {&parsed, &file}) {
        QCOMPARE(read->status, status);
        QCOMPARE(puzzles_of(read->collection), puzzles);
        if (!puzzles.isEmpty()) {
            QCOMPARE(Boards::format(read->board), puzzles.front());
            QCOMPARE(read->collection.skipped_lines(), skipped);
            QCOMPARE(read->collection.first_skipped_line(), first_skipped);
        }
    }

    // The plain reading agrees, line by line.
    const Boards::PlainReading plain = Boards::read_plainly(content);
    QCOMPARE(plain.loads, status == Status::loaded);
    if (!puzzles.isEmpty()) {
        QVERIFY(!plain.nine_rows);
        QCOMPARE(formatted(plain.collection), puzzles);
        QCOMPARE(qint64(plain.skipped_lines.size()), skipped);
    }
}

void PuzzleCollectionTest::famousCollection()
{
    // The project's own collection, with its names and comments, as the
    // tests' own reading of it gives it.
    const PuzzleFile file = PuzzleFile::read(QStringLiteral(SUDOKU_PUZZLES_FILE));
    QCOMPARE(file.status, Status::loaded);
    std::vector<Board> famous;
    for (const Boards::NamedBoard &named : Boards::famous())
        famous.push_back(named.board);
    QCOMPARE(puzzles_of(file.collection), formatted(famous));
    QCOMPARE(file.collection.skipped_lines(), 0);
}

void PuzzleCollectionTest::everyChunkBoundary_data()
{
    QTest::addColumn<QByteArray>("content");

    const QByteArray line = line_of(Boards::sample());
    QTest::newRow("CRLF between puzzles") << line + "\r\n" + dotted(Boards::solved_empty()) + "\r\n";
    QTest::newRow("lone CR, a bad line, a name")
        << line + " jméno\r" + line.left(70) + "\r" + line_of(Boards::empty()) + "\r";
    QTest::newRow("a comment and a blank line") << "#\r\n\r\n" + line;
}

void PuzzleCollectionTest::everyChunkBoundary()
{
    // A chunk boundary at every place: inside a puzzle, between CR and LF.
    QFETCH(QByteArray, content);

    for (int offset = 0; offset <= content.size(); ++offset) {
        const QByteArray bytes = QByteArray(PuzzleFile::chunk_size - offset - 1, 'y') + '\n' + content;
        const PuzzleFile file = PuzzleFile::parse(bytes);
        const Boards::PlainReading plain = Boards::read_plainly(bytes);
        QVERIFY2(file.status == Status::loaded, qPrintable(QStringLiteral("boundary at byte %1").arg(offset)));
        QCOMPARE(puzzles_of(file.collection), formatted(plain.collection));
        QCOMPARE(file.collection.skipped_lines(), qint64(plain.skipped_lines.size()));
        QCOMPARE(file.collection.first_skipped_line(), plain.skipped_lines.front());
    }
}

void PuzzleCollectionTest::randomCollectionsAgreeWithPlainReading()
{
    // Files put together from puzzle lines, near misses, comments, blank
    // lines, names, stray bytes and every kind of line end: the reader's
    // collection is the plain reading's, puzzle for puzzle.
    std::mt19937 random(19);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const QByteArray white(" \t\x0B\x0C");
    const QList<QByteArray> line_ends{"\n", "\r\n", "\r"};
    int collections = 0;
    int skipped_lines = 0;
    for (int round = 0; round < 600; ++round) {
        QByteArray content = pick(10) == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        const int lines = pick(12);
        for (int k = 0; k < lines; ++k) {
            QByteArray puzzle = pick(2) ? line_of(Boards::random_solution(random)) : dotted(Boards::sample());
            for (int blanked = pick(40); blanked > 0; --blanked)
                puzzle[pick(81)] = pick(2) ? '.' : '0';
            QByteArray text;
            switch (pick(8)) {
            case 0:
                text = "# komentář " + puzzle;
                break;
            case 1:
                text = QByteArray(pick(3), white[pick(white.size())]);
                break;
            case 2: // one character too few, too many, or one wrong
                text = pick(2) ? puzzle.left(80 - pick(3)) : puzzle + char('0' + pick(10));
                if (pick(2))
                    text[pick(text.size())] = char(pick(256));
                break;
            default:
                text = QByteArray(pick(3), white[pick(white.size())]) + puzzle;
                if (pick(3) == 0)
                    text += white[pick(white.size())] + QByteArray("název ") + char(pick(256));
                else if (pick(5) == 0)
                    text += QByteArray(pick(3), white[pick(white.size())]);
                break;
            }
            content += text;
            if (k + 1 < lines || pick(2))
                content += line_ends[pick(line_ends.size())];
        }

        const PuzzleFile file = round % 10 == 0
            ? PuzzleFile::read(Boards::write_file(dir.path(), QStringLiteral("random.txt"), content))
            : PuzzleFile::parse(content);
        const Boards::PlainReading plain = Boards::read_plainly(content);
        QCOMPARE(file.status == Status::loaded, plain.loads);
        QCOMPARE(puzzles_of(file.collection), formatted(plain.collection));
        QCOMPARE(file.collection.skipped_lines(), qint64(plain.skipped_lines.size()));
        if (!plain.collection.empty()) {
            ++collections;
            QCOMPARE(Boards::format(file.board), Boards::format(plain.collection.front()));
            QCOMPARE(file.collection.first_skipped_line(), plain.skipped_lines.empty() ? 0 : plain.skipped_lines[0]);
        }
        skipped_lines += int(plain.skipped_lines.size());
    }
    // Both kinds of file and skipped lines came up often enough to count.
    QVERIFY2(collections > 200 && collections < 590, qPrintable(QString::number(collections)));
    QVERIFY2(skipped_lines > 300, qPrintable(QString::number(skipped_lines)));
}

void PuzzleCollectionTest::fileChangedAfterReading()
{
    const QByteArray first = line_of(Boards::sample());
    const QByteArray second = line_of(Boards::solved_empty());
    const QString path = Boards::write_file(dir.path(), QStringLiteral("changed.txt"), first + "\n" + second + "\n");
    const PuzzleFile file = PuzzleFile::read(path);
    QCOMPARE(file.collection.size(), std::size_t(2));

    // Replaced by another file under the same name, as editors save: the
    // collection still reads the file it indexed.
    const QString other = Boards::write_file(dir.path(), QStringLiteral("other.txt"), "# jiný\n");
    QVERIFY(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    QCOMPARE(puzzles_of(file.collection), (QStringList{Boards::format(Boards::sample()), QString::fromLatin1(second)}));

    // Changed in place, the same size: no puzzle is read from it any more,
    // neither the one whose line changed nor the one whose did not.
    const QString in_place = Boards::write_file(dir.path(), QStringLiteral("in_place.txt"), first + "\n" + second);
    const PuzzleFile changing = PuzzleFile::read(in_place);
    QFile rewrite(in_place);
    QVERIFY(rewrite.open(QIODevice::ReadWrite));
    QVERIFY(rewrite.seek(first.size() + 1));
    QVERIFY(rewrite.write("x") == 1);
    rewrite.close();
    QCOMPARE(puzzles_of(changing.collection),
             (QStringList{QStringLiteral("unreadable"), QStringLiteral("unreadable")}));
    QVERIFY(!changing.collection.puzzle(2));

    // Cut short: the last puzzle is gone.
    QVERIFY(QFile::resize(in_place, first.size() + 40));
    QVERIFY(!changing.collection.puzzle(1));
}

void PuzzleCollectionTest::cancelledRead()
{
    const QByteArray content = (line_of(Boards::sample()) + "\n").repeated(1000);
    const QString path = Boards::write_file(dir.path(), QStringLiteral("cancel.txt"), content);

    // Progress is told after every chunk, up to the whole file.
    std::vector<qint64> told;
    const PuzzleFile whole = PuzzleFile::read(path, [&told, &content](qint64 done, qint64 total) {
        told.push_back(done);
        return total == content.size();
    });
    QCOMPARE(whole.status, Status::loaded);
    QCOMPARE(whole.collection.size(), std::size_t(1000));
    QCOMPARE(told.size(), std::size_t((content.size() + PuzzleFile::chunk_size - 1) / PuzzleFile::chunk_size));
    QCOMPARE(told.back(), qint64(content.size()));

    // A false answer stops the read: nothing is loaded.
    int calls = 0;
    const PuzzleFile cancelled = PuzzleFile::read(path, [&calls](qint64, qint64) { return ++calls < 2; });
    QCOMPARE(cancelled.status, Status::cancelled);
    QCOMPARE(calls, 2);
    QVERIFY(cancelled.collection.empty());
    QCOMPARE(PuzzleFile::parse(content, [](qint64, qint64) { return false; }).status, Status::cancelled);
}

void PuzzleCollectionTest::savedTextsReadBack()
{
    // Whatever the board, its nine rows load as nine rows and its line as a
    // collection of one, the same board both ways.
    std::mt19937 random(7);
    std::vector<Board> boards{Boards::empty(), Boards::sample(), Boards::solved_sample(), Boards::nineteen_digits()};
    for (int k = 0; k < 50; ++k)
        boards.push_back(Boards::random_consistent_board(random, k % 40));
    for (const Board &board : boards) {
        const PuzzleFile rows = PuzzleFile::parse(InferencniModul::puzzle_rows_text(board));
        QCOMPARE(rows.status, Status::loaded);
        QVERIFY(rows.collection.empty());
        QCOMPARE(Boards::format(rows.board), Boards::format(board));

        const PuzzleFile line = PuzzleFile::parse(InferencniModul::puzzle_line_text(board));
        QCOMPARE(line.status, Status::loaded);
        QCOMPARE(line.collection.size(), std::size_t(1));
        QCOMPARE(Boards::format(line.board), Boards::format(board));
    }
    QCOMPARE(InferencniModul::puzzle_rows_text(Boards::sample()), Boards::rows_of(Boards::sample()));
    QCOMPARE(InferencniModul::puzzle_line_text(Boards::sample()), line_of(Boards::sample()) + "\n");
}

QTEST_GUILESS_MAIN(PuzzleCollectionTest)
#include "tst_puzzle_collection.moc"

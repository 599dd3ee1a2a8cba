// The board snapshot in words, which screen readers read for a field
// explanation, against the snapshot the explanation draws: read back into
// digits, blanks and the explained field, over many boards and every field
// the search filled, the words give the drawn snapshot row by row.

#include "BazeDat.h"
#include "KomunikacniModul_texts.h"
#include "VysvetlovaciModul.h"
#include "boards.h"

#include <QRegularExpression>
#include <QtTest>

#include <random>

namespace K = KomunikacniModul;

namespace {

// A drawn snapshot row as tokens: each field's digit, "x" for the explained
// field, "_" for a blank; the bars set aside.
QString drawn_row(const QString &line)
{
    QString tokens;
    for (const QChar character : line) {
        if (character.isDigit() || character == K::actual_position.at(0))
            tokens += character;
        else if (character == K::blank_field.at(0))
            tokens += QLatin1Char('_');
    }
    return tokens;
}

// The same tokens from a row in words.
QString row_in_words(const QString &sentence, int row)
{
    const QString lead = QStringLiteral("Řádek %1: ").arg(row);
    if (!sentence.startsWith(lead) || !sentence.endsWith(QLatin1Char('.')))
        return QStringLiteral("?") + sentence;
    QString tokens;
    const QRegularExpression run(QStringLiteral("^(\\d+) (prázdná pole|prázdných polí)$"));
    for (const QString &entry : sentence.mid(lead.size()).chopped(1).split(QStringLiteral(", "))) {
        const QRegularExpressionMatch match = run.match(entry);
        if (entry == K::snapshot_explained_field)
            tokens += QLatin1Char('x');
        else if (entry == QStringLiteral("prázdné pole"))
            tokens += QLatin1Char('_');
        else if (match.hasMatch())
            tokens += QString(match.captured(1).toInt(), QLatin1Char('_'));
        else if (entry.size() == 1 && entry.at(0).isDigit())
            tokens += entry;
        else
            return QStringLiteral("?") + entry;
    }
    return tokens;
}

} // namespace

class SnapshotWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void wordsGiveTheDrawnSnapshot();
};

void SnapshotWordsTest::wordsGiveTheDrawnSnapshot()
{
    std::mt19937 random(18);
    std::vector<BazeDat::Board> boards = Boards::generated_boards(random, 15, 15);
    boards.push_back(Boards::sample());
    boards.push_back(Boards::empty());
    int explained = 0;
    for (const BazeDat::Board &board : boards) {
        const auto sudoku = Boards::solved(board);
        if (!sudoku)
            continue;
        for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field) {
            const QString coordinate = Boards::coordinate(field);
            const QString words = VysvetlovaciModul::snapshot_in_words(coordinate, *sudoku);
            if (board[static_cast<std::size_t>(field)] != 0) {
                // A given digit's explanation draws no snapshot.
                QCOMPARE(words, QString());
                continue;
            }
            const QStringList drawn =
                VysvetlovaciModul::explain_tile_value_choice(coordinate, *sudoku).split(QLatin1Char('\n'));
            const QStringList spoken = words.split(QLatin1Char('\n'));
            QCOMPARE(spoken.value(0), K::snapshot_heading(coordinate));
            QCOMPARE(spoken.size(), 10);
            // The drawn snapshot: the 11 lines after the heading, less the
            // two dashed ones.
            QStringList rows;
            for (int line = 1; line <= 11; ++line)
                if (!drawn.value(line).startsWith(QLatin1Char('-')))
                    rows << drawn.value(line);
            QCOMPARE(rows.size(), 9);
            for (int row = 0; row < 9; ++row)
                QCOMPARE(row_in_words(spoken[row + 1], row), drawn_row(rows[row]));
            ++explained;
        }
    }
    QVERIFY(explained > 1000);
}

QTEST_GUILESS_MAIN(SnapshotWordsTest)
#include "tst_snapshot_words.moc"

// A paste says what it did: a text that is no whole puzzle leaves the board
// exactly as it was and says why in the status bar; one character is typed;
// the clipboard is read once. Built for both editions.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "boards.h"
#include "window_helpers.h"

#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QStandardPaths>
#include <QtTest>

using BazeDat::Board;
using InferencniModul::MainWindow;
using namespace WindowHelpers;

namespace {

QString status(MainWindow &window) { return window.status_message->text(); }

// Text on the clipboard that counts how often it is read.
class CountingMimeData : public QMimeData
{
public:
    explicit CountingMimeData(const QString &text, int *reads) : content(text), counter(reads) {}

    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString &format) const override { return format == QLatin1String("text/plain"); }

protected:
    QVariant retrieveData(const QString &format, QVariant::Type) const override
    {
        if (format != QLatin1String("text/plain"))
            return {};
        ++*counter;
        return content;
    }

private:
    QString content;
    int *counter;
};

// The board before each paste: a few typed digits, one of them in the cell
// pasted into.
Board typed_board()
{
    Board board{};
    board[0] = 5;
    board[40] = 4;
    board[80] = 9;
    return board;
}

} // namespace

class PasteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refused_data();
    void refused();
    void oneCharacterIsTyped_data();
    void oneCharacterIsTyped();
    void clipboardReadOnce_data();
    void clipboardReadOnce();
    void middleClickPastesTheSelection();
    void paste_data();
    void paste();
    void pasteThroughTheContextMenu();
};

void PasteTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void PasteTest::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const QString line = Boards::format(Boards::sample());
    const QString rows = QString::fromLatin1(Boards::rows_of(Boards::sample()));
    QTest::newRow("80 characters") << line.left(80)
                                   << QStringLiteral("Sudoku nebylo vloženo: text má 80 polí místo 81.");
    QTest::newRow("82 characters") << line + QLatin1Char('0')
                                   << QStringLiteral("Sudoku nebylo vloženo: text má 82 polí místo 81.");
    QTest::newRow("three digits: 3 pole")
        << QStringLiteral("123") << QStringLiteral("Sudoku nebylo vloženo: text má 3 pole místo 81.");
    QTest::newRow("81 and a word")
        << line + QStringLiteral(" sudoku")
        << QStringLiteral("Sudoku nebylo vloženo: text obsahuje znak „s“, který do zadání sudoku nepatří.");
    QTest::newRow("a grid drawn with | and ------+, a row short")
        << QStringLiteral("5 3 . | . 7 . | . . .\n6 . . | 1 9 5 | . . .\n. 9 8 | . . . | . 6 .\n"
                          "------+-------+------\n8 . . | . 6 . | . . 3\n4 . . | 8 . 3 | . . 1\n"
                          "7 . . | . 2 . | . . 6\n------+-------+------\n. 6 . | . . . | 2 8 .\n")
        << QStringLiteral("Sudoku nebylo vloženo: text má 63 polí místo 81.");
    QTest::newRow("a sentence that starts with 9")
        << QStringLiteral("9 lidí z 10 řeší sudoku tužkou.")
        << QStringLiteral("Sudoku nebylo vloženo: text obsahuje znak „l“, který do zadání sudoku nepatří.");
    QTest::newRow("a puzzle file with a 10")
        << QStringLiteral("10") + rows.mid(1)
        << QStringLiteral("Sudoku nebylo vloženo: na 1. řádku textu je „10“, a to není číslo od 0 do 9.");
    QTest::newRow("100 MB of 7")
        << QString(100 * 1000 * 1000, QLatin1Char('7'))
        << QStringLiteral("Sudoku nebylo vloženo: text je na zadání sudoku příliš dlouhý (100000000 znaků).");
    QTest::newRow("white space only") << QStringLiteral(" \n ")
                                      << QStringLiteral("Sudoku nebylo vloženo: vkládaný text je prázdný.");
    QTest::newRow("an invisible character, by its code")
        << line.left(40) + QChar(0x200B) + line.mid(40)
        << QStringLiteral("Sudoku nebylo vloženo: text obsahuje znak „U+200B“, který do zadání sudoku nepatří.");
    QTest::newRow("81 fields in no form") << line.left(40) + QLatin1Char('-') + line.mid(40)
                                          << QStringLiteral("Sudoku nebylo vloženo: text nemá podobu zadání sudoku.");
}

// The cells exactly as before, the cell's own text and undo untouched, and
// the reason in the status bar; the next edit takes the reason away.
void PasteTest::refused()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    MainWindow window;
    type_board(window, typed_board());
    QGuiApplication::clipboard()->setText(text);
    cell(window, 40)->setFocus();
    QTest::keyClick(cell(window, 40), Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();

    QCOMPARE(cell_texts(window), texts_of(typed_board()));
    QCOMPARE(status(window), message);
    QVERIFY(cell(window, 40)->isUndoAvailable());
    QTest::keyClicks(cell(window, 20), QStringLiteral("3"));
    QCOMPARE(status(window), QString());
}

void PasteTest::oneCharacterIsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a digit over a digit replaces it") << "7"
                                                      << "7";
    QTest::newRow("a digit with a line end") << " 7\n"
                                             << "7";
    QTest::newRow("0 is refused as typed") << "0"
                                           << "4";
    QTest::newRow("a letter is refused as typed") << "x"
                                                  << "4";
}

void PasteTest::oneCharacterIsTyped()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    MainWindow window;
    type_board(window, typed_board());
    QGuiApplication::clipboard()->setText(text);
    cell(window, 40)->setFocus();
    QTest::keyClick(cell(window, 40), Qt::Key_V, Qt::ControlModifier);
    Board expected = typed_board();
    expected[40] = shown.toInt();
    QCOMPARE(cell_texts(window), texts_of(expected));
    QCOMPARE(status(window), QString());
}

void PasteTest::clipboardReadOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a whole puzzle") << Boards::format(Boards::sample());
    QTest::newRow("one character") << QStringLiteral("7");
    QTest::newRow("a text refused") << Boards::format(Boards::sample()).left(80);
}

// One read per paste, whatever the text: an owner of the clipboard that
// never answers costs one of Qt's waits.
void PasteTest::clipboardReadOnce()
{
    QFETCH(QString, text);

    MainWindow window;
    int reads = 0;
    QGuiApplication::clipboard()->setMimeData(new CountingMimeData(text, &reads));
    cell(window, 40)->setFocus();
    QTest::keyClick(cell(window, 40), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(reads, 1);
    QVERIFY(cell_texts(window) != texts_of(Boards::empty()) || text.size() == 80);
    QGuiApplication::clipboard()->clear();
}

// Where the platform has an X selection (the AT-SPI check covers it under
// X11): a middle click pastes a whole puzzle from it.
void PasteTest::middleClickPastesTheSelection()
{
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        QTest::qSkip("no X selection on this platform", __FILE__, __LINE__);
        return;
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QGuiApplication::clipboard()->setText(Boards::format(Boards::sample()), QClipboard::Selection);
    QTest::mouseClick(cell(window, 40), Qt::MiddleButton);
    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));
}

void PasteTest::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("cells");

    const QStringList sample = texts_of(Boards::sample());
    QStringList one_digit = texts_of(Boards::empty());
    one_digit[40] = QStringLiteral("7");

    QTest::newRow("81 characters, 0 for empty") << Boards::format(Boards::sample()) << sample;
    QTest::newRow("dots for empty, with white space")
        << QStringLiteral("  53..7....6..195....98....6.8...6...34..8.3..17...2...6\n.6....28....419..5....8..79 ")
        << sample;
    QTest::newRow("nine rows of spaced digits") << QString::fromLatin1(Boards::rows_of(Boards::sample())) << sample;
    QTest::newRow("a puzzle file with a title line")
        << QStringLiteral("Sudoku\r\n") + QString::fromLatin1(Boards::rows_of(Boards::sample(), "\r\n")) << sample;
    QTest::newRow("one digit: into the cell") << QStringLiteral("7") << one_digit;
    QTest::newRow("80 characters: refused, the board as it was")
        << Boards::format(Boards::sample()).left(80) << texts_of(Boards::empty());
    QTest::newRow("a word: refused by the cell") << QStringLiteral("sudoku") << texts_of(Boards::empty());
}

void PasteTest::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, cells);

    for (const auto &keys : {QKeySequence(Qt::CTRL | int(Qt::Key_V)), QKeySequence(Qt::SHIFT | int(Qt::Key_Insert))}) {
        MainWindow window;
        QGuiApplication::clipboard()->setText(clipboard);
        cell(window, 40)->setFocus();
        QTest::keySequence(cell(window, 40), keys);
        QCOMPARE(cell_texts(window), cells);
        // Loaded as a file loads: still editable, normal weight.
        QVERIFY(!cell(window, 0)->isReadOnly());
        QVERIFY(!cell(window, 0)->font().bold());
    }
}

void PasteTest::pasteThroughTheContextMenu()
{
    MainWindow window;
    QGuiApplication::clipboard()->setText(Boards::format(Boards::sample()));
    QMenu *menu = cell(window, 12)->create_board_context_menu();
    QAction *paste = entry(menu, QStringLiteral("edit-paste"));
    QVERIFY(paste);
    paste->trigger();
    delete menu;
    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));
}

QTEST_MAIN(PasteTest)
#include "tst_paste.moc"

// Puzzles in and out of the full edition's window: a collection opened and
// moved through, a long read cancelled, the puzzle saved and loaded back, a
// failed save, a dropped file, and the explanation copied with its font.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "InferencniModul_puzzle_files.h"
#include "KomunikacniModul.h"
#include "KomunikacniModul_explanation_copy.h"
#include "KomunikacniModul_loading_texts.h"
#include "boards.h"
#include "modal_boxes.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using BazeDat::Board;
using InferencniModul::MainWindow;
using InferencniModul::PuzzleFiles;
using ModalBoxes::messages_during;
using namespace WindowHelpers;

Q_DECLARE_METATYPE(InferencniModul::PuzzleFiles::SavedForm)

namespace {

QByteArray line_of(const Board &board) { return Boards::format(board).toLatin1(); }

// Three puzzles, a comment and a bad line 3.
QByteArray three_puzzles()
{
    return "# tři sudoku\n" + line_of(Boards::sample()) + " ukázka\nnení sudoku\n"
        + line_of(Boards::famous_board(QStringLiteral("ai-escargot"))) + "\n\n"
        + line_of(Boards::famous_board(QStringLiteral("easter-monster"))) + "\n";
}

int first_empty(const Board &board)
{
    return static_cast<int>(std::find(board.begin(), board.end(), 0) - board.begin());
}

// The label of the collection's puzzle at position: the first one's line
// names it.
QString three_label(std::size_t position, int count = 3)
{
    return QStringLiteral("Sudoku %1 z %2").arg(position + 1).arg(count)
        + (position == 0 ? QStringLiteral(" – ukázka") : QString());
}

std::vector<Board> three_boards()
{
    return {Boards::sample(), Boards::famous_board(QStringLiteral("ai-escargot")),
            Boards::famous_board(QStringLiteral("easter-monster"))};
}

QByteArray read_all(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The enabled flags of the collection's entries: previous, next, first, last.
QString entries(MainWindow &window)
{
    QString flags;
    for (QAction *action : {window.puzzle_files->previous_action, window.puzzle_files->next_action,
                            window.puzzle_files->first_action, window.puzzle_files->last_action})
        flags += action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

// Sends a drag of the file over a widget and drops it there.
void drop_file(QWidget *target, const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint middle = target->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// Runs action as another user than root, so that a folder's permissions
// hold; false when the process cannot change its user back and forth.
bool as_nobody(const std::function<void()> &action)
{
    if (::geteuid() != 0) {
        action();
        return true;
    }
    if (::setegid(65534) != 0 || ::seteuid(65534) != 0)
        return false;
    action();
    return ::seteuid(0) == 0 && ::setegid(0) == 0;
}

} // namespace

class PuzzleInOutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuEntries();
    void collectionOpensAtItsFirstPuzzle();
    void movingThroughTheCollection();
    void movingOnFromASolvedPuzzle();
    void anotherFileEndsTheCollectionTheSampleLeavesIt();
    void collectionChangedOnDisk();
    void longReadCancelled();
    void savedAndLoadedBack_data();
    void savedAndLoadedBack();
    void saveDialogPicksTheForm();
    void namesShownWithThePuzzle();
    void namedPuzzleSavedAsSdk();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void droppedFileLoads();
    void explanationCopiedWithItsFont();
    void outputThatWouldDestroy_data();
    void outputThatWouldDestroy();
    void collectionRewrittenInPlace_data();
    void collectionRewrittenInPlace();
    void positionFollowsTheBoard();

private:
    QTemporaryDir dir;
};

void PuzzleInOutTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
}

void PuzzleInOutTest::menuEntries()
{
    MainWindow window;
    const QList<QAction *> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[1]->text(), QStringLiteral("&Sbírka"));
    QCOMPARE(menus[1]->menu()->actions(),
             (QList<QAction *>{window.puzzle_files->previous_action, window.puzzle_files->next_action,
                               window.puzzle_files->first_action, window.puzzle_files->last_action}));
    QCOMPARE(menus[2]->text(), QStringLiteral("&Uložit a tisk"));

    struct Entry
    {
        QAction *action;
        QString text;
        QKeySequence keys;
    };
    const std::vector<Entry> expected{
        {window.puzzle_files->previous_action, QStringLiteral("Předchozí sudoku"),
         QKeySequence(QStringLiteral("Ctrl+PgUp"))},
        {window.puzzle_files->next_action, QStringLiteral("Další sudoku"), QKeySequence(QStringLiteral("Ctrl+PgDown"))},
        {window.puzzle_files->first_action, QStringLiteral("První sudoku"), QKeySequence(QStringLiteral("Ctrl+Home"))},
        {window.puzzle_files->last_action, QStringLiteral("Poslední sudoku"), QKeySequence(QStringLiteral("Ctrl+End"))},
        {window.puzzle_files->save_action, QStringLiteral("Uložit sudoku…"), QKeySequence(QStringLiteral("Ctrl+S"))},
        {window.puzzle_files->print_action, QStringLiteral("Tisk…"), QKeySequence(QStringLiteral("Ctrl+P"))},
        {window.puzzle_files->pdf_action, QStringLiteral("Exportovat do PDF…"), QKeySequence()},
        {window.puzzle_files->field_explanations_action, QStringLiteral("Tisknout i vysvětlení všech polí"),
         QKeySequence()},
        {window.puzzle_files->person_path_action, QStringLiteral("Tisknout i postup člověka"), QKeySequence()},
        {window.puzzle_files->print_collection_action, QStringLiteral("Tisk sbírky jako pracovního listu…"),
         QKeySequence()},
        {window.puzzle_files->pdf_collection_action, QStringLiteral("Exportovat sbírku do PDF jako pracovní list…"),
         QKeySequence()},
        {window.puzzle_files->new_worksheet_action, QStringLiteral("Exportovat pracovní list nových sudoku do PDF…"),
         QKeySequence()},
    };
    QList<QAction *> output;
    for (QAction *action : menus[2]->menu()->actions())
        if (!action->isSeparator())
            output << action;
    QCOMPARE(output.size(), 8);
    for (const Entry &entry : expected) {
        QCOMPARE(entry.action->text(), entry.text);
        QCOMPARE(entry.action->shortcut(), entry.keys);
    }
    QVERIFY(window.puzzle_files->field_explanations_action->isCheckable());
    QVERIFY(window.puzzle_files->person_path_action->isCheckable());

    // Without a collection only the puzzle's own entries work, in both
    // states.
    QCOMPARE(entries(window), QStringLiteral("0000"));
    QVERIFY(!window.puzzle_files->print_collection_action->isEnabled()
            && !window.puzzle_files->pdf_collection_action->isEnabled());
    for (int round = 0; round < 2; ++round) {
        QVERIFY(window.puzzle_files->save_action->isEnabled() && window.puzzle_files->print_action->isEnabled()
                && window.puzzle_files->pdf_action->isEnabled());
        click_solve(window);
    }
}

void PuzzleInOutTest::collectionOpensAtItsFirstPuzzle()
{
    const QString path = Boards::write_file(dir.path(), QStringLiteral("three.txt"), three_puzzles());
    MainWindow window;
    QTest::keyClicks(cell(window, 2), QStringLiteral("9"));
    QCOMPARE(messages_during([&] { window.parse_file(path); }).size(), std::size_t(0));

    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));
    QCOMPARE(window.puzzle_files->position_label->text(), three_label(0));
    // The bad line is told, not hidden; the board is the first puzzle.
    QCOMPARE(window.status_message->text(), QStringLiteral("Řádek 3 souboru není sudoku, program ho vynechal."));
    QCOMPARE(entries(window), QStringLiteral("0101"));
    QVERIFY(window.puzzle_files->print_collection_action->isEnabled()
            && window.puzzle_files->pdf_collection_action->isEnabled());

    // More than one bad line: how many, and the first.
    const QString worse = Boards::write_file(dir.path(), QStringLiteral("worse.txt"),
                                             "x\n" + three_puzzles() + "y\n" + line_of(Boards::empty()));
    QCOMPARE(messages_during([&] { window.parse_file(worse); }).size(), std::size_t(0));
    QCOMPARE(window.puzzle_files->position_label->text(), three_label(0, 4));
    QCOMPARE(window.status_message->text(),
             QStringLiteral("Program vynechal řádky souboru, které nejsou sudoku: celkem 3, první z nich je řádek 1."));

    // A file of one line is one puzzle, no collection to move through.
    const QString single = Boards::write_file(dir.path(), QStringLiteral("single.txt"),
                                              "\n  " + line_of(Boards::solved_empty()) + "  \n\n");
    QCOMPARE(messages_during([&] { window.parse_file(single); }).size(), std::size_t(0));
    QCOMPARE(cell_texts(window), texts_of(Boards::solved_empty()));
    QCOMPARE(window.puzzle_files->position_label->text(), QString());
    QCOMPARE(window.status_message->text(), QString());
    QCOMPARE(entries(window), QStringLiteral("0000"));
}

void PuzzleInOutTest::movingThroughTheCollection()
{
    const QString path = Boards::write_file(dir.path(), QStringLiteral("three.txt"), three_puzzles());
    const std::vector<Board> boards = three_boards();
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.parse_file(path);

    struct Move
    {
        QKeySequence keys;
        std::size_t position;
        const char *entries;
    };
    // The keys as a user presses them in a cell, the line edit's own
    // Ctrl+Home and Ctrl+End included.
    const std::vector<Move> moves{
        {QKeySequence(QStringLiteral("Ctrl+PgDown")), 1, "1111"},
        {QKeySequence(QStringLiteral("Ctrl+PgDown")), 2, "1010"},
        {QKeySequence(QStringLiteral("Ctrl+PgDown")), 2, "1010"},
        {QKeySequence(QStringLiteral("Ctrl+Home")), 0, "0101"},
        {QKeySequence(QStringLiteral("Ctrl+PgUp")), 0, "0101"},
        {QKeySequence(QStringLiteral("Ctrl+End")), 2, "1010"},
        {QKeySequence(QStringLiteral("Ctrl+PgUp")), 1, "1111"},
    };
    for (const Move &move : moves) {
        cell(window, 40)->setFocus();
        QTest::keySequence(QApplication::focusWidget(), move.keys);
        QCOMPARE(window.puzzle_files->collection_position(), move.position);
        QCOMPARE(cell_texts(window), texts_of(boards[move.position]));
        QCOMPARE(window.puzzle_files->position_label->text(), three_label(move.position));
        QCOMPARE(entries(window), QString::fromLatin1(move.entries));
    }
}

void PuzzleInOutTest::movingOnFromASolvedPuzzle()
{
    const QString path = Boards::write_file(dir.path(), QStringLiteral("three.txt"), three_puzzles());
    MainWindow window;
    window.parse_file(path);
    click_solve(window);
    QVERIFY(window.state() == MainWindow::State::solved);
    QCOMPARE(entries(window), QStringLiteral("0101"));

    window.puzzle_files->next_action->trigger();
    QVERIFY(window.state() == MainWindow::State::editing);
    QCOMPARE(cell_texts(window), texts_of(three_boards()[1]));
    for (QLineEdit *box : window.scene->text_boxes)
        QVERIFY(!box->isReadOnly() && !box->font().bold());
    QCOMPARE(window.scene->explanation_area->toPlainText(), QString());
}

void PuzzleInOutTest::anotherFileEndsTheCollectionTheSampleLeavesIt()
{
    const QString path = Boards::write_file(dir.path(), QStringLiteral("three.txt"), three_puzzles());
    const QString rows = Boards::write_file(dir.path(), QStringLiteral("rows.txt"),
                                            Boards::rows_of(Boards::solved_sample()));
    const QString bad = Boards::write_file(dir.path(), QStringLiteral("bad.txt"), "nic\n");
    MainWindow window;
    window.parse_file(path);
    window.puzzle_files->next_action->trigger();

    // A refused file changes nothing.
    const auto messages = messages_during([&] { window.parse_file(bad); });
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text, QStringLiteral("Nevalidní formát vstupního souboru!"));
    QCOMPARE(window.puzzle_files->position_label->text(), QStringLiteral("Sudoku 2 z 3"));
    QCOMPARE(cell_texts(window), texts_of(three_boards()[1]));

    window.parse_file(rows);
    QCOMPARE(cell_texts(window), texts_of(Boards::solved_sample()));
    QCOMPARE(window.puzzle_files->position_label->text(), QString());
    QCOMPARE(entries(window), QStringLiteral("0000"));

    // The sample is no puzzle of the collection, which stays open: the
    // label goes, and the next move starts from the puzzle shown last.
    window.parse_file(path);
    window.load_default->trigger();
    QCOMPARE(window.puzzle_files->position_label->text(), QString());
    QCOMPARE(window.puzzle_files->open_collection().size(), std::size_t(3));
    window.puzzle_files->next_action->trigger();
    QCOMPARE(cell_texts(window), texts_of(three_boards()[1]));
    QCOMPARE(window.puzzle_files->position_label->text(), QStringLiteral("Sudoku 2 z 3"));
}

void PuzzleInOutTest::collectionChangedOnDisk()
{
    const QString path = Boards::write_file(dir.path(), QStringLiteral("changing.txt"), three_puzzles());
    MainWindow window;
    window.parse_file(path);
    // The second puzzle's line overwritten in place.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(three_puzzles().indexOf(line_of(three_boards()[1]))));
    QVERIFY(file.write("abc") == 3);
    file.close();

    const auto messages = messages_during([&] { window.puzzle_files->next_action->trigger(); });
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text,
             QStringLiteral("Sudoku se ze sbírky nepodařilo načíst, soubor se od otevření změnil. Otevřete ho znovu."));
    // The board is kept, and the collection closed.
    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));
    QVERIFY(window.puzzle_files->open_collection().empty());
    QCOMPARE(window.puzzle_files->position_label->text(), QString());
    QCOMPARE(entries(window), QStringLiteral("0000"));
}

void PuzzleInOutTest::longReadCancelled()
{
    // Four gibibytes without a line end, sparse: on no disk, but read byte
    // for byte; far longer than half a second.
    const QString large = dir.filePath(QStringLiteral("large.txt"));
    {
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(4) << 30));
    }
    const QString path = Boards::write_file(dir.path(), QStringLiteral("three.txt"), three_puzzles());
    MainWindow window;
    window.show();
    window.parse_file(path);
    window.puzzle_files->next_action->trigger();
    const QStringList before = cell_texts(window);

    struct Seen
    {
        int dialogs = 0;
        QString label;
        QString button;
        QWidget *parent = nullptr;
    } seen;
    ModalBoxes::closing([&] { window.parse_file(large); },
                        [&](QWidget *modal) {
                            if (auto *progress = qobject_cast<QProgressDialog *>(modal)) {
                                ++seen.dialogs;
                                seen.label = progress->labelText();
                                seen.parent = progress->parentWidget();
                                if (auto *button = progress->findChild<QPushButton *>())
                                    seen.button = button->text();
                                if (auto *button = progress->findChild<QPushButton *>())
                                    button->click();
                            } else {
                                modal->close();
                            }
                        });
    QCOMPARE(seen.dialogs, 1);
    QCOMPARE(seen.label, QStringLiteral("Načítá se soubor…"));
    QCOMPARE(seen.button, QStringLiteral("Zrušit"));
    QCOMPARE(seen.parent, &window);
    // The board and the collection as they were.
    QCOMPARE(cell_texts(window), before);
    QCOMPARE(window.puzzle_files->position_label->text(), QStringLiteral("Sudoku 2 z 3"));
    QCOMPARE(window.puzzle_files->open_collection().size(), std::size_t(3));
    window.puzzle_files->next_action->trigger();
    QCOMPARE(cell_texts(window), texts_of(three_boards()[2]));
}

void PuzzleInOutTest::savedAndLoadedBack_data()
{
    QTest::addColumn<PuzzleFiles::SavedForm>("form");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QByteArray>("content");

    const QByteArray rows = Boards::rows_of(Boards::sample());
    const QByteArray line = line_of(Boards::sample()) + "\n";
    QTest::newRow("nine rows, as typed") << PuzzleFiles::SavedForm::rows << false << rows;
    QTest::newRow("one line, as typed") << PuzzleFiles::SavedForm::one_line << false << line;
    QTest::newRow("nine rows of a solved puzzle: its givens") << PuzzleFiles::SavedForm::rows << true << rows;
    QTest::newRow("one line of a solved puzzle: its givens") << PuzzleFiles::SavedForm::one_line << true << line;
    QTest::newRow(".sdk, a puzzle without a name: its rows alone")
        << PuzzleFiles::SavedForm::sdk << true
        << QByteArray("53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n"
                      "....8..79\n");
}

void PuzzleInOutTest::savedAndLoadedBack()
{
    QFETCH(PuzzleFiles::SavedForm, form);
    QFETCH(bool, solved);
    QFETCH(QByteArray, content);

    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    QFile::remove(path);
    MainWindow window;
    type_board(window, Boards::sample());
    if (solved)
        click_solve(window);
    bool saved = false;
    QCOMPARE(messages_during([&] { saved = window.puzzle_files->save_puzzle(path, form); }).size(), std::size_t(0));
    QVERIFY(saved);
    QCOMPARE(read_all(path), content);
    // Nothing left beside it.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("saved.txt*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("saved.txt")});

    MainWindow other;
    QCOMPARE(messages_during([&] { other.parse_file(path); }).size(), std::size_t(0));
    QCOMPARE(cell_texts(other), texts_of(Boards::sample()));
}

void PuzzleInOutTest::saveDialogPicksTheForm()
{
    const QString path = dir.filePath(QStringLiteral("picked"));
    MainWindow window;
    type_board(window, Boards::sample());
    QStringList filters;
    QString title;
    ModalBoxes::closing([&] { window.puzzle_files->save_action->trigger(); },
                        [&](QWidget *modal) {
                            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                                title = dialog->windowTitle();
                                filters = dialog->nameFilters();
                                dialog->selectNameFilter(filters.value(1));
                                dialog->selectFile(path);
                                static_cast<QDialog *>(dialog)->accept();
                            } else {
                                modal->close();
                            }
                        });
    QCOMPARE(title, QStringLiteral("Uložit sudoku"));
    QCOMPARE(filters,
             (QStringList{QStringLiteral("Sudoku v devíti řádcích (*.txt)"),
                          QStringLiteral("Sudoku na jednom řádku (*.txt)"),
                          QStringLiteral("Sudoku s názvem, formát SadMan (*.sdk)")}));
    // The suffix added to a name without one.
    QCOMPARE(read_all(path + QStringLiteral(".txt")), line_of(Boards::sample()) + "\n");
}

// The names of famous.txt, each after its puzzle, as the file itself gives
// them apart from the program; read by a screen reader as the label comes,
// and with the note after a solve; through undo and redo with their puzzle.
void PuzzleInOutTest::namesShownWithThePuzzle()
{
    const std::vector<Boards::NamedBoard> famous = Boards::famous();
    const int count = static_cast<int>(famous.size());
    const auto label = [&](std::size_t index) {
        return QStringLiteral("Sudoku %1 z %2 – %3").arg(index + 1).arg(count).arg(famous[index].name);
    };
    MainWindow window;
    window.parse_file(QStringLiteral(SUDOKU_PUZZLES_FILE));
    QCOMPARE(window.puzzle_files->open_collection().size(), famous.size());
    QCOMPARE(window.puzzle_files->position_label->text(), label(0));
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(window.puzzle_files->position_label);
    QCOMPARE(shown->role(), QAccessible::Notification);
    QCOMPARE(shown->text(QAccessible::Name), label(0));

    for (std::size_t index = 1; index < famous.size(); ++index) {
        window.puzzle_files->next_action->trigger();
        QCOMPARE(cell_texts(window), texts_of(famous[index].board));
        QCOMPARE(window.puzzle_files->position_label->text(), label(index));
        QCOMPARE(window.puzzle_files->shown_name(), famous[index].name);
    }
    window.puzzle_files->first_action->trigger();
    window.puzzle_files->next_action->trigger();
    click_solve(window);
    QCOMPARE(window.puzzle_files->position_label->text(), label(1));
    QCOMPARE(window.puzzle_note->accessibleDescription(), label(1));
    // RESET empties the board; undo brings the puzzle back, and the one
    // before it.
    click_solve(window);
    QCOMPARE(window.puzzle_files->position_label->text(), QString());
    window.undo_action->trigger();
    QCOMPARE(cell_texts(window), texts_of(famous[1].board));
    QCOMPARE(window.puzzle_files->position_label->text(), label(1));
    window.undo_action->trigger();
    QCOMPARE(cell_texts(window), texts_of(famous[0].board));
    QCOMPARE(window.puzzle_files->position_label->text(), label(0));
    window.redo_action->trigger();
    QCOMPARE(window.puzzle_files->position_label->text(), label(1));

    // A digit typed over the puzzle makes it another one, without a name.
    QTest::keyClicks(cell(window, first_empty(famous[1].board)), QStringLiteral("1"));
    QCOMPARE(window.puzzle_files->position_label->text(), QString());
    QCOMPARE(window.puzzle_files->shown_name(), QString());

    // An .sdk file's name, without a position.
    const QString sdk = Boards::write_file(dir.path(), QStringLiteral("monster.sdk"),
                                           "#AAlan Hu\n#DEaster Monster\n1.......2\n.9.4...5.\n..6...7..\n"
                                           ".5.9.3...\n....7....\n...85..4.\n7.....6..\n.3...9.8.\n..2.....1\n");
    QCOMPARE(messages_during([&] { window.parse_file(sdk); }).size(), std::size_t(0));
    QCOMPARE(cell_texts(window), texts_of(Boards::famous_board(QStringLiteral("easter-monster"))));
    QCOMPARE(window.puzzle_files->position_label->text(), QStringLiteral("Sudoku – Easter Monster"));
    QCOMPARE(entries(window), QStringLiteral("0000"));
    // A file without a name takes the label away.
    window.parse_file(Boards::write_file(dir.path(), QStringLiteral("rows.txt"), Boards::rows_of(Boards::sample())));
    QCOMPARE(window.puzzle_files->position_label->text(), QString());
}

// Saved in the .sdk form, a named puzzle keeps its name, and the dialog
// offers that form, under the name.
void PuzzleInOutTest::namedPuzzleSavedAsSdk()
{
    MainWindow window;
    window.parse_file(QStringLiteral(SUDOKU_PUZZLES_FILE));
    window.puzzle_files->last_action->trigger();
    window.puzzle_files->previous_action->trigger();
    const QString name = window.puzzle_files->shown_name();
    QCOMPARE(name, Boards::famous()[Boards::famous().size() - 2].name);
    click_solve(window);

    QString filter;
    QStringList offered;
    const QString path = dir.filePath(QStringLiteral("named"));
    QFile::remove(path + QStringLiteral(".sdk"));
    ModalBoxes::closing([&] { window.puzzle_files->save_action->trigger(); },
                        [&](QWidget *modal) {
                            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                                filter = dialog->selectedNameFilter();
                                offered = dialog->selectedFiles();
                                dialog->selectFile(path);
                                static_cast<QDialog *>(dialog)->accept();
                            } else {
                                modal->close();
                            }
                        });
    QCOMPARE(filter, QStringLiteral("Sudoku s názvem, formát SadMan (*.sdk)"));
    QCOMPARE(offered.size(), 1);
    QCOMPARE(QFileInfo(offered.front()).fileName(), name + QStringLiteral(".sdk"));
    const QByteArray saved = read_all(path + QStringLiteral(".sdk"));
    QVERIFY2(saved.startsWith("#D" + name.toUtf8() + "\n"), saved.constData());

    MainWindow other;
    other.parse_file(path + QStringLiteral(".sdk"));
    QCOMPARE(other.scene->shown_board(), window.typed_puzzle());
    QCOMPARE(other.puzzle_files->position_label->text(), QStringLiteral("Sudoku – ") + name);
}

void PuzzleInOutTest::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a read-only folder") << "read-only folder";
    QTest::newRow("a full disk: the file may not grow") << "file size limit";
}

void PuzzleInOutTest::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, kind);

    QTemporaryDir place;
    QVERIFY(place.isValid());
    QVERIFY(QFile::setPermissions(place.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                      | QFile::ExeOther));
    const QByteArray old("# staré sudoku\n");
    const QString path = Boards::write_file(place.path(), QStringLiteral("old.txt"), old);
    if (kind == QLatin1String("read-only folder"))
        QVERIFY(QFile::setPermissions(place.path(),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

    MainWindow window;
    type_board(window, Boards::sample());
    bool saved = true;
    std::vector<ModalBoxes::Message> messages;
    const auto save = [&] {
        messages =
            messages_during([&] { saved = window.puzzle_files->save_puzzle(path, PuzzleFiles::SavedForm::rows); });
    };
    if (kind == QLatin1String("read-only folder")) {
        QVERIFY2(as_nobody(save), "cannot save as another user");
    } else if (kind == QLatin1String("file size limit")) {
        // Writing beyond the limit fails as on a full disk.
        rlimit before{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
        rlimit small = before;
        small.rlim_cur = 20;
        const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        save();
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &before) == 0);
        std::signal(SIGXFSZ, previous_handler);
    } else {
        save();
    }
    QVERIFY(QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(!saved);
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].title, QStringLiteral("Error"));
    QVERIFY2(messages[0].text.startsWith(QStringLiteral("Sudoku se nepodařilo uložit do souboru ") + path + " ("),
             qPrintable(messages[0].text));
    QVERIFY(messages[0].text.endsWith(QStringLiteral("). Pokud soubor už existoval, zůstal beze změny.")));
    // The reason is the system's, not the cancelling of the temporary file.
    QVERIFY2(!messages[0].text.contains(QStringLiteral("cancel"), Qt::CaseInsensitive), qPrintable(messages[0].text));
    if (kind == QLatin1String("file size limit"))
        QVERIFY(messages[0].text.contains(QStringLiteral(" (na disk se nezapsal celý obsah souboru). ")));
    // The old file as it was, and no temporary file left beside it.
    QCOMPARE(read_all(place.filePath(QStringLiteral("old.txt"))), old);
    QStringList expected{QStringLiteral("old.txt")};
    if (kind == QLatin1String("folder"))
        expected.prepend(QStringLiteral("folder"));
    QCOMPARE(QDir(place.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             expected);
}

void PuzzleInOutTest::droppedFileLoads()
{
    const QString path = Boards::write_file(dir.path(), QStringLiteral("three.txt"), three_puzzles());
    const QString rows = Boards::write_file(dir.path(), QStringLiteral("rows.txt"),
                                            Boards::rows_of(Boards::solved_empty()));
    MainWindow window;
    window.show();

    // On a cell, which would take dropped text itself.
    drop_file(cell(window, 10), path);
    QTRY_COMPARE(window.puzzle_files->position_label->text(), three_label(0));
    QCOMPARE(cell_texts(window), texts_of(Boards::sample()));

    // On the text area.
    drop_file(window.scene->explanation_area->viewport(), rows);
    QTRY_COMPARE(cell_texts(window), texts_of(Boards::solved_empty()));

    // Simple Sudoku's grid and an .sdk file, as a picked file.
    const QString grid = Boards::write_file(dir.path(), QStringLiteral("sample.ss"),
                                            "*-----------*\n|53.|.7.|...|\n|6..|195|...|\n|.98|...|.6.|\n"
                                            "|---+---+---|\n|8..|.6.|..3|\n|4..|8.3|..1|\n|7..|.2.|..6|\n"
                                            "|---+---+---|\n|.6.|...|28.|\n|...|419|..5|\n|...|.8.|.79|\n"
                                            "*-----------*\n");
    drop_file(cell(window, 10), grid);
    QTRY_COMPARE(cell_texts(window), texts_of(Boards::sample()));
    const QString sdk = Boards::write_file(dir.path(), QStringLiteral("empty.sdk"),
                                           "#DPrázdné\n" + QByteArray(".........\n").repeated(9));
    drop_file(cell(window, 10), sdk);
    QTRY_COMPARE(window.puzzle_files->position_label->text(), QStringLiteral("Sudoku – Prázdné"));
    QCOMPARE(cell_texts(window), texts_of(Boards::empty()));

    // Not while a solution is shown, as the menu's loading is not.
    window.load_default->trigger();
    click_solve(window);
    drop_file(cell(window, 10), rows);
    QTest::qWait(50);
    QCOMPARE(cell_texts(window), texts_of(Boards::solved_sample()));
}

void PuzzleInOutTest::explanationCopiedWithItsFont()
{
    MainWindow window;
    window.load_default->trigger();
    click_solve(window);
    pick(window.scene->list_widget, 1);
    window.scene->coordination_list->setCurrentText(QStringLiteral("C0"));
    click_explain(window);
    QTextEdit *area = window.scene->explanation_area;
    const QString text = area->toPlainText();
    QVERIFY(text.contains(QStringLiteral("| ")));
    auto *copy = area->findChild<KomunikacniModul::ExplanationCopy *>();
    QVERIFY(copy);

    const QString family = KomunikacniModul::explanation_font().family();
    const QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                                        "<pre style=\"font-family: '")
        + family + QStringLiteral("', monospace;\">") + text.toHtmlEscaped() + QStringLiteral("</pre></body></html>");

    // The copy key with nothing selected: the whole text, plain and HTML.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(area, QKeySequence::Copy);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), text);
    QCOMPARE(data->html(), html);

    // A selection of two lines: those lines, with a line feed between.
    QTextCursor cursor(area->document());
    cursor.movePosition(QTextCursor::NextBlock);
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 2);
    area->setTextCursor(cursor);
    QTest::keySequence(area, QKeySequence::Copy);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(QGuiApplication::clipboard()->text(), lines[1] + QLatin1Char('\n') + lines[2] + QLatin1Char('\n'));

    // "Kopírovat jako HTML": the HTML as the text too.
    area->setTextCursor(QTextCursor(area->document()));
    QCOMPARE(copy->copy_html_action->text(), QStringLiteral("Kopírovat jako HTML"));
    copy->copy_html_action->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), html);
}

void PuzzleInOutTest::outputThatWouldDestroy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("pdf");
    for (const bool pdf : {false, true}) {
        const char *what = pdf ? "PDF onto " : "saved onto ";
        QTest::newRow(qPrintable(what + QStringLiteral("the open collection's file"))) << "collection" << pdf;
        QTest::newRow(qPrintable(what + QStringLiteral("a link to the collection"))) << "link" << pdf;
        QTest::newRow(qPrintable(what + QStringLiteral("a FIFO"))) << "fifo" << pdf;
        QTest::newRow(qPrintable(what + QStringLiteral("a folder"))) << "folder" << pdf;
        QTest::newRow(qPrintable(what + QStringLiteral("a character device made here"))) << "device" << pdf;
    }
}

// Ctrl+S and the PDF export refuse, before anything is written, the file of
// the open collection and anything but a regular file: the error box says
// why, and the node and the collection stay as they were.
void PuzzleInOutTest::outputThatWouldDestroy()
{
    QFETCH(QString, kind);
    QFETCH(bool, pdf);
    QTemporaryDir place;
    const QString collection = Boards::write_file(place.path(), QStringLiteral("three.txt"), three_puzzles());
    QString path = place.filePath(QStringLiteral("out"));
    const QByteArray node = QFile::encodeName(path);
    if (kind == QLatin1String("collection"))
        path = collection;
    else if (kind == QLatin1String("link"))
        QVERIFY(::symlink("three.txt", node.constData()) == 0);
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(node.constData(), 0600) == 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(place.path()).mkdir(QStringLiteral("out")));
    else if (kind == QLatin1String("device") && ::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("Only root makes a device node.");
    struct stat before;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);

    MainWindow window;
    window.parse_file(collection);
    bool written = true;
    const auto messages = messages_during([&] {
        written = pdf ? window.puzzle_files->export_pdf(path, false)
                      : window.puzzle_files->save_puzzle(path, PuzzleFiles::SavedForm::rows);
    });
    QVERIFY(!written);
    QCOMPARE(messages.size(), std::size_t(1));
    const bool input = kind == QLatin1String("collection") || kind == QLatin1String("link");
    QVERIFY2(messages[0].text.contains(input ? QStringLiteral("je to soubor, ze kterého právě čte sudoku")
                                             : QStringLiteral("není to obyčejný soubor ani nové jméno souboru")),
             qPrintable(messages[0].text));
    struct stat after;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &after) == 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(read_all(collection), three_puzzles());
    window.puzzle_files->next_action->trigger();
    QCOMPARE(cell_texts(window), texts_of(three_boards()[1]));
}

void PuzzleInOutTest::collectionRewrittenInPlace_data()
{
    QTest::addColumn<bool>("same_time");
    QTest::newRow("the same size") << false;
    QTest::newRow("the same size and time of change") << true;
}

// Another collection of the same length written into the open one, as
// `cat other.txt > coll.txt` does: the next move tells so and closes the
// collection, and the board stays.
void PuzzleInOutTest::collectionRewrittenInPlace()
{
    QFETCH(bool, same_time);
    QTemporaryDir place;
    const QString path = Boards::write_file(place.path(), QStringLiteral("coll.txt"), three_puzzles());
    struct stat written;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &written) == 0);
    MainWindow window;
    window.parse_file(path);

    // The same lines with the last two puzzles swapped: every puzzle line
    // where one was, of the same length.
    QByteArray other = three_puzzles();
    const QByteArray second = line_of(three_boards()[1]);
    const QByteArray third = line_of(three_boards()[2]);
    other.replace(second, "@").replace(third, second).replace("@", third);
    QCOMPARE(other.size(), three_puzzles().size());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(other), other.size());
    }
    if (same_time) {
        const struct timespec times[2] = {written.st_atim, written.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
    }

    const auto messages = messages_during([&] { window.puzzle_files->next_action->trigger(); });
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text,
             QStringLiteral("Sudoku se ze sbírky nepodařilo načíst, soubor se od otevření změnil. Otevřete ho znovu."));
    QCOMPARE(cell_texts(window), texts_of(three_boards()[0]));
    QVERIFY(window.puzzle_files->open_collection().empty());
    QCOMPARE(window.puzzle_files->position_label->text(), QString());
}

// The position and its label go with the board: back through the moves
// with Ctrl+Z and forward with Ctrl+Y; a board that is no puzzle of the
// collection has no label, and the next move starts from the puzzle shown
// last.
void PuzzleInOutTest::positionFollowsTheBoard()
{
    QByteArray lines;
    std::vector<Board> boards;
    for (quint64 number = 1; number <= 200; ++number) {
        boards.push_back(*BazeZnalosti::generate_puzzle(BazeZnalosti::Level::easy, number));
        lines += line_of(boards.back()) + "\n";
    }
    const QString path = Boards::write_file(dir.path(), QStringLiteral("two_hundred.txt"), lines);
    MainWindow window;
    window.parse_file(path);
    const auto label = [&] { return window.puzzle_files->position_label->text(); };
    QCOMPARE(label(), QStringLiteral("Sudoku 1 z 200"));
    for (int move = 0; move < 150; ++move)
        window.puzzle_files->next_action->trigger();
    QCOMPARE(label(), QStringLiteral("Sudoku 151 z 200"));
    for (int back = 0; back < 150; ++back)
        window.undo_action->trigger();
    QCOMPARE(cell_texts(window), texts_of(boards[0]));
    QCOMPARE(label(), QStringLiteral("Sudoku 1 z 200"));
    QCOMPARE(entries(window), QStringLiteral("0101"));
    for (int forward = 0; forward < 20; ++forward)
        window.redo_action->trigger();
    QCOMPARE(label(), QStringLiteral("Sudoku 21 z 200"));
    window.puzzle_files->next_action->trigger();
    QCOMPARE(cell_texts(window), texts_of(boards[21]));
    QCOMPARE(label(), QStringLiteral("Sudoku 22 z 200"));

    // A digit typed over the puzzle: no longer the collection's, and back
    // when it is taken away again.
    const int empty = static_cast<int>(std::find(boards[21].begin(), boards[21].end(), 0) - boards[21].begin());
    QTest::keyClicks(cell(window, empty), QStringLiteral("9"));
    QCOMPARE(label(), QString());
    QTest::keyClick(cell(window, empty), Qt::Key_Backspace);
    QCOMPARE(label(), QStringLiteral("Sudoku 22 z 200"));

    // A pasted puzzle and a generated one drop the label; the next move
    // starts from puzzle 22.
    QGuiApplication::clipboard()->setText(Boards::format(Boards::sample()));
    window.paste_action(0);
    QCOMPARE(label(), QString());
    window.puzzle_files->next_action->trigger();
    QCOMPARE(cell_texts(window), texts_of(boards[22]));
    QCOMPARE(label(), QStringLiteral("Sudoku 23 z 200"));
    window.load_generated_puzzle(BazeZnalosti::Level::medium, 7);
    QCOMPARE(label(), QString());
    window.undo_action->trigger();
    QCOMPARE(label(), QStringLiteral("Sudoku 23 z 200"));
}

QTEST_MAIN(PuzzleInOutTest)
#include "tst_puzzle_io.moc"

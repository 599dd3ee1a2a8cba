// Printed pages as a reader gets them: the PDF of a puzzle and of a
// worksheet, read back with poppler's pdftotext and pdfinfo, from the window
// and from the command line without a display.

#include "BazeDat.h"
#include "BazeZnalosti_techniques.h"
#include "InferencniModul.h"
#include "InferencniModul_printed_puzzle.h"
#include "InferencniModul_puzzle_files.h"
#include "KomunikacniModul_loading_texts.h"
#include "KomunikacniModul_print.h"
#include "VysvetlovaciModul.h"
#include "boards.h"
#include "modal_boxes.h"
#include "program_runs.h"

#include <QAction>
#include <QDate>
#include <QFileDialog>
#include <QInputDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>

using BazeDat::Board;
using InferencniModul::MainWindow;

Q_DECLARE_METATYPE(Board)

namespace {

using ProgramRuns::Run;

Run run(const QString &program, const QStringList &arguments) { return ProgramRuns::run(program, arguments); }

// The text of the PDF's pages with all white space, the en space of the
// board snapshots too, as single spaces: how lines break on a page is the
// layout's business, the words and their order are what is checked.
QString words_of(const QString &text)
{
    QString words = text;
    words.replace(QChar(0x2002), QLatin1Char(' '));
    return words.simplified();
}

QString pdf_text(const QString &pdf, int page = 0)
{
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // In the layout of the page, so that a row of grids reads row by row.
    const Run result = run(QStringLiteral("pdftotext"),
                           arguments << QStringLiteral("-layout") << QStringLiteral("-enc") << QStringLiteral("UTF-8")
                                     << pdf << QStringLiteral("-"));
    if (result.exit_code != 0)
        qFatal("pdftotext failed on %s: %s", qPrintable(pdf), qPrintable(result.errors));
    return result.output;
}

// Each digit of the PDF's solution grid and whether its glyph is set in a
// bold font, read from the fonts of the glyphs themselves (pdftohtml -xml
// marks the runs of bold text): the grid's rows, top to bottom, are the
// runs of text right of its heading that hold nine digits or more, and a
// row's digits are its last nine.
struct PrintedDigit
{
    int digit = 0;
    bool bold = false;
};
std::vector<PrintedDigit> solution_grid_digits(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftohtml"),
                  {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"), QStringLiteral("-f"),
                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf});
    process.waitForFinished();
    const QString xml = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression text(QStringLiteral("<text top=\"(\\d+)\" left=\"(\\d+)\"[^>]*>(.*)</text>"));
    int heading_left = -1;
    std::vector<PrintedDigit> digits;
    for (QRegularExpressionMatchIterator it = text.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString content = match.captured(3);
        if (content.contains(QStringLiteral("Řešení"))) {
            heading_left = match.captured(2).toInt();
            continue;
        }
        if (heading_left < 0 || match.captured(2).toInt() < heading_left - 20)
            continue;
        std::vector<PrintedDigit> row;
        bool bold = false;
        for (int i = 0; i < content.size(); ++i) {
            if (content.midRef(i).startsWith(QLatin1String("<b>"))) {
                bold = true;
                i += 2;
            } else if (content.midRef(i).startsWith(QLatin1String("</b>"))) {
                bold = false;
                i += 3;
            } else if (content[i].isDigit()) {
                row.push_back({content[i].digitValue(), bold});
            }
        }
        if (row.size() >= 9)
            digits.insert(digits.end(), row.end() - 9, row.end());
    }
    return digits;
}

int pdf_pages(const QString &pdf)
{
    const Run result = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(result.output);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Where each of the texts first stands in words, each after the one before;
// empty when all do, else the first that does not.
QString missing_in_order(const QString &words, const QStringList &texts)
{
    int from = 0;
    for (const QString &text : texts) {
        const int at = words.indexOf(words_of(text), from);
        if (at < 0)
            return text;
        from = at + 1;
    }
    return QString();
}

QStringList lines_of(const QString &text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// The foot of every page: the program, its version, the date and the page.
const QRegularExpression footer(QStringLiteral("Řešitel sudoku (\\S+) · (\\d+)\\. (\\d+)\\. (\\d+) · strana (\\d+)"));

QString without_footer(QString text) { return text.remove(footer); }

// The digits a page's grids show, once its footer, its captions and a
// worksheet's heading are taken away: the grids' digits and, for each grid,
// its row labels 0-8.
QString grid_digits(const QString &pdf, int page)
{
    QString text = without_footer(pdf_text(pdf, page));
    text.remove(QRegularExpression(QStringLiteral("Sudoku č\\. N vytvoří[^\\n]*")));
    text.remove(QRegularExpression(QStringLiteral("(Řešení s|S)udoku (č\\. )?\\d+( – [^ \\n]+)?")));
    text.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return text;
}

// The row labels of a grid, as its digits count them.
constexpr int row_labels = 9;

} // namespace

class PrintTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sampleFromTheWindow();
    void solutionBoldAtTheProgramsDigits_data();
    void solutionBoldAtTheProgramsDigits();
    void fieldExplanations();
    void unsolvablePuzzle();
    void worksheet_data();
    void worksheet();
    void printDialog();
    void failedExportKeepsTheOldFile();
    void commandLine();
    void outputThatWouldDestroy_data();
    void outputThatWouldDestroy();
    void generatedWorksheet();
    void newWorksheetFromTheMenu();
    void footerOnEveryPage();
    void whyNotLinesAsTheWindowShowsThem();
    void namesOnThePages();
    void personPathAsAnOption();

private:
    QTemporaryDir dir;
};

void PrintTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: poppler-utils, which scripts/install-deps.sh installs");
}

void PrintTest::sampleFromTheWindow()
{
    const QString pdf = dir.filePath(QStringLiteral("sample.pdf"));
    MainWindow window;
    window.load_default->trigger();
    bool exported = false;
    QCOMPARE(ModalBoxes::messages_during([&] { exported = window.puzzle_files->export_pdf(pdf, false); }).size(),
             std::size_t(0));
    QVERIFY(exported);

    // The procedure's 52 lines, in their order, after the two grids'
    // headings and what the solve found.
    const auto solved = Boards::solved(Boards::sample());
    const QString procedure = VysvetlovaciModul::explain_solution_procedure(solved->stack);
    QCOMPARE(lines_of(procedure).size(), 52);
    const QString words = words_of(pdf_text(pdf));
    const QString missing = missing_in_order(words,
                                             QStringList{QStringLiteral("Zadání"), QStringLiteral("Řešení"),
                                                         QStringLiteral("Sudoku má právě jedno řešení.")}
                                                 + lines_of(procedure));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // Two pages: the grids and most of the procedure, then its end.
    QCOMPARE(pdf_pages(pdf), 2);
    QVERIFY(words_of(without_footer(pdf_text(pdf, 2))).endsWith(words_of(lines_of(procedure).back())));

    // Solved in the window, it prints the same puzzle: the givens, solved
    // again.
    window.scene->solve_button->click();
    const QString again = dir.filePath(QStringLiteral("solved.pdf"));
    QVERIFY(window.puzzle_files->export_pdf(again, false));
    QCOMPARE(words_of(pdf_text(again)), words);
}

void PrintTest::solutionBoldAtTheProgramsDigits_data()
{
    QTest::addColumn<Board>("puzzle");
    QTest::newRow("the sample") << Boards::sample();
    QTest::newRow("norvig's 17 givens") << Boards::famous_board(QStringLiteral("norvig-grid2-17-givens"));
    QTest::newRow("the empty board") << Board{};
}

// The printed solution grid is the solution, and exactly the program's
// digits are bold, the givens not.
void PrintTest::solutionBoldAtTheProgramsDigits()
{
    QFETCH(Board, puzzle);
    const QString pdf = dir.filePath(QStringLiteral("bold.pdf"));
    MainWindow window;
    window.replace_board(puzzle);
    QVERIFY(window.puzzle_files->export_pdf(pdf, false));
    const std::vector<PrintedDigit> digits = solution_grid_digits(pdf);
    QCOMPARE(digits.size(), std::size_t(81));
    const auto solver = Boards::solved(puzzle);
    QVERIFY(solver);
    for (std::size_t field = 0; field < digits.size(); ++field) {
        QCOMPARE(digits[field].digit, solver->graph.nodes[field].value);
        QVERIFY2(digits[field].bold == (puzzle[field] == 0), qPrintable(QString::number(field)));
    }
}

void PrintTest::fieldExplanations()
{
    const QString pdf = dir.filePath(QStringLiteral("fields.pdf"));
    MainWindow window;
    window.load_default->trigger();
    window.puzzle_files->field_explanations_action->setChecked(true);
    QVERIFY(window.puzzle_files->export_pdf(pdf, false));

    // Every field's explanation, the givens first in reading order, then the
    // filled ones in the order of their steps, each with its snapshot.
    const auto solved = Boards::solved(Boards::sample());
    QStringList expected{QStringLiteral("Vysvětlení řešení jednotlivých polí")};
    for (int field = 0; field < 81; ++field)
        if (Boards::sample()[static_cast<std::size_t>(field)] != 0)
            expected << VysvetlovaciModul::explain_tile_value_choice(Boards::coordinate(field), *solved);
    for (const BazeZnalosti::Step &step : solved->stack)
        expected << VysvetlovaciModul::explain_tile_value_choice(Boards::coordinate(step.field), *solved);
    QCOMPARE(expected.size(), 82);
    const QString missing = missing_in_order(words_of(pdf_text(pdf)), expected);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    // The document's own count of its pages is the PDF's.
    QPdfWriter writer(dir.filePath(QStringLiteral("counted.pdf")));
    KomunikacniModul::set_up_pdf(writer);
    KomunikacniModul::PrintedPages pages(writer);
    BazeZnalosti::Sudoku solver;
    pages.add_story(InferencniModul::story_of_puzzle(solver, Boards::sample(), true));
    QVERIFY(pages.finish());
    QCOMPARE(pdf_pages(dir.filePath(QStringLiteral("counted.pdf"))), pages.page_count());
    QCOMPARE(pdf_pages(pdf), pages.page_count());
    QVERIFY(pages.page_count() > 2);
}

void PrintTest::unsolvablePuzzle()
{
    const QString pdf = dir.filePath(QStringLiteral("unsolvable.pdf"));
    Board two_fives = Boards::sample();
    two_fives[2] = 5;
    struct Case
    {
        Board board;
        QString says;
    };
    for (const Case &one : {Case{two_fives,
                                 QStringLiteral("Toto sudoku nemá řešení, protože se v zadání objevuje "
                                                "porušení pravidel hry sudoku.")},
                            Case{Boards::nineteen_digits(), QStringLiteral("Toto sudoku nemá řešení.")}}) {
        MainWindow window;
        window.scene->load_result(one.board);
        QVERIFY(window.puzzle_files->export_pdf(pdf, false));
        const QString words = words_of(pdf_text(pdf));
        QVERIFY2(words.startsWith(QStringLiteral("Zadání ")) && words.contains(one.says), qPrintable(words));
        QVERIFY(!words.contains(QStringLiteral("Řešení")) && !words.contains(QStringLiteral("Krok")));
        QCOMPARE(pdf_pages(pdf), 1);
    }
}

void PrintTest::worksheet_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one page of puzzles, one of solutions") << 4;
    QTest::newRow("a puzzle more: a second page of puzzles") << 5;
    QTest::newRow("the famous collection, 16 puzzles") << 16;
    QTest::newRow("ten solutions: a second page of them") << 10;
}

void PrintTest::worksheet()
{
    QFETCH(int, count);

    // The famous puzzles one after the other, as a collection, with an
    // unsolvable one among them.
    const std::vector<Boards::NamedBoard> famous = Boards::famous();
    QByteArray content;
    std::vector<Board> boards;
    for (int i = 0; i < count; ++i) {
        boards.push_back(famous[static_cast<std::size_t>(i) % famous.size()].board);
        content += Boards::format(boards.back()).toLatin1() + "\n";
    }
    const QString file = Boards::write_file(dir.path(), QStringLiteral("worksheet.txt"), content);
    const QString pdf = dir.filePath(QStringLiteral("worksheet.pdf"));
    MainWindow window;
    window.parse_file(file);
    QVERIFY(window.puzzle_files->pdf_collection_action->isEnabled());
    QVERIFY(window.puzzle_files->export_pdf(pdf, true));

    // Four puzzles to a page, then nine solutions to a page.
    QCOMPARE(pdf_pages(pdf), (count + 3) / 4 + (count + 8) / 9);
    QStringList captions;
    for (int i = 1; i <= count; ++i)
        captions << QStringLiteral("Sudoku %1").arg(i);
    int unsolvable = 0;
    for (int i = 1; i <= count; ++i) {
        captions << QStringLiteral("Řešení sudoku %1").arg(i);
        unsolvable += Boards::solved(boards[static_cast<std::size_t>(i - 1)]) ? 0 : 1;
    }
    const QString words = words_of(pdf_text(pdf));
    const QString missing = missing_in_order(words, captions);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // In place of an unsolvable puzzle's solution, what the solve found.
    QCOMPARE(words.count(QStringLiteral("Toto sudoku nemá řešení.")), unsolvable);
    QCOMPARE(unsolvable, count >= 14 ? 1 : 0);
    // Each puzzle page holds its four captions and the digits of its grids:
    // the givens, row by row, each grid with its row labels.
    for (int page = 1; page <= (count + 3) / 4; ++page) {
        QString digits;
        int grids = 0;
        for (int i = (page - 1) * 4; i < std::min(count, page * 4); ++i, ++grids)
            for (const int digit : boards[static_cast<std::size_t>(i)])
                if (digit != 0)
                    digits += QString::number(digit);
        QCOMPARE(grid_digits(pdf, page).size(), digits.size() + grids * row_labels);
        // The column letters over each grid.
        QCOMPARE(words_of(pdf_text(pdf, page)).count(QStringLiteral("A B C D E F G H I")), grids);
    }
}

void PrintTest::printDialog()
{
    // "Tisk…" opens the system's print dialog on an A4 page; cancelled, it
    // prints nothing and changes nothing.
    MainWindow window;
    window.load_default->trigger();
    int dialogs = 0;
    QString page_size;
    ModalBoxes::closing([&] { window.puzzle_files->print_action->trigger(); },
                        [&](QWidget *modal) {
                            if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
                                ++dialogs;
                                page_size = dialog->printer()->pageLayout().pageSize().name();
                                dialog->reject();
                            } else {
                                modal->close();
                            }
                        });
    QCOMPARE(dialogs, 1);
    QCOMPARE(page_size, QStringLiteral("A4"));
    QVERIFY(window.state() == MainWindow::State::editing);
    QCOMPARE(window.scene->shown_board(), Boards::sample());
}

void PrintTest::failedExportKeepsTheOldFile()
{
    // The disk takes only part of the PDF, as a full one would: the old
    // file stays, and the box says why.
    const QByteArray old("%PDF-1.4 staré\n");
    const QString pdf = Boards::write_file(dir.path(), QStringLiteral("old.pdf"), old);
    MainWindow window;
    window.load_default->trigger();
    bool exported = true;
    rlimit before{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
    rlimit small = before;
    small.rlim_cur = 4096;
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    const auto messages = ModalBoxes::messages_during([&] { exported = window.puzzle_files->export_pdf(pdf, false); });
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &before) == 0);
    std::signal(SIGXFSZ, previous_handler);

    QVERIFY(!exported);
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text,
             QStringLiteral("Dokument PDF se nepodařilo uložit do souboru ") + pdf
                 + QStringLiteral(" (na disk se nezapsal celý obsah souboru)."));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("old.pdf*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("old.pdf")});
}

void PrintTest::commandLine()
{
    const QString program = QStringLiteral(SUDOKU_SOLVER);
    const QString sample = Boards::write_file(dir.path(), QStringLiteral("cli.txt"), Boards::rows_of(Boards::sample()));

    // Without a display, the same pages as the window's.
    MainWindow window;
    window.load_default->trigger();
    const QString from_window = dir.filePath(QStringLiteral("window.pdf"));
    QVERIFY(window.puzzle_files->export_pdf(from_window, false));
    const QString pdf = dir.filePath(QStringLiteral("cli.pdf"));
    Run result = run(program, {QStringLiteral("--pdf"), pdf, sample});
    QCOMPARE(result.errors, QString());
    QCOMPARE(result.exit_code, 0);
    QCOMPARE(words_of(pdf_text(pdf)), words_of(pdf_text(from_window)));

    window.puzzle_files->field_explanations_action->setChecked(true);
    QVERIFY(window.puzzle_files->export_pdf(from_window, false));
    result = run(program, {QStringLiteral("--pdf"), pdf, QStringLiteral("--explanations"), sample});
    QCOMPARE(result.exit_code, 0);
    QCOMPARE(words_of(pdf_text(pdf)), words_of(pdf_text(from_window)));
    QCOMPARE(pdf_pages(pdf), pdf_pages(from_window));

    // A collection: a worksheet; with the explanations each puzzle's pages
    // after it.
    result = run(program, {QStringLiteral("--pdf"), pdf, QStringLiteral(SUDOKU_PUZZLES_FILE)});
    QCOMPARE(result.exit_code, 0);
    QCOMPARE(pdf_pages(pdf), 4 + 2);
    result = run(program,
                 {QStringLiteral("--pdf"), pdf, QStringLiteral("--explanations"), QStringLiteral(SUDOKU_PUZZLES_FILE)});
    QCOMPARE(result.exit_code, 0);
    QVERIFY(pdf_pages(pdf) > 6 + 16);
    // Each puzzle's pages under its caption: its place and its name.
    QVERIFY(words_of(pdf_text(pdf)).contains(QStringLiteral("Sudoku 16 – empty Zadání Řešení")));

    // What cannot be done is said, and no file is left.
    const QString bad = Boards::write_file(dir.path(), QStringLiteral("bad.txt"), "nic\n");
    const QString nowhere = dir.filePath(QStringLiteral("missing/out.pdf"));
    struct Refusal
    {
        QStringList arguments;
        QString errors;
    };
    const std::vector<Refusal> refusals{
        {{QStringLiteral("--pdf"), dir.filePath(QStringLiteral("x.pdf")), bad},
         QStringLiteral("Nevalidní formát vstupního souboru!\n")},
        {{QStringLiteral("--pdf"), dir.filePath(QStringLiteral("x.pdf")), dir.filePath(QStringLiteral("none.txt"))},
         QStringLiteral("Soubor se nepodařilo otevřít.\n")},
        {{QStringLiteral("--pdf"), dir.filePath(QStringLiteral("x.pdf"))},
         QStringLiteral("Volba --pdf potřebuje soubor se sudoku.\n")},
        {{QStringLiteral("--explanations"), sample},
         QStringLiteral("Volba --explanations se používá jen s volbou --pdf.\n")},
    };
    for (const Refusal &refusal : refusals) {
        result = run(program, refusal.arguments);
        QCOMPARE(result.errors, refusal.errors);
        QCOMPARE(result.exit_code, 1);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
    }
    result = run(program, {QStringLiteral("--pdf"), nowhere, sample});
    QCOMPARE(result.exit_code, 2);
    QVERIFY2(result.errors.startsWith(QStringLiteral("Dokument PDF se nepodařilo uložit do souboru ") + nowhere + " ("),
             qPrintable(result.errors));
}

void PrintTest::outputThatWouldDestroy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString input = QStringLiteral("je to soubor, ze kterého právě čte sudoku");
    const QString special = QStringLiteral("není to obyčejný soubor ani nové jméno souboru");
    QTest::newRow("the input file itself") << "input" << input;
    QTest::newRow("a symbolic link to the input") << "link to input" << input;
    QTest::newRow("a hard link to the input") << "hard link to input" << input;
    QTest::newRow("a folder") << "folder" << special;
    QTest::newRow("a FIFO") << "fifo" << special;
    QTest::newRow("a symbolic link to a FIFO") << "link to fifo" << special;
    QTest::newRow("a character device made here") << "device" << special;
    QTest::newRow("/dev/full") << "/dev/full" << special;
}

// --pdf onto what it would destroy, the puzzle file it reads or anything but
// a regular file, is refused before anything is written: the message, the
// status of a failed output, and the node as it was.
void PrintTest::outputThatWouldDestroy()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir place;
    const QByteArray rows = Boards::rows_of(Boards::sample());
    const QString input = Boards::write_file(place.path(), QStringLiteral("sample.txt"), rows);
    QString output = place.filePath(QStringLiteral("out.pdf"));
    const QByteArray node = QFile::encodeName(output);
    if (kind == QLatin1String("input"))
        output = input;
    else if (kind == QLatin1String("link to input"))
        QVERIFY(::symlink("sample.txt", node.constData()) == 0);
    else if (kind == QLatin1String("hard link to input"))
        QVERIFY(::link(QFile::encodeName(input).constData(), node.constData()) == 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(place.path()).mkdir(QStringLiteral("out.pdf")));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(node.constData(), 0600) == 0);
    else if (kind == QLatin1String("link to fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(place.filePath(QStringLiteral("fifo"))).constData(), 0600) == 0
                && ::symlink("fifo", node.constData()) == 0);
    else if (kind == QLatin1String("device") && ::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("Only root makes a device node.");
    else if (kind == QLatin1String("/dev/full"))
        output = kind;
    struct stat before;
    QVERIFY(::stat(QFile::encodeName(output).constData(), &before) == 0);

    const Run result = run(QStringLiteral(SUDOKU_SOLVER), {QStringLiteral("--pdf"), output, input});
    QCOMPARE(result.exit_code, 2);
    QVERIFY2(result.errors.contains(reason), qPrintable(result.errors));
    QCOMPARE(result.errors.count(QLatin1Char('\n')), 1);
    struct stat after;
    QVERIFY(::stat(QFile::encodeName(output).constData(), &after) == 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QFile kept(input);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), rows);
}

// --pdf with --generate: a worksheet of the very puzzles --generate prints
// for the same level, count and number, four to a page, their solutions after
// them; the same command line, the same pages.
void PrintTest::generatedWorksheet()
{
    const QString program = QStringLiteral(SUDOKU_SOLVER);
    const QStringList generation{QStringLiteral("--generate"), QStringLiteral("těžké"),  QStringLiteral("--count"),
                                 QStringLiteral("6"),          QStringLiteral("--seed"), QStringLiteral("10")};

    const Run printed = run(program, generation);
    QCOMPARE(printed.exit_code, 0);
    std::vector<Board> puzzles;
    for (const QString &line : lines_of(printed.output))
        puzzles.push_back(Boards::parse(line.toLatin1().constData()));
    QCOMPARE(puzzles.size(), std::size_t(6));

    const QString pdf = dir.filePath(QStringLiteral("generated.pdf"));
    const Run written = run(program, QStringList{QStringLiteral("--pdf"), pdf} + generation);
    // A slow build (a sanitizer's) may pass the half second after which the
    // progress shows; nothing else goes to standard error.
    QString errors = written.errors;
    errors.remove(QRegularExpression(QStringLiteral("^Dokument PDF: hotovo \\d+ z \\d+ sudoku\\.\n"),
                                     QRegularExpression::MultilineOption));
    QCOMPARE(errors, QString());
    QCOMPARE(written.exit_code, 0);
    QCOMPARE(pdf_pages(pdf), 2 + 1);
    for (int page = 1; page <= 2; ++page) {
        int givens = 0;
        int grids = 0;
        for (std::size_t i = static_cast<std::size_t>(page - 1) * 4;
             i < std::min<std::size_t>(6, static_cast<std::size_t>(page) * 4); ++i, ++grids)
            givens += static_cast<int>(std::count_if(puzzles[i].begin(), puzzles[i].end(), [](int d) { return d; }));
        QCOMPARE(grid_digits(pdf, page).size(), givens + grids * row_labels);
    }
    // Headed with the level and how to make a puzzle again, each puzzle by
    // its number; the number makes that very puzzle again.
    const QString words = words_of(pdf_text(pdf));
    QStringList captions{QStringLiteral("Pracovní list nových sudoku, obtížnost těžké"),
                         QStringLiteral("Sudoku č. N vytvoří znovu příkaz sudoku_solver --generate 3 --seed N.")};
    for (int number = 10; number < 16; ++number)
        captions << QStringLiteral("Sudoku č. %1").arg(number);
    for (int number = 10; number < 16; ++number)
        captions << QStringLiteral("Řešení sudoku č. %1").arg(number);
    const QString missing = missing_in_order(words, captions);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    const Run third =
        run(program,
            {QStringLiteral("--generate"), QStringLiteral("3"), QStringLiteral("--seed"), QStringLiteral("12")});
    QCOMPARE(lines_of(third.output), QStringList{lines_of(printed.output)[2]});
    // The solutions' page holds every solution, as the program solves them.
    QString solutions;
    for (const Board &puzzle : puzzles) {
        const auto solved = Boards::solved(puzzle);
        QVERIFY(solved);
        for (const auto &node : solved->graph.nodes)
            solutions += QString::number(node.value);
    }
    QCOMPARE(grid_digits(pdf, 3).size(), solutions.size() + 6 * row_labels);

    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    QCOMPARE(run(program, QStringList{QStringLiteral("--pdf"), again} + generation).exit_code, 0);
    QCOMPARE(pdf_text(again), pdf_text(pdf));
    // The window's worksheet of new puzzles: the same pages.
    MainWindow window;
    const QString from_window = dir.filePath(QStringLiteral("window-generated.pdf"));
    QVERIFY(window.puzzle_files->export_new_worksheet(from_window, BazeZnalosti::Level::hard, 6, 10));
    QCOMPARE(pdf_text(from_window), pdf_text(pdf));

    const Run unknown = run(program,
                            {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("x.pdf")),
                             QStringLiteral("--generate"), QStringLiteral("snadné")});
    QCOMPARE(unknown.exit_code, 1);
    QVERIFY2(unknown.errors.startsWith(QStringLiteral("Neznámá obtížnost „snadné“")), qPrintable(unknown.errors));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
}

// The menu entry asks for the level, the count and the PDF, as a user answers
// them: a worksheet of that many puzzles of that level.
void PrintTest::newWorksheetFromTheMenu()
{
    MainWindow window;
    const QString pdf = dir.filePath(QStringLiteral("menu-worksheet.pdf"));
    QStringList asked;
    ModalBoxes::closing([&] { window.puzzle_files->new_worksheet_action->trigger(); },
                        [&](QWidget *modal) {
                            if (auto *input = qobject_cast<QInputDialog *>(modal)) {
                                asked << input->labelText();
                                if (input->inputMode() == QInputDialog::IntInput)
                                    input->setIntValue(5);
                                else
                                    input->setTextValue(QStringLiteral("Velmi těžké"));
                                input->accept();
                            } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                                files->selectFile(pdf);
                                static_cast<QDialog *>(files)->accept();
                            } else if (!qobject_cast<QProgressDialog *>(modal)) {
                                // The progress of a slow build's worksheet
                                // goes on to its end.
                                modal->close();
                            }
                        });
    QCOMPARE(asked, (QStringList{QStringLiteral("Obtížnost:"), QStringLiteral("Počet sudoku:")}));
    QCOMPARE(pdf_pages(pdf), 2 + 1);
    const QString words = words_of(pdf_text(pdf));
    QVERIFY(words.contains(QStringLiteral("obtížnost velmi těžké")));
    QVERIFY(words.contains(QStringLiteral("--generate 4 --seed N")));
    // Five numbers one after the other, each puzzle's and its solution's.
    const QRegularExpression caption(QStringLiteral("(Řešení s|S)udoku č\\. (\\d+)"));
    QList<qulonglong> numbers;
    for (auto match = caption.globalMatch(words); match.hasNext();)
        numbers << match.next().captured(2).toULongLong();
    QCOMPARE(numbers.size(), 10);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(numbers[i], numbers[0] + qulonglong(i));
        QCOMPARE(numbers[5 + i], numbers[i]);
    }
}

// Each page says what made it, when, and which page it is.
void PrintTest::footerOnEveryPage()
{
    const QString sample = Boards::write_file(dir.path(), QStringLiteral("footer.txt"),
                                              Boards::rows_of(Boards::sample()));
    const QString pdf = dir.filePath(QStringLiteral("footer.pdf"));
    const QDate before = QDate::currentDate();
    QCOMPARE(run(QStringLiteral(SUDOKU_SOLVER),
                 {QStringLiteral("--pdf"), pdf, QStringLiteral("--explanations"), sample})
                 .exit_code,
             0);
    const QDate after = QDate::currentDate();
    const int pages = pdf_pages(pdf);
    QVERIFY(pages > 2);
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdf_text(pdf, page);
        const QRegularExpressionMatch match = footer.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(QString::number(page)));
        QCOMPARE(match.captured(1), QStringLiteral(SUDOKU_VERSION));
        const QDate date(match.captured(4).toInt(), match.captured(3).toInt(), match.captured(2).toInt());
        QVERIFY(date == before || date == after);
        QCOMPARE(match.captured(5).toInt(), page);
        // At the foot, after everything else the page holds.
        QVERIFY2(words_of(text).endsWith(words_of(match.captured(0))), qPrintable(text.right(200)));
    }
}

// A puzzle whose search rejected digits: every field's explanation in the
// PDF as the window shows it, with a line on each rejected digit.
void PrintTest::whyNotLinesAsTheWindowShowsThem()
{
    const Board norvig = Boards::famous_board(QStringLiteral("norvig-grid2-17-givens"));
    const QString pdf = dir.filePath(QStringLiteral("why-not.pdf"));
    MainWindow window;
    window.scene->load_result(norvig);
    window.puzzle_files->field_explanations_action->setChecked(true);
    QVERIFY(window.puzzle_files->export_pdf(pdf, false));
    window.scene->solve_button->click();

    // What the window's text area shows for each field, clicked, in the
    // order the pages give them.
    QStringList shown{QStringLiteral("Vysvětlení řešení jednotlivých polí")};
    for (int field = 0; field < 81; ++field)
        if (norvig[static_cast<std::size_t>(field)] != 0)
            shown << VysvetlovaciModul::explain_field(Boards::coordinate(field), window.sudoku);
    int with_rejected = 0;
    for (const BazeZnalosti::Step &step : window.sudoku.stack) {
        window.cell_clicked_action(step.field);
        const QString text = window.scene->explanation_area->toPlainText();
        QCOMPARE(text, VysvetlovaciModul::explain_field(Boards::coordinate(step.field), window.sudoku));
        with_rejected += text.contains(QStringLiteral("nevede k řešení")) ? 1 : 0;
        shown << text;
    }
    QVERIFY(with_rejected > 0);
    const QString missing = missing_in_order(words_of(without_footer(pdf_text(pdf))), shown);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

// A collection's names with its puzzles on the worksheet, as the file gives
// them; a named puzzle's own page under its name, from the window and from
// the command line.
void PrintTest::namesOnThePages()
{
    const QString program = QStringLiteral(SUDOKU_SOLVER);
    const QString pdf = dir.filePath(QStringLiteral("names.pdf"));
    QCOMPARE(run(program, {QStringLiteral("--pdf"), pdf, QStringLiteral(SUDOKU_PUZZLES_FILE)}).exit_code, 0);
    const std::vector<Boards::NamedBoard> famous = Boards::famous();
    QStringList captions;
    for (std::size_t i = 0; i < famous.size(); ++i)
        captions << QStringLiteral("Sudoku %1 – %2").arg(i + 1).arg(famous[i].name);
    const QString missing = missing_in_order(words_of(pdf_text(pdf)), captions);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    const QString sdk = Boards::write_file(dir.path(), QStringLiteral("monster.sdk"),
                                           "#DEaster Monster\n1.......2\n.9.4...5.\n..6...7..\n.5.9.3...\n"
                                           "....7....\n...85..4.\n7.....6..\n.3...9.8.\n..2.....1\n");
    QCOMPARE(run(program, {QStringLiteral("--pdf"), pdf, sdk}).exit_code, 0);
    QVERIFY(words_of(pdf_text(pdf)).startsWith(QStringLiteral("Sudoku – Easter Monster Zadání Řešení")));

    MainWindow window;
    window.parse_file(QStringLiteral(SUDOKU_PUZZLES_FILE));
    window.puzzle_files->next_action->trigger();
    const QString from_window = dir.filePath(QStringLiteral("named-window.pdf"));
    QVERIFY(window.puzzle_files->export_pdf(from_window, false));
    QVERIFY(words_of(pdf_text(from_window))
                .startsWith(QStringLiteral("Sudoku 2 z %1 – %2 Zadání").arg(famous.size()).arg(famous[1].name)));
}

// The person's path, asked for in the menu or with --person-path: after the
// procedure, under its heading, each step as the path the knowledge base
// finds tells it, then what its end says.
void PrintTest::personPathAsAnOption()
{
    // Euler's first grid: a path of 49 naked singles.
    const Board euler = Boards::famous_board(QStringLiteral("euler96-grid01"));
    const BazeZnalosti::HumanPath path = BazeZnalosti::human_path(euler);
    QVERIFY(path.steps.size() > 10);
    QStringList expected{QStringLiteral("Postup k vyřešení sudoku je následující:"),
                         QStringLiteral("Postup člověka, technika za technikou:")};
    for (std::size_t k = 0; k < path.steps.size(); ++k)
        expected << QStringLiteral("Krok %1: ").arg(k + 1) + VysvetlovaciModul::explain_human_step(path.steps[k]);

    MainWindow window;
    window.scene->load_result(euler);
    const QString without = dir.filePath(QStringLiteral("without-path.pdf"));
    QVERIFY(window.puzzle_files->export_pdf(without, false));
    QVERIFY(!words_of(pdf_text(without)).contains(QStringLiteral("Postup člověka")));
    window.puzzle_files->person_path_action->setChecked(true);
    const QString with = dir.filePath(QStringLiteral("with-path.pdf"));
    QVERIFY(window.puzzle_files->export_pdf(with, false));
    const QString words = words_of(without_footer(pdf_text(with)));
    const QString missing = missing_in_order(words, expected);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    // The same pages from the command line.
    const QString file = Boards::write_file(dir.path(), QStringLiteral("euler.txt"), Boards::rows_of(euler));
    const QString pdf = dir.filePath(QStringLiteral("path-cli.pdf"));
    QCOMPARE(run(QStringLiteral(SUDOKU_SOLVER), {QStringLiteral("--pdf"), pdf, QStringLiteral("--person-path"), file})
                 .exit_code,
             0);
    QCOMPARE(words_of(without_footer(pdf_text(pdf))), words_of(without_footer(pdf_text(with))));
    const Run refused = run(QStringLiteral(SUDOKU_SOLVER), {QStringLiteral("--person-path"), file});
    QCOMPARE(refused.exit_code, 1);
    QCOMPARE(refused.errors, QStringLiteral("Volba --person-path se používá jen s volbou --pdf.\n"));
}

QTEST_MAIN(PrintTest)
#include "tst_print.moc"

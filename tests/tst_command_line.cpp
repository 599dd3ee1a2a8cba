// Both programs as a user starts them from a terminal: --help and --version
// answer and end without a window, in Czech where Qt's own texts are
// translated; a command line that cannot be followed is refused with a
// message and a failing exit status. --generate prints puzzles and --check
// a line of JSON about every puzzle of a file, without a window either; what
// they claim is checked against answers got apart from the program.

#include "BazeZnalosti.h"
#include "BazeZnalosti_techniques.h"
#include "InferencniModul.h"
#include "boards.h"
#include "program_runs.h"
#include "puzzle_checks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

#include <sys/stat.h>

using InferencniModul::CommandLine;

Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

using ProgramRuns::Run;
using ProgramRuns::Setup;

Run run(const QString &program, const QStringList &arguments, bool display, const QByteArray &input = {})
{
    Setup setup;
    setup.display = display;
    setup.input = input;
    return ProgramRuns::run(program, arguments, setup);
}

const QString full = QStringLiteral(SUDOKU_SOLVER);
const QString basic = QStringLiteral(SUDOKU_SOLVER_BASIC);

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void generateInEitherEdition();
    void generateDrawsANumberWhenNoneIsGiven();
    void checkACollection();
    void checkStandardInput_data();
    void checkStandardInput();
    void stepsOfACollection();
    void commandLine_data();
    void commandLine();
    void failedOutput_data();
    void failedOutput();
    void checkRefusesWhatIsNoFile_data();
    void checkRefusesWhatIsNoFile();
    void checkAnswersEachLineAsItComes();
};

void CommandLineTest::answers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<bool>("display");

    const QString version = QStringLiteral(SUDOKU_VERSION);
    const QString basic_help = ProgramRuns::expected_help(basic, false, ProgramRuns::Language::czech);
    QTest::newRow("full edition --version")
        << full << QStringList{"--version"} << 0 << "sudoku_solver " + version + "\n"
        << "" << true;
    QTest::newRow("basic edition --version")
        << basic << QStringList{"--version"} << 0 << "sudoku_solver_basic " + version + "\n"
        << "" << true;
    QTest::newRow("full edition --help, with the file argument")
        << full << QStringList{"--help"} << 0 << ProgramRuns::expected_help(full, true, ProgramRuns::Language::czech)
        << "" << true;
    QTest::newRow("basic edition --help, no file argument")
        << basic << QStringList{"-h"} << 0 << basic_help << "" << true;
    QTest::newRow("basic edition refuses a file")
        << basic << QStringList{"puzzle.txt"} << 1 << ""
        << "Základní vydání nenačítá sudoku ze souboru; soubor otevře plné vydání, sudoku_solver.\n"
        << true;
    QTest::newRow("full edition refuses two files") << full << QStringList{"a.txt", "b.txt"} << 1 << ""
                                                    << "Zadejte nejvýše jeden soubor se sudoku.\n"
                                                    << true;
    QTest::newRow("unknown option, in Qt's Czech") << full << QStringList{"--help-all"} << 1 << ""
                                                   << "Neznámá volba 'help-all'.\n"
                                                   << true;
    QTest::newRow("Qt's own options are Qt's")
        << basic << QStringList{"-platform", "offscreen", "--version"} << 0 << "sudoku_solver_basic " + version + "\n"
        << "" << true;
    // From a terminal without a display (a remote shell, a build script) the
    // two questions still get their answers.
    QTest::newRow("--version without a display")
        << full << QStringList{"--version"} << 0 << "sudoku_solver " + version + "\n"
        << "" << false;
    QTest::newRow("--help without a display") << basic << QStringList{"--help"} << 0 << basic_help << "" << false;
    QTest::newRow("--help beside an option it does not know")
        << basic << QStringList{"--colour", "--help"} << 0 << basic_help << "" << true;

    // --generate and --check, and why they cannot be followed, without a
    // display as with one.
    const QString easy_one = "000030480300095000087600000072080900090100000500000800020000004100020056060000070\n";
    QTest::newRow("--generate by the level's word, without a display")
        << full << QStringList{"--generate", "lehké", "--seed", "1"} << 0 << easy_one << "" << false;
    QTest::newRow("--generate by the level's number")
        << basic << QStringList{"--generate", "1", "--seed", "1"} << 0 << easy_one << "" << true;
    QTest::newRow("--generate by the word without its diacritics")
        << basic << QStringList{"--generate=LEHKE", "--seed=1"} << 0 << easy_one << "" << false;
    QTest::newRow("--generate an unknown level")
        << full << QStringList{"--generate", "5"} << 1 << ""
        << "Neznámá obtížnost „5“; zadejte lehké, střední, těžké, velmi těžké nebo číslo 1–4.\n"
        << false;
    QTest::newRow("--count of none") << basic << QStringList{"--generate", "2", "--count", "0"} << 1 << ""
                                     << "Počet sudoku musí být celé číslo od 1 do 999999.\n"
                                     << false;
    QTest::newRow("--count that is no number") << basic << QStringList{"--generate", "2", "--count", "deset"} << 1 << ""
                                               << "Počet sudoku musí být celé číslo od 1 do 999999.\n"
                                               << true;
    QTest::newRow("--seed below zero") << full << QStringList{"--generate", "2", "--seed", "-1"} << 1 << ""
                                       << "Číslo sudoku „-1“ není celé číslo od 0 do 18446744073709551615.\n"
                                       << false;
    QTest::newRow("--seed whose count runs past the last number")
        << full << QStringList{"--generate", "2", "--seed", "18446744073709551615", "--count", "2"} << 1 << ""
        << "Poslední sudoku by mělo číslo 18446744073709551616, větší než 18446744073709551615; zadejte menší "
           "--seed nebo --count.\n"
        << false;
    QTest::newRow("--count without --generate") << full << QStringList{"--count", "3"} << 1 << ""
                                                << "Volby --count a --seed patří k volbě --generate.\n"
                                                << false;
    QTest::newRow("--seed with --check") << full << QStringList{"--check", "a.txt", "--seed", "3"} << 1 << ""
                                         << "Volby --count a --seed patří k volbě --generate.\n"
                                         << false;
    QTest::newRow("--technique it does not know")
        << full << QStringList{"--generate", "3", "--technique", "x-wing"} << 1 << ""
        << "Neznámá technika „x-wing“; zadejte například naked_pair, x_wing nebo xy_chain.\n"
        << false;
    QTest::newRow("--technique harder than the level")
        << basic << QStringList{"--generate", "2", "--technique", "x_wing"} << 1 << ""
        << "Technika „x_wing“ patří k těžší obtížnosti než střední.\n"
        << false;
    QTest::newRow("--technique without --generate") << basic << QStringList{"--technique", "x_wing"} << 1 << ""
                                                    << "Volba --technique patří k volbě --generate.\n"
                                                    << false;
    QTest::newRow("--technique with --steps")
        << basic << QStringList{"--steps", "a.txt", "--technique", "x_wing"} << 1 << ""
        << "Volba --technique patří k volbě --generate.\n"
        << false;
    QTest::newRow("--steps and --check together")
        << full << QStringList{"--steps", "a.txt", "--check", "a.txt"} << 1 << ""
        << "Zadejte jen jednu z voleb --generate, --check a --steps.\n"
        << false;
    QTest::newRow("--steps of a file that is not there")
        << basic << QStringList{"--steps", "/nonexistent/a.txt"} << 1 << ""
        << "Soubor „/nonexistent/a.txt“ se nepodařilo přečíst.\n"
        << false;
    QTest::newRow("--generate and --check together")
        << basic << QStringList{"--generate", "1", "--check", "a.txt"} << 1 << ""
        << "Zadejte buď --generate, nebo --check, ne obojí.\n"
        << false;
    QTest::newRow("--check and a puzzle file") << full << QStringList{"--check", "a.txt", "b.txt"} << 1 << ""
                                               << "Volby --generate a --check neberou žádný další soubor.\n"
                                               << false;
    QTest::newRow("--check a file that is not there")
        << basic << QStringList{"--check", "/nonexistent/puzzles.txt"} << 1 << ""
        << "Soubor „/nonexistent/puzzles.txt“ se nepodařilo přečíst.\n"
        << false;
    QTest::newRow("--check a folder") << full << QStringList{"--check", "/"} << 1 << ""
                                      << "„/“ není obyčejný soubor, ale zařízení, roura, složka nebo socket; program "
                                         "z něj nečte. Standardní vstup je „-“.\n"
                                      << false;
}

void CommandLineTest::answers()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QFETCH(bool, display);

    const Run result = run(program, arguments, display);
    QVERIFY2(result.finished, "still running: the window started");
    QCOMPARE(result.output, output);
    QCOMPARE(result.errors, errors);
    QCOMPARE(result.exit_code, exit_code);
}

// The same level and numbers give the same puzzles in both programs, as
// the knowledge base makes them.
void CommandLineTest::generateInEitherEdition()
{
    const QStringList arguments = {"--generate", "velmi těžké", "--count", "4", "--seed", "77"};
    const Run from_full = run(full, arguments, false);
    const Run from_basic = run(basic, arguments, true);
    QCOMPARE(from_full.exit_code, 0);
    QCOMPARE(from_basic.output, from_full.output);
    QString expected;
    for (quint64 number = 77; number < 81; ++number)
        expected += Boards::format(*BazeZnalosti::generate_puzzle(BazeZnalosti::Level::very_hard, number)) + '\n';
    QCOMPARE(from_full.output, expected);
}

void CommandLineTest::generateDrawsANumberWhenNoneIsGiven()
{
    const Run result = run(full, {"--generate", "3", "--count", "3"}, false);
    QCOMPARE(result.exit_code, 0);
    QCOMPARE(result.errors, QString());
    const QStringList lines = result.output.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    for (const QString &line : lines) {
        QCOMPARE(line.size(), 81);
        const BazeDat::Board puzzle = Boards::parse(line.toLatin1().constData());
        QCOMPARE(Boards::format(puzzle), line);
        QCOMPARE(BazeZnalosti::rate_like_a_person(puzzle)->level, BazeZnalosti::Level::hard);
    }
}

// A setter's collection of a thousand puzzles, with comments, a blank line
// and a line that is no puzzle: one object per puzzle, in order, and what
// each says of its puzzle true of it.
void CommandLineTest::checkACollection()
{
    std::vector<BazeDat::Board> distinct;
    for (int level = 1; level <= 4; ++level)
        for (quint64 number = 1; number <= 10; ++number)
            distinct.push_back(*BazeZnalosti::generate_puzzle(BazeZnalosti::Level(level), number));
    for (const auto &named : Boards::famous())
        distinct.push_back(named.board);
    BazeDat::Board two_wrong = Boards::sample();
    two_wrong[1] = 1;
    two_wrong[9] = 2;
    distinct.push_back(two_wrong);

    QByteArray collection = "# A thousand puzzles to check\n\n";
    std::vector<BazeDat::Board> listed;
    for (int i = 0; i < 1000; ++i) {
        listed.push_back(distinct[static_cast<std::size_t>(i) % distinct.size()]);
        collection += Boards::format(listed.back()).toLatin1() + " puzzle " + QByteArray::number(i) + '\n';
        if (i == 3)
            collection += "53007000060019500009800006080006000340080300170002000606000028000041900500008007\n";
    }
    QTemporaryDir folder;
    const QString path = Boards::write_file(folder.path(), QStringLiteral("collection.txt"), collection);
    const Run result = run(full, {"--check", path}, false);
    QVERIFY(result.finished);
    // One line could not be read.
    QCOMPARE(result.exit_code, 1);
    QCOMPARE(result.errors, QString());

    const QStringList lines = result.output.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1001);
    const QJsonObject error = QJsonDocument::fromJson(lines[4].toUtf8()).object();
    QCOMPARE(error.value("line").toInt(), 7);
    QCOMPARE(error.value("text").toString(),
             QStringLiteral("53007000060019500009800006080006000340080300170002000606000028000041900500008007"));
    QVERIFY(error.value("error").toString().startsWith(QStringLiteral("Řádek není sudoku")));

    std::set<QString> checked;
    for (int i = 0, line = 0; line < lines.size(); ++line) {
        if (line == 4)
            continue;
        QJsonParseError parse_error;
        const QJsonObject object = QJsonDocument::fromJson(lines[line].toUtf8(), &parse_error).object();
        QCOMPARE(parse_error.error, QJsonParseError::NoError);
        const BazeDat::Board &puzzle = listed[static_cast<std::size_t>(i++)];
        const QString digits = Boards::format(puzzle);
        QCOMPARE(object.value("puzzle").toString(), digits);
        QCOMPARE(object.value("line").toInt(), line + 3);
        if (!checked.insert(digits).second)
            continue;
        const int solutions = !BazeZnalosti::ExactCompletionTest::exists(puzzle) ? 0
            : Boards::has_unique_solution(puzzle)                                ? 1
                                                                                 : 2;
        QCOMPARE(object.value("solutions").toInt(), solutions);
        if (solutions == 0) {
            QVERIFY(object.value("solution").isNull() && object.value("level").isNull());
            continue;
        }
        const BazeDat::Board solution = Boards::parse(object.value("solution").toString().toLatin1().constData());
        QCOMPARE(PuzzleChecks::solution_fault(puzzle, solution), QString());
        const auto sudoku = Boards::solved(puzzle);
        const BazeZnalosti::Rating rating = BazeZnalosti::rate(sudoku->stack);
        const BazeZnalosti::HumanRating person = *BazeZnalosti::rate_like_a_person(puzzle);
        const QStringList words = {"lehké", "střední", "těžké", "velmi těžké"};
        QCOMPARE(object.value("level").toString(), words[static_cast<int>(person.level) - 1]);
        QCOMPARE(object.value("hardest").toString(),
                 QString::fromLatin1(BazeZnalosti::technique_id(person.hardest).data()));
        QCOMPARE(object.value("score").toInt(), person.score);
        QCOMPARE(object.value("search_level").toString(), words[static_cast<int>(rating.level) - 1]);
        QCOMPARE(object.value("wrong_choices").toInt(), rating.wrong_choices);
        if (solutions == 1) {
            QStringList removable;
            const BazeZnalosti::FieldSet apart = PuzzleChecks::removable_apart(puzzle);
            for (int field = 0; field < 81; ++field)
                if (apart[static_cast<std::size_t>(field)])
                    removable << Boards::coordinate(field);
            QCOMPARE(object.value("removable").toVariant().toStringList(), removable);
            QCOMPARE(object.value("minimal").toBool(), removable.isEmpty());
        } else {
            BazeDat::Board completed = puzzle;
            for (const QJsonValue given : object.value("proposal").toArray()) {
                const QString field = given.toObject().value("field").toString();
                const int index = (field[1].unicode() - '0') * 9 + (field[0].unicode() - 'A');
                completed[static_cast<std::size_t>(index)] = given.toObject().value("digit").toInt();
            }
            QVERIFY(Boards::has_unique_solution(completed));
        }
    }
    QCOMPARE(checked.size(), distinct.size());
}

void CommandLineTest::checkStandardInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("first_member");
    QTest::newRow("one line of a collection") << Boards::format(Boards::sample()).toLatin1() + '\n'
                                              << QStringLiteral("{\"line\":1,\"puzzle\":");
    QTest::newRow("a puzzle file's nine rows")
        << Boards::rows_of(Boards::sample(), "\r\n") << QStringLiteral("{\"puzzle\":");
    QTest::newRow("an .sdk file") << QByteArray("#DUkázka\n53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n"
                                                "7...2...6\n.6....28.\n...419..5\n....8..79\n")
                                  << QStringLiteral("{\"puzzle\":");
    QTest::newRow("Simple Sudoku's .ss grid")
        << QByteArray("*-----------*\n|53.|.7.|...|\n|6..|195|...|\n|.98|...|.6.|\n|---+---+---|\n|8..|.6.|..3|\n"
                      "|4..|8.3|..1|\n|7..|.2.|..6|\n|---+---+---|\n|.6.|...|28.|\n|...|419|..5|\n|...|.8.|.79|\n"
                      "*-----------*\n")
        << QStringLiteral("{\"puzzle\":");
}

void CommandLineTest::checkStandardInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, first_member);
    const Run result = run(basic, {"--check", "-"}, false, input);
    QCOMPARE(result.exit_code, 0);
    QVERIFY2(result.output.startsWith(first_member + '"' + Boards::format(Boards::sample()) + '"'),
             qPrintable(result.output));
    QVERIFY(result.output.contains(QStringLiteral("\"solutions\":1,\"solution\":\"")
                                   + Boards::format(Boards::solved_sample())));
    QCOMPARE(result.output.count('\n'), 1);
}

// --steps on the famous puzzles: one object per puzzle with the person's
// rating, and steps that, replayed from the puzzle, place only digits of
// its solution and take away none, found apart by the test's own search.
void CommandLineTest::stepsOfACollection()
{
    const Run result = run(basic, {"--steps", SUDOKU_PUZZLES_FILE}, false);
    QCOMPARE(result.exit_code, 0);
    const QStringList lines = result.output.split('\n', Qt::SkipEmptyParts);
    const auto famous = Boards::famous();
    QCOMPARE(lines.size(), int(famous.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject object = QJsonDocument::fromJson(lines[i].toUtf8()).object();
        const BazeDat::Board &puzzle = famous[std::size_t(i)].board;
        QCOMPARE(object.value("puzzle").toString(), Boards::format(puzzle));
        const auto solutions = PuzzleChecks::all_solutions(puzzle, 1);
        const auto rating = BazeZnalosti::rate_like_a_person(puzzle);
        QCOMPARE(object.value("level").isNull(), !rating.has_value());
        if (rating)
            QCOMPARE(object.value("score").toInt(), rating->score);
        const QJsonArray steps = object.value("steps").toArray();
        for (const QJsonValue value : steps) {
            const QJsonObject step = value.toObject();
            QVERIFY(!step.value("text").toString().isEmpty());
            // The search fills one solution of several; every other step
            // holds for all of them.
            if (step.value("technique").toString() == "search")
                continue;
            for (const char *member : {"place", "eliminate"})
                for (const QJsonValue pair : step.value(member).toArray()) {
                    const QString field = pair.toArray()[0].toString();
                    const int index = (field[1].unicode() - '0') * 9 + (field[0].unicode() - 'A');
                    const int digit = pair.toArray()[1].toInt();
                    for (const BazeDat::Board &solution : solutions)
                        QCOMPARE(solution[std::size_t(index)] == digit, QByteArray(member) == "place");
                }
        }
        QCOMPARE(object.value("solved").toBool(),
                 !solutions.empty() && !steps.isEmpty()
                     && steps.last().toObject().value("technique").toString() != "search");
    }
}

void CommandLineTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("puzzle_file");

    const QString program = QStringLiteral("sudoku_solver");
    // The help names the program as the process was started.
    QTest::newRow("nothing: the window") << QStringList{program} << CommandLine::Action::start << ""
                                         << "";
    QTest::newRow("a puzzle file") << QStringList{program, "puzzle.txt"} << CommandLine::Action::start << ""
                                   << "puzzle.txt";
    QTest::newRow("a file named like an option after --")
        << QStringList{program, "--", "--version"} << CommandLine::Action::start << ""
        << "--version";
    QTest::newRow("two files") << QStringList{program, "a.txt", "b.txt"} << CommandLine::Action::refuse
                               << "Zadejte nejvýše jeden soubor se sudoku.\n"
                               << "";
    QTest::newRow("--version") << QStringList{program, "--version"} << CommandLine::Action::print
                               << QCoreApplication::applicationName() + " " SUDOKU_VERSION "\n"
                               << "";
    QTest::newRow("-v") << QStringList{program, "-v"} << CommandLine::Action::print
                        << QCoreApplication::applicationName() + " " SUDOKU_VERSION "\n"
                        << "";
    QTest::newRow("--help") << QStringList{program, "--help"} << CommandLine::Action::print
                            << ProgramRuns::expected_help(QCoreApplication::arguments().constFirst(), true,
                                                          ProgramRuns::Language::english)
                            << "";
}

void CommandLineTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, text);
    QFETCH(QString, puzzle_file);

    const CommandLine command_line = InferencniModul::read_command_line(arguments);
    QCOMPARE(command_line.action, action);
    QCOMPARE(command_line.text, text);
    QCOMPARE(command_line.puzzle_file, puzzle_file);
}

void CommandLineTest::failedOutput_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("errors");

    const QString generate = '"' + full + "\" --generate 1 --count 100 --seed 5";
    const QString check = '"' + basic + "\" --check \"" + QStringLiteral(SUDOKU_PUZZLES_FILE) + '"';
    const QString full_disk = QStringLiteral("Výstup se nepodařilo zapsat (No space left on device).\n");
    const QString closed = QStringLiteral("Výstup se nepodařilo zapsat (Bad file descriptor).\n");
    QTest::newRow("--generate onto a full disk") << generate + " > /dev/full" << 2 << full_disk;
    QTest::newRow("--check onto a full disk") << check + " > /dev/full" << 2 << full_disk;
    QTest::newRow("--generate with standard output closed") << generate + " >&-" << 2 << closed;
    QTest::newRow("--check with standard output closed") << check + " >&-" << 2 << closed;
    // A reader that goes away: the status a broken pipe gives, quietly, with
    // SIGPIPE as the shell leaves it and with it ignored.
    QTest::newRow("--generate into a pipe that closes")
        << generate + " --count 100000 | head -n 1 > /dev/null; exit ${PIPESTATUS[0]}" << 141 << "";
    QTest::newRow("--generate into a pipe that closes, SIGPIPE ignored")
        << "trap '' PIPE; " + generate + " --count 100000 | head -n 1 > /dev/null; exit ${PIPESTATUS[0]}" << 141 << "";
    QTest::newRow("--check into a pipe that closes, SIGPIPE ignored")
        << "trap '' PIPE; " + check + " | head -c 10 > /dev/null; exit ${PIPESTATUS[0]}" << 141 << "";
}

// Output that is lost is a failure: a message on standard error and a
// status that says so, never 0.
void CommandLineTest::failedOutput()
{
    QFETCH(QString, command);
    QFETCH(int, exit_code);
    QFETCH(QString, errors);
    const Run result = ProgramRuns::run_in_shell(command);
    QVERIFY(result.finished);
    QCOMPARE(result.errors, errors);
    QCOMPARE(result.exit_code, exit_code);
}

void CommandLineTest::checkRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO without a writer") << "fifo";
    QTest::newRow("/dev/zero") << "/dev/zero";
    QTest::newRow("a folder") << "folder";
}

// --check reads regular files and standard input only: a device or a FIFO
// is refused at once, before anything is read, and never waits.
void CommandLineTest::checkRefusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QString path = kind;
    if (kind == QLatin1String("fifo")) {
        path = folder.filePath(QStringLiteral("fifo"));
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("folder")) {
        path = folder.path();
    }
    const Run result = run(full, {"--check", path}, false);
    QVERIFY(result.finished);
    QCOMPARE(result.exit_code, 1);
    QCOMPARE(result.output, QString());
    QCOMPARE(result.errors,
             QStringLiteral("„") + path
                 + QStringLiteral("“ není obyčejný soubor, ale zařízení, roura, složka nebo socket; "
                                  "program z něj nečte. Standardní vstup je „-“.\n"));
}

// Standard input that stays open: each line's object comes as soon as its
// line has, long before the input ends.
void CommandLineTest::checkAnswersEachLineAsItComes()
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(basic, {QStringLiteral("--check"), QStringLiteral("-")});
    QVERIFY(process.waitForStarted());
    process.write("# two puzzles, one at a time\n");
    for (const BazeDat::Board &board : {Boards::sample(), Boards::solved_sample()}) {
        const QByteArray puzzle = Boards::format(board).toLatin1();
        process.write(puzzle + " a name\n");
        QByteArray answer;
        while (!answer.contains('\n') && process.waitForReadyRead(30 * 1000))
            answer += process.readAllStandardOutput();
        QVERIFY2(answer.startsWith("{\"line\":"), answer.constData());
        QVERIFY2(answer.contains("\"puzzle\":\"" + puzzle + '"'), answer.constData());
    }
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30 * 1000));
    QCOMPARE(process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"

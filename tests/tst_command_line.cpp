// Both programs as a user starts them from a terminal: --help and --version
// answer and end without a window, in Czech where Qt's own texts are
// translated; a command line that cannot be followed is refused with a
// message and a failing exit status.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    bool finished = false;
    int exit_code = -1;
    QString output;
    QString errors;
};

// Runs program headless (on the offscreen platform, or with no display at
// all), in a UTF-8 locale so that the Czech texts come out as they are, with
// a runtime folder of its own so that Qt has nothing to say about a missing
// one (as root, without a login session).
Run run(const QString &program, const QStringList &arguments, bool display)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(variable));
    }
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Sanitizer builds: the leaks excused in the offscreen plugin go
    // unmentioned, so that standard error holds only what the program says.
    environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("print_suppressions=0"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // A program that opened its window would never end by itself; the
    // limit only keeps such a fault from hanging the test run.
    result.finished = process.waitForFinished(120 * 1000);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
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
    const QString basic_help = QStringLiteral("Použití: ") + basic
        + QStringLiteral(" [volby]\n"
                         "Vyřeší sudoku a vysvětlí postup.\n"
                         "\n"
                         "Volby:\n"
                         "  -h, --help              Vypíše tuto nápovědu.\n"
                         "  -v, --version           Vypíše verzi programu.\n"
                         "  --generate <obtížnost>  Vypíše nová sudoku dané obtížnosti (lehké, střední,\n"
                         "                          těžké, velmi těžké nebo 1–4), každé jako řádek 81\n"
                         "                          číslic.\n"
                         "  --count <počet>         Kolik sudoku vypsat (jinak jedno).\n"
                         "  --seed <číslo>          Číslo prvního sudoku; stejná obtížnost a stejné číslo\n"
                         "                          dají vždy stejné sudoku.\n"
                         "  --check <soubor>        Posoudí každé sudoku v souboru (- je standardní\n"
                         "                          vstup) a o každém vypíše řádek JSON.\n");
    QTest::newRow("full edition --version")
        << full << QStringList{"--version"} << 0 << "sudoku_solver " + version + "\n"
        << "" << true;
    QTest::newRow("basic edition --version")
        << basic << QStringList{"--version"} << 0 << "sudoku_solver_basic " + version + "\n"
        << "" << true;
    QTest::newRow("full edition --help, with the file argument") << full << QStringList{"--help"} << 0
                                                                 << "Použití: " + full
            + " [volby] [soubor]\n"
              "Vyřeší sudoku a vysvětlí postup.\n"
              "\n"
              "Volby:\n"
              "  -h, --help              Vypíše tuto nápovědu.\n"
              "  -v, --version           Vypíše verzi programu.\n"
              "  --generate <obtížnost>  Vypíše nová sudoku dané obtížnosti (lehké, střední,\n"
              "                          těžké, velmi těžké nebo 1–4), každé jako řádek 81\n"
              "                          číslic.\n"
              "  --count <počet>         Kolik sudoku vypsat (jinak jedno).\n"
              "  --seed <číslo>          Číslo prvního sudoku; stejná obtížnost a stejné číslo\n"
              "                          dají vždy stejné sudoku.\n"
              "  --check <soubor>        Posoudí každé sudoku v souboru (- je standardní\n"
              "                          vstup) a o každém vypíše řádek JSON.\n"
              "\n"
              "Argumenty:\n"
              "  soubor                  Textový soubor se sudoku, který se načte při spuštění\n"
              "                          jako z nabídky Nahrát, Ze zařízení.\n"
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

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"

#ifndef TESTS_PROGRAM_RUNS_H
#define TESTS_PROGRAM_RUNS_H

// The programs started as a user starts them from a terminal, for the tests
// of the command line and of --pdf: what they print, how they end; and the
// help text they are expected to print.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace ProgramRuns {

struct Run
{
    bool finished = false;
    int exit_code = -1; // -1 when a signal ended the program
    QString output;
    QString errors;
};

struct Setup
{
    // On the offscreen platform, or with no display at all.
    bool display = false;
    QByteArray input;
    // Where standard output goes instead of the test, such as /dev/full.
    QString output_file;
};

// Runs program headless, in a UTF-8 locale so that the Czech texts come out
// as they are, with a runtime folder of its own so that Qt has nothing to
// say about a missing one (as root, without a login session).
inline Run run(const QString &program, const QStringList &arguments, const Setup &setup = {})
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (setup.display) {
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
    if (!setup.output_file.isEmpty())
        process.setStandardOutputFile(setup.output_file);
    process.start(program, arguments);
    process.write(setup.input);
    process.closeWriteChannel();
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

// A shell command line that starts the program: for what QProcess cannot
// set up, a closed standard output or a pipe to a reader that goes away.
inline Run run_in_shell(const QString &command, const Setup &setup = {})
{
    return run(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), command}, setup);
}

// The words of Qt's help around our own, in Czech as a program started with
// Qt's Czech texts prints them, or in English where a test reads the command
// line itself, without them.
enum class Language { czech, english };

// The help of an edition, its usage line naming program.
inline QString expected_help(const QString &program, bool full_edition, Language language)
{
    const bool czech = language == Language::czech;
    QString help = QString(czech ? "Použití: " : "Usage: ") + program + (czech ? " [volby]" : " [options]")
        + (full_edition ? " [soubor]" : "")
        + "\n"
          "Vyřeší sudoku a vysvětlí postup.\n"
          "\n"
        + (czech ? "Volby:\n" : "Options:\n")
        + "  -h, --help              Vypíše tuto nápovědu.\n"
          "  -v, --version           Vypíše verzi programu.\n"
          "  --generate <obtížnost>  Vypíše nová sudoku dané obtížnosti (lehké, střední,\n"
          "                          těžké, velmi těžké nebo 1–4), každé jako řádek 81\n"
          "                          číslic.\n"
          "  --count <počet>         Kolik sudoku vypsat (jinak jedno).\n"
          "  --seed <číslo>          Číslo prvního sudoku; stejná obtížnost a stejné číslo\n"
          "                          dají vždy stejné sudoku.\n"
          "  --technique <technika>  S volbou --generate: sudoku, jehož postup potřebuje\n"
          "                          danou techniku (například x_wing).\n"
          "  --check <soubor>        Posoudí každé sudoku v souboru (- je standardní\n"
          "                          vstup) a o každém vypíše řádek JSON.\n"
          "  --steps <soubor>        Vyřeší každé sudoku v souboru technikami jako člověk\n"
          "                          a o každém vypíše řádek JSON s kroky.\n";
    if (!full_edition)
        return help;
    return help
        + "  --pdf <dokument.pdf>    Zapíše sudoku ze souboru s řešením a postupem do\n"
          "                          dokumentu PDF a skončí, bez okna; sbírku sudoku zapíše\n"
          "                          jako pracovní list.\n"
          "  --explanations          Přidá do dokumentu PDF i vysvětlení všech polí.\n"
          "  --person-path           Přidá do dokumentu PDF i postup člověka, technika za\n"
          "                          technikou.\n"
          "\n"
        + (czech ? "Argumenty:\n" : "Arguments:\n")
        + "  soubor                  Textový soubor se sudoku, který se při spuštění načte\n"
          "                          stejně jako v nabídce Nahrát → Ze zařízení.\n";
}

} // namespace ProgramRuns

#endif // TESTS_PROGRAM_RUNS_H

// Start-up: the application object with Qt's high-DPI scaling and its Czech
// texts, the command line, then the main window.

#include "InferencniModul.h"

#include "InferencniModul_batch.h"
#include "InferencniModul_edition.h"
#include "InferencniModul_standard_output.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QScreen>
#include <QStringList>
#include <QTranslator>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace InferencniModul {

CommandLine refused(const QString &reason)
{
    CommandLine command_line;
    command_line.action = CommandLine::Action::refuse;
    command_line.text = reason + QLatin1Char('\n');
    return command_line;
}

namespace {

CommandLine printed(const QString &text)
{
    CommandLine command_line;
    command_line.action = CommandLine::Action::print;
    command_line.text = text;
    return command_line;
}

} // namespace

CommandLine read_command_line(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(KomunikacniModul::command_line_description);
    // Qt's own help option would also bring --help-all, which lists Qt's
    // options only by ending the process itself; and its description has no
    // Czech translation.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  KomunikacniModul::help_option_description);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     KomunikacniModul::version_option_description);
    parser.addOption(help);
    parser.addOption(version);
    const BatchOptions batch = add_batch_options(parser);
    add_edition_options(parser);

    // Asked for help or the version, the answer is given whatever else the
    // command line holds: an option it does not know may be one of Qt's.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help))
        return printed(parser.helpText());
    if (parser.isSet(version))
        return printed(QCoreApplication::applicationName() + QLatin1Char(' ') + QStringLiteral(SUDOKU_VERSION)
                       + QLatin1Char('\n'));
    if (!parsed)
        return refused(parser.errorText());
    return read_edition_command_line(parser, batch);
}

bool install_qt_translation(QCoreApplication &application, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_cs"), folder))
        return false;
    translator->setParent(&application);
    return QCoreApplication::installTranslator(translator.release());
}

namespace {

void print(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// What the command line asks for that needs no window: the help, the
// version, and the work of --generate, --check and --steps (or why it cannot be
// done). Its exit code, or nothing when the window is to start.
std::optional<int> answer_without_window(const CommandLine &command_line)
{
    switch (command_line.action) {
    case CommandLine::Action::print:
        print(command_line.text);
        return EXIT_SUCCESS;
    case CommandLine::Action::generate:
    case CommandLine::Action::check:
    case CommandLine::Action::steps:
        return run_without_window(command_line);
    case CommandLine::Action::refuse:
        if (!command_line.without_window)
            return std::nullopt;
        std::fputs(command_line.text.toLocal8Bit().constData(), stderr);
        return EXIT_FAILURE;
    case CommandLine::Action::start:
        break;
    }
    return std::nullopt;
}

// --help, --version, --generate and --check from a terminal without a
// display: answered by a plain application object, which needs none, before
// the window's own exists.
std::optional<int> answered_without_display(int argc, char *argv[])
{
    QCoreApplication terminal(argc, argv);
    install_qt_translation(terminal, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    return answer_without_window(read_command_line(QCoreApplication::arguments()));
}

} // namespace

int app(int argc, char *argv[])
{
    StandardOutput::hold_closed_descriptors();
    // Both take effect only when set before any application object exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (const auto exit_code = answered_without_display(argc, argv))
        return *exit_code;
    if (const std::optional<int> exit_code = answer_of_edition_without_window(argc, argv))
        return *exit_code;

    QApplication application(argc, argv);
    install_qt_translation(application, QLibraryInfo::location(QLibraryInfo::TranslationsPath));

    // QApplication has taken its own options (-platform, -style, ...) off
    // the arguments; the rest are ours.
    const CommandLine command_line = read_command_line(QCoreApplication::arguments());
    switch (command_line.action) {
    case CommandLine::Action::print:
    case CommandLine::Action::generate:
    case CommandLine::Action::check:
    case CommandLine::Action::steps:
        return *answer_without_window(command_line);
    case CommandLine::Action::refuse:
        std::fputs(command_line.text.toLocal8Bit().constData(), stderr);
        return EXIT_FAILURE;
    case CommandLine::Action::start:
        break;
    }

    MainWindow window;
    window.show_fitted();
    start_edition(window, command_line);
    return application.exec();
}

} // namespace InferencniModul

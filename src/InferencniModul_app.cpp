// Start-up: the application object with Qt's high-DPI scaling and its Czech
// texts, the command line, then the main window.

#include "InferencniModul.h"

#include "InferencniModul_batch.h"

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

namespace {

CommandLine refused(const QString &reason)
{
    CommandLine command_line;
    command_line.action = CommandLine::Action::refuse;
    command_line.text = reason + QLatin1Char('\n');
    return command_line;
}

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
#ifdef SUDOKU_FULL_EDITION
    const QCommandLineOption pdf(QStringLiteral("pdf"), KomunikacniModul::pdf_option_description,
                                 KomunikacniModul::pdf_option_value);
    const QCommandLineOption explanations(QStringLiteral("explanations"),
                                          KomunikacniModul::explanations_option_description);
    parser.addOption(pdf);
    parser.addOption(explanations);
    parser.addPositionalArgument(KomunikacniModul::puzzle_file_argument,
                                 KomunikacniModul::puzzle_file_argument_description,
                                 QLatin1Char('[') + KomunikacniModul::puzzle_file_argument + QLatin1Char(']'));
#endif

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

    const QStringList files = parser.positionalArguments();
#ifdef SUDOKU_FULL_EDITION
    // --pdf with --generate: a worksheet of new puzzles, written as --pdf
    // writes a collection's.
    if (parser.isSet(pdf) && parser.isSet(batch.generate)) {
        CommandLine worksheet = read_batch_options(parser, batch);
        if (worksheet.action != CommandLine::Action::generate)
            return worksheet;
        worksheet.action = CommandLine::Action::start;
        worksheet.pdf_file = parser.value(pdf);
        worksheet.explanations = parser.isSet(explanations);
        if (worksheet.pdf_file.isEmpty())
            return refused(KomunikacniModul::pdf_needs_puzzle_file);
        return worksheet;
    }
#endif
    if (batch.asked_for(parser))
        return read_batch_options(parser, batch);
    CommandLine command_line;
#ifdef SUDOKU_FULL_EDITION
    if (files.size() > 1)
        return refused(KomunikacniModul::more_than_one_puzzle_file);
    if (!files.isEmpty())
        command_line.puzzle_file = files.front();
    command_line.pdf_file = parser.value(pdf);
    command_line.explanations = parser.isSet(explanations);
    if (command_line.explanations && !parser.isSet(pdf))
        return refused(KomunikacniModul::explanations_need_pdf);
    if (parser.isSet(pdf) && (files.isEmpty() || command_line.pdf_file.isEmpty()))
        return refused(KomunikacniModul::pdf_needs_puzzle_file);
#else
    if (!files.isEmpty())
        return refused(KomunikacniModul::basic_edition_takes_no_file);
#endif
    return command_line;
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
    // Both take effect only when set before any application object exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (const auto exit_code = answered_without_display(argc, argv))
        return *exit_code;
#ifdef SUDOKU_FULL_EDITION
    if (const std::optional<int> exit_code = pdf_without_window(argc, argv))
        return *exit_code;
#endif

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
    // On a screen too small for the window, the board shrinks to fit, and
    // again when the window moves to another screen.
    window.fit_to_screen();
    window.show();
    QObject::connect(window.windowHandle(), &QWindow::screenChanged, &window, &MainWindow::fit_to_screen);
#ifdef SUDOKU_FULL_EDITION
    // Loaded as a file picked through the menu is, with the same messages.
    if (!command_line.puzzle_file.isEmpty())
        window.parse_file(command_line.puzzle_file);
#endif
    return application.exec();
}

} // namespace InferencniModul

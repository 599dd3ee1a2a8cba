// The full edition's hooks: the puzzle file and --pdf on the command line,
// the "Nahrát" menu and the window's puzzles in and out.

#include "InferencniModul_batch.h"
#include "InferencniModul_edition.h"
#include "InferencniModul_puzzle_files.h"
#include "KomunikacniModul_loading_texts.h"

#include <QAction>
#include <QCommandLineOption>
#include <QCommandLineParser>

namespace InferencniModul {

namespace {

const QString pdf_option = QStringLiteral("pdf");
const QString explanations_option = QStringLiteral("explanations");
const QString person_path_option = QStringLiteral("person-path");

} // namespace

void add_edition_options(QCommandLineParser &parser)
{
    parser.addOption(
        QCommandLineOption(pdf_option, KomunikacniModul::pdf_option_description, KomunikacniModul::pdf_option_value));
    parser.addOption(QCommandLineOption(explanations_option, KomunikacniModul::explanations_option_description));
    parser.addOption(QCommandLineOption(person_path_option, KomunikacniModul::person_path_option_description));
    parser.addPositionalArgument(KomunikacniModul::puzzle_file_argument,
                                 KomunikacniModul::puzzle_file_argument_description,
                                 QLatin1Char('[') + KomunikacniModul::puzzle_file_argument + QLatin1Char(']'));
}

CommandLine read_edition_command_line(const QCommandLineParser &parser, const BatchOptions &batch)
{
    const bool pdf = parser.isSet(pdf_option);
    // --pdf with --generate: a worksheet of new puzzles, written as --pdf
    // writes a collection's.
    if (pdf && parser.isSet(batch.generate)) {
        CommandLine worksheet = read_batch_options(parser, batch);
        if (worksheet.action != CommandLine::Action::generate)
            return worksheet;
        worksheet.action = CommandLine::Action::start;
        worksheet.pdf_file = parser.value(pdf_option);
        worksheet.explanations = parser.isSet(explanations_option);
        worksheet.person_path = parser.isSet(person_path_option);
        if (worksheet.pdf_file.isEmpty())
            return refused(KomunikacniModul::pdf_needs_puzzle_file);
        return worksheet;
    }
    if (batch.asked_for(parser))
        return read_batch_options(parser, batch);

    const QStringList files = parser.positionalArguments();
    CommandLine command_line;
    if (files.size() > 1)
        return refused(KomunikacniModul::more_than_one_puzzle_file);
    if (!files.isEmpty())
        command_line.puzzle_file = files.front();
    command_line.pdf_file = parser.value(pdf_option);
    command_line.explanations = parser.isSet(explanations_option);
    command_line.person_path = parser.isSet(person_path_option);
    if (command_line.explanations && !pdf)
        return refused(KomunikacniModul::explanations_need_pdf);
    if (command_line.person_path && !pdf)
        return refused(KomunikacniModul::person_path_needs_pdf);
    if (pdf && (files.isEmpty() || command_line.pdf_file.isEmpty()))
        return refused(KomunikacniModul::pdf_needs_puzzle_file);
    return command_line;
}

std::optional<int> answer_of_edition_without_window(int argc, char *argv[]) { return pdf_without_window(argc, argv); }

void start_edition(MainWindow &window, const CommandLine &command_line)
{
    // Loaded as a file picked through the menu is, with the same messages.
    if (!command_line.puzzle_file.isEmpty())
        window.parse_file(command_line.puzzle_file);
}

void MainWindow::add_edition_features()
{
    import_action = new QAction(KomunikacniModul::form_device, this);
    load_default = new QAction(KomunikacniModul::default_sudoku, this);
    create_menu_bar();
    puzzle_files = new PuzzleFiles(*this);
}

} // namespace InferencniModul

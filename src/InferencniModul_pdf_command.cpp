// --pdf from the command line: the PDF of a puzzle file written without a
// window, so that worksheets can be made by a script on a machine without
// a display. Full edition only.

#include "InferencniModul_output_file.h"
#include "InferencniModul_printed_puzzle.h"
#include "InferencniModul_puzzle_files.h"
#include "KomunikacniModul_loading_texts.h"
#include "KomunikacniModul_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPdfWriter>

#include <cstdio>
#include <cstdlib>

namespace InferencniModul {

namespace K = KomunikacniModul;

namespace {

void say_error(const QString &message) { std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr); }

// The command line read by an application object that needs no display.
CommandLine read_without_display(int argc, char *argv[])
{
    QCoreApplication terminal(argc, argv);
    install_qt_translation(terminal, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    return read_command_line(QCoreApplication::arguments());
}

// Writes the pages; false, with the reason said, when it cannot.
bool write_pdf(const CommandLine &command_line)
{
    // New puzzles for --generate, or those of the file.
    const bool generated = command_line.level != 0;
    const quint64 first_number = generated ? first_generated_number(command_line) : 0;
    PuzzleFile file;
    if (generated)
        file.status = PuzzleFile::Status::loaded;
    else
        file = PuzzleFile::read(command_line.puzzle_file);
    switch (file.status) {
    case PuzzleFile::Status::loaded:
        break;
    case PuzzleFile::Status::invalid_format:
    case PuzzleFile::Status::cancelled:
        say_error(K::invalid_file_format);
        return false;
    case PuzzleFile::Status::not_readable:
        say_error(K::file_not_readable);
        return false;
    }

    CheckedSaveFile output(command_line.pdf_file);
    if (!output.open(QIODevice::WriteOnly)) {
        say_error(K::pdf_failed(QDir::toNativeSeparators(command_line.pdf_file), output.errorString()));
        return false;
    }
    bool written = false;
    {
        QPdfWriter writer(&output);
        K::set_up_pdf(writer);
        K::PrintedPages pages(writer);
        BazeZnalosti::Sudoku solver;
        const PuzzleCollection &collection = file.collection;
        const std::size_t puzzles = generated ? static_cast<std::size_t>(command_line.count) : collection.size();
        if (puzzles > 1 || generated) {
            // A worksheet, and after it each puzzle's own pages when the
            // explanations are asked for.
            bool readable = true;
            const auto puzzle_at = [&](std::size_t index) {
                return generated ? BazeZnalosti::generate_puzzle(static_cast<BazeZnalosti::Level>(command_line.level),
                                                                 first_number + index)
                                 : collection.puzzle(index);
            };
            const auto story_of = [&](std::size_t index,
                                      bool with_fields) -> std::optional<VysvetlovaciModul::PuzzleStory> {
                const std::optional<BazeDat::Board> board = puzzle_at(index);
                readable = readable && board.has_value();
                if (!board)
                    return std::nullopt;
                return story_of_puzzle(solver, *board, with_fields);
            };
            written = pages.ok()
                && pages.add_worksheet(puzzles, [&](std::size_t index) { return story_of(index, false); });
            for (std::size_t index = 0; written && command_line.explanations && index < puzzles; ++index) {
                const auto story = story_of(index, true);
                written = story.has_value();
                if (story)
                    pages.add_story(*story, K::worksheet_puzzle(static_cast<qint64>(index + 1)));
            }
            if (!readable)
                say_error(K::collection_changed);
        } else {
            written = pages.ok();
            if (written)
                pages.add_story(story_of_puzzle(solver, file.board, command_line.explanations));
        }
        written = pages.finish() && written;
    }
    if (!written || !output.finish()) {
        say_error(K::pdf_failed(QDir::toNativeSeparators(command_line.pdf_file), output.errorString()));
        return false;
    }
    return true;
}

} // namespace

std::optional<int> pdf_without_window(int argc, char *argv[])
{
    const CommandLine command_line = read_without_display(argc, argv);
    // A PDF's command line that cannot be followed is refused here, where no
    // display is needed; any other is left to the window's application
    // object, which takes Qt's own options first.
    bool pdf_options = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        pdf_options = pdf_options || argument == "--pdf" || argument.startsWith("--pdf=")
            || argument == "--explanations";
    }
    if (command_line.action == CommandLine::Action::refuse && pdf_options) {
        std::fputs(command_line.text.toLocal8Bit().constData(), stderr);
        return EXIT_FAILURE;
    }
    if (command_line.action != CommandLine::Action::start || command_line.pdf_file.isEmpty())
        return std::nullopt;
    // Fonts and a PDF writer need a GUI application, but no display: the
    // offscreen platform serves, wherever the program runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    install_qt_translation(application, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    return write_pdf(command_line) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace InferencniModul

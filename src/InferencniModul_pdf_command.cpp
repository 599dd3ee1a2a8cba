// --pdf from the command line: the PDF of a puzzle file written without a
// window, so that worksheets can be made by a script on a machine without
// a display. Full edition only.

#include "InferencniModul_long_task.h"
#include "InferencniModul_output_file.h"
#include "InferencniModul_printed_puzzle.h"
#include "InferencniModul_puzzle_files.h"
#include "InferencniModul_standard_output.h"
#include "KomunikacniModul_loading_texts.h"
#include "KomunikacniModul_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPdfWriter>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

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

// How far the pages of many puzzles have come, on standard error once they
// take longer than a moment: a percentage that updates in place on a
// terminal, else a line every so many puzzles.
class ProgressOnStandardError
{
public:
    explicit ProgressOnStandardError(std::size_t total_puzzles)
        : total(total_puzzles)
        , terminal(::isatty(STDERR_FILENO) == 1)
    {
        clock.start();
    }
    ~ProgressOnStandardError()
    {
        if (terminal && shown)
            std::fputc('\n', stderr);
    }
    ProgressOnStandardError(const ProgressOnStandardError &) = delete;
    ProgressOnStandardError &operator=(const ProgressOnStandardError &) = delete;

    void step()
    {
        ++done;
        if (clock.elapsed() < LongTask::default_shown_after_ms)
            return;
        if (terminal) {
            if (done != total && clock.elapsed() - last_shown_ms < 200)
                return;
            last_shown_ms = clock.elapsed();
            say_in_place(K::pdf_progress_percent(static_cast<int>(100 * done / total), static_cast<qint64>(done),
                                                 static_cast<qint64>(total)));
        } else if (done % lines_every == 0 || done == total) {
            say_error(K::pdf_progress(static_cast<qint64>(done), static_cast<qint64>(total)));
        }
        shown = true;
    }

private:
    static constexpr std::size_t lines_every = 100;

    static void say_in_place(const QString &message)
    {
        std::fputs((QLatin1Char('\r') + message).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }

    const std::size_t total;
    const bool terminal;
    std::size_t done = 0;
    QElapsedTimer clock;
    qint64 last_shown_ms = 0;
    bool shown = false;
};

// The exit statuses of --pdf: an input that cannot be read, and an output
// that cannot be written.
constexpr int input_failed = EXIT_FAILURE;
constexpr int output_failed = StandardOutput::output_failed_status;

// Writes the pages; the exit status, with the reason said when it fails.
int write_pdf(const CommandLine &command_line)
{
    // New puzzles for --generate, or those of the file.
    const bool generated = command_line.level != 0;
    const quint64 first_number = generated ? first_generated_number(command_line) : 0;
    PuzzleFile file;
    std::vector<FileIdentity> inputs;
    if (generated) {
        file.status = PuzzleFile::Status::loaded;
    } else {
        file = PuzzleFile::read(command_line.puzzle_file);
        if (const std::optional<FileIdentity> input = identity_of(command_line.puzzle_file))
            inputs.push_back(*input);
    }
    switch (file.status) {
    case PuzzleFile::Status::loaded:
        break;
    case PuzzleFile::Status::invalid_format:
    case PuzzleFile::Status::cancelled:
        say_error(K::invalid_file_format);
        return input_failed;
    case PuzzleFile::Status::not_readable:
        say_error(K::file_not_readable);
        return input_failed;
    }
    // Nothing is written where it would destroy the input or a device.
    const OutputRefusal refusal = refusal_of_output(command_line.pdf_file, inputs);
    if (refusal != OutputRefusal::none) {
        say_error(output_refusal_message(refusal, command_line.pdf_file));
        return output_failed;
    }

    CheckedSaveFile output(command_line.pdf_file);
    if (!output.open(QIODevice::WriteOnly)) {
        say_error(K::pdf_failed(QDir::toNativeSeparators(command_line.pdf_file), output.errorString()));
        return output_failed;
    }
    bool readable = true;
    bool written = false;
    {
        QPdfWriter writer(&output);
        K::set_up_pdf(writer);
        K::PrintedPages pages(writer);
        BazeZnalosti::Sudoku solver;
        const Worksheet sheet = generated
            ? new_puzzles_worksheet(static_cast<BazeZnalosti::Level>(command_line.level), first_number,
                                    static_cast<std::size_t>(command_line.count))
            : worksheet_of(file.collection);
        if (sheet.count > 1 || generated) {
            // A worksheet, and after it each puzzle's own pages when the
            // explanations or the person's path are asked for, under the
            // puzzle's caption.
            const bool own_pages = command_line.explanations || command_line.person_path;
            ProgressOnStandardError progress(own_pages ? 2 * sheet.count : sheet.count);
            const auto story_of = [&](std::size_t index, bool own) -> std::optional<K::PrintedPages::WorksheetStory> {
                const std::optional<Worksheet::Puzzle> puzzle = sheet.puzzle(index);
                progress.step();
                readable = readable && puzzle.has_value();
                if (!puzzle)
                    return std::nullopt;
                return K::PrintedPages::WorksheetStory{story_of_puzzle(solver, puzzle->board,
                                                                       own && command_line.explanations,
                                                                       own && command_line.person_path),
                                                       puzzle->caption, puzzle->solution_caption};
            };
            written = pages.ok()
                && pages.add_worksheet(
                    sheet.count, [&](std::size_t index) { return story_of(index, false); }, sheet.heading);
            for (std::size_t index = 0; written && own_pages && index < sheet.count; ++index) {
                const auto puzzle = story_of(index, true);
                written = puzzle.has_value();
                if (puzzle)
                    pages.add_story(puzzle->story, puzzle->caption);
            }
        } else {
            written = pages.ok();
            if (written)
                pages.add_story(story_of_puzzle(solver, file.board, command_line.explanations,
                                                command_line.person_path),
                                file.name.isEmpty() ? QString() : K::named_puzzle(file.name));
        }
        written = pages.finish() && written;
    }
    if (!readable) {
        output.cancelWriting();
        say_error(K::collection_changed);
        return input_failed;
    }
    if (!written || !output.finish()) {
        say_error(K::pdf_failed(QDir::toNativeSeparators(command_line.pdf_file), output.errorString()));
        return output_failed;
    }
    return EXIT_SUCCESS;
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
            || argument == "--explanations" || argument == "--person-path";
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
    return write_pdf(command_line);
}

} // namespace InferencniModul

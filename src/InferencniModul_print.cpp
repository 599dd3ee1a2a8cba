// The main window's printed pages: the puzzle with its solution and
// procedure, or the open collection as a worksheet, on a printer or in a
// PDF. Each puzzle is solved by a solver of its own, so the window's state
// and its solver stay as they are. Full edition only.

#include "InferencniModul_long_task.h"
#include "InferencniModul_output_file.h"
#include "InferencniModul_printed_puzzle.h"
#include "InferencniModul_puzzle_files.h"
#include "KomunikacniModul_loading_texts.h"
#include "KomunikacniModul_print.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>

#include <functional>

namespace InferencniModul {

namespace K = KomunikacniModul;

Worksheet worksheet_of(const PuzzleCollection &collection)
{
    Worksheet sheet;
    sheet.count = collection.size();
    sheet.puzzle = [&collection](std::size_t index) -> std::optional<Worksheet::Puzzle> {
        const std::optional<NamedPuzzle> puzzle = collection.named_puzzle(index);
        if (!puzzle)
            return std::nullopt;
        const auto number = static_cast<qint64>(index + 1);
        return Worksheet::Puzzle{puzzle->board, K::worksheet_puzzle(number, puzzle->name),
                                 K::worksheet_solution(number)};
    };
    return sheet;
}

Worksheet new_puzzles_worksheet(BazeZnalosti::Level level, quint64 first_number, std::size_t count)
{
    Worksheet sheet;
    sheet.count = count;
    sheet.heading = K::generated_worksheet_heading(static_cast<int>(level));
    sheet.puzzle = [level, first_number](std::size_t index) -> std::optional<Worksheet::Puzzle> {
        const quint64 number = first_number + index;
        const std::optional<BazeDat::Board> board = BazeZnalosti::generate_puzzle(level, number);
        if (!board)
            return std::nullopt;
        return Worksheet::Puzzle{*board, K::generated_worksheet_puzzle(number),
                                 K::generated_worksheet_solution(number)};
    };
    return sheet;
}

namespace {

enum class Written { done, cancelled, failed };

// Far more than a class needs, few enough to be made within seconds.
constexpr int max_worksheet_puzzles = 100;

// The typed puzzle's pages: the puzzle under its title, and what else the
// output menu asks for.
struct TypedPages
{
    BazeDat::Board puzzle{};
    QString title;
    bool field_explanations = false;
    bool person_path = false;
};

// The pages of the typed puzzle, or a worksheet, on device. A collection's
// puzzle that cannot be read again counts as cancelled, and unreadable is
// set.
Written write_pages(QPagedPaintDevice &device, QWidget *window, const TypedPages &typed, const Worksheet *worksheet,
                    bool &unreadable)
{
    K::PrintedPages pages(device);
    if (!pages.ok())
        return Written::failed;
    BazeZnalosti::Sudoku solver;
    if (!worksheet) {
        pages.add_story(story_of_puzzle(solver, typed.puzzle, typed.field_explanations, typed.person_path),
                        typed.title);
        return pages.finish() ? Written::done : Written::failed;
    }

    LongTask task(window, K::preparing_document);
    unreadable = false;
    const bool complete = pages.add_worksheet(
        worksheet->count,
        [&](std::size_t index) -> std::optional<K::PrintedPages::WorksheetStory> {
            const std::optional<Worksheet::Puzzle> sheet_puzzle = worksheet->puzzle(index);
            unreadable = !sheet_puzzle;
            if (!sheet_puzzle)
                return std::nullopt;
            return K::PrintedPages::WorksheetStory{story_of_puzzle(solver, sheet_puzzle->board, false),
                                                   sheet_puzzle->caption, sheet_puzzle->solution_caption};
        },
        worksheet->heading,
        [&task](std::size_t done, std::size_t total) {
            return task.step(static_cast<qint64>(done), static_cast<qint64>(total));
        });
    const bool finished = pages.finish();
    if (!complete)
        return Written::cancelled;
    return finished ? Written::done : Written::failed;
}

} // namespace

void PuzzleFiles::print_dialog(bool whole_collection)
{
    if (whole_collection && !has_collection())
        return;
    QPrinter printer(QPrinter::HighResolution);
    K::set_up_page(printer);
    printer.setDocName(K::main_window_title);
    QPrintDialog dialog(&printer, &window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Worksheet sheet = worksheet_of(collection);
    bool unreadable = false;
    const TypedPages typed{window.typed_puzzle(), printed_title(), field_explanations_action->isChecked(),
                           person_path_action->isChecked()};
    const Written written = write_pages(printer, &window, typed, whole_collection ? &sheet : nullptr, unreadable);
    if (unreadable)
        collection_changed();
    if (written == Written::cancelled)
        printer.abort();
    else if (written == Written::failed)
        K::show_error_message(K::print_failed);
}

namespace {

// The path the user picks for a PDF, or nothing.
QString pick_pdf_path(QWidget *window)
{
    QFileDialog dialog(window, K::pdf_dialog_title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(K::pdf_filter);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

} // namespace

void PuzzleFiles::show_pdf_dialog(bool whole_collection)
{
    if (whole_collection && !has_collection())
        return;
    const QString path = pick_pdf_path(&window);
    if (!path.isEmpty())
        export_pdf(path, whole_collection);
}

void PuzzleFiles::show_new_worksheet_dialog()
{
    QStringList levels;
    for (int level = 1; level <= BazeZnalosti::NUMBER_OF_LEVELS; ++level)
        levels << KomunikacniModul::level_menu_entry(level).remove(QLatin1Char('&'));
    bool chosen = false;
    const QString level = QInputDialog::getItem(&window, K::new_worksheet_title, K::new_worksheet_level, levels, 1,
                                                false, &chosen);
    if (!chosen)
        return;
    const int count = QInputDialog::getInt(&window, K::new_worksheet_title, K::new_worksheet_count, 8, 1,
                                           max_worksheet_puzzles, 1, &chosen);
    if (!chosen)
        return;
    const QString path = pick_pdf_path(&window);
    if (path.isEmpty())
        return;
    const auto picked = static_cast<BazeZnalosti::Level>(levels.indexOf(level) + 1);
    // Numbers as a new puzzle draws them, one after the other.
    const quint64 first = 1 + QRandomGenerator::global()->bounded(quint32(999999 - max_worksheet_puzzles));
    export_new_worksheet(path, picked, static_cast<std::size_t>(count), first);
}

bool PuzzleFiles::export_new_worksheet(const QString &path, BazeZnalosti::Level level, std::size_t count,
                                       quint64 first_number)
{
    const Worksheet sheet = new_puzzles_worksheet(level, first_number, count);
    return write_pdf_file(path, &sheet);
}

bool PuzzleFiles::export_pdf(const QString &path, bool whole_collection)
{
    const Worksheet sheet = worksheet_of(collection);
    return write_pdf_file(path, whole_collection ? &sheet : nullptr);
}

bool PuzzleFiles::write_pdf_file(const QString &path, const Worksheet *worksheet)
{
    if (refuse_output(path))
        return false;
    // As a saved puzzle is: a failed or cancelled export leaves any file
    // that was there as it was.
    CheckedSaveFile file(path);
    Written written = Written::failed;
    bool unreadable = false;
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&file);
        K::set_up_pdf(writer);
        const TypedPages typed{window.typed_puzzle(), printed_title(), field_explanations_action->isChecked(),
                               person_path_action->isChecked()};
        written = write_pages(writer, &window, typed, worksheet, unreadable);
    }
    if (unreadable)
        collection_changed();
    if (written == Written::done && file.finish())
        return true;
    const QString reason = file.errorString();
    file.cancelWriting();
    if (written != Written::cancelled)
        K::show_error_message(K::pdf_failed(QDir::toNativeSeparators(path), reason));
    return false;
}

QString PuzzleFiles::printed_title() const { return shown_label(); }

} // namespace InferencniModul

// The main window's printed pages: the puzzle with its solution and
// procedure, or the open collection as a worksheet, on a printer or in a
// PDF. Each puzzle is solved by a solver of its own, so the window's state
// and its solver stay as they are. Full edition only.

#include "InferencniModul.h"
#include "InferencniModul_checked_file.h"
#include "InferencniModul_long_task.h"
#include "InferencniModul_report.h"
#include "KomunikacniModul_print.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace InferencniModul {

namespace K = KomunikacniModul;

namespace {

enum class Written { done, cancelled, failed };

// The pages of the typed puzzle, or of the whole collection, on device. A
// collection's puzzle that cannot be read again is told in the error box,
// which counts as cancelled.
Written write_pages(QPagedPaintDevice &device, QWidget *window, const BazeDat::Board &puzzle,
                    const PuzzleCollection *collection, bool with_field_explanations)
{
    K::PrintedPages pages(device);
    if (!pages.ok())
        return Written::failed;
    BazeZnalosti::Sudoku solver;
    if (!collection) {
        pages.add_report(report_puzzle(solver, puzzle, with_field_explanations));
        return pages.finish() ? Written::done : Written::failed;
    }

    LongTask task(window, K::preparing_document);
    bool unreadable = false;
    const bool complete = pages.add_worksheet(
        collection->size(),
        [&](std::size_t index) -> std::optional<VysvetlovaciModul::PuzzleStory> {
            const std::optional<BazeDat::Board> board = collection->puzzle(index);
            unreadable = !board;
            if (!board)
                return std::nullopt;
            return report_puzzle(solver, *board, false);
        },
        [&task](std::size_t done, std::size_t total) {
            return task.step(static_cast<qint64>(done), static_cast<qint64>(total));
        });
    const bool finished = pages.finish();
    if (unreadable)
        K::show_error_message(K::collection_changed);
    if (!complete)
        return Written::cancelled;
    return finished ? Written::done : Written::failed;
}

} // namespace

void MainWindow::print_dialog(bool whole_collection)
{
    if (whole_collection && !has_collection())
        return;
    QPrinter printer(QPrinter::HighResolution);
    K::set_up_page(printer);
    printer.setDocName(K::main_window_title);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Written written = write_pages(printer, this, typed_puzzle(), whole_collection ? &collection : nullptr,
                                        !whole_collection && field_explanations_action->isChecked());
    if (written == Written::cancelled)
        printer.abort();
    else if (written == Written::failed)
        K::show_error_message(K::print_failed);
}

void MainWindow::show_pdf_dialog(bool whole_collection)
{
    if (whole_collection && !has_collection())
        return;
    QFileDialog dialog(this, K::pdf_dialog_title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(K::pdf_filter);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    export_pdf(dialog.selectedFiles().front(), whole_collection);
}

bool MainWindow::export_pdf(const QString &path, bool whole_collection)
{
    // As a saved puzzle is: a failed or cancelled export leaves any file
    // that was there as it was.
    CheckedSaveFile file(path);
    Written written = Written::failed;
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&file);
        K::set_up_pdf(writer);
        written = write_pages(writer, this, typed_puzzle(), whole_collection ? &collection : nullptr,
                              !whole_collection && field_explanations_action->isChecked());
    }
    if (written == Written::done && file.finish())
        return true;
    const QString reason = file.errorString();
    file.cancelWriting();
    if (written != Written::cancelled)
        K::show_error_message(K::pdf_failed(QDir::toNativeSeparators(path), reason));
    return false;
}

} // namespace InferencniModul

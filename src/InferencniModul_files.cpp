// The main window's puzzles in and out: a long read that can be cancelled,
// moving through a collection, saving the puzzle, and files dropped on the
// window. Full edition only.

#include "InferencniModul.h"
#include "InferencniModul_checked_file.h"
#include "InferencniModul_long_task.h"
#include "KomunikacniModul_explanation_copy.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace InferencniModul {

namespace K = KomunikacniModul;

namespace {

// The one local file a drag carries, or nothing.
QString dragged_file(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return QString();
    return urls.front().toLocalFile();
}

} // namespace

void MainWindow::create_file_actions()
{
    previous_action = new QAction(K::previous_puzzle, this);
    next_action = new QAction(K::next_puzzle, this);
    first_action = new QAction(K::first_puzzle, this);
    last_action = new QAction(K::last_puzzle, this);
    previous_action->setShortcut(QKeySequence(static_cast<int>(Qt::CTRL) | Qt::Key_PageUp));
    next_action->setShortcut(QKeySequence(static_cast<int>(Qt::CTRL) | Qt::Key_PageDown));
    first_action->setShortcut(QKeySequence(static_cast<int>(Qt::CTRL) | Qt::Key_Home));
    last_action->setShortcut(QKeySequence(static_cast<int>(Qt::CTRL) | Qt::Key_End));
    connect(previous_action, &QAction::triggered, this, [this] {
        if (position > 0)
            move_to_puzzle(position - 1);
    });
    connect(next_action, &QAction::triggered, this, [this] { move_to_puzzle(position + 1); });
    connect(first_action, &QAction::triggered, this, [this] { move_to_puzzle(0); });
    connect(last_action, &QAction::triggered, this, [this] {
        if (!collection.empty())
            move_to_puzzle(collection.size() - 1);
    });
    QMenu *collection_menu = menuBar()->addMenu(QLatin1Char('&') + K::collection_menu);
    collection_menu->addActions({previous_action, next_action, first_action, last_action});

    save_action = new QAction(K::save_puzzle, this);
    save_action->setShortcut(QKeySequence::Save);
    print_action = new QAction(K::print_puzzle, this);
    print_action->setShortcut(QKeySequence::Print);
    pdf_action = new QAction(K::export_pdf, this);
    print_collection_action = new QAction(K::print_collection, this);
    pdf_collection_action = new QAction(K::export_collection_pdf, this);
    new_worksheet_action = new QAction(K::export_new_worksheet, this);
    field_explanations_action = new QAction(K::print_field_explanations, this);
    field_explanations_action->setCheckable(true);
    connect(save_action, &QAction::triggered, this, &MainWindow::show_save_dialog);
    connect(print_action, &QAction::triggered, this, [this] { print_dialog(false); });
    connect(pdf_action, &QAction::triggered, this, [this] { show_pdf_dialog(false); });
    connect(print_collection_action, &QAction::triggered, this, [this] { print_dialog(true); });
    connect(pdf_collection_action, &QAction::triggered, this, [this] { show_pdf_dialog(true); });
    connect(new_worksheet_action, &QAction::triggered, this, &MainWindow::show_new_worksheet_dialog);
    QMenu *output_menu = menuBar()->addMenu(QLatin1Char('&') + K::output_menu);
    output_menu->addAction(save_action);
    output_menu->addSeparator();
    output_menu->addActions({print_action, pdf_action, field_explanations_action});
    output_menu->addSeparator();
    output_menu->addActions({print_collection_action, pdf_collection_action, new_worksheet_action});

    // Moving on from a solved puzzle leaves the solution for the next
    // puzzle, so the collection's entries work in both states.
    const auto has_previous = [this] { return has_collection() && position > 0; };
    const auto has_next = [this] { return has_collection() && position + 1 < collection.size(); };
    follow_state(previous_action, {State::editing, State::solved, State::stepping}, has_previous);
    follow_state(first_action, {State::editing, State::solved, State::stepping}, has_previous);
    follow_state(next_action, {State::editing, State::solved, State::stepping}, has_next);
    follow_state(last_action, {State::editing, State::solved, State::stepping}, has_next);
    follow_state(print_collection_action, {State::editing, State::solved, State::stepping},
                 [this] { return has_collection(); });
    follow_state(pdf_collection_action, {State::editing, State::solved, State::stepping},
                 [this] { return has_collection(); });

    position_label = new QLabel(this);
    statusBar()->addPermanentWidget(position_label);

    setAcceptDrops(true);
    // The cells take dropped text themselves, and their own keys before the
    // window's: a dropped file and the collection's keys reach the window
    // through them.
    for (KomunikacniModul::SudokuCell *cell : scene->text_boxes)
        cell->installEventFilter(this);
    scene->explanation_area->installEventFilter(this);
    new KomunikacniModul::ExplanationCopy(scene->explanation_area);
}

PuzzleFile MainWindow::read_with_progress(const QString &path)
{
    reading = true;
    LongTask task(this, K::reading_file, progress_shown_after_ms);
    PuzzleFile file = PuzzleFile::read(path, [&task](qint64 done, qint64 total) { return task.step(done, total); });
    reading = false;
    return file;
}

void MainWindow::take_collection(PuzzleCollection loaded)
{
    if (loaded.empty()) {
        close_collection();
        return;
    }
    collection = std::move(loaded);
    position = 0;
    show_position();
    update_controls();
    const qint64 skipped = collection.skipped_lines();
    if (skipped == 1)
        set_status(K::skipped_line(collection.first_skipped_line()));
    else if (skipped > 1)
        set_status(K::skipped_lines(skipped, collection.first_skipped_line()));
}

void MainWindow::close_collection()
{
    collection = PuzzleCollection();
    position = 0;
    show_position();
    update_controls();
}

void MainWindow::show_position()
{
    position_label->setText(
        has_collection() ? K::puzzle_position(static_cast<qint64>(position + 1), static_cast<qint64>(collection.size()))
                         : QString());
}

void MainWindow::move_to_puzzle(std::size_t index)
{
    if (reading || !has_collection() || index >= collection.size())
        return;
    const std::optional<BazeDat::Board> puzzle = collection.puzzle(index);
    if (!puzzle) {
        K::show_error_message(K::collection_changed);
        return;
    }
    position = index;
    BazeDat::sudoku = *puzzle;
    // From a shown solution too: back to its puzzle first, so that undo
    // brings it back.
    replace_board(*puzzle);
    show_position();
    update_controls();
}

BazeDat::Board MainWindow::typed_puzzle() const { return !is_editing() ? solved_puzzle() : scene->shown_board(); }

void MainWindow::show_save_dialog()
{
    QFileDialog dialog(this, K::save_dialog_title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({K::rows_filter, K::one_line_filter});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    save_puzzle(dialog.selectedFiles().front(),
                dialog.selectedNameFilter() == K::one_line_filter ? SavedForm::one_line : SavedForm::rows);
}

bool MainWindow::save_puzzle(const QString &path, SavedForm form)
{
    const BazeDat::Board puzzle = typed_puzzle();
    const QByteArray content = form == SavedForm::rows ? puzzle_rows_text(puzzle) : puzzle_line_text(puzzle);
    // Written to a temporary file beside the old one, which replaces it
    // only once the whole content is on the disk.
    CheckedSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.finish();
    if (!saved) {
        const QString reason = file.errorString();
        file.cancelWriting();
        K::show_error_message(K::save_failed(QDir::toNativeSeparators(path), reason));
    }
    return saved;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (is_editing() && !reading && !dragged_file(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = dragged_file(event->mimeData());
    if (path.isEmpty() || !is_editing() || reading)
        return;
    event->acceptProposedAction();
    // Read once the drop is over, so that a long read or an error box does
    // not hold up the program the file came from.
    QTimer::singleShot(0, this, [this, path] { parse_file(path); });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (dragged_file(drag->mimeData()).isEmpty())
            break;
        if (is_editing() && !reading)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (dragged_file(drop->mimeData()).isEmpty())
            break;
        dropEvent(drop);
        return true;
    }
    case QEvent::ShortcutOverride: {
        // A line edit would take Ctrl+Home and Ctrl+End for itself; a cell
        // holds one character, so they move through the collection.
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(static_cast<int>(key->modifiers()) | key->key());
        if (qobject_cast<KomunikacniModul::SudokuCell *>(watched)
            && (pressed == first_action->shortcut() || pressed == last_action->shortcut())) {
            key->ignore();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace InferencniModul

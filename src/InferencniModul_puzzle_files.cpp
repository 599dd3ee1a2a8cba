// The main window's puzzles in and out: a long read that can be cancelled,
// moving through a collection, saving the puzzle, and files dropped on the
// window. Full edition only.

#include "InferencniModul_puzzle_files.h"

#include "InferencniModul_long_task.h"
#include "InferencniModul_output_file.h"
#include "KomunikacniModul_explanation_copy.h"
#include "KomunikacniModul_loading_texts.h"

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

PuzzleFiles::PuzzleFiles(MainWindow &main_window) : QObject(&main_window), window(main_window)
{
    create_actions();
    create_state_rows();
    connect(&window, &MainWindow::shown_puzzle_changed, this, &PuzzleFiles::follow_shown_puzzle);

    position_label = new KomunikacniModul::StatusNote(&window);
    window.statusBar()->addPermanentWidget(position_label);

    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // The cells take dropped text themselves, and their own keys before the
    // window's: a dropped file and the collection's keys reach the window
    // through them.
    for (KomunikacniModul::SudokuCell *cell : window.scene->text_boxes)
        cell->installEventFilter(this);
    window.scene->explanation_area->installEventFilter(this);
    new KomunikacniModul::ExplanationCopy(window.scene->explanation_area);
}

void PuzzleFiles::create_actions()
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
    QMenu *collection_menu = window.menuBar()->addMenu(QLatin1Char('&') + K::collection_menu);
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
    person_path_action = new QAction(K::print_person_path, this);
    person_path_action->setCheckable(true);
    connect(save_action, &QAction::triggered, this, &PuzzleFiles::show_save_dialog);
    connect(print_action, &QAction::triggered, this, [this] { print_dialog(false); });
    connect(pdf_action, &QAction::triggered, this, [this] { show_pdf_dialog(false); });
    connect(print_collection_action, &QAction::triggered, this, [this] { print_dialog(true); });
    connect(pdf_collection_action, &QAction::triggered, this, [this] { show_pdf_dialog(true); });
    connect(new_worksheet_action, &QAction::triggered, this, &PuzzleFiles::show_new_worksheet_dialog);
    QMenu *output_menu = window.menuBar()->addMenu(QLatin1Char('&') + K::output_menu);
    output_menu->addAction(save_action);
    output_menu->addSeparator();
    output_menu->addActions({print_action, pdf_action, field_explanations_action, person_path_action});
    output_menu->addSeparator();
    output_menu->addActions({print_collection_action, pdf_collection_action, new_worksheet_action});
}

void PuzzleFiles::create_state_rows()
{
    using State = MainWindow::State;
    // Loading writes into the cells, which only Editing lets change.
    window.follow_state(window.import_action, {State::editing});
    window.follow_state(window.load_default, {State::editing});
    // Moving on from a solved puzzle leaves the solution for the next
    // puzzle, so the collection's entries work in every state.
    const auto has_previous = [this] { return has_collection() && position > 0; };
    const auto has_next = [this] { return has_collection() && position + 1 < collection.size(); };
    const auto has_many = [this] { return has_collection(); };
    const auto any = {State::editing, State::solved, State::stepping};
    window.follow_state(previous_action, any, has_previous);
    window.follow_state(first_action, any, has_previous);
    window.follow_state(next_action, any, has_next);
    window.follow_state(last_action, any, has_next);
    window.follow_state(print_collection_action, any, has_many);
    window.follow_state(pdf_collection_action, any, has_many);
}

PuzzleFile PuzzleFiles::read_with_progress(const QString &path)
{
    reading = true;
    LongTask task(&window, K::reading_file, window.progress_shown_after_ms);
    PuzzleFile file = PuzzleFile::read(path, [&task](qint64 done, qint64 total) { return task.step(done, total); });
    reading = false;
    return file;
}

void PuzzleFiles::take_collection(PuzzleCollection loaded, const BazeDat::Board &first, const QString &name)
{
    named_position.reset();
    file_name = name;
    if (loaded.empty() && name.isEmpty()) {
        close_collection();
        window.replace_board(first);
        return;
    }
    // A puzzle the file names has a place of its own too, so that its name
    // goes with it through undo and redo.
    collection = std::move(loaded);
    ++collection_number;
    position = 0;
    if (!collection.empty()) {
        position_name = name;
        named_position = 0;
    }
    window.replace_board(first, CollectionPlace{collection_number, 0});
    window.update_controls();
    const qint64 skipped = collection.skipped_lines();
    if (skipped == 1)
        window.set_status(K::skipped_line(collection.first_skipped_line()));
    else if (skipped > 1)
        window.set_status(K::skipped_lines(skipped, collection.first_skipped_line()));
}

void PuzzleFiles::close_collection()
{
    collection = PuzzleCollection();
    position = 0;
    file_name.clear();
    named_position.reset();
    follow_shown_puzzle();
}

QString PuzzleFiles::shown_name() const
{
    const std::optional<CollectionPlace> place = window.shown_place();
    if (!place || place->collection != collection_number)
        return QString();
    if (!has_collection())
        return file_name;
    if (place->index >= collection.size())
        return QString();
    if (named_position != place->index) {
        // Read again with its line; a file changed since is told when the
        // collection moves on.
        const std::optional<NamedPuzzle> puzzle = collection.named_puzzle(place->index);
        position_name = puzzle ? puzzle->name : QString();
        named_position = place->index;
    }
    return position_name;
}

QString PuzzleFiles::shown_label() const
{
    const std::optional<CollectionPlace> place = window.shown_place();
    if (!place || place->collection != collection_number)
        return QString();
    if (has_collection() && place->index < collection.size())
        return K::puzzle_position(static_cast<qint64>(place->index + 1), static_cast<qint64>(collection.size()),
                                  shown_name());
    return has_collection() || file_name.isEmpty() ? QString() : K::named_puzzle(file_name);
}

void PuzzleFiles::follow_shown_puzzle()
{
    const std::optional<CollectionPlace> place = window.shown_place();
    if (has_collection() && place && place->collection == collection_number && place->index < collection.size())
        position = place->index;
    const QString label = shown_label();
    // Announced when it changes, not at every edit of the board.
    if (label != position_label->text())
        static_cast<K::StatusNote *>(position_label)->show_note(label);
    window.puzzle_note->setAccessibleDescription(label);
    window.update_controls();
}

void PuzzleFiles::collection_changed()
{
    K::show_error_message(K::collection_changed);
    close_collection();
}

void PuzzleFiles::move_to_puzzle(std::size_t index)
{
    if (reading || !has_collection() || index >= collection.size())
        return;
    const std::optional<NamedPuzzle> puzzle = collection.named_puzzle(index);
    if (!puzzle) {
        collection_changed();
        return;
    }
    position = index;
    BazeDat::sudoku = puzzle->board;
    // The puzzle's name is read with it, not again for the label.
    position_name = puzzle->name;
    named_position = index;
    // From a shown solution too: back to its puzzle first, so that undo
    // brings it back.
    window.replace_board(puzzle->board, CollectionPlace{collection_number, index});
}

void PuzzleFiles::show_save_dialog()
{
    if (window.is_playing()) {
        show_save_game_dialog();
        return;
    }
    QFileDialog dialog(&window, K::save_dialog_title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({K::rows_filter, K::one_line_filter, K::sdk_filter});
    const auto suffix_of = [](const QString &filter) {
        return filter == K::sdk_filter ? QStringLiteral("sdk") : QStringLiteral("txt");
    };
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, suffix_of](const QString &filter) { dialog.setDefaultSuffix(suffix_of(filter)); });
    // A puzzle with a name is offered in the form that keeps it, under its
    // name.
    const QString name = shown_name();
    if (!name.isEmpty()) {
        dialog.selectNameFilter(K::sdk_filter);
        QString file = name;
        file.replace(QLatin1Char('/'), QLatin1Char('-'));
        dialog.selectFile(file + QStringLiteral(".sdk"));
    }
    dialog.setDefaultSuffix(suffix_of(dialog.selectedNameFilter()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString filter = dialog.selectedNameFilter();
    save_puzzle(dialog.selectedFiles().front(),
                filter == K::one_line_filter  ? SavedForm::one_line
                    : filter == K::sdk_filter ? SavedForm::sdk
                                              : SavedForm::rows);
}

bool PuzzleFiles::refuse_output(const QString &path)
{
    std::vector<FileIdentity> inputs;
    if (const std::optional<FileIdentity> file = collection.file())
        inputs.push_back(*file);
    const OutputRefusal refusal = refusal_of_output(path, inputs);
    if (refusal == OutputRefusal::none)
        return false;
    K::show_error_message(output_refusal_message(refusal, path));
    return true;
}

bool PuzzleFiles::save_puzzle(const QString &path, SavedForm form)
{
    const BazeDat::Board puzzle = window.typed_puzzle();
    switch (form) {
    case SavedForm::rows:
        return write_whole_file(path, puzzle_rows_text(puzzle));
    case SavedForm::one_line:
        return write_whole_file(path, puzzle_line_text(puzzle));
    case SavedForm::sdk:
        break;
    }
    SdkPuzzle sdk;
    sdk.puzzle = puzzle;
    sdk.headers.description = shown_name();
    return write_whole_file(path, sdk_text(sdk));
}

bool PuzzleFiles::write_whole_file(const QString &path, const QByteArray &content)
{
    if (refuse_output(path))
        return false;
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

bool PuzzleFiles::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (dragged_file(drag->mimeData()).isEmpty())
            break;
        if (window.is_editing() && !reading)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = dragged_file(drop->mimeData());
        if (path.isEmpty())
            break;
        if (window.is_editing() && !reading) {
            drop->acceptProposedAction();
            // Read once the drop is over, so that a long read or an error
            // box does not hold up the program the file came from.
            QTimer::singleShot(0, &window, [this, path] { window.parse_file(path); });
        }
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
    return QObject::eventFilter(watched, event);
}

} // namespace InferencniModul

// One cell of the board and the keys, marks and menu it adds to a line edit.

#include "KomunikacniModul.h"

#include "KomunikacniModul_marks.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>

namespace KomunikacniModul {

namespace {

bool is_undo(const QKeyEvent *event)
{
    return event->matches(QKeySequence::Undo)
        || (event->key() == Qt::Key_Z && event->modifiers() == Qt::ControlModifier);
}

// Ctrl+Shift+Z and Ctrl+Y on every desktop, beside what the platform calls
// redo.
bool is_redo(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return event->matches(QKeySequence::Redo)
        || (event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        || (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier);
}

bool is_plain_return(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

} // namespace

SudokuCell::SudokuCell(QWidget *parent) : QLineEdit(parent) {}

QString SudokuCell::board_style_sheet()
{
    // Each cell's own sheet draws its borders and the light blue of every
    // other field; these rules give the rest explicit colours, so that a
    // dark desktop palette cannot put light digits on light blue or dark
    // digits on a dark base. The marks colour the digit; their cues are
    // painted.
    return QStringLiteral("KomunikacniModul--SudokuCell { color: black; background-color: white; }")
        + mark_style_rules();
}

QString SudokuCell::mark_name() const { return QString::fromLatin1(look_of(digit_mark).name); }

void SudokuCell::set_alternative_digit(int digit)
{
    if (digit == second_digit)
        return;
    second_digit = digit;
    update();
}

void SudokuCell::set_mark(Mark mark)
{
    if (mark != Mark::second_solution && mark != Mark::wrong_entry)
        set_alternative_digit(0);
    if (mark == digit_mark)
        return;
    digit_mark = mark;
    // Style sheets read properties only when the widget is polished again.
    style()->unpolish(this);
    style()->polish(this);
}

void SudokuCell::set_framed(bool frame)
{
    if (frame == framed)
        return;
    framed = frame;
    update();
}

void SudokuCell::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        emit move_requested(0, -1);
        return;
    case Qt::Key_Right:
        emit move_requested(0, 1);
        return;
    case Qt::Key_Up:
        emit move_requested(-1, 0);
        return;
    case Qt::Key_Down:
        emit move_requested(1, 0);
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (!isReadOnly() && event->modifiers() == Qt::NoModifier) {
            clear();
            return;
        }
        break;
    default:
        break;
    }
    if (hand_on_entry_key(event))
        return;
    if (isReadOnly() && is_plain_return(event)) {
        emit activated();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            emit paste_requested(QClipboard::Clipboard);
        return;
    }
    // The cell's own undo first, then the board's, so that Ctrl+Z takes back
    // a typed digit and, pressed again, the last paste or load.
    if (!isReadOnly() && is_undo(event)) {
        if (isUndoAvailable())
            undo();
        else
            emit board_undo_requested();
        return;
    }
    if (!isReadOnly() && is_redo(event)) {
        if (isRedoAvailable())
            redo();
        else
            emit board_redo_requested();
        return;
    }
    // A digit typed over a digit replaces it; the validator still decides.
    const QString typed = event->text();
    if (!isReadOnly() && typed.size() == 1 && typed.at(0).isDigit() && !text().isEmpty())
        selectAll();
    QLineEdit::keyPressEvent(event);
}

bool SudokuCell::event(QEvent *event)
{
    // An editable line edit claims undo and redo before any shortcut of the
    // window sees them; claim every key of both, so that the cell decides
    // between its own history and the board's.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isReadOnly() && (is_undo(key) || is_redo(key))) {
            event->accept();
            return true;
        }
        // On X11 a line edit takes Ctrl+E to the end of its line and Ctrl+K
        // to delete up to it, which in a cell of one character mean nothing;
        // the window's keys go first.
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_E || key->key() == Qt::Key_K)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void SudokuCell::type_text(const QString &typed)
{
    if (entries_taken) {
        if (typed.isEmpty())
            emit entry_erased();
        else if (typed.size() == 1 && typed.at(0) >= QLatin1Char('1') && typed.at(0) <= QLatin1Char('9'))
            emit entry_typed(typed.at(0).unicode() - u'0');
        return;
    }
    if (isReadOnly())
        return;
    if (typed.size() == 1 && typed.at(0).isDigit() && !text().isEmpty())
        selectAll();
    insert(typed);
}

void SudokuCell::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void SudokuCell::mouseReleaseEvent(QMouseEvent *event)
{
    // A middle click pastes the X selection as Ctrl+V pastes the clipboard:
    // a whole puzzle fills the board.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        emit paste_requested(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

QMenu *SudokuCell::create_board_context_menu()
{
    QMenu *menu = createStandardContextMenu();
    // The standard paste entry would paste only one character of a puzzle.
    // It is known by its text, in the translation the menu itself uses.
    const QString paste_text = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(paste_text)) {
            action->setObjectName(QStringLiteral("edit-paste"));
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { emit paste_requested(QClipboard::Clipboard); });
        }
    }
    if (!board_actions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(board_actions);
    }
    return menu;
}

void SudokuCell::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = create_board_context_menu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void SudokuCell::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    // The step view's shade and candidates under the marks' cues.
    paint_step_marks(painter);
    const MarkLook &look = look_of(digit_mark);
    if (entry && !text().isEmpty())
        draw_cue(painter, rect(), font(), entry_look().cue, entry_look().cue_colour);
    // A mark of notes is drawn over them.
    if (!text().isEmpty() || (digit_mark == Mark::notes_without_solution && shows_notes()))
        draw_cue(painter, rect(), font(), look.cue, look.cue_colour, second_digit);
    if (framed)
        draw_cue(painter, rect(), font(), explained_field_look().cue, explained_field_look().cue_colour);
    // A cell with the focus shows it whether or not it can be edited: the
    // caret alone is a thin line, and a read-only cell has none.
    if (hasFocus())
        draw_cue(painter, rect(), font(), focus_look().cue, focus_look().cue_colour);
}

} // namespace KomunikacniModul

// One cell of the board and the keys, marks and menu it adds to a line edit.

#include "KomunikacniModul.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>

namespace KomunikacniModul {

namespace {

const QColor frame_color(0x1b, 0x87, 0x3f);
constexpr int frame_width = 3;

} // namespace

SudokuCell::SudokuCell(QWidget *parent) : QLineEdit(parent) {}

QString SudokuCell::board_style_sheet()
{
    // Each cell's own sheet draws its borders and the light blue of every
    // other field; these rules give the rest explicit colours, so that a
    // dark desktop palette cannot put light digits on light blue or dark
    // digits on a dark base. The marks change the text colour only.
    return QStringLiteral("KomunikacniModul--SudokuCell { color: black; background-color: white; }"
                          "KomunikacniModul--SudokuCell[mark=\"clash\"] { color: #d00000; }"
                          "KomunikacniModul--SudokuCell[mark=\"blamed\"] { color: #c05000; }")
        + setter_mark_rules();
}

QString SudokuCell::mark_name() const
{
    switch (digit_mark) {
    case Mark::clash:
        return QStringLiteral("clash");
    case Mark::blamed:
        return QStringLiteral("blamed");
    case Mark::second_solution:
        return QStringLiteral("second_solution");
    case Mark::removable:
        return QStringLiteral("removable");
    case Mark::smallest_blame:
        return QStringLiteral("smallest_blame");
    case Mark::none:
        break;
    }
    return QString();
}

void SudokuCell::set_mark(Mark mark)
{
    if (mark != Mark::second_solution)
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
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            emit paste_requested();
        return;
    }
    // A digit typed over a digit replaces it; the validator still decides.
    const QString typed = event->text();
    if (!isReadOnly() && typed.size() == 1 && typed.at(0).isDigit() && !text().isEmpty())
        selectAll();
    QLineEdit::keyPressEvent(event);
}

void SudokuCell::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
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
            connect(action, &QAction::triggered, this, &SudokuCell::paste_requested);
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
    paint_mark_cue();
    if (!framed)
        return;
    QPainter painter(this);
    QPen pen(frame_color, frame_width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const int inset = frame_width / 2 + 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

} // namespace KomunikacniModul

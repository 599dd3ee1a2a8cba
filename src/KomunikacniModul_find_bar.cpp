// The search in the explanation.

#include "KomunikacniModul_find_bar.h"

#include "KomunikacniModul_texts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace KomunikacniModul {

ExplanationFindBar::ExplanationFindBar(QTextEdit *text_area, QWidget *parent)
    : QWidget(parent)
    , field(new QLineEdit(this))
    , area(text_area)
{
    // The field says what it is for itself, to the eye and to a screen
    // reader.
    field->setPlaceholderText(find_field_name);
    field->setAccessibleName(find_field_name);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field, 1);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this, &ExplanationFindBar::search_as_typed);
    hide();
}

void ExplanationFindBar::open()
{
    show();
    field->setFocus(Qt::ShortcutFocusReason);
    field->selectAll();
}

void ExplanationFindBar::close_bar()
{
    hide();
    area->setFocus(Qt::OtherFocusReason);
}

bool ExplanationFindBar::find(bool backwards, bool again)
{
    const QString text = field->text();
    if (text.isEmpty())
        return true;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (area->find(text, flags)) {
        emit found();
        return true;
    }
    // Round the end: from the other end once more.
    const QTextCursor kept = area->textCursor();
    QTextCursor from(area->document());
    from.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    area->setTextCursor(from);
    if (area->find(text, flags)) {
        emit found();
        return true;
    }
    area->setTextCursor(kept);
    emit not_found(text, again);
    return false;
}

void ExplanationFindBar::search_as_typed()
{
    // From where the current match begins, so that the match grows with the
    // typed text instead of jumping to the next one.
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(cursor.selectionStart());
    area->setTextCursor(cursor);
    found_as_typed = find(false, !found_as_typed) || field->text().isEmpty();
}

bool ExplanationFindBar::eventFilter(QObject *watched, QEvent *event)
{
    // Escape closes the bar before any shortcut of the window sees it.
    if (watched == field && event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    if (watched == field && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            close_bar();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            find(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace KomunikacniModul

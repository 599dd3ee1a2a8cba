#include "KomunikacniModul_explanation_copy.h"
#include "KomunikacniModul_loading_texts.h"

#include "KomunikacniModul.h"

#include <QAction>
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>

namespace KomunikacniModul {

QString explanation_html(const QString &text)
{
    // A font the reader's system may lack falls back to any fixed-pitch one.
    const QString family = explanation_font().family().toHtmlEscaped();
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                          "<pre style=\"font-family: '%1', monospace;\">%2</pre></body></html>")
        .arg(family, text.toHtmlEscaped());
}

QMimeData *explanation_mime_data(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    data->setHtml(explanation_html(text));
    return data;
}

ExplanationCopy::ExplanationCopy(QTextEdit *text_area)
    : QObject(text_area)
    , copy_html_action(new QAction(copy_as_html, this))
    , area(text_area)
{
    area->installEventFilter(this);
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(area, &QWidget::customContextMenuRequested, this, &ExplanationCopy::show_context_menu);
    connect(copy_html_action, &QAction::triggered, this, &ExplanationCopy::copy_html);
}

QString ExplanationCopy::copied_text() const
{
    const QTextCursor cursor = area->textCursor();
    if (!cursor.hasSelection())
        return area->toPlainText();
    // A selection parts its paragraphs with U+2029.
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void ExplanationCopy::copy()
{
    const QString text = copied_text();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setMimeData(explanation_mime_data(text));
}

void ExplanationCopy::copy_html()
{
    const QString text = copied_text();
    if (text.isEmpty())
        return;
    auto *data = new QMimeData;
    data->setText(explanation_html(text));
    data->setHtml(explanation_html(text));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool ExplanationCopy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == area && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ExplanationCopy::show_context_menu(const QPoint &position)
{
    QMenu *menu = area->createStandardContextMenu(position);
    // The standard copy entry puts the text in the area's rich form, which
    // names no fixed-pitch font.
    if (QAction *standard_copy = menu->findChild<QAction *>(QStringLiteral("edit-copy"))) {
        disconnect(standard_copy, &QAction::triggered, nullptr, nullptr);
        connect(standard_copy, &QAction::triggered, this, &ExplanationCopy::copy);
    }
    copy_html_action->setEnabled(!area->document()->isEmpty());
    menu->addSeparator();
    menu->addAction(copy_html_action);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(area->viewport()->mapToGlobal(position));
}

} // namespace KomunikacniModul

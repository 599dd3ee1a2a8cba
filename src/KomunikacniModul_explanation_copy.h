#ifndef KOMUNIKACNIMODUL_EXPLANATION_COPY_H
#define KOMUNIKACNIMODUL_EXPLANATION_COPY_H

// Public face of the communication module for the full edition only.
// Copying from the explanation text area so that a board snapshot keeps its
// bars in line where it is pasted: beside the plain text the clipboard gets
// HTML that keeps every line and space and asks for a fixed-pitch font. The
// text area's context menu also offers "Kopírovat jako HTML", which gives
// the HTML itself as the text, for pasting into a page's source.

#include <QObject>
#include <QString>

class QAction;
class QMimeData;
class QTextEdit;

namespace KomunikacniModul {

// The text as a small HTML document in the explanation font.
QString explanation_html(const QString &text);
// Both forms of the text, plain and HTML, for the clipboard.
QMimeData *explanation_mime_data(const QString &text);

class ExplanationCopy : public QObject
{
    Q_OBJECT

public:
    // Takes over the text area's copy key and its context menu; a child of
    // the text area.
    explicit ExplanationCopy(QTextEdit *area);

    QAction *copy_html_action;

    // The selected text, or all of it when nothing is selected.
    QString copied_text() const;
    void copy();
    void copy_html();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show_context_menu(const QPoint &position);

    QTextEdit *area;
};

} // namespace KomunikacniModul

#endif // KOMUNIKACNIMODUL_EXPLANATION_COPY_H

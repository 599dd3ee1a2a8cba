#ifndef KOMUNIKACNIMODUL_FIND_BAR_H
#define KOMUNIKACNIMODUL_FIND_BAR_H

// Public face of the communication module (tests included; the window's
// keys open it).
// Ctrl+F in the explanation: a search field under the text area. Typing
// finds the text from where the last match began; Return finds the next
// match, Shift+Return the one before, both round the end; Escape closes the
// field and gives the focus back to the text area.

#include <QWidget>

class QLineEdit;
class QTextEdit;

namespace KomunikacniModul {

class ExplanationFindBar : public QWidget
{
    Q_OBJECT

public:
    ExplanationFindBar(QTextEdit *area, QWidget *parent);

    QLineEdit *field;

    // Shows the bar with the focus in its field, the field's text selected.
    void open();
    void close_bar();
    // Finds the field's text from the cursor of the text area, forwards or
    // backwards, going round the end once. False when it is not there, and
    // then not_found tells.
    bool find(bool backwards, bool again = false);

signals:
    // The text is nowhere in the explanation. Typed on after a text not
    // found, it is no news: again is true.
    void not_found(const QString &text, bool again);
    // The text is there and selected.
    void found();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search_as_typed();

    QTextEdit *area;
    // Typing on after a text that was not found is not told again with
    // each key.
    bool found_as_typed = true;
};

} // namespace KomunikacniModul

#endif // KOMUNIKACNIMODUL_FIND_BAR_H

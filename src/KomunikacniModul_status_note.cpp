// The status bar's note, announced to screen readers.

#include "KomunikacniModul.h"

namespace KomunikacniModul {

StatusNote::StatusNote(QWidget *parent) : QLabel(parent) { hide(); }

void StatusNote::show_note(const QString &note)
{
    // A screen reader reads a notification when it is shown, so each note
    // shows the label anew; in between nothing is drawn.
    hide();
    setText(note);
    if (!note.isEmpty())
        show();
}

} // namespace KomunikacniModul

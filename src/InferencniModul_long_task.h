#ifndef INFERENCNIMODUL_LONG_TASK_H
#define INFERENCNIMODUL_LONG_TASK_H

// Private to the inference module (tests included): a long task of the
// window (a large file read, a worksheet of many puzzles, a new puzzle, a
// smallest set of givens to blame) run on the window's one thread. Once it
// has taken half a second it shows its progress in a window with a cancel
// button, and lets the events through between its steps. The progress
// window is modal to the main window, so nothing else can be started
// meanwhile.

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <memory>

class QProgressDialog;
class QWidget;

namespace InferencniModul {

class LongTask
{
public:
    static constexpr qint64 default_shown_after_ms = 500;

    // The progress window shows once the task has taken shown_after_ms.
    LongTask(QWidget *window, const QString &label, qint64 shown_after_ms = default_shown_after_ms);
    ~LongTask();
    LongTask(const LongTask &) = delete;
    LongTask &operator=(const LongTask &) = delete;

    // Tells how far the task has come, total 0 for a task without a known
    // end; false once the user has cancelled it.
    bool step(qint64 done, qint64 total);
    // A question of the knowledge base asks this between its steps.
    bool keep_going() { return step(0, 0); }

private:
    QWidget *window;
    QString label;
    const qint64 shown_after;
    QElapsedTimer clock;
    qint64 last_update_ms = 0;
    bool cancelled = false;
    std::unique_ptr<QProgressDialog> dialog;
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_LONG_TASK_H

#include "InferencniModul_long_task.h"

#include "KomunikacniModul_texts.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace InferencniModul {

namespace {

// The progress bar's steps, and how often the events are let through once
// the window is shown: often enough for a cancel click to be felt at once,
// seldom enough to cost the task nothing.
constexpr int progress_steps = 1000;
constexpr qint64 update_every_ms = 40;

} // namespace

LongTask::LongTask(QWidget *parent_window, const QString &text, qint64 shown_after_ms)
    : window(parent_window)
    , label(text)
    , shown_after(shown_after_ms)
{
    clock.start();
}

LongTask::~LongTask() = default;

bool LongTask::step(qint64 done, qint64 total)
{
    if (cancelled)
        return false;
    const qint64 now = clock.elapsed();
    if (!dialog) {
        if (now < shown_after)
            return true;
        // Without a known end, a busy indicator.
        dialog = std::make_unique<QProgressDialog>(label, KomunikacniModul::cancel_text, 0,
                                                   total > 0 ? progress_steps : 0, window);
        dialog->setWindowTitle(KomunikacniModul::main_window_title);
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setMinimumDuration(0);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        // The cancel button, Escape and the window's close button.
        QObject::connect(dialog.get(), &QProgressDialog::canceled, dialog.get(), [this] { cancelled = true; });
        QObject::connect(dialog.get(), &QDialog::rejected, dialog.get(), [this] { cancelled = true; });
        dialog->show();
    } else if (now - last_update_ms < update_every_ms) {
        return true;
    }
    last_update_ms = now;
    if (total > 0)
        dialog->setValue(static_cast<int>(std::min(done, total) * progress_steps / total));
    QCoreApplication::processEvents();
    // Cancelled by its button, Escape or the close button, or by a call of
    // its cancel slot, which says so only through wasCanceled().
    cancelled = cancelled || dialog->wasCanceled();
    return !cancelled;
}

} // namespace InferencniModul

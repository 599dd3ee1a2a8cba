#ifndef TESTS_MODAL_BOXES_H
#define TESTS_MODAL_BOXES_H

// Modal boxes run their own event loop, so a test cannot close them after
// the click that opens them returns. A zero-delay timer armed before the
// click fires inside that loop, hands the box to a handler that must close
// it, and re-arms itself for a box that might follow, until the action has
// returned and no box is open. The run waits for that last round, so no timer
// outlives the call and no box is ever left open.

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace ModalBoxes {

// Runs action and passes every modal widget it opens to close_box.
inline void closing(const std::function<void()> &action, const std::function<void(QWidget *)> &close_box)
{
    bool action_returned = false;
    bool finished = false;
    std::function<void()> round;
    round = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal)
            close_box(modal);
        else if (action_returned) {
            finished = true;
            return;
        }
        QTimer::singleShot(0, round);
    };
    QTimer::singleShot(0, round);
    action();
    action_returned = true;
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// What one error box showed before the test pressed its Ok button.
struct Message
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool window_icon_loaded = false;
    bool has_parent = false;
};

inline Message read_and_close(QMessageBox *box)
{
    Message message;
    message.text = box->text();
    message.title = box->windowTitle();
    message.icon = box->icon();
    message.buttons = box->standardButtons();
    message.window_icon_loaded = !box->windowIcon().pixmap(16, 16).isNull();
    message.has_parent = box->parentWidget() != nullptr;
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
    return message;
}

// Runs action and returns the message boxes it opened, each closed with Ok.
// Any other modal widget is rejected and not reported.
inline std::vector<Message> messages_during(const std::function<void()> &action)
{
    std::vector<Message> messages;
    closing(action, [&messages](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages.push_back(read_and_close(box));
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    });
    return messages;
}

} // namespace ModalBoxes

#endif // TESTS_MODAL_BOXES_H

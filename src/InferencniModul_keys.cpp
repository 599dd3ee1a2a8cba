// The window's keys beyond the cells' own: Ctrl+Return for the solve
// button, Ctrl+E for the explanation button, Ctrl+F for the search in the
// explanation, Escape from the explanation back to the board; and where the
// focus goes after a solve.

#include "InferencniModul.h"

#include "KomunikacniModul_find_bar.h"

#include <QAction>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

#include <memory>

namespace InferencniModul {

void MainWindow::create_keys()
{
    solve_key_action = new QAction(scene.get());
    solve_key_action->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Return")), QKeySequence(QStringLiteral("Ctrl+Enter"))});
    // As a click: the button's own handler decides by the state.
    connect(solve_key_action, &QAction::triggered, scene->solve_button, &QPushButton::click);

    explain_key_action = new QAction(scene.get());
    explain_key_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    connect(explain_key_action, &QAction::triggered, this, &MainWindow::explain_and_read_action);

    find_action = new QAction(KomunikacniModul::find_action_text, scene.get());
    find_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    connect(find_action, &QAction::triggered, this, &MainWindow::find_in_explanation_action);
    // A miss is said in the status bar until the next match takes it away.
    const auto miss_shown = std::make_shared<bool>(false);
    connect(scene->find_bar, &KomunikacniModul::ExplanationFindBar::not_found, this,
            [this, miss_shown](const QString &text, bool again) {
                // Each key typed on after a miss corrects the note without
                // announcing it once more.
                if (again)
                    status_message->setText(KomunikacniModul::find_not_found(text));
                else
                    set_status(KomunikacniModul::find_not_found(text));
                *miss_shown = true;
            });
    connect(scene->find_bar, &KomunikacniModul::ExplanationFindBar::found, this, [this, miss_shown] {
        if (*miss_shown)
            set_status(QString());
        *miss_shown = false;
    });

    addAction(solve_key_action);
    addAction(explain_key_action);
    addAction(find_action);

    // After the explanation is shown: the user reads on in it, and so does
    // a screen reader, which reads what gets the focus.
    connect(scene->explanation_button, &QPushButton::clicked, this,
            [this] { scene->explanation_area->setFocus(Qt::OtherFocusReason); });

    // Back to the board from the explanation: to the field it is about.
    back_to_board_key = new QShortcut(QKeySequence(Qt::Key_Escape), scene->explanation_area);
    back_to_board_key->setContext(Qt::WidgetShortcut);
    connect(back_to_board_key, &QShortcut::activated, this, [this] {
        const int framed = scene->framed_field();
        scene->text_boxes[static_cast<std::size_t>(framed < 0 ? 0 : framed)]->setFocus(Qt::OtherFocusReason);
    });
}

void MainWindow::explain_and_read_action() { scene->explanation_button->click(); }

void MainWindow::find_in_explanation_action() { scene->find_bar->open(); }

void MainWindow::focus_board() { scene->text_boxes[0]->setFocus(Qt::OtherFocusReason); }

} // namespace InferencniModul

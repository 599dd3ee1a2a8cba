// The step bar: the controls that walk a solved board through the steps of
// its procedure, or of a person's path.

#include "KomunikacniModul.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace KomunikacniModul {

namespace {

// The action's text, and its key, as the tool tip of its button.
void describe(QAction *action, const QKeySequence &keys)
{
    action->setShortcut(keys);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(action->text(), keys.toString(QKeySequence::NativeText)));
}

} // namespace

// The actions belong to the widget that creates the bar, as the window
// contents' other actions do, and stay with it when the bar moves into the
// window.
StepBar::StepBar(QWidget *parent)
    : QWidget(parent)
    , first_step_action(new QAction(first_step_text, parent))
    , previous_step_action(new QAction(previous_step_text, parent))
    , next_step_action(new QAction(next_step_text, parent))
    , last_step_action(new QAction(last_step_text, parent))
    , leave_action(new QAction(leave_step_view_text, parent))
    , algorithm_path_action(new QAction(algorithm_path_text, parent))
    , person_path_action(new QAction(person_path_text, parent))
    , step_label(new QLabel(this))
{
    describe(first_step_action, QKeySequence(Qt::ALT | int(Qt::Key_Home)));
    describe(previous_step_action, QKeySequence(Qt::ALT | int(Qt::Key_Left)));
    describe(next_step_action, QKeySequence(Qt::ALT | int(Qt::Key_Right)));
    describe(last_step_action, QKeySequence(Qt::ALT | int(Qt::Key_End)));
    describe(leave_action, QKeySequence(Qt::Key_Escape));
    // The desktop's icons where it has them, else the style's.
    const auto icon = [this](const char *name, QStyle::StandardPixmap fallback) {
        return QIcon::fromTheme(QLatin1String(name), style()->standardIcon(fallback));
    };
    first_step_action->setIcon(icon("go-first", QStyle::SP_MediaSkipBackward));
    previous_step_action->setIcon(icon("go-previous", QStyle::SP_ArrowLeft));
    next_step_action->setIcon(icon("go-next", QStyle::SP_ArrowRight));
    last_step_action->setIcon(icon("go-last", QStyle::SP_MediaSkipForward));

    // The walk to take: one of two, the search's procedure at first.
    auto *walks = new QActionGroup(this);
    for (QAction *action : {algorithm_path_action, person_path_action}) {
        action->setCheckable(true);
        walks->addAction(action);
    }
    algorithm_path_action->setChecked(true);
    describe(algorithm_path_action, QKeySequence(Qt::ALT | int(Qt::Key_A)));
    describe(person_path_action, QKeySequence(Qt::ALT | int(Qt::Key_C)));

    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *walk_row = new QHBoxLayout;
    for (QAction *action : {algorithm_path_action, person_path_action}) {
        auto *button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        walk_row->addWidget(button, 1);
        path_buttons << button;
    }
    rows->addLayout(walk_row);
    auto *row = new QHBoxLayout;
    rows->addLayout(row);
    const auto add_button = [this, row](QAction *action, Qt::ToolButtonStyle look) {
        auto *button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setToolButtonStyle(look);
        row->addWidget(button);
        buttons << button;
    };
    add_button(first_step_action, Qt::ToolButtonIconOnly);
    add_button(previous_step_action, Qt::ToolButtonIconOnly);
    // Wide enough for the longest text, so that the buttons after it stay
    // where they are from step to step.
    step_label->setAlignment(Qt::AlignCenter);
    step_label->setMinimumWidth(step_label->fontMetrics().horizontalAdvance(step_of_steps(88, 88)) + 8);
    row->addWidget(step_label);
    add_button(next_step_action, Qt::ToolButtonIconOnly);
    add_button(last_step_action, Qt::ToolButtonIconOnly);
    row->addStretch();
    add_button(leave_action, Qt::ToolButtonTextOnly);
}

bool StepBar::walks_person_path() const { return person_path_action->isChecked(); }

void StepBar::show_step(int step, int steps) { step_label->setText(step_of_steps(step, steps)); }

void StepBar::clear_step() { step_label->clear(); }

QString StepBar::step_text() const { return step_label->text(); }

} // namespace KomunikacniModul

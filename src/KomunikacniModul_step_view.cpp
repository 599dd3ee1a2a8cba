// The window contents' part in watching the search: the hint button and the
// candidates toggle beside the solve button, the step bar, and the marks the
// cells draw for a step or for the candidates of the board being typed.

#include "KomunikacniModul.h"

#include <QAction>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace KomunikacniModul {

void give_key(QAction *action, const QKeySequence &keys)
{
    action->setShortcut(keys);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(action->text(), keys.toString(QKeySequence::NativeText)));
}

void SudokuGUI::create_step_view_controls()
{
    give_key(hint_action, QKeySequence(Qt::CTRL | int(Qt::Key_H)));
    hint_button->setToolTip(hint_action->toolTip());
    hint_button->setAutoDefault(true);
    connect(hint_button, &QPushButton::clicked, hint_action, &QAction::trigger);

    candidates_action->setCheckable(true);
    give_key(candidates_action, QKeySequence(Qt::CTRL | int(Qt::Key_M)));
    candidates_button->setDefaultAction(candidates_action);
    candidates_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // As tall as the push buttons beside it.
    candidates_button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    // A cursor that the keyboard moves through the text, still read-only:
    // the arrow keys walk the procedure's lines, and the board follows.
    explanation_area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void SudokuGUI::show_candidates(const BazeZnalosti::CandidateBoard &candidates, int field,
                                BazeZnalosti::CandidateList rejected)
{
    for (std::size_t i = 0; i < text_boxes.size(); ++i) {
        if (text_boxes[i]->text().isEmpty())
            text_boxes[i]->show_candidates(candidates[i], int(i) == field ? rejected : BazeZnalosti::CandidateList());
        else
            text_boxes[i]->hide_candidates();
        update_cell_description(int(i));
    }
}

void SudokuGUI::hide_candidates()
{
    for (std::size_t i = 0; i < text_boxes.size(); ++i) {
        text_boxes[i]->hide_candidates();
        update_cell_description(int(i));
    }
}

void SudokuGUI::shade_fields(const BazeZnalosti::FieldSet &fields)
{
    for (std::size_t i = 0; i < text_boxes.size(); ++i)
        text_boxes[i]->set_shaded(fields[i]);
}

QString SudokuGUI::candidates_description(int i) const
{
    const SudokuCell *cell = text_boxes[static_cast<std::size_t>(i)];
    if (!cell->shows_candidates() || !cell->text().isEmpty())
        return {};
    const BazeZnalosti::CandidateList candidates = cell->candidates();
    const auto listed = [](BazeZnalosti::CandidateList list) {
        QStringList digits;
        for (int digit : list.to_vector())
            digits << QString::number(digit);
        return digits.join(QStringLiteral(", "));
    };
    if (cell->shows_notes())
        return QStringLiteral(", ") + cell_notes_description(listed(candidates));
    if (candidates.empty())
        return QStringLiteral(", ") + cell_no_candidate_description;
    QString text = QStringLiteral(", ") + cell_candidates_description(listed(candidates));
    if (!cell->rejected_candidates().empty())
        text += QStringLiteral(", ") + cell_rejected_description(listed(cell->rejected_candidates()));
    return text;
}

void SudokuGUI::order_focus_chain()
{
    QWidget *previous = explanation_area;
    const QList<QWidget *> controls = QList<QWidget *>{hint_button,  candidates_button, play_button,
                                                       notes_button, check_button,      game_menu_button}
        + step_bar->buttons;
    for (QWidget *control : controls) {
        setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace KomunikacniModul

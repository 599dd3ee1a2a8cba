// The window contents' part in a game: the cells that take the player's
// digits and notes, their looks, and the game's controls beside and under
// the solve button.

#include "KomunikacniModul.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace KomunikacniModul {

namespace {

// The digit of a digit key, whatever the layout makes of the modifiers: 0
// for any other key, and for Alt or Meta with it. The Czech layout gives the
// number row's digits only with Shift, so Shift never matters.
int digit_of_key(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return 0;
    if (event->key() < Qt::Key_1 || event->key() > Qt::Key_9)
        return 0;
    return event->key() - Qt::Key_0;
}

QToolButton *tool_button(QAction *action, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // As tall as the push buttons above them.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return button;
}

} // namespace

void SudokuCell::set_takes_entries(bool takes)
{
    entries_taken = takes;
    if (!takes)
        set_entry(false);
}

void SudokuCell::set_entry(bool player_digit)
{
    if (player_digit == entry)
        return;
    entry = player_digit;
    // Style sheets read properties only when the widget is polished again.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void SudokuCell::show_notes(BazeZnalosti::CandidateList notes)
{
    if (notes.empty()) {
        if (small_digits_are_notes)
            hide_candidates();
        return;
    }
    if (small_digits_are_notes && candidate_list == notes)
        return;
    candidates_shown = true;
    small_digits_are_notes = true;
    candidate_list = notes;
    rejected_list = {};
    update();
}

bool SudokuCell::hand_on_entry_key(const QKeyEvent *event)
{
    if (!entries_taken)
        return false;
    if (const int digit = digit_of_key(event)) {
        if (event->modifiers() & Qt::ControlModifier)
            emit note_typed(digit);
        else
            emit entry_typed(digit);
        return true;
    }
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && event->modifiers() == Qt::NoModifier) {
        emit entry_erased();
        return true;
    }
    return false;
}

void SudokuGUI::create_game_controls(QHBoxLayout *solve_row)
{
    play_action = new QAction(play_button_text, this);
    give_key(play_action, QKeySequence(Qt::CTRL | int(Qt::Key_G)));
    end_game_action = new QAction(end_game_text, this);
    // Escape ends a game from the board only: elsewhere it closes the
    // search or goes back from the explanation.
    end_game_action->setShortcut(QKeySequence(Qt::Key_Escape));
    end_game_action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    board->addAction(end_game_action);
    end_game_action->setToolTip(
        QStringLiteral("%1 (%2)").arg(end_game_text, end_game_action->shortcut().toString(QKeySequence::NativeText)));
    // A toggle of one width whatever the state, as the other toggles are:
    // the row keeps the width of the board on a small screen.
    play_button = new QToolButton(this);
    play_button->setText(play_button_text);
    play_button->setCheckable(true);
    play_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    play_button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A click starts the game or ends it; a game refused leaves it off.
    connect(play_button, &QToolButton::clicked, this, [this] {
        (end_game_action->isEnabled() ? end_game_action : play_action)->trigger();
        show_play_button(end_game_action->isEnabled());
    });
    show_play_button(false);
    solve_row->insertWidget(1, play_button);

    notes_mode_action = new QAction(notes_mode_text, this);
    notes_mode_action->setCheckable(true);
    give_key(notes_mode_action, QKeySequence(Qt::Key_N));
    // N is a key of the board: in the explanation or the search it is a
    // letter.
    notes_mode_action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    board->addAction(notes_mode_action);
    fill_notes_action = new QAction(fill_notes_text, this);
    give_key(fill_notes_action, QKeySequence(Qt::CTRL | int(Qt::Key_M)));
    check_action = new QAction(check_game_text, this);
    give_key(check_action, QKeySequence(Qt::CTRL | int(Qt::Key_K)));
    remove_notes_action = new QAction(remove_notes_automatically_text, this);
    remove_notes_action->setCheckable(true);
    remove_notes_action->setChecked(true);
    show_errors_action = new QAction(show_errors_at_once_text, this);
    show_errors_action->setCheckable(true);
    show_clock_action = new QAction(show_clock_text, this);
    show_clock_action->setCheckable(true);

    game_menu = new QMenu(QLatin1Char('&') + game_menu_text, this);
    game_menu->addActions({play_action, end_game_action});
    game_menu->addSeparator();
    game_menu->addActions({notes_mode_action, fill_notes_action, check_action});
    game_menu->addSeparator();
    game_menu->addActions({remove_notes_action, show_errors_action, show_clock_action});

    notes_button = tool_button(notes_mode_action, this);
    check_button = tool_button(check_action, this);
    game_menu_button = new QToolButton(this);
    game_menu_button->setText(game_menu_text);
    game_menu_button->setMenu(game_menu);
    game_menu_button->setPopupMode(QToolButton::InstantPopup);
    game_menu_button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *game_row = new QHBoxLayout;
    for (QToolButton *button : {notes_button, check_button})
        game_row->addWidget(button, 1);
    game_row->addWidget(game_menu_button);
    sudoku_layout->addLayout(game_row);

    for (std::size_t i = 0; i < text_boxes.size(); ++i) {
        SudokuCell *cell = text_boxes[i];
        const int index = static_cast<int>(i);
        cell->board_actions << play_action << end_game_action << game_menu->menuAction();
        connect(cell, &SudokuCell::entry_typed, this, [this, index](int digit) { emit entry_typed(index, digit); });
        connect(cell, &SudokuCell::note_typed, this, [this, index](int digit) { emit note_typed(index, digit); });
        connect(cell, &SudokuCell::entry_erased, this, [this, index] { emit entry_erased(index); });
    }
}

void SudokuGUI::show_play_button(bool playing)
{
    play_button->setChecked(playing);
    play_button->setToolTip(playing ? end_game_action->toolTip() : play_action->toolTip());
}

void SudokuGUI::start_playing(const BazeDat::Board &givens)
{
    for (std::size_t i = 0; i < text_boxes.size(); ++i) {
        SudokuCell *cell = text_boxes[i];
        cell->setFont(cell_font(false));
        cell->set_takes_entries(givens[i] == 0);
        cell->set_entry(false);
        cell->hide_candidates();
        cell->setText(givens[i] == 0 ? QString() : QString::number(givens[i]));
    }
    update_cell_descriptions();
}

void SudokuGUI::stop_playing()
{
    for (SudokuCell *cell : text_boxes) {
        cell->set_takes_entries(false);
        if (cell->shows_notes())
            cell->hide_candidates();
    }
    update_cell_descriptions();
}

void SudokuGUI::show_played_field(int i, int entry, BazeZnalosti::CandidateList notes)
{
    SudokuCell *cell = text_boxes[static_cast<std::size_t>(i)];
    cell->set_entry(entry != 0);
    cell->show_notes(entry == 0 ? notes : BazeZnalosti::CandidateList());
    // The text last: its change describes the cell anew.
    const QString text = entry == 0 ? QString() : QString::number(entry);
    if (cell->text() != text)
        cell->setText(text);
    else
        update_cell_description(i);
}

void SudokuGUI::show_entry_look(int i)
{
    SudokuCell *cell = text_boxes[static_cast<std::size_t>(i)];
    cell->setFont(cell_font(false));
    cell->set_entry(true);
    update_cell_description(i);
}

void SudokuGUI::mark_each(const std::array<SudokuCell::Mark, BazeDat::NUMBER_OF_TILES> &marks)
{
    for (std::size_t i = 0; i < text_boxes.size(); ++i) {
        if (text_boxes[i]->mark() != marks[i]) {
            text_boxes[i]->set_mark(marks[i]);
            update_cell_description(static_cast<int>(i));
        }
    }
}

} // namespace KomunikacniModul

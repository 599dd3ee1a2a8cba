// The menu of the four levels of a new puzzle and of practice: in every
// cell's context menu, and at the board's middle when new_puzzle_action's key
// (Ctrl+N) is pressed.

#include "KomunikacniModul.h"

#include <QAction>
#include <QMenu>

namespace KomunikacniModul {

void SudokuGUI::create_new_puzzle_menu()
{
    // The ampersand gives the entry its Alt key in the menus; it is not shown.
    new_puzzle_menu = new QMenu(QLatin1Char('&') + new_puzzle_text, this);
    for (int level = 1; level <= 4; ++level) {
        QAction *entry = new_puzzle_menu->addAction(QLatin1Char('&') + level_menu_entry(level));
        connect(entry, &QAction::triggered, this, [this, level] { emit new_puzzle_requested(level); });
    }
    new_puzzle_menu->addSeparator();
    practice_action = new_puzzle_menu->addAction(QLatin1Char('&') + practice_technique_text);
    new_puzzle_action = new QAction(new_puzzle_text, this);
    new_puzzle_action->setShortcut(QKeySequence::New);
    connect(new_puzzle_action, &QAction::triggered, this, [this] {
        const QWidget *middle = text_boxes[static_cast<std::size_t>(BazeDat::NUMBER_OF_TILES / 2)];
        new_puzzle_menu->popup(middle->mapToGlobal(middle->rect().center()));
    });
    for (SudokuCell *cell : text_boxes)
        cell->board_actions.append(new_puzzle_menu->menuAction());
}

} // namespace KomunikacniModul

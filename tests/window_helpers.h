#ifndef TESTS_WINDOW_HELPERS_H
#define TESTS_WINDOW_HELPERS_H

// What the window tests do to the window as a user would, and read back.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"

#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

namespace WindowHelpers {

using InferencniModul::MainWindow;

inline KomunikacniModul::SudokuCell *cell(MainWindow &window, int index)
{
    return window.scene->text_boxes[static_cast<std::size_t>(index)];
}

// Types the board's digits into the cells.
inline void type_board(MainWindow &window, const BazeDat::Board &board)
{
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i)
        if (board[static_cast<std::size_t>(i)] != 0)
            QTest::keyClicks(cell(window, i), QString::number(board[static_cast<std::size_t>(i)]));
}

inline QStringList cell_texts(MainWindow &window)
{
    QStringList texts;
    for (const QLineEdit *box : window.scene->text_boxes)
        texts << box->text();
    return texts;
}

// What the cells show for a board: nothing for 0.
inline QStringList texts_of(const BazeDat::Board &board)
{
    QStringList texts;
    for (int value : board)
        texts << (value == 0 ? QString() : QString::number(value));
    return texts;
}

inline void click_solve(MainWindow &window) { QTest::mouseClick(window.scene->solve_button, Qt::LeftButton); }
inline void click_explain(MainWindow &window) { QTest::mouseClick(window.scene->explanation_button, Qt::LeftButton); }

// Picks an item of a combo box with the arrow keys, as a user would; that is
// what emits its activated signal.
inline void pick(QComboBox *box, int index)
{
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

} // namespace WindowHelpers

#endif // TESTS_WINDOW_HELPERS_H

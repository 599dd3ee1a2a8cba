#ifndef TESTS_WINDOW_HELPERS_H
#define TESTS_WINDOW_HELPERS_H

// What the window tests do to the window as a user would, and read back.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace WindowHelpers {

using InferencniModul::MainWindow;

inline KomunikacniModul::SudokuCell *cell(MainWindow &window, int index)
{
    return window.scene->text_boxes[static_cast<std::size_t>(index)];
}

// The fields whose cells carry the mark.
inline QList<int> fields_with(MainWindow &window, KomunikacniModul::SudokuCell::Mark mark)
{
    QList<int> fields;
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i)
        if (cell(window, i)->mark() == mark)
            fields << i;
    return fields;
}

// The fields whose cells are framed, as an explanation or a hint frames them.
inline QList<int> framed_fields(MainWindow &window)
{
    QList<int> fields;
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i)
        if (cell(window, i)->is_framed())
            fields << i;
    return fields;
}

// Types text as a keyboard would: an ASCII character by its key, any other as
// the text of a key Qt has no code for, as an Arabic keyboard sends it.
inline void type(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(widget, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// Why the note after a solve is not readable whole where the window shows
// it: hidden, lower than its wrapped text needs, not wholly inside the
// window, or under another part of it; empty when every line shows.
inline QString note_not_readable(MainWindow &window)
{
    QLabel *note = window.puzzle_note;
    if (!note->isVisible() || note->text().isEmpty())
        return QStringLiteral("hidden");
    const int needed = note->heightForWidth(note->width());
    if (note->height() < needed)
        return QStringLiteral("%1 pixels high, its text needs %2").arg(note->height()).arg(needed);
    const QRect shown(note->mapTo(&window, QPoint(0, 0)), note->size());
    if (!window.rect().contains(shown))
        return QStringLiteral("not wholly inside the window");
    const QList<QWidget *> others{window.scene->explanation_area, window.statusBar(), window.scene->board};
    for (QWidget *other : others) {
        if (QRect(other->mapTo(&window, QPoint(0, 0)), other->size()).intersects(shown))
            return QStringLiteral("under %1").arg(QString::fromLatin1(other->metaObject()->className()));
    }
    return QString();
}

// Whether part of the image (all of it when part is empty) holds a pixel
// whose red, green and blue differ from colour's by less than tolerance in
// all.
inline bool image_draws(const QImage &image, const QColor &colour, int tolerance, const QRect &part = QRect())
{
    const QRect area = part.isNull() ? image.rect() : part;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                    + std::abs(pixel.blue() - colour.blue())
                < tolerance)
                return true;
        }
    return false;
}

// WCAG 2's contrast ratio of two sRGB colours, from their relative
// luminance.
inline double contrast_ratio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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

// The entry of a menu with this text or object name; null when there is none.
inline QAction *entry(QMenu *menu, const QString &text_or_name)
{
    for (QAction *action : menu->actions())
        if (action->text() == text_or_name || action->objectName() == text_or_name)
            return action;
    return nullptr;
}

} // namespace WindowHelpers

#endif // TESTS_WINDOW_HELPERS_H

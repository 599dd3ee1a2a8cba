#ifndef KOMUNIKACNIMODUL_MARKS_H
#define KOMUNIKACNIMODUL_MARKS_H

// Public face of the communication module (KomunikacniModul.h does not
// include it; the cells and the tests of the marks do).
// How the board marks a field. Each mark colours the digit, dark enough to
// read at 4.5:1 on white and on light blue, and draws a cue of its own shape
// beside it, so that a mark needs no colour vision to be seen and no two
// marks look alike in grey. A screen reader gets the mark in words.
//
// A new mark is one more row: its SudokuCell::Mark value and its look below,
// a cue (a new shape needs its case in draw_cue) and its words among the
// texts.

#include "KomunikacniModul.h"

#include <QColor>

class QPainter;
class QRect;

namespace KomunikacniModul {

// The shapes a mark can draw over its cell.
enum class Cue {
    none,
    zigzag_underline, // a zigzag line under the digit
    corner_badge, // a filled triangle in the cell's top left corner
    solid_frame, // a thick frame just inside the cell's borders
    dashed_frame, // a thin dashed frame further in
    corner_digit, // a digit, small and white on a badge, in the top right corner
    straight_underline, // a straight line under the digit
    diagonal_strike, // a stroke through the digit, bottom left to top right
    corner_dot, // a small round dot in the bottom right corner
    corner_cross, // a small cross in the top right corner
    corner_square, // a small filled square in the bottom left corner
};

struct MarkLook
{
    // The style sheet's value of the cell's "mark" property; empty for none.
    const char *name;
    // The digit's colour; invalid where the digit keeps the board's black.
    QColor digit;
    Cue cue;
    QColor cue_colour;
    // What a screen reader says of the mark; nullptr for none.
    const QString *description;
};

// The look of each digit mark, one per SudokuCell::Mark.
const MarkLook &look_of(SudokuCell::Mark mark);
// The frame of the field an explanation is about, and the focus frame of
// the cell that has the keyboard focus. Neither changes the digit.
const MarkLook &explained_field_look();
const MarkLook &focus_look();
// The player's own digit in a game: its colour and its dot, under any mark.
const MarkLook &entry_look();

// Draws the cue over a cell of the given size whose text has the given font;
// the cue scales with the cell. A corner digit shows digit.
void draw_cue(QPainter &painter, const QRect &cell, const QFont &font, Cue cue, const QColor &colour, int digit = 0);

// The style sheet rules that colour the marked digits.
QString mark_style_rules();

} // namespace KomunikacniModul

#endif // KOMUNIKACNIMODUL_MARKS_H

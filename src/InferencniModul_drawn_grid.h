#ifndef INFERENCNIMODUL_DRAWN_GRID_H
#define INFERENCNIMODUL_DRAWN_GRID_H

// Public face of the inference module (InferencniModul_puzzle_file.h includes
// it): a puzzle drawn as a grid in text, as forums, mails and Simple Sudoku's
// .ss files show it, read for a paste and for a puzzle file alike.
//
//   *-----------*        nine rows of nine fields, each a digit or "." (0
//   |53.|.7.|...|        and "." an empty field), with "|" between and
//   |6..|195|...|        around the boxes; lines of "-" or "=" between and
//   |.98|...|.6.|        around them, where "+", "*" and "|" may mark the
//   |---+---+---|        corners and crossings. White space anywhere in a
//   ...                  line is set aside, and blank lines are skipped.

#include "BazeDat.h"

#include <QChar>
#include <QStringView>

#include <optional>

namespace InferencniModul {

// A field of a puzzle written in characters: a digit, or "." for an empty
// field; and its value, 0 for an empty one.
bool is_field_character(QChar character);
int field_value(QChar character);
// The lines, corners and crossings of a drawn grid.
bool is_grid_character(QChar character);

// Where the bars between the boxes must be: a paste takes rows without any,
// while a file's rows each need one, so that the rows of the nine-row form
// keep their own rules.
enum class GridBars { anywhere, in_every_row };

// The puzzle of a text that is a drawn grid and nothing else; nothing for
// any other text.
std::optional<BazeDat::Board> drawn_grid(QStringView text, GridBars bars);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_DRAWN_GRID_H

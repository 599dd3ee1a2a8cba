#ifndef BAZEDAT_H
#define BAZEDAT_H

// Public face of the data base: the board's dimensions, its boxes, the
// digits ("colours") a field may take, and the working board through which a
// puzzle reaches the solver. Data only; nothing here computes anything.

#include <array>
#include <string_view>

namespace BazeDat {

constexpr int NUMBER_OF_TILES = 81;
constexpr int WIDTH_OF_PLAY_BOARD = 9;
constexpr int HEIGHT_OF_PLAY_BOARD = 9;
constexpr int NUMBER_OF_COLORS = 9;
// A box is 3 by 3 fields; the board holds 3 by 3 boxes.
constexpr int BOX_WIDTH = 3;
constexpr int BOX_HEIGHT = 3;
constexpr int NUMBER_OF_BOXES = (WIDTH_OF_PLAY_BOARD / BOX_WIDTH) * (HEIGHT_OF_PLAY_BOARD / BOX_HEIGHT);

// Range of a number read from a puzzle text, loaded from a file or pasted.
constexpr int INPUT_MINIMUM = 0;
constexpr int INPUT_MAXIMUM = 9;

using Board = std::array<int, NUMBER_OF_TILES>;

// True for a digit a field may take, 1-9; 0 is an empty field.
constexpr bool is_digit(int value) { return value >= 1 && value <= NUMBER_OF_COLORS; }
using Box = std::array<int, BOX_WIDTH * BOX_HEIGHT>;

// The nine 3x3 boxes, box 0 top-left to box 8 bottom-right, each listing its
// field indices in ascending order.
extern const std::array<Box, NUMBER_OF_BOXES> grids;

// Column letters, column 0 first.
constexpr std::string_view alphabet = "ABCDEFGHI";
static_assert(alphabet.size() == WIDTH_OF_PLAY_BOARD);

extern const std::array<int, NUMBER_OF_COLORS> all_colors;

// The working board: whoever uses it writes all 81 places first.
extern Board sudoku;

// The sample puzzle of the full edition's menu, defined in the full edition
// only (BazeDat_sample.cpp).
extern const Board default_sudoku;

} // namespace BazeDat

#endif // BAZEDAT_H

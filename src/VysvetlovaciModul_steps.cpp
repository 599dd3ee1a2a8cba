// The board at each step of a solve, for watching the search on the board:
// what the board held before a step, and the explanation shown with it.

#include "VysvetlovaciModul.h"

#include "KomunikacniModul_texts.h"

namespace VysvetlovaciModul {

using BazeDat::Board;
using BazeZnalosti::Step;

Board board_before_step(const BazeZnalosti::Sudoku &sudoku, int step)
{
    Board board{};
    const auto &nodes = sudoku.graph.nodes;
    for (std::size_t i = 0; i < board.size() && i < nodes.size(); ++i)
        board[i] = nodes[i].defined ? nodes[i].value : 0;
    const auto &stack = sudoku.stack;
    for (std::size_t k = 0; k < stack.size() && int(k) + 1 < step; ++k) {
        const Step &record = stack[k];
        if (record.field >= 0 && record.field < BazeDat::NUMBER_OF_TILES)
            board[static_cast<std::size_t>(record.field)] = record.value;
    }
    return board;
}

QString explain_step_field(const BazeZnalosti::Sudoku &sudoku, int step)
{
    if (step < 1 || step > int(sudoku.stack.size()))
        return {};
    const int field = sudoku.stack[static_cast<std::size_t>(step - 1)].field;
    return explain_field(KomunikacniModul::get_field_coordinate(field), sudoku);
}

} // namespace VysvetlovaciModul

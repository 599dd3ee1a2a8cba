#include "BazeZnalosti_search_state.h"

#include <QtGlobal>

#include <algorithm>

namespace BazeZnalosti {

using BazeDat::Board;
using BazeDat::NUMBER_OF_COLORS;
using BazeDat::NUMBER_OF_TILES;

void impossible_state(const char *what)
{
#ifdef SUDOKU_STRICT_CHECKS
    qFatal("BazeZnalosti: impossible search state: %s", what);
#else
    Q_UNUSED(what);
#endif
}

const std::array<Sudoku::SearchState::FieldBits, NUMBER_OF_TILES> Sudoku::SearchState::single_field = [] {
    std::array<FieldBits, NUMBER_OF_TILES> fields;
    for (int i = 0; i < NUMBER_OF_TILES; ++i)
        fields[i] = FieldBits::of(i);
    return fields;
}();

Sudoku::SearchState::SearchState(const Graph &graph)
{
    for (int i = 0; i < NUMBER_OF_TILES; ++i)
        for (int neighbour : graph.nodes[i].neighbours)
            neighbour_bits[i] = neighbour_bits[i] | single_field[neighbour];
}

void Sudoku::SearchState::reload(const Sudoku &sudoku)
{
    for (int i = 0; i < NUMBER_OF_TILES; ++i) {
        const int value = sudoku.graph.nodes[i].value;
        values[i] = static_cast<std::uint8_t>(value >= 1 && value <= NUMBER_OF_COLORS ? value : 0);
    }
    fields_with_color = {};
    empty_fields = {};
    length_bits = {};
    for (int i = 0; i < NUMBER_OF_TILES; ++i) {
        if (values[i] != 0)
            continue;
        empty_fields = empty_fields | single_field[i];
        const CandidateList list = sudoku.find_possible_colors(i);
        add_colors(i, list);
        set_length(i, list.size());
    }
}

void Sudoku::SearchState::publish(std::vector<CandidateList> &possible_colors) const
{
    possible_colors.resize(NUMBER_OF_TILES);
    for (int i = 0; i < NUMBER_OF_TILES; ++i)
        possible_colors[i] = values[i] != 0 ? CandidateList() : live_list(i);
}

Board Sudoku::SearchState::board_at_depth(const Stack &stack, std::size_t depth) const
{
    Board board;
    std::copy(values.begin(), values.end(), board.begin());
    for (std::size_t i = depth; i < stack.size(); ++i)
        board[stack[i].field] = 0;
    return board;
}

} // namespace BazeZnalosti

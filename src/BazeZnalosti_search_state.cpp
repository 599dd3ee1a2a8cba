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
        fields[static_cast<std::size_t>(i)] = FieldBits::of(i);
    return fields;
}();

Sudoku::SearchState::SearchState(const Graph &graph)
{
    for (std::size_t i = 0; i < neighbour_bits.size(); ++i)
        for (int neighbour : graph.nodes[i].neighbours)
            neighbour_bits[i] = neighbour_bits[i] | single_field[static_cast<std::size_t>(neighbour)];
}

void Sudoku::SearchState::reload(const Sudoku &sudoku)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int value = sudoku.graph.nodes[i].value;
        values[i] = static_cast<std::uint8_t>(BazeDat::is_digit(value) ? value : 0);
    }
    fields_with_color = {};
    empty_fields = {};
    length_bits = {};
    for (int i = 0; i < NUMBER_OF_TILES; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (values[index] != 0)
            continue;
        empty_fields = empty_fields | single_field[index];
        const CandidateList list = sudoku.find_possible_colors(i);
        add_colors(i, list);
        set_length(i, list.size());
    }
}

void Sudoku::SearchState::publish(std::vector<CandidateList> &lists) const
{
    lists.resize(NUMBER_OF_TILES);
    for (int i = 0; i < NUMBER_OF_TILES; ++i) {
        const auto index = static_cast<std::size_t>(i);
        lists[index] = values[index] != 0 ? CandidateList() : live_list(i);
    }
}

Board Sudoku::SearchState::board_at_depth(const Stack &records, std::size_t depth) const
{
    Board board;
    std::copy(values.begin(), values.end(), board.begin());
    for (std::size_t i = depth; i < records.size(); ++i)
        board[static_cast<std::size_t>(records[i].field)] = 0;
    return board;
}

} // namespace BazeZnalosti

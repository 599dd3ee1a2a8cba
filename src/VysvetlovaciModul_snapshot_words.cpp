// The board snapshot of a field explanation in words: what a screen reader
// reads in place of the bars, dashes and blank markers of the snapshot.

#include "VysvetlovaciModul.h"

#include "BazeDat.h"
#include "KomunikacniModul_texts.h"

namespace VysvetlovaciModul {

QString snapshot_in_words(const QString &coordinates, const BazeZnalosti::Sudoku &sudoku)
{
    const int index = coordinates_to_index(coordinates);
    const auto &nodes = sudoku.graph.nodes;
    // Only a field the search filled has a snapshot.
    if (index < 0 || index >= int(nodes.size()) || nodes[static_cast<std::size_t>(index)].defined
        || get_step(sudoku.stack, index) == 0)
        return {};

    using BazeZnalosti::DisplayEntry;
    const BazeZnalosti::DisplayBoard snapshot = board_before_field(sudoku, index);
    QStringList lines{KomunikacniModul::snapshot_heading(coordinates)};
    for (int row = 0; row < BazeDat::HEIGHT_OF_PLAY_BOARD; ++row) {
        QStringList entries;
        int empty = 0;
        const auto end_of_empty = [&] {
            if (empty > 0)
                entries << KomunikacniModul::snapshot_empty_fields(empty);
            empty = 0;
        };
        for (int column = 0; column < BazeDat::WIDTH_OF_PLAY_BOARD; ++column) {
            const DisplayEntry entry = snapshot[static_cast<std::size_t>(row * BazeDat::WIDTH_OF_PLAY_BOARD + column)];
            if (entry.kind() == DisplayEntry::Kind::blank) {
                ++empty;
                continue;
            }
            end_of_empty();
            entries << (entry.kind() == DisplayEntry::Kind::position ? KomunikacniModul::snapshot_explained_field
                                                                     : QString::number(entry.digit()));
        }
        end_of_empty();
        lines << KomunikacniModul::snapshot_row(row, entries);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace VysvetlovaciModul

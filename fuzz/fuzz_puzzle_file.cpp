// Feeds arbitrary bytes to the puzzle file reader as the content of a file.
// Besides the sanitizers' findings it stops on a loaded board that holds a
// number outside 0-9, or that does not read back the same from its own rows.

#include "BazeDat.h"
#include "InferencniModul.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <limits>

using InferencniModul::PuzzleFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > static_cast<std::size_t>(PuzzleFile::maximum_size))
        return 0;
    const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const PuzzleFile file = PuzzleFile::parse(content);
    if (file.status == PuzzleFile::Status::not_readable)
        __builtin_trap();
    if (file.status != PuzzleFile::Status::loaded)
        return 0;

    QByteArray rows;
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        const int value = file.board[static_cast<std::size_t>(i)];
        if (value < BazeDat::INPUT_MINIMUM || value > BazeDat::INPUT_MAXIMUM)
            __builtin_trap();
        rows += char('0' + value);
        rows += (i % BazeDat::WIDTH_OF_PLAY_BOARD == BazeDat::WIDTH_OF_PLAY_BOARD - 1) ? '\n' : ' ';
    }
    const PuzzleFile again = PuzzleFile::parse(rows);
    if (again.status != PuzzleFile::Status::loaded || again.board != file.board)
        __builtin_trap();
    return 0;
}

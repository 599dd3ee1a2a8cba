#ifndef INFERENCNIMODUL_PUZZLE_FILE_H
#define INFERENCNIMODUL_PUZZLE_FILE_H

// Public face of the inference module (InferencniModul.h includes it): the
// reader of puzzle files, loaded through the full edition's menu, from its
// command line and by --check. It needs Qt Core only, so that it is tested
// and fuzzed without a window.

#include "BazeDat.h"
#include "InferencniModul_collection.h"
#include "InferencniModul_drawn_grid.h"
#include "InferencniModul_sdk_file.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QByteArray;

namespace InferencniModul {

// The integer value of string when it is an optional sign and decimal digits
// (white space around allowed) within minimum..maximum, else -1.
int get_integer_input(QStringView string, int minimum, int maximum);

// A puzzle text file read and checked, apart from any window, so that the
// window only has to show the outcome.
//
// Lines end at LF, CRLF or a lone CR. A line with exactly eight spaces (nine
// pieces) is a board row and every piece must be a number 0-9; every other
// line is ignored. Exactly nine board rows make a puzzle. A file of any size
// is judged by its content, read as a stream in memory of a few kilobytes.
//
// A file that is no such puzzle may hold puzzles one to a line
// (InferencniModul_collection.h), found in the same pass: then it loads as a
// collection of them, its first puzzle on the board. A file of neither form
// and of at most whole_text_limit bytes is then read whole as an .sdk file
// (InferencniModul_sdk_file.h), and else as a drawn grid whose rows each
// hold a bar, such as Simple Sudoku's .ss files (InferencniModul_drawn_grid.h).
// Whatever the nine-row form accepts loads as before, whatever lines it holds
// besides, and so does a file of one-line puzzles.
class PuzzleFile
{
public:
    enum class Status { loaded, invalid_format, not_readable, cancelled };
    enum class Form { nine_rows, one_line, sdk, drawn_grid };

    // The content is read and decoded this many bytes at a time.
    static constexpr int chunk_size = 16 * 1024;
    // Far beyond any .sdk file or drawn grid; a longer file is neither.
    static constexpr qint64 whole_text_limit = 64 * 1024;

    Status status = Status::invalid_format;
    // Of a loaded file.
    Form form = Form::nine_rows;
    // The 81 numbers when loaded: the nine rows, or the collection's first
    // puzzle.
    BazeDat::Board board{};
    // The puzzles of a file of one-line puzzles; empty for every other form.
    PuzzleCollection collection;
    // The name the file gives the board's puzzle: the one-line puzzle's, or
    // the .sdk file's (SdkPuzzle::name); empty when it gives none.
    QString name;
    // An .sdk file's whole content: its headers, and a saved game's state
    // and notes.
    std::optional<SdkPuzzle> sdk;

    // Told after each chunk how many bytes of how many have been read; a
    // false answer stops the reading, which then gives cancelled.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // Only a regular file is read; a missing path, a folder, a device, a
    // FIFO, a file without read permission or one whose reading would wait
    // is not_readable, and none of them blocks. A collection keeps the file
    // open to read its puzzles again, so that it still reads the file it
    // indexed when the path is given to another file.
    static PuzzleFile read(const QString &path, const Progress &progress = {});
    // The content of a file, decoded in the platform's default encoding;
    // the same reading as read() gives, chunk by chunk.
    static PuzzleFile parse(const QByteArray &content, const Progress &progress = {});
};

// The puzzle as a file of the nine-row form holds it: nine lines such as
// "5 3 0 0 7 0 0 0 0", each ending in a line feed.
QByteArray puzzle_rows_text(const BazeDat::Board &board);
// The puzzle as one line of 81 digits, 0 for an empty field, and a line feed.
QByteArray puzzle_line_text(const BazeDat::Board &board);

// The puzzle of a text in the nine-row form, as a file of it would load;
// nothing when the text holds no such puzzle.
std::optional<BazeDat::Board> nine_rows_in(QStringView text);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_PUZZLE_FILE_H

#ifndef INFERENCNIMODUL_COLLECTION_H
#define INFERENCNIMODUL_COLLECTION_H

// Puzzles written one to a line, as they are shared: a file of one such
// line, or a collection of many with blank lines and comments between them.
// The reader of puzzle files finds them in the same pass in which it reads
// the nine-row form; InferencniModul_puzzle_file.h includes this header.
//
// A puzzle line is 81 characters of 0-9 and "." (0 and "." an empty field),
// with white space (space, tab, vertical tab, form feed) before it, and after
// it either the line end or white space followed by anything, such as the
// puzzle's name. A line that holds only white space is blank; one whose first
// character after white space is "#" is a comment. Every other line is not a
// puzzle and is skipped. Lines end at LF, CRLF or a lone CR, as in the
// nine-row form. These characters are ASCII, which every encoding a text file
// of this platform is written in spells the same, so the lines are read as
// bytes; a UTF-8 byte order mark at the start of the file is set aside.
//
// A collection keeps where each puzzle starts in the file, not the puzzles,
// and reads a puzzle again when it is asked for: a collection of any size
// takes eight bytes a puzzle.

#include "BazeDat.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace InferencniModul {

// A file's identity on its disk, which every path to it shares.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const FileIdentity &other) const { return device == other.device && inode == other.inode; }
};

// Where a collection reads its puzzles again: the opened file, or the
// content it was read from.
class PuzzleSource
{
public:
    virtual ~PuzzleSource() = default;
    // Up to size bytes from offset into buffer; how many, -1 on failure.
    virtual qint64 read_at(qint64 offset, char *buffer, qint64 size) const = 0;
    // The file read, when it is one.
    virtual std::optional<FileIdentity> identity() const { return std::nullopt; }
};

class PuzzleCollection
{
public:
    std::size_t size() const { return offsets.size(); }
    bool empty() const { return offsets.empty(); }

    // The puzzle at index (from 0, below size()) as the source holds it now;
    // nothing when its place no longer holds a puzzle line, as when the file
    // has been changed in place since it was read.
    std::optional<BazeDat::Board> puzzle(std::size_t index) const;
    // The file the collection reads its puzzles from, when it is one.
    std::optional<FileIdentity> file() const { return source ? source->identity() : std::nullopt; }

    // Lines that are neither blank, comments nor puzzles: how many were
    // skipped, and the number of the first of them (lines counted from 1),
    // 0 when there is none.
    qint64 skipped_lines() const { return skipped; }
    qint64 first_skipped_line() const { return first_skipped; }

    // Builds a collection from the bytes of a file, fed in stretches of any
    // size in their order.
    class Indexer
    {
    public:
        void add(const char *bytes, qint64 size);
        // The last line may end without a line end.
        PuzzleCollection finish(std::shared_ptr<const PuzzleSource> source);

    private:
        enum class Stage {
            start_of_file,
            leading_space,
            puzzle,
            after_puzzle,
            rest_of_puzzle_line,
            ignored,
            not_puzzle
        };
        void end_line();

        Stage stage = Stage::start_of_file;
        int order_mark_bytes = 0;
        int puzzle_characters = 0;
        bool after_carriage_return = false;
        qint64 position = 0;
        qint64 puzzle_start = 0;
        qint64 line = 1;
        qint64 skipped = 0;
        qint64 first_skipped = 0;
        std::vector<qint64> offsets;
    };

private:
    std::shared_ptr<const PuzzleSource> source;
    std::vector<qint64> offsets;
    qint64 skipped = 0;
    qint64 first_skipped = 0;
};

// The puzzle line's 81 characters as a board; nothing when one of them is
// not 0-9 or ".".
std::optional<BazeDat::Board> puzzle_of_line(const QByteArray &characters);

// One line of a collection, without its line end, judged as the indexer
// judges the lines of a file: a puzzle line, a blank line or a comment, or a
// line that is no puzzle.
struct CollectionLine
{
    enum class Kind { puzzle, blank_or_comment, not_puzzle };
    Kind kind = Kind::not_puzzle;
    BazeDat::Board board{}; // of a puzzle line
};
CollectionLine read_collection_line(const QByteArray &line);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_COLLECTION_H

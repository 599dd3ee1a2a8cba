#ifndef INFERENCNIMODUL_COLLECTION_H
#define INFERENCNIMODUL_COLLECTION_H

// Public face of the inference module (InferencniModul_puzzle_file.h includes
// it): puzzles written one to a line, as they are shared, a file of one such
// line or a collection of many with blank lines and comments between them.
// The reader of puzzle files finds them in the same pass in which it reads
// the nine-row form, and --check reads its collections with the same reader.
//
// A puzzle line is 81 characters of 0-9 and "." (0 and "." an empty field),
// with white space (space, tab, vertical tab, form feed) of any length before
// it, and after it either the line end or white space followed by anything,
// such as the puzzle's name. A line that holds only white space is blank; one
// whose first character after white space is "#" is a comment. Every other
// line is not a puzzle and is skipped. Lines end where InferencniModul_lines.h
// says. These characters are ASCII, which every encoding a text file of this
// platform is written in spells the same, so the lines are read as bytes; a
// UTF-8 byte order mark at the start of the file is set aside, and anywhere
// else it is a character like any other.
//
// A collection keeps where each puzzle's line starts in the file, and a hash
// of the line, not the puzzles, and reads a puzzle again when it is asked
// for: a collection of any size takes twelve bytes a puzzle. A puzzle whose
// line no longer hashes the same, or a file changed since it was read, gives
// no puzzle, so that a file rewritten in place is noticed.

#include "BazeDat.h"
#include "InferencniModul_lines.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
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
    // True when the file has changed since it was opened: its size or the
    // time of its last change.
    virtual bool changed() const { return false; }
};

// One line of a collection, judged.
struct JudgedLine
{
    enum class Kind { puzzle, blank_or_comment, not_puzzle };
    // Of a line that is no puzzle, at most this many bytes are kept for a
    // report; the rest of it is judged but not kept.
    static constexpr int kept_bytes = 256;

    Kind kind = Kind::not_puzzle;
    qint64 number = 0; // from 1
    qint64 start = 0; // where the line begins, in bytes from the start of the content
    BazeDat::Board board{}; // of a puzzle line
    // Of a line that is no puzzle: its first bytes, and whether it is longer.
    QByteArray text;
    bool cut = false;
    // Of a puzzle line, when the reader keeps it: what follows the puzzle
    // and the white space after it, such as its name; its first
    // kept_bytes bytes.
    QByteArray name;
    // Of the whole line, its line end left out.
    std::uint32_t hash = 0;
};

// Judges the lines of a text fed in stretches of any size in their order, and
// hands each to take as soon as its end is seen.
class CollectionLineReader
{
public:
    using Take = std::function<void(const JudgedLine &)>;

    // from_start: the text begins at the start of its file, where a byte
    // order mark is set aside. keep_text: the first bytes of a line that is
    // no puzzle are kept for a report. keep_name: the name of a puzzle line
    // is kept.
    explicit CollectionLineReader(Take take, bool from_start = true, bool keep_text = true, bool keep_name = false);

    void add(const char *bytes, qint64 size);
    // The last line may end without a line end.
    void finish();

    qint64 lines_read() const { return line.number - 1; }

private:
    enum class Stage { start_of_file, leading_space, puzzle, after_puzzle, rest_of_puzzle_line, ignored, not_puzzle };
    void end_line();
    void take_characters(const char *bytes, qint64 size);
    void take_character(char byte);
    void keep(char byte);
    void keep_puzzle_characters();

    Take take;
    LineEnds ends;
    Stage stage;
    int order_mark_bytes = 0;
    int puzzle_characters = 0;
    bool line_begun = false;
    const bool keeping_text;
    const bool keeping_name;
    qint64 position = 0;
    std::array<char, BazeDat::NUMBER_OF_TILES> characters{};
    JudgedLine line;
};

// A puzzle of a collection and the name its line gives it, decoded in the
// platform's default encoding, white space around it set aside; empty when
// the line gives none.
struct NamedPuzzle
{
    BazeDat::Board board{};
    QString name;
};

class PuzzleCollection
{
public:
    std::size_t size() const { return lines.size(); }
    bool empty() const { return lines.empty(); }

    // The puzzle at index (from 0, below size()) as the source holds it now;
    // nothing when its line no longer holds the same puzzle line, or the file
    // has changed since it was read. Its name is read from the line again
    // with it, so that the index keeps no names.
    std::optional<NamedPuzzle> named_puzzle(std::size_t index) const;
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
        Indexer();
        void add(const char *bytes, qint64 size) { reader.add(bytes, size); }
        PuzzleCollection finish(std::shared_ptr<const PuzzleSource> source);

    private:
        struct Found
        {
            std::vector<qint64> starts;
            std::vector<std::uint32_t> hashes;
            qint64 skipped = 0;
            qint64 first_skipped = 0;
        };
        std::shared_ptr<Found> found;
        CollectionLineReader reader;
    };

private:
    std::shared_ptr<const PuzzleSource> source;
    std::vector<qint64> lines;
    std::vector<std::uint32_t> hashes;
    qint64 skipped = 0;
    qint64 first_skipped = 0;
};

// The puzzle line's 81 characters as a board; nothing when one of them is
// not 0-9 or ".".
std::optional<BazeDat::Board> puzzle_of_line(const QByteArray &characters);

// One line of a collection, without its line end, judged as the reader
// judges the lines of a file that does not begin with it, its name kept.
JudgedLine read_collection_line(const QByteArray &line);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_COLLECTION_H

// Puzzles one to a line: the indexer that finds them while a file is read,
// byte by byte, and the collection that reads one of them again by its
// place in the file.

#include "InferencniModul_collection.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace InferencniModul {

namespace {

constexpr int puzzle_length = BazeDat::NUMBER_OF_TILES;
constexpr std::array<char, 3> order_mark{'\xEF', '\xBB', '\xBF'};

bool is_white_space(char byte) { return byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f'; }
bool is_line_end(char byte) { return byte == '\n' || byte == '\r'; }
bool is_puzzle_character(char byte) { return (byte >= '0' && byte <= '9') || byte == '.'; }

// The index of the first LF or CR in bytes[from, size), or size.
qint64 next_line_end(const char *bytes, qint64 from, qint64 size)
{
    const auto length = static_cast<std::size_t>(size - from);
    const void *feed = std::memchr(bytes + from, '\n', length);
    const std::size_t feed_at = feed ? static_cast<std::size_t>(static_cast<const char *>(feed) - (bytes + from))
                                     : length;
    // A CR can only come first where there is one before the LF.
    const void *carriage_return = std::memchr(bytes + from, '\r', feed_at);
    const std::size_t end = carriage_return
        ? static_cast<std::size_t>(static_cast<const char *>(carriage_return) - (bytes + from))
        : feed_at;
    return from + static_cast<qint64>(end);
}

} // namespace

std::optional<BazeDat::Board> puzzle_of_line(const QByteArray &characters)
{
    if (characters.size() != puzzle_length)
        return std::nullopt;
    BazeDat::Board board{};
    for (int i = 0; i < puzzle_length; ++i) {
        const char character = characters[i];
        if (!is_puzzle_character(character))
            return std::nullopt;
        board[static_cast<std::size_t>(i)] = character == '.' ? 0 : character - '0';
    }
    return board;
}

std::optional<BazeDat::Board> PuzzleCollection::puzzle(std::size_t index) const
{
    if (index >= offsets.size() || !source)
        return std::nullopt;
    // The puzzle with the bytes on either side of it, which must still part
    // it from the rest of its line.
    const qint64 offset = offsets[index];
    const qint64 before = offset > 0 ? 1 : 0;
    QByteArray bytes(puzzle_length + 2, Qt::Uninitialized);
    const qint64 size = source->read_at(offset - before, bytes.data(), bytes.size());
    if (size < before + puzzle_length)
        return std::nullopt;
    bytes.resize(static_cast<int>(size));
    if (before) {
        const char previous = bytes[0];
        const bool after_order_mark = offset == qint64(order_mark.size()) && previous == order_mark.back();
        if (!is_white_space(previous) && !is_line_end(previous) && !after_order_mark)
            return std::nullopt;
    }
    if (size > before + puzzle_length) {
        const char next = bytes[static_cast<int>(before) + puzzle_length];
        if (!is_white_space(next) && !is_line_end(next))
            return std::nullopt;
    }
    return puzzle_of_line(bytes.mid(static_cast<int>(before), puzzle_length));
}

void PuzzleCollection::Indexer::add(const char *bytes, qint64 size)
{
    for (qint64 i = 0; i < size; ++i, ++position) {
        if (!after_carriage_return
            && (stage == Stage::rest_of_puzzle_line || stage == Stage::ignored || stage == Stage::not_puzzle)) {
            // Nothing more of the line counts: on to its end at once.
            const qint64 end = next_line_end(bytes, i, size);
            position += end - i;
            i = end;
            if (i == size)
                break;
        }
        const char byte = bytes[i];
        if (byte == '\n' && after_carriage_return) {
            // The second half of a CRLF, perhaps in the next stretch.
            after_carriage_return = false;
            continue;
        }
        after_carriage_return = byte == '\r';
        if (is_line_end(byte)) {
            end_line();
            continue;
        }
        switch (stage) {
        case Stage::start_of_file:
            if (byte == order_mark[static_cast<std::size_t>(order_mark_bytes)]) {
                if (++order_mark_bytes == int(order_mark.size()))
                    stage = Stage::leading_space;
                break;
            }
            if (order_mark_bytes > 0) {
                // The start of a byte order mark, but not the whole of one.
                stage = Stage::not_puzzle;
                break;
            }
            stage = Stage::leading_space;
            [[fallthrough]];
        case Stage::leading_space:
            if (is_white_space(byte))
                break;
            if (byte == '#') {
                stage = Stage::ignored;
            } else if (is_puzzle_character(byte)) {
                stage = Stage::puzzle;
                puzzle_start = position;
                puzzle_characters = 1;
            } else {
                stage = Stage::not_puzzle;
            }
            break;
        case Stage::puzzle:
            if (!is_puzzle_character(byte))
                stage = Stage::not_puzzle;
            else if (++puzzle_characters == puzzle_length)
                stage = Stage::after_puzzle;
            break;
        case Stage::after_puzzle:
            // An 82nd character of a puzzle makes the line no puzzle.
            stage = is_white_space(byte) ? Stage::rest_of_puzzle_line : Stage::not_puzzle;
            break;
        case Stage::rest_of_puzzle_line:
        case Stage::ignored:
        case Stage::not_puzzle:
            break;
        }
    }
}

void PuzzleCollection::Indexer::end_line()
{
    bool puzzle_line = false;
    bool skipped_line = false;
    switch (stage) {
    case Stage::start_of_file:
        skipped_line = order_mark_bytes > 0;
        break;
    case Stage::leading_space:
    case Stage::ignored:
        break;
    case Stage::after_puzzle:
    case Stage::rest_of_puzzle_line:
        puzzle_line = true;
        break;
    case Stage::puzzle:
    case Stage::not_puzzle:
        skipped_line = true;
        break;
    }
    if (puzzle_line)
        offsets.push_back(puzzle_start);
    if (skipped_line && skipped++ == 0)
        first_skipped = line;
    stage = Stage::leading_space;
    ++line;
}

PuzzleCollection PuzzleCollection::Indexer::finish(std::shared_ptr<const PuzzleSource> puzzle_source)
{
    // A last line without a line end; a file that ends at a line end has
    // nothing more to judge.
    if (stage != Stage::leading_space)
        end_line();
    PuzzleCollection collection;
    collection.source = std::move(puzzle_source);
    collection.offsets = std::move(offsets);
    collection.skipped = skipped;
    collection.first_skipped = first_skipped;
    return collection;
}

namespace {

// The bytes of one line, for the collection made of it to read its puzzle
// from.
class LineSource : public PuzzleSource
{
public:
    explicit LineSource(const QByteArray &bytes) : line(bytes) {}

    qint64 read_at(qint64 offset, char *buffer, qint64 size) const override
    {
        if (offset < 0 || offset > line.size())
            return -1;
        const qint64 length = std::min(size, qint64(line.size()) - offset);
        std::copy_n(line.constData() + offset, length, buffer);
        return length;
    }

private:
    const QByteArray line;
};

} // namespace

CollectionLine read_collection_line(const QByteArray &line)
{
    PuzzleCollection::Indexer indexer;
    indexer.add(line.constData(), line.size());
    const PuzzleCollection collection = indexer.finish(std::make_shared<LineSource>(line));
    CollectionLine judged;
    if (const auto board = collection.empty() ? std::nullopt : collection.puzzle(0)) {
        judged.kind = CollectionLine::Kind::puzzle;
        judged.board = *board;
    } else if (collection.skipped_lines() == 0 && collection.empty()) {
        judged.kind = CollectionLine::Kind::blank_or_comment;
    }
    return judged;
}

} // namespace InferencniModul

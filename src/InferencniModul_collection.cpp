// Puzzles one to a line: the reader that judges each line of a text as its
// bytes come, the indexer that keeps where the puzzle lines start, and the
// collection that reads one of them again by its place in the file.

#include "InferencniModul_collection.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

namespace InferencniModul {

namespace {

constexpr int puzzle_length = BazeDat::NUMBER_OF_TILES;
constexpr std::array<char, 3> order_mark{'\xEF', '\xBB', '\xBF'};

bool is_white_space(char byte) { return byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f'; }
bool is_puzzle_character(char byte) { return (byte >= '0' && byte <= '9') || byte == '.'; }

// FNV-1a, 32 bits: a change of any byte of a line changes it with
// near certainty, and it costs a multiplication a byte.
constexpr std::uint32_t hash_start = 2166136261U;
std::uint32_t hashed(std::uint32_t hash, char byte) { return (hash ^ static_cast<unsigned char>(byte)) * 16777619U; }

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

// --- CollectionLineReader -----------------------------------------------

CollectionLineReader::CollectionLineReader(Take line_taker, bool from_start, bool keep_text)
    : take(std::move(line_taker))
    , stage(from_start ? Stage::start_of_file : Stage::leading_space)
    , keeping_text(keep_text)
{
    line.number = 1;
    line.hash = hash_start;
}

void CollectionLineReader::keep(char byte)
{
    if (!keeping_text)
        return;
    if (line.text.size() < JudgedLine::kept_bytes)
        line.text += byte;
    else
        line.cut = true;
}

void CollectionLineReader::add(const char *bytes, qint64 size)
{
    for (qint64 i = 0; i < size; ++i, ++position) {
        if (!ends.waits_for_feed() && (stage == Stage::ignored || stage == Stage::not_puzzle)
            && (!keeping_text || line.text.size() >= JudgedLine::kept_bytes)) {
            // Nothing more of the line counts: on to its end at once.
            const qint64 end = next_line_end(bytes, i, size);
            line.cut = line.cut || end > i;
            position += end - i;
            i = end;
            if (i == size)
                break;
        }
        const char byte = bytes[i];
        switch (ends.take(byte)) {
        case LineEnds::Is::second_half:
            // Belongs to the line end just seen: the next line starts after it.
            line.start = position + 1;
            continue;
        case LineEnds::Is::line_end:
            end_line();
            line.start = position + 1;
            continue;
        case LineEnds::Is::character:
            break;
        }
        line_begun = true;
        keep(byte);
        if (stage != Stage::ignored && stage != Stage::not_puzzle)
            line.hash = hashed(line.hash, byte);
        switch (stage) {
        case Stage::start_of_file:
            if (byte == order_mark[static_cast<std::size_t>(order_mark_bytes)]) {
                if (++order_mark_bytes == int(order_mark.size())) {
                    stage = Stage::leading_space;
                    line.text.clear();
                }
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
                characters[0] = byte;
                puzzle_characters = 1;
            } else {
                stage = Stage::not_puzzle;
            }
            break;
        case Stage::puzzle:
            if (!is_puzzle_character(byte)) {
                stage = Stage::not_puzzle;
            } else {
                characters[static_cast<std::size_t>(puzzle_characters)] = byte;
                if (++puzzle_characters == puzzle_length)
                    stage = Stage::after_puzzle;
            }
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

void CollectionLineReader::end_line()
{
    switch (stage) {
    case Stage::start_of_file:
        line.kind = order_mark_bytes > 0 ? JudgedLine::Kind::not_puzzle : JudgedLine::Kind::blank_or_comment;
        break;
    case Stage::leading_space:
    case Stage::ignored:
        line.kind = JudgedLine::Kind::blank_or_comment;
        break;
    case Stage::after_puzzle:
    case Stage::rest_of_puzzle_line:
        line.kind = JudgedLine::Kind::puzzle;
        for (std::size_t i = 0; i < line.board.size(); ++i)
            line.board[i] = characters[i] == '.' ? 0 : characters[i] - '0';
        break;
    case Stage::puzzle:
    case Stage::not_puzzle:
        line.kind = JudgedLine::Kind::not_puzzle;
        break;
    }
    take(line);
    const qint64 next = line.number + 1;
    line = JudgedLine();
    line.number = next;
    line.hash = hash_start;
    stage = Stage::leading_space;
    line_begun = false;
}

void CollectionLineReader::finish()
{
    // A last line without a line end; a text that ends at a line end has
    // nothing more to judge.
    if (line_begun)
        end_line();
}

// --- Indexer and collection ----------------------------------------------

PuzzleCollection::Indexer::Indexer()
    : found(std::make_shared<Found>())
    , reader(
          [found = found](const JudgedLine &line) {
              switch (line.kind) {
              case JudgedLine::Kind::puzzle:
                  found->starts.push_back(line.start);
                  found->hashes.push_back(line.hash);
                  break;
              case JudgedLine::Kind::not_puzzle:
                  if (found->skipped++ == 0)
                      found->first_skipped = line.number;
                  break;
              case JudgedLine::Kind::blank_or_comment:
                  break;
              }
          },
          true, false)
{}

PuzzleCollection PuzzleCollection::Indexer::finish(std::shared_ptr<const PuzzleSource> puzzle_source)
{
    reader.finish();
    PuzzleCollection collection;
    collection.source = std::move(puzzle_source);
    collection.lines = std::move(found->starts);
    collection.hashes = std::move(found->hashes);
    collection.skipped = found->skipped;
    collection.first_skipped = found->first_skipped;
    return collection;
}

std::optional<BazeDat::Board> PuzzleCollection::puzzle(std::size_t index) const
{
    if (index >= lines.size() || !source || source->changed())
        return std::nullopt;
    // The line read again from its start to its end, and judged anew.
    std::optional<JudgedLine> judged;
    const auto first_line = [&judged](const JudgedLine &line) {
        if (!judged)
            judged = line;
    };
    CollectionLineReader reader(first_line, lines[index] == 0, false);
    QByteArray chunk(4096, Qt::Uninitialized);
    for (qint64 offset = lines[index]; !judged;) {
        const qint64 size = source->read_at(offset, chunk.data(), chunk.size());
        if (size < 0)
            return std::nullopt;
        if (size == 0) {
            reader.finish();
            break;
        }
        reader.add(chunk.constData(), size);
        offset += size;
    }
    if (!judged || judged->kind != JudgedLine::Kind::puzzle || judged->hash != hashes[index])
        return std::nullopt;
    return judged->board;
}

JudgedLine read_collection_line(const QByteArray &line)
{
    JudgedLine judged;
    CollectionLineReader reader([&judged](const JudgedLine &read) { judged = read; }, false);
    reader.add(line.constData(), line.size());
    reader.finish();
    return judged;
}

} // namespace InferencniModul

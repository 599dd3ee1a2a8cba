// Puzzles one to a line: the reader that judges each line of a text as its
// bytes come, the indexer that keeps where the puzzle lines start, and the
// collection that reads one of them again by its place in the file.

#include "InferencniModul_collection.h"

#include <QTextCodec>
#include <QTextDecoder>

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

// The puzzle's 81 characters hashed eight at a time, so that indexing a
// large collection costs a multiplication a word, not a byte.
std::uint32_t hashed(std::uint32_t hash, const std::array<char, puzzle_length> &characters)
{
    std::uint64_t mixed = hash;
    for (std::size_t i = 0; i < characters.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, characters.data() + i, std::min<std::size_t>(8, characters.size() - i));
        mixed = (mixed ^ word) * 0x9E3779B97F4A7C15ULL;
        mixed ^= mixed >> 29;
    }
    return static_cast<std::uint32_t>(mixed ^ (mixed >> 32));
}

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

// A line's name decoded; the bytes of a character cut off by the end of
// what was kept are left out.
QString name_of(const QByteArray &bytes)
{
    QTextDecoder decoder(QTextCodec::codecForLocale());
    return decoder.toUnicode(bytes).trimmed();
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

CollectionLineReader::CollectionLineReader(Take line_taker, bool from_start, bool keep_text, bool keep_name)
    : take(std::move(line_taker))
    , stage(from_start ? Stage::start_of_file : Stage::leading_space)
    , keeping_text(keep_text)
    , keeping_name(keep_name)
{
    line.number = 1;
    line.hash = hash_start;
}

void CollectionLineReader::add(const char *bytes, qint64 size)
{
    qint64 i = 0;
    while (i < size) {
        if (ends.waits_for_feed()) {
            // The LF of a CRLF belongs to the line end just seen, perhaps in
            // the stretch before; any other character starts the next line.
            const bool second_half = ends.take(bytes[i]) == LineEnds::Is::second_half;
            if (second_half) {
                ++i;
                line.start = position + i;
                continue;
            }
            if (bytes[i] == '\r' || bytes[i] == '\n') {
                end_line();
                ++i;
                line.start = position + i;
                continue;
            }
        }
        // The rest of the line in this stretch, then its end, if it has one
        // here.
        const qint64 end = next_line_end(bytes, i, size);
        take_characters(bytes + i, end - i);
        i = end;
        if (i < size) {
            ends.take(bytes[i]);
            end_line();
            ++i;
            line.start = position + i;
        }
    }
    position += size;
}

void CollectionLineReader::take_characters(const char *bytes, qint64 size)
{
    if (size == 0)
        return;
    line_begun = true;
    qint64 i = 0;
    while (i < size) {
        switch (stage) {
        case Stage::ignored:
        case Stage::not_puzzle: {
            // Nothing more of the line counts but its start, for a report.
            if (keeping_text) {
                const qint64 room = JudgedLine::kept_bytes - line.text.size();
                const qint64 kept = std::min(room, size - i);
                line.text.append(bytes + i, static_cast<int>(kept));
                line.cut = line.cut || kept < size - i;
            }
            return;
        }
        case Stage::rest_of_puzzle_line:
            // The rest of a puzzle line, such as a name: it counts for the
            // line's hash, and is kept as its name when asked for.
            if (keeping_name) {
                const qint64 kept = std::min<qint64>(JudgedLine::kept_bytes - line.name.size(), size - i);
                line.name.append(bytes + i, static_cast<int>(kept));
            }
            for (; i < size; ++i)
                line.hash = hashed(line.hash, bytes[i]);
            return;
        case Stage::puzzle: {
            const qint64 wanted = std::min<qint64>(size - i, puzzle_length - puzzle_characters);
            for (qint64 k = 0; k < wanted; ++k, ++i) {
                const char byte = bytes[i];
                if (!is_puzzle_character(byte)) {
                    // No puzzle after all: what was taken for one is the
                    // start of the line's text.
                    keep_puzzle_characters();
                    stage = Stage::not_puzzle;
                    break;
                }
                characters[static_cast<std::size_t>(puzzle_characters++)] = byte;
            }
            if (stage == Stage::puzzle && puzzle_characters == puzzle_length) {
                line.hash = hashed(line.hash, characters);
                stage = Stage::after_puzzle;
            }
            break;
        }
        case Stage::start_of_file:
        case Stage::leading_space:
        case Stage::after_puzzle:
            take_character(bytes[i]);
            ++i;
            break;
        }
    }
}

void CollectionLineReader::take_character(char byte)
{
    // The puzzle's own characters are hashed once they are all there.
    if (stage != Stage::not_puzzle && stage != Stage::ignored
        && !(stage == Stage::leading_space && is_puzzle_character(byte)))
        line.hash = hashed(line.hash, byte);
    switch (stage) {
    case Stage::start_of_file:
        if (byte == order_mark[static_cast<std::size_t>(order_mark_bytes)]) {
            if (++order_mark_bytes == int(order_mark.size()))
                stage = Stage::leading_space;
            return;
        }
        if (order_mark_bytes > 0) {
            // The start of a byte order mark, but not the whole of one.
            stage = Stage::not_puzzle;
            for (int k = 0; k < order_mark_bytes; ++k)
                keep(order_mark[static_cast<std::size_t>(k)]);
            keep(byte);
            return;
        }
        stage = Stage::leading_space;
        [[fallthrough]];
    case Stage::leading_space:
        if (is_puzzle_character(byte)) {
            stage = Stage::puzzle;
            characters[0] = byte;
            puzzle_characters = 1;
            return;
        }
        keep(byte);
        if (byte == '#')
            stage = Stage::ignored;
        else if (!is_white_space(byte))
            stage = Stage::not_puzzle;
        return;
    case Stage::after_puzzle:
        // An 82nd character of a puzzle makes the line no puzzle.
        if (is_white_space(byte)) {
            stage = Stage::rest_of_puzzle_line;
        } else {
            keep_puzzle_characters();
            keep(byte);
            stage = Stage::not_puzzle;
        }
        return;
    case Stage::puzzle:
    case Stage::rest_of_puzzle_line:
    case Stage::ignored:
    case Stage::not_puzzle:
        return;
    }
}

void CollectionLineReader::keep_puzzle_characters()
{
    for (int k = 0; k < puzzle_characters; ++k)
        keep(characters[static_cast<std::size_t>(k)]);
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

void CollectionLineReader::end_line()
{
    switch (stage) {
    case Stage::start_of_file:
        // A line that holds only the start of a byte order mark.
        for (int k = 0; k < order_mark_bytes; ++k)
            keep(order_mark[static_cast<std::size_t>(k)]);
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
        // Fewer than 81 characters.
        keep_puzzle_characters();
        line.kind = JudgedLine::Kind::not_puzzle;
        break;
    case Stage::not_puzzle:
        line.kind = JudgedLine::Kind::not_puzzle;
        break;
    }
    take(line);
    // Only what every line sets anew: the board of a puzzle line is written
    // whole when the next one ends.
    ++line.number;
    line.text.clear();
    line.name.clear();
    line.cut = false;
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
    const std::optional<NamedPuzzle> named = named_puzzle(index);
    if (!named)
        return std::nullopt;
    return named->board;
}

std::optional<NamedPuzzle> PuzzleCollection::named_puzzle(std::size_t index) const
{
    if (index >= lines.size() || !source || source->changed())
        return std::nullopt;
    // The line read again from its start to its end, and judged anew.
    std::optional<JudgedLine> judged;
    const auto first_line = [&judged](const JudgedLine &line) {
        if (!judged)
            judged = line;
    };
    CollectionLineReader reader(first_line, lines[index] == 0, false, true);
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
    return NamedPuzzle{judged->board, name_of(judged->name)};
}

JudgedLine read_collection_line(const QByteArray &line)
{
    JudgedLine judged;
    CollectionLineReader reader([&judged](const JudgedLine &read) { judged = read; }, false, true, true);
    reader.add(line.constData(), line.size());
    reader.finish();
    return judged;
}

} // namespace InferencniModul

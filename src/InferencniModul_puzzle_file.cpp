// The reader of puzzle texts: files loaded through the full edition's menu
// and texts pasted into the board in either edition. A file is opened once without
// blocking and read as a stream: chunks of bytes, decoded as they come in the
// platform's default encoding, and judged one character at a time. Nothing
// of a line is kept but the values of its first nine pieces, so a file of any
// size and lines of any length take the same few kilobytes. The same pass
// indexes the lines that hold a puzzle each (InferencniModul_collection.cpp),
// so the whole file is read, even after a board row has decided against the
// nine-row form.

#include "InferencniModul_puzzle_file.h"

#include <QByteArray>
#include <QFile>
#include <QTextCodec>
#include <QTextDecoder>
#include <QVector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace InferencniModul {

namespace {

// get_integer_input's rule taken one character at a time: white space, an
// optional sign, decimal digits, white space. Only the sign and the value are
// kept, so a piece padded with any number of zeros or white space costs
// nothing.
class IntegerPiece
{
public:
    void add(QChar character)
    {
        const bool space = character.isSpace();
        const char16_t code = character.unicode();
        const bool digit = code >= u'0' && code <= u'9';
        switch (stage) {
        case Stage::before:
            if (code == u'+' || code == u'-') {
                negative = code == u'-';
                stage = Stage::sign;
            } else if (digit) {
                append(code);
            } else if (!space) {
                stage = Stage::invalid;
            }
            break;
        case Stage::sign:
        case Stage::digits:
            if (digit)
                append(code);
            else if (space && stage == Stage::digits)
                stage = Stage::after;
            else
                stage = Stage::invalid;
            break;
        case Stage::after:
            if (!space)
                stage = Stage::invalid;
            break;
        case Stage::invalid:
            break;
        }
    }

    // The number the piece gives within minimum..maximum, else -1.
    int value(int minimum, int maximum) const
    {
        if (stage != Stage::digits && stage != Stage::after)
            return -1;
        const long long signed_value = negative ? -magnitude : magnitude;
        return signed_value >= minimum && signed_value <= maximum ? static_cast<int>(signed_value) : -1;
    }

private:
    enum class Stage { before, sign, digits, after, invalid };

    void append(char16_t digit)
    {
        // Any number of leading zeros is allowed, so the value saturates
        // instead of overflowing; a saturated value lies outside every range
        // asked for.
        constexpr long long saturated = 1LL << 40;
        magnitude = std::min(saturated, magnitude * 10 + (digit - u'0'));
        stage = Stage::digits;
    }

    Stage stage = Stage::before;
    bool negative = false;
    long long magnitude = 0;
};

// Lines and pieces of a puzzle file, fed in stretches of text of any size. A
// line is a board row only once it has ended with exactly nine pieces, so
// each piece is judged as it comes and only its value is kept; from a tenth
// piece on, the line is no board row and only its end is looked for.
class PuzzleReader
{
public:
    // False once the file is known to be invalid whatever follows.
    bool add(QStringView text)
    {
        for (const QChar character : text) {
            const char16_t code = character.unicode();
            if (code == u'\n' && after_carriage_return) {
                // The second half of a CRLF, perhaps in the next chunk.
                after_carriage_return = false;
                continue;
            }
            after_carriage_return = code == u'\r';
            if (code == u'\r' || code == u'\n') {
                if (!end_line())
                    return false;
            } else if (pieces_ended < pieces_per_row) {
                if (code == u' ') {
                    values[static_cast<std::size_t>(pieces_ended++)] = piece_value();
                    piece = {};
                } else {
                    piece.add(character);
                }
            }
        }
        return true;
    }

    // The last line may end without a line end.
    PuzzleFile finish()
    {
        PuzzleFile result;
        result.status = PuzzleFile::Status::invalid_format;
        if (end_line() && count == BazeDat::NUMBER_OF_TILES) {
            result.status = PuzzleFile::Status::loaded;
            result.board = board;
        }
        return result;
    }

private:
    static constexpr int pieces_per_row = BazeDat::WIDTH_OF_PLAY_BOARD;

    int piece_value() const { return piece.value(BazeDat::INPUT_MINIMUM, BazeDat::INPUT_MAXIMUM); }

    // Takes the numbers of a board row; false when the row holds a piece
    // that is no number 0-9 or a number beyond the 81st.
    bool end_line()
    {
        const bool board_row = pieces_ended == pieces_per_row - 1;
        if (board_row)
            values[pieces_per_row - 1] = piece_value();
        pieces_ended = 0;
        piece = {};
        if (!board_row)
            return true;
        for (const int number : values) {
            if (number == -1 || count == BazeDat::NUMBER_OF_TILES)
                return false;
            board[static_cast<std::size_t>(count++)] = number;
        }
        return true;
    }

    bool after_carriage_return = false;
    // Pieces of the current line ended by a space, counted up to nine.
    int pieces_ended = 0;
    std::array<int, pieces_per_row> values{};
    IntegerPiece piece;
    int count = 0;
    BazeDat::Board board{};
};

// Fills the buffer with up to capacity bytes; returns how many, 0 at the end
// of the content, -1 when it cannot be read.
using ChunkSource = std::function<qint64(char *buffer, qint64 capacity)>;

PuzzleFile with_status(PuzzleFile::Status status)
{
    PuzzleFile file;
    file.status = status;
    return file;
}

// One pass over the content for both forms: the nine rows, judged on the
// decoded text until a board row decides against them, and the one-line
// puzzles, indexed on the bytes to the end.
PuzzleFile judge(const ChunkSource &next_chunk, qint64 total, const PuzzleFile::Progress &progress,
                 std::shared_ptr<const PuzzleSource> source)
{
    // A character split between two chunks is decoded whole: the decoder
    // keeps its first bytes until the rest arrives.
    QTextDecoder decoder(QTextCodec::codecForLocale());
    PuzzleReader reader;
    bool rows_rejected = false;
    PuzzleCollection::Indexer indexer;
    QByteArray chunk(PuzzleFile::chunk_size, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        const qint64 size = next_chunk(chunk.data(), chunk.size());
        if (size < 0)
            return with_status(PuzzleFile::Status::not_readable);
        if (size == 0)
            break;
        if (!rows_rejected)
            rows_rejected = !reader.add(decoder.toUnicode(chunk.constData(), static_cast<int>(size)));
        indexer.add(chunk.constData(), size);
        done += size;
        if (progress && !progress(done, std::max(total, done)))
            return with_status(PuzzleFile::Status::cancelled);
    }
    // A character cut off by the end of the file is no text, as when the
    // whole file is decoded at once.
    if (!rows_rejected && decoder.needsMoreData())
        rows_rejected = !reader.add(QStringView(u"\uFFFD"));
    if (!rows_rejected) {
        const PuzzleFile rows = reader.finish();
        if (rows.status == PuzzleFile::Status::loaded)
            return rows;
    }

    PuzzleFile result = with_status(PuzzleFile::Status::invalid_format);
    result.collection = indexer.finish(std::move(source));
    if (result.collection.empty())
        return result;
    const std::optional<BazeDat::Board> first = result.collection.puzzle(0);
    if (!first) // changed while it was read
        return with_status(PuzzleFile::Status::not_readable);
    result.status = PuzzleFile::Status::loaded;
    result.board = *first;
    return result;
}

// Closes the descriptor it holds when it goes.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }

    const int fd;
};

// A collection's puzzles read again from the file it was read from.
class FileSource : public PuzzleSource
{
public:
    explicit FileSource(int descriptor) : file(descriptor) {}

    qint64 read_at(qint64 offset, char *buffer, qint64 size) const override
    {
        qint64 done = 0;
        while (done < size) {
            const ssize_t got = ::pread(file.fd, buffer + done, static_cast<std::size_t>(size - done),
                                        static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return -1;
            if (got == 0)
                break;
            done += got;
        }
        return done;
    }

private:
    const Descriptor file;
};

class ContentSource : public PuzzleSource
{
public:
    // A copy of its own: the content may be raw data that goes with the call.
    explicit ContentSource(const QByteArray &bytes) : content(bytes.constData(), bytes.size()) {}

    qint64 read_at(qint64 offset, char *buffer, qint64 size) const override
    {
        if (offset < 0 || offset > content.size())
            return -1;
        const qint64 length = std::min(size, qint64(content.size()) - offset);
        std::memcpy(buffer, content.constData() + offset, static_cast<std::size_t>(length));
        return length;
    }

private:
    const QByteArray content;
};

} // namespace

int get_integer_input(QStringView string, int minimum, int maximum)
{
    IntegerPiece piece;
    for (const QChar character : string)
        piece.add(character);
    return piece.value(minimum, maximum);
}

PuzzleFile PuzzleFile::read(const QString &path, const Progress &progress)
{
    // One opening, without blocking: a FIFO opens at once instead of waiting
    // for a writer, and a read that would wait (a FIFO, /proc/kmsg) fails
    // instead. The type is checked on what was opened, so a path swapped for
    // something else after a check cannot be read by mistake.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return with_status(Status::not_readable);
    // The source owns the descriptor from here on, and a collection keeps it.
    auto source = std::make_shared<const FileSource>(fd);
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return with_status(Status::not_readable);

    return judge(
        [fd](char *buffer, qint64 capacity) -> qint64 {
            for (;;) {
                const ssize_t size = ::read(fd, buffer, static_cast<std::size_t>(capacity));
                if (size >= 0 || errno != EINTR)
                    return size;
            }
        },
        static_cast<qint64>(status.st_size), progress, std::move(source));
}

PuzzleFile PuzzleFile::parse(const QByteArray &content, const Progress &progress)
{
    qint64 offset = 0;
    return judge(
        [&content, &offset](char *buffer, qint64 capacity) -> qint64 {
            const qint64 size = std::min(capacity, qint64(content.size()) - offset);
            std::memcpy(buffer, content.constData() + offset, static_cast<std::size_t>(size));
            offset += size;
            return size;
        },
        content.size(), progress, std::make_shared<const ContentSource>(content));
}

QByteArray puzzle_rows_text(const BazeDat::Board &board)
{
    QByteArray text;
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field) {
        text += char('0' + board[static_cast<std::size_t>(field)]);
        text += field % BazeDat::WIDTH_OF_PLAY_BOARD == BazeDat::WIDTH_OF_PLAY_BOARD - 1 ? '\n' : ' ';
    }
    return text;
}

QByteArray puzzle_line_text(const BazeDat::Board &board)
{
    QByteArray text;
    for (const int digit : board)
        text += char('0' + digit);
    return text + '\n';
}

namespace {

bool is_field_character(QChar character)
{
    const char16_t code = character.unicode();
    return code == u'.' || (code >= u'0' && code <= u'9');
}

// The lines and boxes of a drawn grid.
bool is_grid_character(QChar character)
{
    const char16_t code = character.unicode();
    return code == u'|' || code == u'-' || code == u'+' || code == u'=';
}

int field_value(QChar character) { return character == QLatin1Char('.') ? 0 : character.unicode() - u'0'; }

QString without_white_space(QStringView text)
{
    QString compact;
    for (const QChar character : text)
        if (!character.isSpace())
            compact += character;
    return compact;
}

QVector<QStringView> lines_of(QStringView text)
{
    QVector<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (character != QLatin1Char('\n') && character != QLatin1Char('\r'))
            continue;
        lines.push_back(text.mid(start, i - start));
        if (character == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines.push_back(text.mid(start));
    return lines;
}

// 81 characters of 0-9 and "." once white space is set aside.
std::optional<BazeDat::Board> shared_form(const QString &text)
{
    const QString compact = without_white_space(text);
    if (compact.size() != BazeDat::NUMBER_OF_TILES)
        return std::nullopt;
    BazeDat::Board board{};
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        if (!is_field_character(compact[i]))
            return std::nullopt;
        board[static_cast<std::size_t>(i)] = field_value(compact[i]);
    }
    return board;
}

// Nine rows of nine fields with "|" anywhere between them, and lines of
// "-", "+", "=" and "|" alone between the rows.
std::optional<BazeDat::Board> drawn_grid(const QString &text)
{
    BazeDat::Board board{};
    int rows = 0;
    for (const QStringView line : lines_of(text)) {
        const QString compact = without_white_space(line);
        if (compact.isEmpty())
            continue;
        const bool separator = std::all_of(compact.begin(), compact.end(), is_grid_character)
            && (compact.contains(QLatin1Char('-')) || compact.contains(QLatin1Char('=')));
        if (separator)
            continue;
        QString fields = compact;
        fields.remove(QLatin1Char('|'));
        if (fields.size() != BazeDat::WIDTH_OF_PLAY_BOARD || rows == BazeDat::HEIGHT_OF_PLAY_BOARD
            || !std::all_of(fields.begin(), fields.end(), is_field_character))
            return std::nullopt;
        for (int column = 0; column < BazeDat::WIDTH_OF_PLAY_BOARD; ++column)
            board[static_cast<std::size_t>(rows * BazeDat::WIDTH_OF_PLAY_BOARD + column)] = field_value(fields[column]);
        ++rows;
    }
    if (rows != BazeDat::HEIGHT_OF_PLAY_BOARD)
        return std::nullopt;
    return board;
}

std::optional<BazeDat::Board> puzzle_file_form(const QString &text)
{
    PuzzleReader reader;
    if (!reader.add(text))
        return std::nullopt;
    const PuzzleFile file = reader.finish();
    if (file.status != PuzzleFile::Status::loaded)
        return std::nullopt;
    return file.board;
}

// The whole character at i, both halves of a surrogate pair.
QString character_at(const QString &text, int i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return text.mid(i, 2);
    return text.mid(i, 1);
}

// Why a text of no more than maximum_length characters that is neither
// blank nor a single character holds no puzzle, in the terms of the form it
// comes closest to.
PastedText why_no_puzzle(const QString &text)
{
    PastedText result;
    // The lines of nine pieces a puzzle file would take for board rows, and
    // the first piece among them that no form of a puzzle has: neither a
    // number 0-9 nor the "." of an empty field.
    int line_number = 0;
    int board_rows = 0;
    for (const QStringView line : lines_of(text)) {
        ++line_number;
        const QList<QStringView> pieces = line.split(QLatin1Char(' '));
        if (pieces.size() != BazeDat::WIDTH_OF_PLAY_BOARD)
            continue;
        ++board_rows;
        for (const QStringView piece : pieces) {
            const QStringView trimmed = piece.trimmed();
            if (get_integer_input(piece, BazeDat::INPUT_MINIMUM, BazeDat::INPUT_MAXIMUM) == -1
                && trimmed != QLatin1String(".") && result.kind != PastedText::Kind::bad_number) {
                result.kind = PastedText::Kind::bad_number;
                result.line = line_number;
                result.piece = trimmed.toString();
            }
        }
    }
    int foreign = -1;
    int fields = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (is_field_character(character))
            ++fields;
        else if (foreign < 0 && !character.isSpace() && !is_grid_character(character))
            foreign = i;
    }

    if (foreign < 0) {
        // Only fields, lines and white space: a number such as 10 in a row
        // of a puzzle file, or fields too few or too many.
        if (result.kind == PastedText::Kind::bad_number)
            return result;
        result.kind = fields == BazeDat::NUMBER_OF_TILES ? PastedText::Kind::unreadable : PastedText::Kind::wrong_count;
        result.fields = fields;
        return result;
    }
    if (board_rows > 0) {
        // A puzzle file's text, with lines beside the board rows: its rows
        // tell.
        if (result.kind == PastedText::Kind::bad_number)
            return result;
        const int numbers = board_rows * BazeDat::WIDTH_OF_PLAY_BOARD;
        result.kind = numbers == BazeDat::NUMBER_OF_TILES ? PastedText::Kind::unreadable
                                                          : PastedText::Kind::wrong_count;
        result.fields = numbers;
        return result;
    }
    result.kind = PastedText::Kind::foreign_character;
    result.character = character_at(text, foreign);
    return result;
}

} // namespace

PastedText PastedText::read(const QString &text)
{
    PastedText result;
    result.length = text.size();
    if (text.size() > maximum_length) {
        result.kind = Kind::too_long;
        return result;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        result.kind = Kind::blank;
        return result;
    }
    if (character_at(trimmed, 0) == trimmed) {
        result.kind = Kind::character;
        result.character = trimmed;
        return result;
    }
    for (const auto form : {shared_form, drawn_grid, puzzle_file_form}) {
        if (const std::optional<BazeDat::Board> board = form(text)) {
            result.kind = Kind::puzzle;
            result.board = *board;
            return result;
        }
    }
    return why_no_puzzle(text);
}

std::optional<BazeDat::Board> puzzle_in_text(const QString &text)
{
    const PastedText pasted = PastedText::read(text);
    if (pasted.kind != PastedText::Kind::puzzle)
        return std::nullopt;
    return pasted.board;
}

} // namespace InferencniModul

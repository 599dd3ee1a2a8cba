// The reader of puzzle texts: files loaded through the full edition's menu
// and texts pasted into the board in either edition. A file is opened once without
// blocking and read as a stream: chunks of bytes, decoded as they come in the
// platform's default encoding, and judged one character at a time. Nothing
// of a line is kept but the values of its first nine pieces, so a file of any
// size and lines of any length take the same few kilobytes, besides the
// file's first 64 KiB for the forms that are read whole (.sdk, a drawn grid). The same pass
// indexes the lines that hold a puzzle each (InferencniModul_collection.cpp),
// so the whole file is read, even after a board row has decided against the
// nine-row form.

#include "InferencniModul_puzzle_file.h"

#include "InferencniModul_lines.h"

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
            const LineEnds::Is is = ends.take(code);
            if (is == LineEnds::Is::second_half)
                continue;
            if (is == LineEnds::Is::line_end) {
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

    LineEnds ends;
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

// A short file of neither form read whole: an .sdk file, or a drawn grid.
PuzzleFile whole_text_forms(const QByteArray &content)
{
    PuzzleFile result = with_status(PuzzleFile::Status::invalid_format);
    const QString text = QTextCodec::codecForLocale()->toUnicode(content);
    if (std::optional<SdkPuzzle> sdk = read_sdk(text)) {
        result.status = PuzzleFile::Status::loaded;
        result.form = PuzzleFile::Form::sdk;
        result.board = sdk->puzzle;
        result.name = sdk->name();
        result.sdk = std::move(sdk);
    } else if (const std::optional<BazeDat::Board> grid = drawn_grid(text, GridBars::in_every_row)) {
        result.status = PuzzleFile::Status::loaded;
        result.form = PuzzleFile::Form::drawn_grid;
        result.board = *grid;
    }
    return result;
}

// One pass over the content for both forms: the nine rows, judged on the
// decoded text until a board row decides against them, and the one-line
// puzzles, indexed on the bytes to the end. The start of the content is
// kept for the forms read whole.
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
    QByteArray head;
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
        // Only a file small enough to be read whole keeps its start.
        if (total <= PuzzleFile::whole_text_limit && done <= PuzzleFile::whole_text_limit)
            head.append(chunk.constData(),
                        static_cast<int>(std::min<qint64>(size, PuzzleFile::whole_text_limit + 1 - done)));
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
    if (result.collection.empty()) {
        if (done <= PuzzleFile::whole_text_limit) {
            PuzzleFile whole = whole_text_forms(head);
            if (whole.status == PuzzleFile::Status::loaded)
                return whole;
        }
        return result;
    }
    const std::optional<NamedPuzzle> first = result.collection.named_puzzle(0);
    if (!first) // changed while it was read
        return with_status(PuzzleFile::Status::not_readable);
    result.status = PuzzleFile::Status::loaded;
    result.form = PuzzleFile::Form::one_line;
    result.board = first->board;
    result.name = first->name;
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
    explicit FileSource(int descriptor) : file(descriptor) { opened = stamp(); }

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

    bool changed() const override
    {
        const std::optional<Stamp> now = stamp();
        return !now || !opened || !(*now == *opened);
    }

    std::optional<FileIdentity> identity() const override
    {
        struct stat status;
        if (::fstat(file.fd, &status) != 0)
            return std::nullopt;
        return FileIdentity{static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino)};
    }

private:
    // What a write to the file changes: its size and the time of its last
    // change, to the nanosecond.
    struct Stamp
    {
        off_t size = 0;
        struct timespec modified = {};

        bool operator==(const Stamp &other) const
        {
            return size == other.size && modified.tv_sec == other.modified.tv_sec
                && modified.tv_nsec == other.modified.tv_nsec;
        }
    };
    std::optional<Stamp> stamp() const
    {
        struct stat status;
        if (::fstat(file.fd, &status) != 0)
            return std::nullopt;
        return Stamp{status.st_size, status.st_mtim};
    }

    const Descriptor file;
    std::optional<Stamp> opened;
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

std::optional<BazeDat::Board> nine_rows_in(QStringView text)
{
    PuzzleReader reader;
    if (!reader.add(text))
        return std::nullopt;
    const PuzzleFile file = reader.finish();
    if (file.status != PuzzleFile::Status::loaded)
        return std::nullopt;
    return file.board;
}

} // namespace InferencniModul

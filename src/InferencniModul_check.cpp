// The setter's check of a whole file: its puzzles read as a puzzle file or a
// collection, and a line of JSON about each. A collection is read as a
// stream, one line at a time, and a line longer than any puzzle line is kept
// only in part, so that a file of any size takes a few kilobytes.

#include "InferencniModul_check.h"

#include "InferencniModul_pasted_text.h"
#include "InferencniModul_puzzle_file.h"
#include "KomunikacniModul_texts.h"
#include "VysvetlovaciModul.h"

#include <QIODevice>
#include <QTextCodec>

#include <algorithm>

namespace InferencniModul {

using BazeDat::Board;

namespace {

// A file of at most this many bytes is read whole and may hold a puzzle in
// any form the window reads; a larger one is a collection or a nine-row
// puzzle file.
constexpr qint64 whole_file_limit = 64 * 1024;
// Of a line that is no puzzle, this many bytes are kept for the examination.
constexpr int kept_line_bytes = 256;

// Cuts bytes into lines at LF, CRLF or a lone CR, whatever the pieces they
// come in, and keeps at most kept_line_bytes of each.
class LineSplitter
{
public:
    explicit LineSplitter(const std::function<void(const QByteArray &)> &line_taker) : take(line_taker) {}

    void add(const char *bytes, qint64 size)
    {
        for (qint64 i = 0; i < size; ++i) {
            const char byte = bytes[i];
            if (byte == '\n' && after_carriage_return) {
                after_carriage_return = false;
                continue;
            }
            after_carriage_return = byte == '\r';
            if (byte == '\r' || byte == '\n') {
                end_line();
            } else {
                has_line = true;
                if (line.size() < kept_line_bytes)
                    line += byte;
            }
        }
    }

    void finish()
    {
        if (has_line)
            end_line();
    }

private:
    void end_line()
    {
        take(line);
        line.clear();
        has_line = false;
    }

    const std::function<void(const QByteArray &)> &take;
    QByteArray line;
    bool has_line = false;
    bool after_carriage_return = false;
};

// Hands every line of a collection to take, numbered from 1.
class CollectionReader
{
public:
    explicit CollectionReader(const std::function<void(const CheckedLine &)> &line_taker)
        : take(line_taker)
        , codec(QTextCodec::codecForLocale())
    {}

    void add(const QByteArray &bytes)
    {
        ++number;
        // Judged as the window's reader of collections judges a line.
        const CollectionLine judged = read_collection_line(bytes);
        if (judged.kind == CollectionLine::Kind::blank_or_comment)
            return;
        CheckedLine checked;
        checked.line = number;
        if (judged.kind == CollectionLine::Kind::puzzle)
            checked.board = judged.board;
        else
            checked.text = codec->toUnicode(bytes);
        take(checked);
    }

private:
    const std::function<void(const CheckedLine &)> &take;
    QTextCodec *codec;
    int number = 0;
};

// Reads up to limit + 1 bytes, less at the end of the content; false when
// the device fails.
bool read_head(QIODevice &device, QByteArray &head)
{
    head.resize(static_cast<int>(whole_file_limit + 1));
    qint64 filled = 0;
    while (filled < head.size()) {
        const qint64 size = device.read(head.data() + filled, head.size() - filled);
        if (size < 0)
            return false;
        if (size == 0)
            break;
        filled += size;
    }
    head.resize(static_cast<int>(filled));
    return true;
}

QByteArray json_string(const QString &text)
{
    QByteArray json = "\"";
    for (const char byte : text.toUtf8()) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '"' || byte == '\\') {
            json += '\\';
            json += byte;
        } else if (code < 0x20) {
            json += "\\u00";
            json += QByteArray::number(code >> 4, 16);
            json += QByteArray::number(code & 0xF, 16);
        } else {
            json += byte;
        }
    }
    return json + '"';
}

QByteArray json_board(const Board &board)
{
    QByteArray digits;
    for (int digit : board)
        digits += static_cast<char>('0' + digit);
    return json_string(QString::fromLatin1(digits));
}

QByteArray json_fields(const BazeZnalosti::FieldSet &fields)
{
    QByteArrayList names;
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field)
        if (fields[static_cast<std::size_t>(field)])
            names << json_string(KomunikacniModul::get_field_coordinate(field));
    return '[' + names.join(',') + ']';
}

const QByteArray null = "null";

QByteArray json_field(int field) { return json_string(KomunikacniModul::get_field_coordinate(field)); }

QByteArray json_list(const QByteArrayList &items) { return '[' + items.join(',') + ']'; }

// The fields of one object, in the order given.
class JsonObject
{
public:
    JsonObject &add(const char *key, const QByteArray &value)
    {
        members << json_string(QString::fromLatin1(key)) + ':' + value;
        return *this;
    }
    QByteArray text() const { return '{' + members.join(',') + '}'; }

private:
    QByteArrayList members;
};

// The person's level, its hardest technique and its score.
void add_human_rating(JsonObject &object, const std::optional<BazeZnalosti::HumanRating> &rating)
{
    object.add("level", rating ? json_string(KomunikacniModul::level_word(static_cast<int>(rating->level))) : null)
        .add("hardest",
             rating ? json_string(QString::fromLatin1(BazeZnalosti::technique_id(rating->hardest).data())) : null)
        .add("score", rating ? QByteArray::number(rating->score) : null);
}

// "row 4", "column C", "box D3": a box by its top-left field.
QByteArray json_unit(const BazeZnalosti::Unit &unit)
{
    switch (unit.kind) {
    case BazeZnalosti::Unit::Kind::row:
        return json_string(QStringLiteral("row %1").arg(unit.index));
    case BazeZnalosti::Unit::Kind::column:
        return json_string(QStringLiteral("column %1").arg(QLatin1Char(BazeDat::alphabet[std::size_t(unit.index)])));
    case BazeZnalosti::Unit::Kind::box:
        break;
    }
    return json_string(QStringLiteral("box ")
                       + KomunikacniModul::get_field_coordinate(BazeZnalosti::fields_of(unit)[0]));
}

QByteArray json_placements(const std::vector<BazeZnalosti::Placement> &placements)
{
    QByteArrayList items;
    for (const BazeZnalosti::Placement &placement : placements)
        items << '[' + json_field(placement.field) + ',' + QByteArray::number(placement.digit) + ']';
    return json_list(items);
}

QByteArray step_json(const BazeZnalosti::HumanStep &step)
{
    QByteArrayList units, pattern, digits;
    for (const BazeZnalosti::Unit &unit : step.units)
        units << json_unit(unit);
    for (int field : step.pattern)
        pattern << json_field(field);
    for (int digit : step.digits)
        digits << QByteArray::number(digit);
    return JsonObject()
        .add("technique", json_string(QString::fromLatin1(BazeZnalosti::technique_id(step.technique).data())))
        .add("units", json_list(units))
        .add("pattern", json_list(pattern))
        .add("digits", json_list(digits))
        .add("place", json_placements(step.placements))
        .add("eliminate", json_placements(step.eliminations))
        .add("text", json_string(VysvetlovaciModul::explain_human_step(step)))
        .text();
}

} // namespace

bool read_puzzles_to_check(QIODevice &device, const QString &path, const std::function<void(const CheckedLine &)> &take)
{
    QByteArray head;
    if (!read_head(device, head))
        return false;
    std::vector<CheckedLine> lines;
    const std::function<void(const CheckedLine &)> keep = [&lines](const CheckedLine &line) { lines.push_back(line); };

    if (head.size() <= whole_file_limit) {
        // Read whole: a collection when every line that counts holds a
        // puzzle, else a whole puzzle in any form the window reads.
        CollectionReader collection(keep);
        const std::function<void(const QByteArray &)> add = [&collection](const QByteArray &line) {
            collection.add(line);
        };
        LineSplitter splitter(add);
        splitter.add(head.constData(), head.size());
        splitter.finish();
        const bool all_puzzles = !lines.empty()
            && std::all_of(lines.begin(), lines.end(), [](const CheckedLine &line) { return line.board; });
        if (!all_puzzles) {
            if (const auto board = puzzle_in_text(QTextCodec::codecForLocale()->toUnicode(head))) {
                take({0, board, QString()});
                return true;
            }
        }
        for (const CheckedLine &line : lines)
            take(line);
        return true;
    }

    if (!path.isEmpty()) {
        // A puzzle of nine rows is one puzzle; a collection is read below,
        // line by line, so that a line that is no puzzle gets its examination.
        const PuzzleFile file = PuzzleFile::read(path);
        if (file.status == PuzzleFile::Status::loaded && file.collection.empty()) {
            take({0, file.board, QString()});
            return true;
        }
    }
    CollectionReader collection(take);
    const std::function<void(const QByteArray &)> add = [&collection](const QByteArray &line) { collection.add(line); };
    LineSplitter splitter(add);
    splitter.add(head.constData(), head.size());
    QByteArray chunk(16 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 size = device.read(chunk.data(), chunk.size());
        if (size < 0)
            return false;
        if (size == 0)
            break;
        splitter.add(chunk.constData(), size);
    }
    splitter.finish();
    return true;
}

QByteArray examination_json(const BazeZnalosti::PuzzleExamination &examination, int line)
{
    JsonObject object;
    if (line > 0)
        object.add("line", QByteArray::number(line));
    object.add("puzzle", json_board(examination.puzzle)).add("solutions", QByteArray::number(examination.solutions));
    object.add("solution", examination.solution ? json_board(*examination.solution) : null);
    const auto &rating = examination.rating;
    add_human_rating(object, examination.human_rating);
    object
        .add("search_level", rating ? json_string(KomunikacniModul::level_word(static_cast<int>(rating->level))) : null)
        .add("wrong_choices", rating ? QByteArray::number(rating->wrong_choices) : null)
        .add("single_steps", rating ? QByteArray::number(rating->single_steps) : null)
        .add("choice_steps", rating ? QByteArray::number(rating->choice_steps) : null);

    const bool one = examination.solutions == 1;
    object.add("minimal", examination.minimal ? QByteArray(*examination.minimal ? "true" : "false") : null)
        .add("removable", one ? json_fields(examination.removable) : null);

    const bool several = examination.solutions == 2 && examination.solution && examination.other_solution;
    BazeZnalosti::FieldSet differ;
    if (several)
        for (std::size_t field = 0; field < differ.size(); ++field)
            differ[field] = (*examination.solution)[field] != (*examination.other_solution)[field];
    QByteArrayList proposal;
    for (const BazeZnalosti::Given &given : examination.proposal)
        proposal << JsonObject()
                        .add("field", json_string(KomunikacniModul::get_field_coordinate(given.field)))
                        .add("digit", QByteArray::number(given.digit))
                        .text();
    object.add("differ", several ? json_fields(differ) : null)
        .add("other_solution", several ? json_board(*examination.other_solution) : null)
        .add("proposal", several ? '[' + proposal.join(',') + ']' : null);

    object.add("blame", examination.blame ? json_fields(*examination.blame) : null)
        .add("smallest_blame", examination.smallest_blame ? json_fields(*examination.smallest_blame) : null)
        .add("clashes", examination.clashes.any() ? json_fields(examination.clashes) : null);
    return object.text();
}

QByteArray unreadable_line_json(int line, const QString &text)
{
    return JsonObject()
        .add("line", QByteArray::number(line))
        .add("error", json_string(KomunikacniModul::line_not_a_puzzle))
        .add("text", json_string(text))
        .text();
}

QByteArray path_json(const Board &puzzle, const BazeZnalosti::HumanPath &path, int line)
{
    JsonObject object;
    if (line > 0)
        object.add("line", QByteArray::number(line));
    object.add("puzzle", json_board(puzzle));
    add_human_rating(object, path.rating);
    const QString note = VysvetlovaciModul::explain_path_end(path);
    QByteArrayList steps;
    for (const BazeZnalosti::HumanStep &step : path.steps)
        steps << step_json(step);
    object.add("solved", path.end == BazeZnalosti::HumanPath::End::solved ? "true" : "false")
        .add("note", note.isEmpty() ? null : json_string(note))
        .add("steps", json_list(steps));
    return object.text();
}

} // namespace InferencniModul

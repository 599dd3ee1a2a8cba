// The setter's check of a whole file: its puzzles read as a puzzle file or a
// collection, and a line of JSON about each. A collection is read as a
// stream, one line at a time, with the reader the window's collections use,
// and each line is handed on as soon as its end is read; of a line that is
// no puzzle only its first bytes are kept, so that a file of any size takes
// a few kilobytes.

#include "InferencniModul_check.h"

#include "InferencniModul_pasted_text.h"
#include "InferencniModul_puzzle_file.h"
#include "KomunikacniModul_texts.h"
#include "VysvetlovaciModul.h"

#include <QIODevice>
#include <QTextCodec>
#include <QTextDecoder>

#include <algorithm>
#include <memory>
#include <vector>

namespace InferencniModul {

using BazeDat::Board;

namespace {

// A text of at most this many bytes whose lines are no collection is read
// whole and may hold a puzzle in any form the window reads.
constexpr qint64 whole_text_limit = PuzzleFile::whole_text_limit;

CheckedLine checked(const JudgedLine &line)
{
    CheckedLine result;
    result.line = line.number;
    if (line.kind == JudgedLine::Kind::puzzle) {
        result.board = line.board;
    } else {
        // Decoded as it stands: a byte order mark in it is no mark of the
        // file's start, and stays in the text.
        const std::unique_ptr<QTextDecoder> decoder(
            QTextCodec::codecForLocale()->makeDecoder(QTextCodec::IgnoreHeader));
        result.text = decoder->toUnicode(line.text);
        result.cut = line.cut;
    }
    return result;
}

// Reads the device to its end in stretches as they come, each handed to
// add; false when the device fails. A read of nothing is the end: the
// devices read here wait for data.
bool read_stretches(QIODevice &device, const std::function<void(const char *, qint64)> &add,
                    const std::function<bool()> &keep_going)
{
    QByteArray chunk(16 * 1024, Qt::Uninitialized);
    while (!keep_going || keep_going()) {
        const qint64 size = device.read(chunk.data(), chunk.size());
        if (size < 0)
            return false;
        if (size == 0)
            return true;
        add(chunk.constData(), size);
    }
    return true;
}

// The lines of a text that does not open as a collection are held back
// while the text may still be a whole puzzle in another form: until its end,
// or until it is longer than any such text.
class HeldLines
{
public:
    explicit HeldLines(const std::function<void(const CheckedLine &)> &line_taker) : take(line_taker) {}

    void hold(const CheckedLine &line)
    {
        if (holding)
            held.push_back(line);
        else
            take(line);
    }
    void release()
    {
        holding = false;
        for (const CheckedLine &line : held)
            take(line);
        held.clear();
    }
    bool is_holding() const { return holding; }

private:
    const std::function<void(const CheckedLine &)> &take;
    std::vector<CheckedLine> held;
    bool holding = true;
};

} // namespace

bool read_puzzles_to_check(QIODevice &device, const QString &path, const std::function<void(const CheckedLine &)> &take,
                           const std::function<bool()> &keep_going)
{
    if (!path.isEmpty()) {
        // A file is judged first as the window opens it: nine rows are one
        // puzzle, whatever lines they hold besides.
        const PuzzleFile file = PuzzleFile::read(path);
        if (file.status == PuzzleFile::Status::not_readable)
            return false;
        if (file.status == PuzzleFile::Status::loaded && file.collection.empty()) {
            take({0, file.board, QString(), false});
            return true;
        }
    }

    // The lines of the text as they come. One that counts and is a puzzle
    // first makes the text a collection, each line handed on as it is
    // read; else the lines are held back while the whole text may still be
    // a puzzle in another form.
    HeldLines lines(take);
    bool collection = false;
    QByteArray head;
    CollectionLineReader reader([&](const JudgedLine &line) {
        if (line.kind == JudgedLine::Kind::blank_or_comment)
            return;
        if (!collection && lines.is_holding() && line.kind == JudgedLine::Kind::puzzle) {
            collection = true;
            lines.release();
        }
        lines.hold(checked(line));
    });
    const bool read = read_stretches(
        device,
        [&](const char *bytes, qint64 size) {
            if (!collection && lines.is_holding()) {
                head.append(bytes, static_cast<int>(std::min<qint64>(size, whole_text_limit + 1 - head.size())));
                if (head.size() > whole_text_limit) {
                    lines.release();
                    head.clear();
                }
            }
            reader.add(bytes, size);
        },
        keep_going);
    if (!read)
        return false;
    reader.finish();
    if (!collection && lines.is_holding()) {
        if (const auto board = puzzle_in_text(QTextCodec::codecForLocale()->toUnicode(head))) {
            take({0, board, QString(), false});
            return true;
        }
    }
    lines.release();
    return true;
}

namespace {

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

QByteArray examination_json(const BazeZnalosti::PuzzleExamination &examination, qint64 line)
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

QByteArray unreadable_line_json(qint64 line, const QString &text, bool cut)
{
    return JsonObject()
        .add("line", QByteArray::number(line))
        .add("error", json_string(KomunikacniModul::line_not_a_puzzle))
        .add("text", json_string(text))
        .add("text_cut", cut ? "true" : "false")
        .text();
}

QByteArray path_json(const Board &puzzle, const BazeZnalosti::HumanPath &path, qint64 line)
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

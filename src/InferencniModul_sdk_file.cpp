// The .sdk form: its header lines, its nine rows, and the sections of a
// saved game, read line by line and written back in the same form.

#include "InferencniModul_sdk_file.h"

#include "InferencniModul_drawn_grid.h"
#include "InferencniModul_lines.h"

#include <QStringList>
#include <QTextCodec>
#include <QVector>

#include <cstddef>

namespace InferencniModul {

namespace {

using BazeDat::Board;
using BazeDat::NUMBER_OF_TILES;
using BazeDat::WIDTH_OF_PLAY_BOARD;

constexpr int rows_of_a_board = BazeDat::HEIGHT_OF_PLAY_BOARD;

// Each header's letter and its place, in the order they are written.
struct HeaderField
{
    char16_t letter;
    QString SdkHeaders::*text;
};
constexpr std::array<HeaderField, 7> header_fields{{
    {u'A', &SdkHeaders::author},
    {u'D', &SdkHeaders::description},
    {u'C', &SdkHeaders::comment},
    {u'B', &SdkHeaders::date},
    {u'S', &SdkHeaders::source},
    {u'L', &SdkHeaders::level},
    {u'U', &SdkHeaders::address},
}};

// The three sections of a saved game.
const QString puzzle_section = QStringLiteral("Puzzle");
const QString state_section = QStringLiteral("State");
const QString pencil_marks_section = QStringLiteral("PencilMarks");

// The section a line names, "[Name]", or nothing.
std::optional<QString> section_name(QStringView line)
{
    if (line.size() < 2 || !line.startsWith(QLatin1Char('[')) || !line.endsWith(QLatin1Char(']')))
        return std::nullopt;
    return line.mid(1, line.size() - 2).trimmed().toString();
}

// A row of nine fields into the board at row; false when it is none.
bool read_row(QStringView line, int row, Board &board)
{
    if (line.size() != WIDTH_OF_PLAY_BOARD)
        return false;
    for (int column = 0; column < WIDTH_OF_PLAY_BOARD; ++column) {
        if (!is_field_character(line[column]))
            return false;
        board[static_cast<std::size_t>(row * WIDTH_OF_PLAY_BOARD + column)] = field_value(line[column]);
    }
    return true;
}

// A row of nine cells of notes into the marks at row; false when it is none.
bool read_pencil_marks_row(QStringView line, int row, PencilMarks &marks)
{
    QVector<QStringView> cells;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool space = i == line.size() || line[i].isSpace();
        if (space && start >= 0) {
            cells.push_back(line.mid(start, i - start));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    if (cells.size() != WIDTH_OF_PLAY_BOARD)
        return false;
    for (int column = 0; column < WIDTH_OF_PLAY_BOARD; ++column) {
        const QStringView cell = cells[column];
        std::uint16_t mask = 0;
        if (cell != QLatin1String(".")) {
            for (const QChar character : cell) {
                const int digit = character.unicode() - u'0';
                if (!BazeDat::is_digit(digit))
                    return false;
                const auto bit = static_cast<std::uint16_t>(1U << (digit - 1));
                if ((mask & bit) != 0)
                    return false;
                mask = static_cast<std::uint16_t>(mask | bit);
            }
        }
        marks[static_cast<std::size_t>(row * WIDTH_OF_PLAY_BOARD + column)] = mask;
    }
    return true;
}

// The lines of the text after its headers, read as they come: the plain
// nine rows, or one section after another.
class SdkBody
{
public:
    // False once the text is known to be no .sdk puzzle.
    bool take(QStringView line)
    {
        if (const std::optional<QString> name = section_name(line))
            return begin_section(*name);
        switch (section) {
        case Section::none:
            // Rows before any section: the plain form.
            if (plain_rows_seen == rows_of_a_board || !read_row(line, plain_rows_seen, result.puzzle))
                return false;
            ++plain_rows_seen;
            return true;
        case Section::skipped:
            return true;
        case Section::puzzle:
            return rows_seen < rows_of_a_board && read_row(line, rows_seen++, result.puzzle);
        case Section::state:
            return rows_seen < rows_of_a_board && read_row(line, rows_seen++, state);
        case Section::pencil_marks:
            return rows_seen < rows_of_a_board && read_pencil_marks_row(line, rows_seen++, marks);
        }
        return false;
    }

    std::optional<SdkPuzzle> finish(const SdkHeaders &headers)
    {
        if (!end_section())
            return std::nullopt;
        const bool plain = plain_rows_seen == rows_of_a_board && !sectioned;
        if (!plain && !seen_puzzle)
            return std::nullopt;
        result.headers = headers;
        if (seen_state) {
            for (std::size_t field = 0; field < result.puzzle.size(); ++field)
                if (result.puzzle[field] != 0 && state[field] != result.puzzle[field])
                    return std::nullopt;
            result.state = state;
        }
        if (seen_marks)
            result.pencil_marks = marks;
        return result;
    }

private:
    enum class Section { none, skipped, puzzle, state, pencil_marks };

    bool begin_section(const QString &name)
    {
        // Rows of the plain form are not followed by sections.
        if (!end_section() || plain_rows_seen > 0)
            return false;
        sectioned = true;
        rows_seen = 0;
        const auto is = [&name](const QString &known) { return name.compare(known, Qt::CaseInsensitive) == 0; };
        bool *seen = nullptr;
        if (is(puzzle_section)) {
            section = Section::puzzle;
            seen = &seen_puzzle;
        } else if (is(state_section)) {
            section = Section::state;
            seen = &seen_state;
        } else if (is(pencil_marks_section)) {
            section = Section::pencil_marks;
            seen = &seen_marks;
        } else {
            section = Section::skipped;
            return true;
        }
        if (*seen)
            return false;
        *seen = true;
        return true;
    }

    // A section of the three ends with its nine rows.
    bool end_section() const
    {
        return section == Section::none || section == Section::skipped || rows_seen == rows_of_a_board;
    }

    SdkPuzzle result;
    Board state{};
    PencilMarks marks{};
    Section section = Section::none;
    bool sectioned = false;
    int plain_rows_seen = 0;
    int rows_seen = 0;
    bool seen_puzzle = false;
    bool seen_state = false;
    bool seen_marks = false;
};

// The lines of a header's text, each "#", its letter and one line; none for
// a text of one blank line, which reads back as no header.
void write_header(QString &text, char16_t letter, const QString &value)
{
    const QVector<QStringView> lines = lines_of(value);
    if (lines.size() == 1 && lines.front().trimmed().isEmpty())
        return;
    for (const QStringView line : lines)
        text += QLatin1Char('#') + QChar(letter) + line.trimmed().toString() + QLatin1Char('\n');
}

void write_rows(QString &text, const Board &board)
{
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const int digit = board[static_cast<std::size_t>(field)];
        text += digit == 0 ? QLatin1Char('.') : QLatin1Char(static_cast<char>('0' + digit));
        if (field % WIDTH_OF_PLAY_BOARD == WIDTH_OF_PLAY_BOARD - 1)
            text += QLatin1Char('\n');
    }
}

void write_pencil_marks(QString &text, const PencilMarks &marks)
{
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        QString cell;
        for (int digit = 1; digit <= BazeDat::NUMBER_OF_COLORS; ++digit)
            if ((marks[static_cast<std::size_t>(field)] >> (digit - 1)) & 1U)
                cell += QLatin1Char(static_cast<char>('0' + digit));
        text += cell.isEmpty() ? QStringLiteral(".") : cell;
        text += field % WIDTH_OF_PLAY_BOARD == WIDTH_OF_PLAY_BOARD - 1 ? QLatin1Char('\n') : QLatin1Char(' ');
    }
}

} // namespace

bool SdkHeaders::operator==(const SdkHeaders &other) const
{
    for (const HeaderField &field : header_fields)
        if (this->*field.text != other.*field.text)
            return false;
    return true;
}

QString SdkPuzzle::name() const
{
    for (const QString *text : {&headers.description, &headers.author, &headers.source}) {
        QStringList lines;
        for (const QStringView line : lines_of(*text))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed().toString();
        if (!lines.isEmpty())
            return lines.join(QLatin1Char(' '));
    }
    return QString();
}

bool SdkPuzzle::operator==(const SdkPuzzle &other) const
{
    return headers == other.headers && puzzle == other.puzzle && state == other.state
        && pencil_marks == other.pencil_marks;
}

std::optional<SdkPuzzle> read_sdk(QStringView text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text = text.mid(1);
    SdkHeaders headers;
    std::array<bool, header_fields.size()> given{};
    SdkBody body;
    bool in_headers = true;
    for (const QStringView whole_line : lines_of(text)) {
        const QStringView line = whole_line.trimmed();
        if (line.isEmpty())
            continue;
        if (in_headers && line.startsWith(QLatin1Char('#'))) {
            for (std::size_t k = 0; k < header_fields.size(); ++k) {
                if (line.size() < 2 || line[1] != QChar(header_fields[k].letter))
                    continue;
                QString &value = headers.*header_fields[k].text;
                const QString line_text = line.mid(2).trimmed().toString();
                value = given[k] ? value + QLatin1Char('\n') + line_text : line_text;
                given[k] = true;
            }
            continue;
        }
        in_headers = false;
        if (!body.take(line))
            return std::nullopt;
    }
    return body.finish(headers);
}

QByteArray sdk_text(const SdkPuzzle &puzzle)
{
    QString text;
    for (const HeaderField &field : header_fields)
        write_header(text, field.letter, puzzle.headers.*field.text);
    if (!puzzle.state && !puzzle.pencil_marks) {
        write_rows(text, puzzle.puzzle);
    } else {
        text += QLatin1Char('[') + puzzle_section + QStringLiteral("]\n");
        write_rows(text, puzzle.puzzle);
        if (puzzle.state) {
            text += QLatin1Char('[') + state_section + QStringLiteral("]\n");
            write_rows(text, *puzzle.state);
        }
        if (puzzle.pencil_marks) {
            text += QLatin1Char('[') + pencil_marks_section + QStringLiteral("]\n");
            write_pencil_marks(text, *puzzle.pencil_marks);
        }
    }
    return QTextCodec::codecForLocale()->fromUnicode(text);
}

} // namespace InferencniModul

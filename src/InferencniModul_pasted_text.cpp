// What a text pasted into the board holds: a whole puzzle in one of the
// forms puzzles are shared in, one character to type, or why it is neither.

#include "InferencniModul_pasted_text.h"

#include "InferencniModul_drawn_grid.h"
#include "InferencniModul_lines.h"
#include "InferencniModul_puzzle_file.h"
#include "InferencniModul_sdk_file.h"

#include <QList>
#include <QStringView>
#include <QVector>

#include <algorithm>

namespace InferencniModul {

namespace {

std::optional<BazeDat::Board> nine_rows(const QString &text) { return nine_rows_in(text); }

QString without_white_space(QStringView text)
{
    QString compact;
    for (const QChar character : text)
        if (!character.isSpace())
            compact += character;
    return compact;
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

std::optional<BazeDat::Board> any_drawn_grid(const QString &text) { return drawn_grid(text, GridBars::anywhere); }

// An .sdk file's text.
std::optional<BazeDat::Board> sdk_form(const QString &text)
{
    const std::optional<SdkPuzzle> puzzle = read_sdk(text);
    if (!puzzle)
        return std::nullopt;
    return puzzle->puzzle;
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

PastedText PastedText::read(const QString &whole_text)
{
    PastedText result;
    result.length = whole_text.size();
    if (whole_text.size() > maximum_length) {
        result.kind = Kind::too_long;
        return result;
    }
    // A byte order mark at the start is set aside, as at the start of a file.
    const QChar order_mark(0xFEFF);
    const QString text = whole_text.startsWith(order_mark) ? whole_text.mid(1) : whole_text;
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
    for (const auto form : {shared_form, any_drawn_grid, nine_rows, sdk_form}) {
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

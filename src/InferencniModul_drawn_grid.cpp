// A puzzle drawn as a grid: its rows of fields and bars, and the lines of
// the grid between them.

#include "InferencniModul_drawn_grid.h"

#include "InferencniModul_lines.h"

#include <QString>

#include <algorithm>

namespace InferencniModul {

bool is_field_character(QChar character)
{
    const char16_t code = character.unicode();
    return code == u'.' || (code >= u'0' && code <= u'9');
}

int field_value(QChar character) { return character == QLatin1Char('.') ? 0 : character.unicode() - u'0'; }

bool is_grid_character(QChar character)
{
    const char16_t code = character.unicode();
    return code == u'|' || code == u'-' || code == u'+' || code == u'=' || code == u'*';
}

std::optional<BazeDat::Board> drawn_grid(QStringView text, GridBars bars)
{
    BazeDat::Board board{};
    int rows = 0;
    for (const QStringView line : lines_of(text)) {
        QString compact;
        for (const QChar character : line)
            if (!character.isSpace())
                compact += character;
        if (compact.isEmpty())
            continue;
        const bool separator = std::all_of(compact.begin(), compact.end(), is_grid_character)
            && (compact.contains(QLatin1Char('-')) || compact.contains(QLatin1Char('=')));
        if (separator)
            continue;
        QString fields = compact;
        fields.remove(QLatin1Char('|'));
        if (bars == GridBars::in_every_row && fields.size() == compact.size())
            return std::nullopt;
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

} // namespace InferencniModul

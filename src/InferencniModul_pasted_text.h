#ifndef INFERENCNIMODUL_PASTED_TEXT_H
#define INFERENCNIMODUL_PASTED_TEXT_H

// Public face of the inference module (InferencniModul.h includes it): the
// reader of texts pasted into the board, apart from any window, so that it
// is tested and fuzzed without one.

#include "BazeDat.h"

#include <QString>

#include <optional>

namespace InferencniModul {

// What a text pasted into the board holds, read apart from any window so
// that the window only acts on it: fills the board with a whole puzzle,
// types a single character into the cell, or says why it did neither.
//
// A whole puzzle is a text as puzzles are shared: 81 characters of 0-9 and
// "." (0 and "." empty) once white space is set aside; a grid drawn with
// "|" between the boxes and lines of "-" or "=" between them, nine rows of
// nine such characters (InferencniModul_drawn_grid.h); the text of a puzzle
// file in the nine-row form; or an .sdk file's (InferencniModul_sdk_file.h).
struct PastedText
{
    enum class Kind {
        puzzle, // board: the puzzle
        character, // character: one character, white space around it set aside
        blank, // nothing but white space
        too_long, // longer than maximum_length, and not read at all
        foreign_character, // character: the first one that no puzzle text holds
        bad_number, // line (from 1), piece: in a line of nine pieces, one that is no number 0-9
        wrong_count, // fields: how many fields the text gives instead of 81
        unreadable, // a text of the right characters and count in no form of a puzzle
    };

    // Far beyond any puzzle text, and short enough to be judged within a
    // frame.
    static constexpr qsizetype maximum_length = 64 * 1024;

    Kind kind = Kind::unreadable;
    BazeDat::Board board{};
    QString character;
    int line = 0;
    QString piece;
    int fields = 0;
    qsizetype length = 0; // of the whole text

    static PastedText read(const QString &text);
};

// The board of a pasted text that holds a whole puzzle; nothing for any
// other text.
std::optional<BazeDat::Board> puzzle_in_text(const QString &text);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_PASTED_TEXT_H

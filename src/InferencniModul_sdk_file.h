#ifndef INFERENCNIMODUL_SDK_FILE_H
#define INFERENCNIMODUL_SDK_FILE_H

// Public face of the inference module (InferencniModul_puzzle_file.h includes
// it): the .sdk form of a puzzle, read and written apart from any window, so
// that the reader of puzzle files, a saved game and the tests share it.
//
// The form, line by line (lines end where InferencniModul_lines.h says):
//
//   #Aauthor  #Ddescription  #Ccomment  #Bdate  #Ssource  #Llevel  #Uaddress
//       header lines, optional, in any order, all before the puzzle: "#", a
//       capital letter and the header's text. A header given on several
//       lines is one text of several lines; any other line that begins with
//       "#" before the puzzle is skipped.
//   then either nine rows of the puzzle, nine characters each, a digit 1-9
//   or "." (or 0) for an empty field, or sections, each a line "[Name]"
//   followed by its nine rows:
//       [Puzzle]       the givens, as the nine rows above; required
//       [State]        the givens and the player's digits, as the rows above;
//                      every given where the puzzle has it
//       [PencilMarks]  nine rows of nine cells parted by white space, each
//                      the digits 1-9 of the field's notes (written
//                      ascending, read in any order, none twice), or "."
//                      for none
//   Each section comes at most once, in any order, its name in any case; the
//   lines of a section of another name are skipped. Blank lines are skipped anywhere; white space
//   around a line is set aside. Anything else makes the text no .sdk puzzle.

#include "BazeDat.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace InferencniModul {

// A field's notes: bit d-1 set for digit d noted, d 1-9.
using PencilMarks = std::array<std::uint16_t, BazeDat::NUMBER_OF_TILES>;

// The header lines of an .sdk file, each without its "#" and letter; a text
// of several lines comes from as many header lines.
struct SdkHeaders
{
    QString author; // #A
    QString description; // #D
    QString comment; // #C
    QString date; // #B
    QString source; // #S
    QString level; // #L
    QString address; // #U

    bool operator==(const SdkHeaders &other) const;
};

struct SdkPuzzle
{
    SdkHeaders headers;
    BazeDat::Board puzzle{};
    // A saved game's digits, givens included, and its notes.
    std::optional<BazeDat::Board> state;
    std::optional<PencilMarks> pencil_marks;

    // The name to show with the puzzle: its description, else its author,
    // else its source, on one line; empty when it has none of them.
    QString name() const;

    bool operator==(const SdkPuzzle &other) const;
};

// The puzzle of an .sdk text (a byte order mark at its start set aside);
// nothing when the text is not in the form above, or its state changes a
// given.
std::optional<SdkPuzzle> read_sdk(QStringView text);

// The .sdk text of puzzle, encoded as a file is read (in the platform's
// default encoding): the headers that are not empty, in the order A, D, C, B,
// S, L, U, then the nine rows alone, or sections when there is a state or
// notes. Lines end in a line feed.
// Before: the boards hold 0-9; the state keeps every given of the puzzle.
// After: read_sdk of the decoded text gives puzzle back, its headers' line
// ends as line feeds, white space around each header line set aside, and
// notes of bits beyond digit 9 dropped.
QByteArray sdk_text(const SdkPuzzle &puzzle);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_SDK_FILE_H

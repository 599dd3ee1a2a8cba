#ifndef INFERENCNIMODUL_CHECK_H
#define INFERENCNIMODUL_CHECK_H

// The inference module's reading and writing for a setter's check of a whole
// file without a window (the command line's --check and --steps): the puzzles of a
// puzzle file or a collection, and one line of JSON about each. It needs Qt
// Core only, so that it is tested without a window.

#include "BazeDat.h"
#include "BazeZnalosti.h"
#include "BazeZnalosti_techniques.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace InferencniModul {

// One puzzle of a text to check, or a line of it that holds no puzzle.
struct CheckedLine
{
    // From 1; 0 for a puzzle file read whole.
    int line = 0;
    std::optional<BazeDat::Board> board;
    // The line, when it holds no puzzle.
    QString text;
};

// Reads the puzzles to check from device, decoded in the platform's default
// encoding: a whole puzzle file as the window opens it (nine rows) or as it
// takes a pasted puzzle, or else a collection, one puzzle per line: 81
// characters of 0-9 and "." (0 and "." empty), after them at most white space
// and a name. Blank lines and lines that start with "#" are skipped; lines
// end at LF, CRLF or a lone CR. A collection of any size is read line by
// line; path, when not empty, names the file device reads, so that a large
// one is also tried as a nine-row puzzle file. False when the device cannot
// be read to its end; what was read is handed to take first.
bool read_puzzles_to_check(QIODevice &device, const QString &path,
                           const std::function<void(const CheckedLine &)> &take);

// One line of JSON, without its line feed, about a puzzle; line is left out
// when it is 0.
QByteArray examination_json(const BazeZnalosti::PuzzleExamination &examination, int line);
// One line of JSON about a person's path through puzzle: its rating, whether
// the techniques alone solve it, a note where the path cannot teach the
// whole puzzle, and every step with its sentence.
QByteArray path_json(const BazeDat::Board &puzzle, const BazeZnalosti::HumanPath &path, int line);
// The same for a line that holds no puzzle.
QByteArray unreadable_line_json(int line, const QString &text);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_CHECK_H

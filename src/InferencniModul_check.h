#ifndef INFERENCNIMODUL_CHECK_H
#define INFERENCNIMODUL_CHECK_H

// Public face of the inference module for the command line: the reading and
// writing of a setter's check of a whole file without a window (--check and --steps),
// the puzzles of a puzzle file or a collection, and one line of JSON about
// each. It needs Qt Core only, so that it is tested without a window.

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
    qint64 line = 0;
    std::optional<BazeDat::Board> board;
    // The line, when it holds no puzzle: its start, and whether the line is
    // longer than the start kept (JudgedLine::kept_bytes).
    QString text;
    bool cut = false;
};

// Reads the puzzles to check from device, decoded in the platform's default
// encoding. path, when not empty, names the regular file device reads: it is
// first judged as the window opens a file, so that nine rows are one puzzle.
// Otherwise, and for a file that holds no such puzzle: a text whose first
// line that counts is a one-line puzzle is a collection, each of its lines
// handed to take as soon as it is read (lines as InferencniModul_collection.h
// reads them, numbered in 64 bits); any other text of at most 64 KiB may be a
// whole puzzle in any form the window takes pasted, and else its lines are
// handed on as a collection's. False when the device cannot be read to its
// end; what was read is handed to take first.
// keep_going, asked between stretches of the input, stops the reading early
// when it says false.
bool read_puzzles_to_check(QIODevice &device, const QString &path, const std::function<void(const CheckedLine &)> &take,
                           const std::function<bool()> &keep_going = {});

// One line of JSON, without its line feed, about a puzzle; line is left out
// when it is 0.
QByteArray examination_json(const BazeZnalosti::PuzzleExamination &examination, qint64 line);
// One line of JSON about a person's path through puzzle: its rating, whether
// the techniques alone solve it, a note where the path cannot teach the
// whole puzzle, and every step with its sentence.
QByteArray path_json(const BazeDat::Board &puzzle, const BazeZnalosti::HumanPath &path, qint64 line);
// The same for a line that holds no puzzle, and whether its text is cut.
QByteArray unreadable_line_json(qint64 line, const QString &text, bool cut);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_CHECK_H

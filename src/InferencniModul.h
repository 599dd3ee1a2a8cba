#ifndef INFERENCNIMODUL_H
#define INFERENCNIMODUL_H

// The inference module: starts the program and drives it. MainWindow turns
// the user's clicks into work for the knowledge base and the explanation
// module; in the full edition it also loads puzzles from text files and the
// sample puzzle.

#include "BazeDat.h"
#include "BazeZnalosti.h"
#include "KomunikacniModul.h"

#include <QMainWindow>
#include <QString>
#include <QStringView>

#include <memory>

class QAction;
class QByteArray;

namespace InferencniModul {

// Runs the program; returns the event loop's exit code.
int app(int argc, char *argv[]);

#ifdef SUDOKU_FULL_EDITION
// The integer value of string when it is an optional sign and decimal digits
// (white space around allowed) within minimum..maximum, else -1.
int get_integer_input(QStringView string, int minimum, int maximum);

// A puzzle text file read and checked, apart from any window, so that the
// window only has to show the outcome.
//
// Lines end at LF, CRLF or a lone CR. A line with exactly eight spaces (nine
// pieces) is a board row and every piece must be a number 0-9; every other
// line is ignored. Exactly nine board rows make a puzzle. A file of any size
// is judged by its content, read as a stream in memory of a few kilobytes.
class PuzzleFile
{
public:
    enum class Status { loaded, invalid_format, not_readable };

    // The content is read and decoded this many bytes at a time.
    static constexpr int chunk_size = 16 * 1024;

    Status status = Status::invalid_format;
    BazeDat::Board board{}; // the 81 numbers when loaded

    // Only a regular file is read; a missing path, a folder, a device, a
    // FIFO, a file without read permission or one whose reading would wait
    // is not_readable, and none of them blocks.
    static PuzzleFile read(const QString &path);
    // The content of a file, decoded in the platform's default encoding;
    // the same reading as read() gives, chunk by chunk.
    static PuzzleFile parse(const QByteArray &content);
};
#endif

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();

    BazeZnalosti::Sudoku sudoku;
    QWidget *central_widget = nullptr;
    // Never shown itself, so not a Qt child of the window; its widgets move
    // to central_widget when its layout is installed there.
    std::unique_ptr<KomunikacniModul::SudokuGUI> scene;
#ifdef SUDOKU_FULL_EDITION
    QAction *import_action = nullptr;
    QAction *load_default = nullptr;
#endif

    void solution_button_action();
    bool solve_sudoku();
    void explanation_button_action();
    void reset_play_board();

#ifdef SUDOKU_FULL_EDITION
    void create_menu_bar();
    void show_dialog();
    void parse_file(const QString &path);
    void load_default_sudoku();
#endif
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_H

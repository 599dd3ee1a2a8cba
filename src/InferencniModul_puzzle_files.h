#ifndef INFERENCNIMODUL_PUZZLE_FILES_H
#define INFERENCNIMODUL_PUZZLE_FILES_H

// Public face of the inference module for the full edition only: the main
// window's puzzles in and out. Moving through a collection of one-line
// puzzles, saving the puzzle, printing it and exporting it to PDF, alone or
// a collection as a worksheet; a file dropped on the window loads as a
// picked one. Only the full edition compiles it (InferencniModul_puzzle_files.cpp,
// _print.cpp); the window reaches it through MainWindow::puzzle_files.

#include "InferencniModul.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QLabel;

namespace InferencniModul {

// The puzzles of a worksheet and what its pages say of them: those of a
// collection, each by its place and its name, or new ones of a level, each
// by its number, under a heading that tells the level and how to make them
// again (InferencniModul_print.cpp).
struct Worksheet
{
    struct Puzzle
    {
        BazeDat::Board board{};
        QString caption;
        QString solution_caption;
    };
    std::size_t count = 0;
    QStringList heading;
    // Nothing when the puzzle cannot be had: read again, or made.
    std::function<std::optional<Puzzle>(std::size_t index)> puzzle;
};
// The collection must outlive the worksheet.
Worksheet worksheet_of(const PuzzleCollection &collection);
Worksheet new_puzzles_worksheet(BazeZnalosti::Level level, quint64 first_number, std::size_t count);

class PuzzleFiles : public QObject
{
    Q_OBJECT

public:
    // Adds the menus, the actions and the position label to the window.
    explicit PuzzleFiles(MainWindow &window);

    QAction *previous_action = nullptr;
    QAction *next_action = nullptr;
    QAction *first_action = nullptr;
    QAction *last_action = nullptr;
    QAction *save_action = nullptr;
    QAction *print_action = nullptr;
    QAction *pdf_action = nullptr;
    QAction *print_collection_action = nullptr;
    QAction *pdf_collection_action = nullptr;
    QAction *new_worksheet_action = nullptr;
    QAction *field_explanations_action = nullptr;
    // The person's path, technique by technique, after the procedure.
    QAction *person_path_action = nullptr;
    // "Sudoku 3 z 95 – Easter Monster" while the board shows a puzzle of a
    // collection of more than one, its name after the dash when its line
    // gives one; "Sudoku – Easter Monster" for the one puzzle of a file that
    // names it. A notification: a screen reader reads each new one, and the
    // puzzle's note after a solve has it as its description.
    QLabel *position_label = nullptr;

    // A file read with its progress shown once the read has taken half a
    // second, and a cancel button.
    PuzzleFile read_with_progress(const QString &path);
    // After a file has loaded: its collection kept, or none for a puzzle of
    // nine rows; the board shows its first puzzle and the status bar tells
    // the position, the name the file gives it and any skipped lines.
    void take_collection(PuzzleCollection loaded, const BazeDat::Board &first, const QString &name = QString());
    void close_collection();
    bool is_reading() const { return reading; }

    // Moves to the collection's puzzle at index, read again from the file;
    // a file changed since it was opened is told and the collection closed,
    // the board kept.
    void move_to_puzzle(std::size_t index);
    const PuzzleCollection &open_collection() const { return collection; }
    // The collection's puzzle the board shows, or showed last when it shows
    // none of them now.
    std::size_t collection_position() const { return position; }
    bool has_collection() const { return collection.size() > 1; }
    // The name the file gives the puzzle the board shows, while it shows the
    // puzzle the file gave; empty otherwise.
    QString shown_name() const;

    // The .sdk form keeps the puzzle's name (SdkHeaders::description).
    enum class SavedForm { rows, one_line, sdk };
    void show_save_dialog();
    // Writes the file whole or not at all; a failure, or a path refused
    // before anything is written, is shown in the error box and leaves any
    // file that was there as it was.
    bool save_puzzle(const QString &path, SavedForm form);
    // In Playing, Ctrl+S keeps the game: its givens, the player's digits and
    // the notes, in the sections of the .sdk form; opened again, such a file
    // comes back as the game (InferencniModul_game_files.cpp). open_saved_game
    // is false, and does nothing, for any file that keeps no game.
    void show_save_game_dialog();
    bool save_game(const QString &path);
    bool open_saved_game(const QString &path);
    void show_pdf_dialog(bool whole_collection);
    bool export_pdf(const QString &path, bool whole_collection);
    // A worksheet of new puzzles of a level, four to a page and their
    // solutions after them: the level and the count asked for, then the
    // PDF's path; count puzzles numbered from first_number on.
    void show_new_worksheet_dialog();
    bool export_new_worksheet(const QString &path, BazeZnalosti::Level level, std::size_t count, quint64 first_number);
    void print_dialog(bool whole_collection);

protected:
    // Files dragged onto the window or its cells, and the collection's keys
    // in a cell.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void create_actions();
    void create_state_rows();
    // The label and the position after a change of the board: the
    // collection's puzzle it shows, if any.
    void follow_shown_puzzle();
    // The typed puzzle's pages, with what the output menu asks for, or the
    // worksheet's.
    bool write_pdf_file(const QString &path, const Worksheet *worksheet);
    // The title of the typed puzzle's printed page: its label, with its
    // place and name.
    QString printed_title() const;
    // Writes the file whole or not at all, as save_puzzle says, after
    // refuse_output has let it.
    bool write_whole_file(const QString &path, const QByteArray &content);
    // An output path refused before anything is written, told in the error
    // box; false when it may be written.
    bool refuse_output(const QString &path);
    // A collection whose file changed since it was opened: told, and closed.
    void collection_changed();

    MainWindow &window;
    PuzzleCollection collection;
    // Each collection opened gets a number of its own, so that a board of
    // the undo history that came from an earlier one is not taken for a
    // puzzle of this one.
    std::uint64_t collection_number = 0;
    std::size_t position = 0;
    // The name of the one puzzle of a file without a collection to move
    // through.
    QString file_name;
    // The name of the collection's puzzle at named_position, read with it
    // and kept until another puzzle of it is shown.
    mutable QString position_name;
    mutable std::optional<std::size_t> named_position;
    // The label's text, and the name of the puzzle shown, as the place of
    // the board says.
    QString shown_label() const;
    // A read in progress shows a window that lets events through; nothing
    // else may load meanwhile.
    bool reading = false;
};

// --pdf OUT.pdf [--explanations] FILE: writes the PDF of the puzzle file (a
// worksheet for a collection) without a window or a display, and returns
// the exit code; nothing when the command line asks for no PDF
// (InferencniModul_pdf_command.cpp).
std::optional<int> pdf_without_window(int argc, char *argv[]);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_PUZZLE_FILES_H

#ifndef INFERENCNIMODUL_H
#define INFERENCNIMODUL_H

// The inference module: starts the program and drives it. MainWindow turns
// the user's clicks into work for the knowledge base and the explanation
// module; in the full edition it also loads puzzles from text files and the
// sample puzzle.

#include "BazeDat.h"
#include "BazeZnalosti.h"
#include "InferencniModul_puzzle_file.h"
#include "KomunikacniModul.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCoreApplication;
class QLabel;
class QStringList;

namespace InferencniModul {

// Runs the program: reads the command line, then shows the window until it
// is closed. Returns the process's exit code.
int app(int argc, char *argv[]);

// What the command line asks for. --help and --version print their text and
// end the program; a command line that cannot be followed is refused with a
// message. Otherwise the window starts, in the full edition with the puzzle
// file the command line names, if any.
struct CommandLine
{
    // generate and check: --generate and --check, answered without a window.
    enum class Action { start, print, refuse, generate, check };
    Action action = Action::start;
    // The help or version text for standard output, or for standard error
    // why the command line is refused; each ends with a line feed.
    QString text;
#ifdef SUDOKU_FULL_EDITION
    QString puzzle_file;
#endif
    // A refusal of --generate or --check, also given without a window.
    bool without_window = false;
    // --generate: the level 1-4, how many puzzles, and the first one's
    // number when the command line gives it.
    int level = 0;
    quint64 count = 1;
    std::optional<quint64> first_number;
    // --check: the file, "-" for standard input.
    QString check_file;
};
// arguments as QCoreApplication::arguments() gives them, the program first.
CommandLine read_command_line(const QStringList &arguments);

// Prints the puzzles --generate asks for, or the report of every puzzle of
// the file --check names, to standard output; returns the exit code.
int run_without_window(const CommandLine &command_line);

// Installs Qt's own Czech texts (dialog buttons, the file dialog, the
// command line's help) from the folder of Qt's translations. False, and
// nothing said, when they are not there: the program then runs with Qt's
// texts in English.
bool install_qt_translation(QCoreApplication &application, const QString &folder);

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

    // The status bar's one message, kept in a label so that the menus'
    // status tips cannot wipe it.
    QLabel *status_message = nullptr;

    // Beside the status message: the rating and the setter's notes.
    QLabel *puzzle_note = nullptr;

    // Editing: the cells take a puzzle. Solved: they show its solution, and
    // explanations can be asked for. The solve button's text tells them
    // apart, "ŘEŠIT" and "RESET".
    enum class State { editing, solved };
    State state() const { return current_state; }

    void solution_button_action();
    bool solve_sudoku();
    void explanation_button_action();
    void reset_play_board();

    // Beside the solve and reset of the two states: what the board does for
    // the user between clicks.
    void board_changed_action();
    void cell_clicked_action(int index);
    void paste_action(int index);
    void copy_board_action();
    void back_to_puzzle_action();
    void explanation_cursor_action();
    void new_puzzle_level_chosen(BazeZnalosti::Level level);
    // Loads the puzzle of that level and number as a loaded file is, and
    // names it in the status bar.
    void load_generated_puzzle(BazeZnalosti::Level level, quint64 number);

#ifdef SUDOKU_FULL_EDITION
    void create_menu_bar();
    void show_dialog();
    void parse_file(const QString &path);
    void load_default_sudoku();
#endif

private:
    enum class Explanation { none, procedure, field };
    // Which explanation the text area shows, for the field it marks.
    Explanation shown_explanation = Explanation::none;

    // Puts the window into a state: the solve button's text and the cells'
    // read-only flags from the state, every control that follows the state
    // from state_rows. Handlers say which state comes next, never which
    // controls to switch.
    void enter_state(State next);
    // A control enabled in the given states and disabled in all others.
    struct StateRow
    {
        std::function<void(bool)> set_enabled;
        std::vector<State> enabled_in;
    };
    template <typename Control> void follow_state(Control *control, std::initializer_list<State> enabled_in)
    {
        state_rows.push_back({[control](bool enabled) { control->setEnabled(enabled); }, enabled_in});
    }
    std::vector<StateRow> state_rows;
    State current_state = State::editing;

    bool is_solved() const { return current_state == State::solved; }
    // Clears the note too: it always belongs to the message before it.
    void set_status(const QString &message);
    void set_note(const QString &note);
    void show_blamed_givens(const BazeDat::Board &puzzle);
    void create_puzzle_controls();
    // After a solve: the rating, and the setter's marks and notes.
    void report_solution(BazeZnalosti::Sudoku::Solutions solutions);
    void show_smallest_set_to_blame(const BazeDat::Board &puzzle);
    // Back to the Editing state: the solver and the window cleared.
    void return_to_editing();
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_H

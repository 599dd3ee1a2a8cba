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
    enum class Action { start, print, refuse };
    Action action = Action::start;
    // The help or version text for standard output, or for standard error
    // why the command line is refused; each ends with a line feed.
    QString text;
#ifdef SUDOKU_FULL_EDITION
    QString puzzle_file;
#endif
};
// arguments as QCoreApplication::arguments() gives them, the program first.
CommandLine read_command_line(const QStringList &arguments);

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

    // Editing: the cells take a puzzle. Solved: they show its solution, and
    // explanations can be asked for. The solve button's text tells them
    // apart, "ŘEŠIT" and "RESET". Stepping: a solved board shown as it stood
    // before one step of its procedure; RESET and the way back to the puzzle
    // work as in Solved.
    enum class State { editing, solved, stepping };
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

    // Watching the search on the board (InferencniModul_steps.cpp): the
    // step bar's four moves, which from the solved board open the step view
    // (next and first at step 1, previous and last at the last step), and the
    // way back to the solved board.
    void first_step_action();
    void previous_step_action();
    void next_step_action();
    void last_step_action();
    void leave_step_view_action();
    // Shows the board before step (1-based, clamped to the stack) with its
    // field framed, its row, column and box shaded and every empty field's
    // candidates, and that field's explanation in the text area unless
    // keep_text is set.
    void go_to_step(int step, bool keep_text = false);
    int shown_step() const { return current_step; }

    // While editing (InferencniModul_hint.cpp): the hint for the next step,
    // and the candidates of the board as typed.
    void hint_action();
    void candidates_toggled_action(bool shown);
    // The hint's own solver: a hint runs the whole search, and the window's
    // solver keeps what it holds.
    BazeZnalosti::Sudoku hint_solver;

#ifdef SUDOKU_FULL_EDITION
    void create_menu_bar();
    void show_dialog();
    void parse_file(const QString &path);
    void load_default_sudoku();
#endif

private:
    enum class Explanation { none, procedure, field, hint };
    // Which explanation the text area shows, for the field it marks.
    Explanation shown_explanation = Explanation::none;

    // Puts the window into a state: the solve button's text and the cells'
    // read-only flags from the state, every control that follows the state
    // from state_rows. Handlers say which state comes next, never which
    // controls to switch.
    void enter_state(State next);
    // A control enabled in the given states and disabled in all others; with
    // a condition, only while that holds too (a step to go to).
    struct StateRow
    {
        std::function<void(bool)> set_enabled;
        std::vector<State> enabled_in;
        std::function<bool()> condition;
    };
    template <typename Control>
    void follow_state(Control *control, std::initializer_list<State> enabled_in, std::function<bool()> condition = {})
    {
        state_rows.push_back({[control](bool enabled) { control->setEnabled(enabled); }, enabled_in, condition});
    }
    // Sets every control of state_rows; enter_state runs it, and so does a
    // change of the conditions within a state.
    void update_controls();
    std::vector<StateRow> state_rows;
    State current_state = State::editing;
    // The look of the board that goes with a state (InferencniModul_steps.cpp).
    void show_board_of_state(State next);
    // The controls of the step view, the hint and the candidates: their
    // signals and their rows.
    void connect_step_view();
    int current_step = 0;
    // The hint last shown and the board it was given for; pressed again on
    // that board, the hint writes its digit.
    struct GivenHint
    {
        BazeDat::Board board;
        BazeZnalosti::Step step;
    };
    std::optional<GivenHint> given_hint;
    // What an edit of the board being typed changes: the candidates shown,
    // and a hint given for the board before it.
    void typed_board_changed();

    bool is_editing() const { return current_state == State::editing; }
    void set_status(const QString &message);
    void show_blamed_givens(const BazeDat::Board &puzzle);
    // Back to the Editing state: the solver and the window cleared.
    void return_to_editing();
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_H

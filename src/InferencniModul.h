#ifndef INFERENCNIMODUL_H
#define INFERENCNIMODUL_H

// Public face of the inference module: starts the program and drives it.
// MainWindow turns the user's clicks into work for the knowledge base and the
// explanation module. Everything here is the same in both editions; what only
// the full edition has (loading, collections, saving, printing) is added to
// the window by the edition's hook (InferencniModul_edition.h) and lives in
// files that only the full edition compiles.

#include "BazeDat.h"
#include "BazeZnalosti.h"
#include "InferencniModul_game.h"
#include "InferencniModul_history.h"
#include "InferencniModul_long_task.h"
#include "InferencniModul_pasted_text.h"
#include "InferencniModul_play_clock.h"
#include "InferencniModul_puzzle_file.h"
#include "KomunikacniModul.h"
#include "VysvetlovaciModul.h"

#include <QClipboard>
#include <QMainWindow>
#include <QMargins>
#include <QShortcut>
#include <QString>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QCoreApplication;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QShortcut;
class QStringList;
class QTimer;

namespace InferencniModul {

class PuzzleFiles;
struct SdkPuzzle;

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
    // steps: --steps, a person's path of every puzzle of a file.
    enum class Action { start, print, refuse, generate, check, steps };
    Action action = Action::start;
    // The help or version text for standard output, or for standard error
    // why the command line is refused; each ends with a line feed.
    QString text;
    // Full edition only, empty in the basic one: the puzzle file to open at
    // start, and --pdf: the PDF to write without a window, and whether with
    // the field explanations (--explanations) and a person's path
    // (--person-path).
    QString puzzle_file;
    QString pdf_file;
    bool explanations = false;
    bool person_path = false;
    // A refusal of --generate or --check, also given without a window.
    bool without_window = false;
    // --generate: the level 1-4, how many puzzles, and the first one's
    // number when the command line gives it.
    int level = 0;
    quint64 count = 1;
    std::optional<quint64> first_number;
    // --technique: the place of the technique in the order of
    // BazeZnalosti::Technique that the path of every puzzle needs; -1 for
    // none.
    int technique = -1;
    // --check and --steps: the file, "-" for standard input.
    QString check_file;
};
// arguments as QCoreApplication::arguments() gives them, the program first.
CommandLine read_command_line(const QStringList &arguments);

// Prints the puzzles --generate asks for, the examination of every puzzle of
// the file --check names or the path of every puzzle of the file --steps
// names, to standard output; returns the exit code.
int run_without_window(const CommandLine &command_line);
// The number of the first puzzle --generate makes: the one --seed gives, or
// one drawn at random with room for the count after it.
quint64 first_generated_number(const CommandLine &command_line);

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
    // Full edition only; null in the basic edition, which has no menu.
    QAction *import_action = nullptr;
    QAction *load_default = nullptr;
    // Full edition only: collections, saving, printing and dropped files.
    // A child of the window; null in the basic edition.
    PuzzleFiles *puzzle_files = nullptr;

    // How long a task of the window (a read, a search) runs before its
    // progress window shows; a test shortens it to see that window whatever
    // the speed of the machine.
    qint64 progress_shown_after_ms = LongTask::default_shown_after_ms;

    // The status bar's one message, kept in a label so that the menus'
    // status tips cannot wipe it; a screen reader is told of each.
    KomunikacniModul::StatusNote *status_message = nullptr;

    // Window-wide keys: Ctrl+Z and Ctrl+Shift+Z or Ctrl+Y through the
    // board's history, Ctrl+Return for the solve button, Ctrl+E for the
    // explanation button, Ctrl+F for the search in the explanation.
    QAction *undo_action = nullptr;
    QAction *redo_action = nullptr;
    QAction *solve_key_action = nullptr;
    QAction *explain_key_action = nullptr;
    QAction *find_action = nullptr;

    // After a solve, at the head of the text area: the rating and the
    // setter's notes, wrapped on as many lines as they need.
    KomunikacniModul::StatusNote *puzzle_note = nullptr;

    // Editing: the cells take a puzzle. Solved: they show its solution, and
    // explanations can be asked for. The solve button's text tells them
    // apart, "ŘEŠIT" and "RESET". Stepping: a solved board shown as it stood
    // before one step of its procedure; RESET and the way back to the puzzle
    // work as in Solved. Playing: the puzzle played, its givens locked, the
    // player's digits and notes in the other fields; the solve button
    // still reads "ŘEŠIT" and solves the puzzle from its givens.
    enum class State { editing, solved, stepping, playing };
    State state() const { return current_state; }

    void solution_button_action();
    bool solve_sudoku();
    void explanation_button_action();
    void reset_play_board();

    // Beside the solve and reset of the two states: what the board does for
    // the user between clicks.
    void board_changed_action();
    void cell_clicked_action(int index);
    void cell_activated_action(int index);
    // The clipboard, or the X selection for a middle click, pasted into the
    // cell: read once, then a whole puzzle fills the board, one character
    // is typed, and anything else changes nothing and says why.
    void paste_action(int index, QClipboard::Mode mode = QClipboard::Clipboard);
    void copy_board_action();
    void back_to_puzzle_action();
    void explanation_cursor_action();
    void new_puzzle_level_chosen(BazeZnalosti::Level level);
    // Loads the puzzle of that level and number as a loaded file is, and
    // names it in the status bar.
    void load_generated_puzzle(BazeZnalosti::Level level, quint64 number);

    void undo_board_action();
    void redo_board_action();
    // The explanation button, and then the focus to the explanation, where
    // a screen reader reads on.
    void explain_and_read_action();
    void find_in_explanation_action();

    // Fits the window into the available area of its screen: on a screen
    // too small for it, the cells shrink, fonts with them, down to
    // SudokuGUI::minimum_cell_size. On a screen where it fits, nothing
    // changes. frame is what the window manager adds around the window.
    void fit_to_screen();
    void fit_to(const QRect &available, const QMargins &frame);
    // In a window larger than it needs, the board grows with it, cells and
    // fonts together, up to SudokuGUI::largest_cell_size: by at most half
    // the width beyond the least the window needs (the text area gets the
    // other half) and at most the height beyond it. It shrinks back with
    // the window, never below the cells fit_to chose, and the window may
    // always be made as small as with those. A board shrunk for a small
    // screen stays as fit_to made it.
    void grow_board();
    // Shows the window as the program starts it: fitted to its screen, and
    // fitted again whenever it moves to another screen.
    void show_fitted();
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
    // keep_text is set; a procedure kept there has the step's line marked.
    void go_to_step(int step, bool keep_text = false);
    int shown_step() const { return current_step; }
    // A person's path walked instead (InferencniModul_person_path.cpp), when
    // the step bar's "Postup člověka" is on: the board before the step with
    // its pattern framed, its units shaded and every empty field's
    // candidates, those the step takes away struck through; the step's
    // sentence in the text area unless keep_text is set, and a path listed
    // there has the step's line marked.
    void go_to_person_step(int step, bool keep_text = false);
    // The step bar's choice of walk: a listed procedure or path gives way to
    // the other, and a walk under way starts again at step 1 of the other.
    void walk_chosen_action();
    // The person's path of the puzzle shown solved, made when first asked
    // for.
    const BazeZnalosti::HumanPath &person_path_of_puzzle();
    // Practice (InferencniModul_practice.cpp): the dialog of techniques from
    // the new puzzle's menu, and a puzzle of that number whose path needs
    // the technique, played from the step before the first that needs it.
    void practice_asked_action();
    void practice_technique(BazeZnalosti::Technique technique, quint64 number);

    // While editing and playing (InferencniModul_hint.cpp): the hint that
    // teaches the next step of a person's path, a stage more with each press,
    // the last one applying it; and the candidates of the board as typed.
    void hint_action();
    void candidates_toggled_action(bool shown);
    // The stage of the hint shown, 1 to its stages, 0 for none.
    int hint_stage() const { return given_hint ? given_hint->stage : 0; }
    // The hint's own solver: a hint runs the whole search, and the window's
    // solver keeps what it holds.
    BazeZnalosti::Sudoku hint_solver;

    // The full edition's loading (InferencniModul_loading.cpp); declared in
    // both editions, defined and called in the full edition only.
    void create_menu_bar();
    void show_dialog();
    void parse_file(const QString &path);
    void load_default_sudoku();

    // The puzzle as typed: in Solved and Stepping its given digits, not the
    // solution.
    BazeDat::Board typed_puzzle() const;
    // Every whole-board change goes through here (a loaded file, the
    // sample, a pasted puzzle, a generated one, one of a collection), so
    // that Ctrl+Z brings back the board it replaced. Leaves a shown solution
    // for the puzzle first. place: the board's place in an open collection.
    void replace_board(const BazeDat::Board &board, std::optional<CollectionPlace> place = std::nullopt);
    // The place in a collection of the board as it stands: the place of the
    // history's board, when the puzzle as typed is still that board.
    std::optional<CollectionPlace> shown_place() const;

    // A control enabled in the given states, when its condition (if any)
    // holds, and disabled otherwise; the window's own rows are in
    // create_state_rows, the full edition adds its own.
    template <typename Control>
    void follow_state(Control *control, std::initializer_list<State> enabled_in, std::function<bool()> condition = {})
    {
        state_rows.push_back({[control](bool enabled) { control->setEnabled(enabled); }, enabled_in, condition});
    }
    // Sets every control of the state rows; enter_state runs it, and so does
    // a change of the conditions within a state.
    void update_controls();
    // Clears the note too: it always belongs to the message before it.
    void set_status(const QString &message);
    bool is_editing() const { return current_state == State::editing; }
    bool is_playing() const { return current_state == State::playing; }

    // Learning by playing (InferencniModul_playing.cpp). "Hrát" turns the
    // board being typed into a game when it has exactly one solution, and
    // otherwise says why not; ending the game leaves the givens and the
    // player's digits as typed digits, and Ctrl+Z right after brings the
    // game back. The cells hand on the player's digits, notes and erasures.
    void play_game_action();
    void leave_game_action();
    void entry_typed_action(int field, int digit);
    void note_typed_action(int field, int digit);
    void entry_erased_action(int field);
    void notes_filled_action();
    // Marks the wrong digits and the notes that lack the solution's digit,
    // and counts them in the status bar.
    void check_game_action();
    // A game kept in a file: its puzzle loaded as a file is, then played
    // with the player's digits and notes as they were; a puzzle that cannot
    // be played stays loaded, and the status says why.
    void play_saved_game(const SdkPuzzle &saved);
    // The game being played, or whose solution is shown; null otherwise.
    const Game *game() const;
    // The time played, shown in the status bar with "Zobrazit čas"; it runs
    // while the game does and the window is active, not minimised and
    // without a dialog. A test hands it a clock of its own.
    PlayClock play_clock;
    QLabel *clock_label = nullptr;

protected:
    // Activation, minimising and a dialog that blocks the window, for the
    // clock.
    bool event(QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

signals:
    // The puzzle as typed, or its place in a collection, may have changed:
    // a whole-board change, undo or redo, an edit of a cell, a solve, a
    // RESET.
    void shown_puzzle_changed();

private:
    // person_path: the person's path listed; person_step: one of its steps.
    enum class Explanation { none, procedure, field, hint, person_path, person_step };
    // Which explanation the text area shows, for the field it marks.
    Explanation shown_explanation = Explanation::none;

    // The edition's own part of the window: the full edition's menus and
    // puzzle files; nothing in the basic edition. Defined once per edition
    // (InferencniModul_full_edition.cpp, InferencniModul_basic_edition.cpp).
    void add_edition_features();
    // Every control of the window that follows the state, with the states
    // that enable it.
    void create_state_rows();
    // Puts the window into a state: the solve button's text and the cells'
    // read-only flags from the state, every control that follows the state
    // from state_rows. Handlers say which state comes next, never which
    // controls to switch.
    void enter_state(State next);
    struct StateRow
    {
        std::function<void(bool)> set_enabled;
        std::vector<State> enabled_in;
        std::function<bool()> condition;
    };
    std::vector<StateRow> state_rows;
    State current_state = State::editing;
    // The look of the board that goes with a state (InferencniModul_steps.cpp).
    void show_board_of_state(State next);
    // While the procedure is in the text area, its line of step (1-based)
    // marked and in view; no line for 0.
    void mark_procedure_line(int step);
    // The text area for the current step of a walk of steps in all: the
    // listed walk stays there with the step's line marked when keep_text is
    // set and the list is shown; without keep_text the step's own
    // explanation (text and the description for a screen reader, made only
    // then) takes its place. Either walk's step view ends with it.
    void show_step_text(int steps, bool keep_text, Explanation listed, Explanation own,
                        const std::function<std::pair<QString, QString>()> &own_text);
    // A move of the step bar: the procedure, when the text area shows it,
    // stays there and follows the walk; else the step's field explanation.
    void walk_to_step(int step);
    // The controls of the step view, the hint and the candidates: their
    // signals and their rows.
    void connect_step_view();
    int current_step = 0;
    // The hint being given, the board it was given for (its digits, and in a
    // game each field's notes) and the stage shown; pressed again on that
    // board, the hint shows its next stage.
    struct GivenHint
    {
        VysvetlovaciModul::TeachingHint hint;
        VysvetlovaciModul::HintQuestion question;
        int stage = 0;
    };
    std::optional<GivenHint> given_hint;
    // What the hint answers for the board as it stands.
    VysvetlovaciModul::HintQuestion hint_question() const;
    // Shows the stage of the given hint; applies it at the last one.
    void show_hint_stage();
    void apply_hint();
    // Takes the hint away with its look, its text and its marks.
    void drop_hint();
    // While editing, the candidates that the hint's steps have left: one
    // grid per step applied, after the board's own candidates, for the
    // board as typed; Ctrl+Z and Ctrl+Y go through them. Dropped with any
    // edit of the board.
    struct HintGrids
    {
        BazeDat::Board board{};
        std::vector<BazeZnalosti::CandidateBoard> grids;
        std::size_t shown = 0;
    };
    std::optional<HintGrids> hint_grids;
    // The candidates of the board being typed, as the hint has left them,
    // and on the board while "Možné číslice" is on.
    BazeZnalosti::CandidateBoard typed_candidates() const;
    void show_typed_candidates();
    // Ctrl+Z and Ctrl+Y through hint_grids; false when they hold nothing to
    // go to.
    bool undo_hint_grid();
    bool redo_hint_grid();
    // What an edit of the board being typed changes: the candidates shown,
    // and a hint given for the board before it.
    void typed_board_changed();
    // A step of a person's path on the board: its pattern framed, its units
    // shaded and, with struck, the grid's candidates in every empty field,
    // those the step takes away struck through.
    void show_human_step(const BazeZnalosti::HumanStep &step, const BazeZnalosti::CandidateGrid &grid, bool struck);
    std::optional<BazeZnalosti::HumanPath> person_path;
    // The procedure of the walk the step bar takes, in the text area: the
    // search's, as "Postup" shows it, or the person's path.
    void show_listed_walk();
    // How many steps the walk the step bar takes has: the procedure's or,
    // once made, the person's path's (until then the procedure's count
    // tells whether it has any).
    int steps_in_walk() const;
    // The step of that walk that filled the field; 0 for a given.
    int step_that_filled(int field);

    // The field mode and the field in the explanation controls, as if the
    // user had picked them.
    void pick_field_explanation(int index);
    void set_note(const QString &note);
    void show_blamed_givens(const BazeDat::Board &puzzle);
    // Marks the given digits to blame and says in the status bar which they
    // are, or that no single one is.
    void show_blamed_fields(const BazeZnalosti::FieldSet &blamed);
    void create_puzzle_controls();
    // After a solve: one solution or several, the rating, and the setter's
    // marks and notes.
    void show_solution_notes();
    // Runs questions of one of the window's solvers as a long task: once
    // they take long, with the progress window and its cancel. False when
    // they were cancelled, their answers not to be used.
    bool ask_with_progress(BazeZnalosti::Sudoku &solver, const QString &label, const std::function<void()> &questions);
    // The setter's marks of the solution shown: the givens that could go, or
    // the shown solution and another one where they differ. Shown again
    // whenever the solved board is.
    struct SolutionMarks
    {
        BazeZnalosti::FieldSet removable;
        std::optional<std::pair<BazeDat::Board, BazeDat::Board>> other_solution;
    };
    SolutionMarks solution_marks;
    void show_solution_marks();
    void show_smallest_set_to_blame(const BazeDat::Board &puzzle);
    // Back to the Editing state: the solver and the window cleared.
    void return_to_editing();
    // The puzzle of a shown solution: its given digits.
    BazeDat::Board solved_puzzle() const;

    void create_history_actions();
    void create_keys();
    // Escape in the explanation: back to the field it explains.
    QShortcut *back_to_board_key = nullptr;
    // Where the focus goes after a solve or a reset: to the board, where
    // the user reads or types on, never to the button that undoes it.
    void focus_board();

    BoardHistory history;

    // The cells fit_to chose for the screen, and the least size of the
    // window's contents with cells of that size; invalid until measured.
    int least_cell_size = KomunikacniModul::SudokuGUI::full_cell_size;
    QSize least_contents;
    // The game and what the board shows of it.
    std::optional<Game> current_game;
    // The game whose solution ŘEŠIT shows; Ctrl+Z goes back to it.
    std::optional<Game> solved_game;
    // The game just ended and the board it left; Ctrl+Z on that board
    // brings the game back.
    struct EndedGame
    {
        Game game;
        BazeDat::Board board;
    };
    std::optional<EndedGame> ended_game;
    // What the last check found, each field until it changes.
    BazeZnalosti::FieldSet checked_wrong;
    BazeZnalosti::FieldSet checked_notes;
    QTimer *clock_timer = nullptr;
    void create_game_controls();
    // A game of the puzzle, or nothing when it has no single solution, and
    // then the status says why.
    std::optional<Game> game_of(const BazeDat::Board &puzzle);
    // Into Playing with the game as it stands.
    void enter_game(Game game);
    // After a move of the game: the fields it changed shown, the marks, the
    // hint and the status brought up to date.
    void show_move(const std::vector<int> &fields);
    void show_game_marks();
    // On a shown solution of a game: the player's right digits in their
    // look, the wrong ones marked.
    void show_played_entries();
    void update_clock();
    // Where a solve, in Editing or Playing, leads: the solution shown, the
    // status and the setter's notes.
    void show_solved_state();
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_H

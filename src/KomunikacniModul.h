#ifndef KOMUNIKACNIMODUL_H
#define KOMUNIKACNIMODUL_H

// Public face of the communication module: every text the user sees
// (KomunikacniModul_texts.h) and the widgets of the window contents.

#include "BazeDat.h"
#include "BazeZnalosti.h"
#include "KomunikacniModul_texts.h"

#include <QClipboard>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <array>

class QAction;
class QComboBox;
class QFont;
class QGridLayout;
class QIcon;
class QHBoxLayout;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QPainter;
class QToolButton;
class QMenu;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace KomunikacniModul {
class ExplanationFindBar;
}

namespace KomunikacniModul {

// One digit per cell: the integer range 1-9, but a text that starts with "0"
// is refused outright rather than kept as unfinished input. It validates in
// the C locale whatever the user's, so it accepts exactly the ASCII digits
// the solver reads and refuses native ones such as the Arabic-Indic digits.
// Any other unfinished input (a lone "+") is refused too: a cell holds one
// character, so nothing could complete it, and it would show a text that
// solves as an empty field.
class NoLeadingZeroValidator : public QIntValidator
{
    Q_OBJECT

public:
    NoLeadingZeroValidator(int minimum, int maximum, QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
};

// One cell of the board: a one-character line edit that also knows the keys
// of a sudoku board, paints the board's marks and its focus and tells when it
// is clicked. Pastes, the board's undo and board-wide entries are left to
// whoever listens to its signals.
class SudokuCell : public QLineEdit
{
    Q_OBJECT
    // For the style sheet: "clash", "blamed", "second_solution",
    // "removable", "smallest_blame", "wrong_entry", "notes_without_solution"
    // or empty; and whether the digit is the player's.
    Q_PROPERTY(QString mark READ mark_name)
    Q_PROPERTY(bool entry READ is_entry)

public:
    // What the cell's digit is marked as: by the digit's colour and by a cue
    // of the mark's own shape (KomunikacniModul_marks.h). The setter's marks
    // say where a second solution differs, which given can go, and which
    // givens form the smallest set to blame. A check of a game marks the
    // player's digits that differ from the solution, and the fields whose
    // notes lack the solution's digit.
    enum class Mark {
        none,
        clash,
        blamed,
        second_solution,
        removable,
        smallest_blame,
        wrong_entry,
        notes_without_solution
    };

    explicit SudokuCell(QWidget *parent);

    // The colours of the cells and their marks, for the widget that holds
    // the cells.
    static QString board_style_sheet();

    Mark mark() const { return digit_mark; }
    QString mark_name() const;
    void set_mark(Mark mark);
    // The second solution's digit, drawn small in the corner of a cell
    // marked second_solution; of a solved field marked wrong_entry, the
    // player's digit that was there. 0 for none; any other mark clears it.
    int alternative_digit() const { return second_digit; }
    void set_alternative_digit(int digit);
    // The frame around the field an explanation is about.
    bool is_framed() const { return framed; }
    void set_framed(bool framed);
    // The candidates of an empty field in small digits, laid out as a keypad
    // (1 top left, 9 bottom right), or for an empty list a mark that the
    // field has none; drawn while the cell holds no digit
    // (KomunikacniModul_cell_marks.cpp). Those of them that the search
    // rejected at a step are struck through.
    bool shows_candidates() const { return candidates_shown; }
    BazeZnalosti::CandidateList candidates() const { return candidate_list; }
    BazeZnalosti::CandidateList rejected_candidates() const { return rejected_list; }
    void show_candidates(BazeZnalosti::CandidateList candidates, BazeZnalosti::CandidateList rejected = {});
    void hide_candidates();
    // The light shade of the row, column and box of the field of a step.
    bool is_shaded() const { return shaded; }
    void set_shaded(bool shaded);

    // In a game (KomunikacniModul_entries.cpp): a field that is no given
    // takes the player's digits and notes, which the cell hands on as
    // signals instead of editing itself; the game decides what the cell
    // shows. The player's digit has a look of its own; the notes are drawn
    // as the candidates are, and read as notes. An empty list hides them.
    bool takes_entries() const { return entries_taken; }
    void set_takes_entries(bool takes);
    bool is_entry() const { return entry; }
    void set_entry(bool entry);
    bool shows_notes() const { return candidates_shown && small_digits_are_notes; }
    // struck: the notes a hint is about to take away, struck through as
    // rejected candidates are.
    void show_notes(BazeZnalosti::CandidateList notes, BazeZnalosti::CandidateList struck = {});

    // The standard menu of a line edit, its paste entry handed to
    // paste_requested, followed by board_actions. The caller owns it.
    QMenu *create_board_context_menu();
    QList<QAction *> board_actions;

    // The text as if the user had typed it: a digit over a digit replaces
    // it, and the validator decides. In a cell that takes entries a digit
    // is entry_typed and an empty text entry_erased.
    void type_text(const QString &text);

signals:
    // By rows and columns; the cell does not know where it stands.
    void move_requested(int rows, int columns);
    // Ctrl+V, Shift+Insert and the menu's entry ask for the clipboard, a
    // middle click for the X selection.
    void paste_requested(QClipboard::Mode mode);
    void clicked();
    // Return on a read-only cell: the board is solved, and the user asks
    // about this field.
    void activated();
    // Undo or redo with nothing left to undo or redo in the cell itself:
    // the board's own history takes over.
    void board_undo_requested();
    void board_redo_requested();
    // In a cell that takes entries: a digit typed, Ctrl (and Shift, as the
    // Czech keyboard needs for its digits) with a digit, and Delete or
    // Backspace.
    void entry_typed(int digit);
    void note_typed(int digit);
    void entry_erased();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paint_step_marks(QPainter &painter) const;
    // Hands a digit or an erase on as the game's signals; false for any
    // other key.
    bool hand_on_entry_key(const QKeyEvent *event);

    Mark digit_mark = Mark::none;
    int second_digit = 0;
    bool framed = false;
    bool candidates_shown = false;
    BazeZnalosti::CandidateList candidate_list;
    BazeZnalosti::CandidateList rejected_list;
    bool shaded = false;
    bool entries_taken = false;
    bool entry = false;
    bool small_digits_are_notes = false;
};

// The step bar of a solved board: which walk it takes ("Postup algoritmu"
// or "Postup člověka"), first, previous, next and last step, "Krok 5 z 51",
// and the way back to the solved board. Its controls show
// the actions, which the main window adds to itself so that their keys work
// anywhere in it (KomunikacniModul_step_bar.cpp).
class StepBar : public QWidget
{
    Q_OBJECT

public:
    explicit StepBar(QWidget *parent);

    QAction *first_step_action;
    QAction *previous_step_action;
    QAction *next_step_action;
    QAction *last_step_action;
    QAction *leave_action;
    // The buttons in the order they stand, for the focus chain.
    QList<QWidget *> buttons;

    // Which walk the moves take: the search's procedure, as at first, or a
    // person's path (Alt+A and Alt+C). Two toggles of one group, above the
    // moves.
    QAction *algorithm_path_action;
    QAction *person_path_action;
    QList<QWidget *> path_buttons;
    bool walks_person_path() const;

    // "Krok step z steps", or nothing outside the step view.
    void show_step(int step, int steps);
    void clear_step();
    QString step_text() const;

private:
    QLabel *step_label;
};

// The board: the cells with their row and column labels in one widget, so
// that it keeps its shape in a window of any size and reads to a screen
// reader as a table with row and column headers.
class SudokuBoard : public QWidget
{
    Q_OBJECT

public:
    explicit SudokuBoard(QWidget *parent);

    std::array<SudokuCell *, BazeDat::NUMBER_OF_TILES> cells{};
    std::array<QLabel *, BazeDat::HEIGHT_OF_PLAY_BOARD> row_headers{};
    std::array<QLabel *, BazeDat::WIDTH_OF_PLAY_BOARD> column_headers{};
};

// The status bar's note. A new note is announced to screen readers: the
// label is a notification that shows itself anew with each note.
class StatusNote : public QLabel
{
    Q_OBJECT

public:
    explicit StatusNote(QWidget *parent);

    // Shows the note, or hides the label for an empty one.
    void show_note(const QString &note);
};

// Makes the board, its cells and the status note known to screen readers as
// a table, its cells and a notification. Done once, before the first
// window; SudokuGUI's constructor calls it.
void install_accessibility();

// The window's client area: the board with its labels and the solve button
// on the left, the explanation controls and the text area on the right.
// The widget itself is never shown; the main window installs `layout` on its
// central widget, which takes over every widget of the layout in layout
// order, and that order is the keyboard focus order.
class SudokuGUI : public QWidget
{
    Q_OBJECT

public:
    SudokuGUI();
    ~SudokuGUI() override;

    QGridLayout *grid_layout;
    // Holds grid_layout: the labels and the cells.
    SudokuBoard *board;
    std::array<SudokuCell *, BazeDat::NUMBER_OF_TILES> text_boxes{};
    QPushButton *solve_button;
    QVBoxLayout *sudoku_layout;
    QVBoxLayout *explanation_layout;
    QComboBox *list_widget;
    QComboBox *coordination_list;
    QPushButton *explanation_button;
    QTextEdit *explanation_area;
    // Ctrl+F: the search in the explanation, hidden until asked for.
    ExplanationFindBar *find_bar;
    // Hides QWidget::layout(): this layout belongs on the main window's
    // central widget, not on this widget.
    QHBoxLayout *layout;

    // Entries of every cell's context menu, with their keys; the main window
    // adds them to itself so that the keys work anywhere in it.
    QAction *copy_board_action;
    QAction *back_to_puzzle_action;
    // The four levels of a new puzzle, in the cells' context menus, the full
    // edition's menu, and with Ctrl+N at the board (new_puzzle_action, which
    // the main window adds to itself as well).
    QMenu *new_puzzle_menu = nullptr;
    QAction *new_puzzle_action = nullptr;
    // The menu's last entry: a puzzle to practise a technique on.
    QAction *practice_action = nullptr;

    // Beside the solve button, for the board being typed: the hint for the
    // next step and the toggle of the candidates, each with its action and
    // key. Above the text area, the step bar of a solved board. In the focus
    // chain they come after the text area (order_focus_chain).
    QPushButton *hint_button;
    QAction *hint_action;
    QAction *candidates_action;
    QToolButton *candidates_button;
    StepBar *step_bar;

    // Learning by playing (KomunikacniModul_entries.cpp): "Hrát" beside the
    // solve button, a toggle that is on during a game and ends it when
    // pressed again; under them the game's row: the notes' toggle, the check
    // and the menu of the game, which also fills in the notes and holds the
    // options. Each control has its action and key; the cells' menus have
    // them too.
    QToolButton *play_button = nullptr;
    QAction *play_action = nullptr;
    QAction *end_game_action = nullptr;
    QAction *notes_mode_action = nullptr;
    QAction *fill_notes_action = nullptr;
    QAction *check_action = nullptr;
    QAction *remove_notes_action = nullptr;
    QAction *show_errors_action = nullptr;
    QAction *show_clock_action = nullptr;
    QMenu *game_menu = nullptr;
    QToolButton *notes_button = nullptr;
    QToolButton *check_button = nullptr;
    QToolButton *game_menu_button = nullptr;

    void change_solve_button_text();
    void set_text_box_bold(int i);
    void show_result(const BazeZnalosti::Graph &graph);
    void load_result(const BazeDat::Board &sudoku_array);
    void reset_play_board();
    void comboBoxActivated();
    // Tells screen readers again what every cell holds: a given digit (what
    // the user typed or loaded), a digit the solver filled in (bold in a
    // shown solution), or nothing. A cell whose text changes (typing,
    // loading, resetting) is described anew by itself; code that changes the
    // cells' fonts or read-only flags after their texts calls this, as
    // show_result does.
    void update_cell_descriptions();

    // The board as the cells show it, 0 for a cell without a digit.
    BazeDat::Board shown_board() const;
    // Marks the given fields' digits and unmarks all others.
    void mark_fields(const BazeZnalosti::FieldSet &fields, SudokuCell::Mark mark);
    // Marks the fields where other differs from shown, each with other's
    // digit, and unmarks all others.
    void mark_second_solution(const BazeDat::Board &shown, const BazeDat::Board &other);
    // Frames the field, or no field for -1; frame_fields frames each field
    // of the set and no other.
    void frame_field(int index);
    void frame_fields(const BazeZnalosti::FieldSet &fields);
    // The framed field (the first, of several), -1 for none.
    int framed_field() const;

    // The cells' side in pixels: 60 as the window opens, less on a screen
    // too small for the window, more in a window larger than it needs;
    // their fonts follow it, and above 60 the row and column labels' too.
    // Between minimum_cell_size and largest_cell_size.
    static constexpr int full_cell_size = 60;
    static constexpr int minimum_cell_size = 36;
    static constexpr int largest_cell_size = 96;
    int cell_size() const { return current_cell_size; }
    void set_cell_size(int size);
    // The candidates of every cell without a digit, or of none; in the
    // step view, the step's field with the digits the search rejected.
    void show_candidates(const BazeZnalosti::CandidateBoard &candidates, int field = -1,
                         BazeZnalosti::CandidateList rejected = {});
    // The same with the digits struck through in each field: those a step
    // of a person's path takes away, and in a field it fills every other.
    void show_candidates(const BazeZnalosti::CandidateBoard &candidates, const BazeZnalosti::CandidateBoard &struck);
    void hide_candidates();
    // Shades the given fields and no others.
    void shade_fields(const BazeZnalosti::FieldSet &fields);
    // Puts the hint button, the candidates toggle, the game's controls and
    // the step bar (its walks, then its moves) after the text area in the
    // focus chain, in that order, so
    // that the older controls keep their places; to be called once the
    // layout is installed where its widgets live.
    void order_focus_chain();

    // A game on the board: the givens' cells locked and in their look, every
    // other cell empty and taking the player's digits and notes; and back to
    // cells that take typing, each keeping its text.
    void start_playing(const BazeDat::Board &givens);
    void stop_playing();
    // "Hrát" on during a game, off otherwise.
    void show_play_button(bool playing);
    // What a field of the game shows: the player's digit (0 for none) or
    // else the notes.
    void show_played_field(int i, int entry, BazeZnalosti::CandidateList notes);
    // A field of a shown solution in the player's look, normal weight, for
    // a digit the player had right.
    void show_entry_look(int i);
    // Each field's mark at once, described anew where it changes.
    void mark_each(const std::array<SudokuCell::Mark, BazeDat::NUMBER_OF_TILES> &marks);

signals:
    // Any change of any cell's text, typed or set.
    void board_changed();
    void paste_requested(int index, QClipboard::Mode mode);
    // A click, or Return on a read-only cell.
    void cell_clicked(int index);
    // Return on a cell.
    void cell_activated(int index);
    void board_undo_requested();
    void board_redo_requested();
    // A level 1-4 picked for a new puzzle.
    void new_puzzle_requested(int level);
    // In a game: the cells' entry_typed, note_typed and entry_erased.
    void entry_typed(int index, int digit);
    void note_typed(int index, int digit);
    void entry_erased(int index);

private:
    void initUI();
    void create_sudoku_layout();
    void create_explanation_layout();
    void create_new_puzzle_menu();
    void describe_cells();
    void update_cell_description(int i);
    QFont cell_font(bool bold) const;
    void scale_board_labels();

    int current_cell_size = full_cell_size;
    // The hint, the candidates toggle and the step bar
    // (KomunikacniModul_step_view.cpp).
    void create_step_view_controls();
    // ", možné číslice 1, 4, 7" for a cell that shows its candidates,
    // ", poznámky 2, 6" for one that shows its notes.
    QString candidates_description(int i) const;
    // The game's controls, "Hrát" put into the row of the solve button and
    // the game's row under it (KomunikacniModul_entries.cpp).
    void create_game_controls(QHBoxLayout *solve_row);
};

// Gives the action its key, and a tooltip that names the key after the
// action's text.
void give_key(QAction *action, const QKeySequence &keys);

// The font of the explanations: fixed-pitch, and one in which the bars of a
// board snapshot line up; the text area shows them in it, and printed pages
// too.
QFont explanation_font();

// The modal error box; returns once the user has closed it.
void show_error_message(const QString &message);

// The icon at path, relative to the working directory, or else the copy
// built into the program under the same path. Any picture is read at most
// 256 pixels wide and high, and a file too large to be an icon is not read
// at all, so that no file in Data/ can stop the program.
QIcon load_icon(const QString &path);

} // namespace KomunikacniModul

#endif // KOMUNIKACNIMODUL_H

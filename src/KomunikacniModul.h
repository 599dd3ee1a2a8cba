#ifndef KOMUNIKACNIMODUL_H
#define KOMUNIKACNIMODUL_H

// The communication module: every text the user sees (KomunikacniModul_texts.h)
// and the widgets of the window contents.

#include "BazeDat.h"
#include "BazeZnalosti.h"
#include "KomunikacniModul_texts.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QWidget>

#include <array>

class QAction;
class QComboBox;
class QGridLayout;
class QIcon;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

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
// of a sudoku board, paints the board's marks and tells when it is clicked.
// Pastes and board-wide entries are left to whoever listens to its signals.
class SudokuCell : public QLineEdit
{
    Q_OBJECT
    // For the style sheet: "clash", "blamed", "second_solution",
    // "removable", "smallest_blame" or empty.
    Q_PROPERTY(QString mark READ mark_name)

public:
    // What the cell's digit is marked as: a clash or a digit to blame by its
    // text colour; the setter's marks (where a second solution differs, a
    // given that can go, a given of the smallest set to blame) by a colour
    // and a drawn cue as well (KomunikacniModul_marks.cpp).
    enum class Mark { none, clash, blamed, second_solution, removable, smallest_blame };

    explicit SudokuCell(QWidget *parent);

    // The colours of the cells and their marks, for the widget that holds
    // the cells.
    static QString board_style_sheet();

    Mark mark() const { return digit_mark; }
    QString mark_name() const;
    void set_mark(Mark mark);
    // The second solution's digit, drawn small in the corner of a cell
    // marked second_solution; 0 for none. Any other mark clears it.
    int alternative_digit() const { return second_digit; }
    void set_alternative_digit(int digit);
    // The frame around the field an explanation is about.
    bool is_framed() const { return framed; }
    void set_framed(bool framed);

    // The standard menu of a line edit, its paste entry handed to
    // paste_requested, followed by board_actions. The caller owns it.
    QMenu *create_board_context_menu();
    QList<QAction *> board_actions;

signals:
    // By rows and columns; the cell does not know where it stands.
    void move_requested(int rows, int columns);
    void paste_requested();
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The drawn cue of a setter's mark.
    void paint_mark_cue();
    // The style sheet rules of the setter's marks.
    static QString setter_mark_rules();

    Mark digit_mark = Mark::none;
    int second_digit = 0;
    bool framed = false;
};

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
    std::array<SudokuCell *, BazeDat::NUMBER_OF_TILES> text_boxes{};
    QPushButton *solve_button;
    QVBoxLayout *sudoku_layout;
    QVBoxLayout *explanation_layout;
    QComboBox *list_widget;
    QComboBox *coordination_list;
    QPushButton *explanation_button;
    QTextEdit *explanation_area;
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
    // Frames the field, or no field for -1.
    void frame_field(int index);

signals:
    // Any change of any cell's text, typed or set.
    void board_changed();
    void paste_requested(int index);
    void cell_clicked(int index);
    // A level 1-4 picked for a new puzzle.
    void new_puzzle_requested(int level);

private:
    void initUI();
    void create_sudoku_layout();
    void create_explanation_layout();
    void create_new_puzzle_menu();
    void describe_cells();
    void update_cell_description(int i);
};

// The modal error box; returns once the user has closed it.
void show_error_message(const QString &message);

// The icon at path, relative to the working directory, or else the copy
// built into the program under the same path. Any picture is read at most
// 256 pixels wide and high, and a file too large to be an icon is not read
// at all, so that no file in Data/ can stop the program.
QIcon load_icon(const QString &path);

} // namespace KomunikacniModul

#endif // KOMUNIKACNIMODUL_H

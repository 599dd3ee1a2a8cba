#include "InferencniModul.h"

#include "VysvetlovaciModul.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace InferencniModul {

using KomunikacniModul::show_error_message;

MainWindow::MainWindow()
{
    setWindowTitle(KomunikacniModul::main_window_title);
    setWindowIcon(KomunikacniModul::load_icon(KomunikacniModul::main_window_icon));
    setGeometry(100, 100, 1000, 500);

    central_widget = new QWidget(this);
    scene = std::make_unique<KomunikacniModul::SudokuGUI>();
    setCentralWidget(central_widget);
    central_widget->setLayout(scene->layout);
    scene->order_focus_chain();
    central_widget->setStyleSheet(KomunikacniModul::SudokuCell::board_style_sheet());

    connect(scene->solve_button, &QPushButton::clicked, this, &MainWindow::solution_button_action);
    connect(scene->explanation_button, &QPushButton::clicked, this, &MainWindow::explanation_button_action);

    status_message = new KomunikacniModul::StatusNote(this);
    // As wide as its text: the puzzle's note beside it takes the rest.
    statusBar()->addWidget(status_message);
    addAction(scene->copy_board_action);
    addAction(scene->back_to_puzzle_action);
    connect(scene.get(), &KomunikacniModul::SudokuGUI::board_changed, this, &MainWindow::board_changed_action);
    connect(scene.get(), &KomunikacniModul::SudokuGUI::cell_clicked, this, &MainWindow::cell_clicked_action);
    connect(scene.get(), &KomunikacniModul::SudokuGUI::cell_activated, this, &MainWindow::cell_activated_action);
    connect(scene.get(), &KomunikacniModul::SudokuGUI::paste_requested, this, &MainWindow::paste_action);
    connect(scene->copy_board_action, &QAction::triggered, this, &MainWindow::copy_board_action);
    connect(scene->back_to_puzzle_action, &QAction::triggered, this, &MainWindow::back_to_puzzle_action);
    connect(scene->explanation_area, &QTextEdit::cursorPositionChanged, this, &MainWindow::explanation_cursor_action);
    create_history_actions();
    create_keys();
    create_puzzle_controls();
    connect_step_view();
    create_game_controls();
    create_state_rows();
    add_edition_features();
    enter_state(State::editing);
}

void MainWindow::create_state_rows()
{
    // The controls that follow the state, and the states that enable them.
    follow_state(scene->explanation_button, {State::solved, State::stepping});
    follow_state(scene->back_to_puzzle_action, {State::solved, State::stepping});
    // Ctrl+Z is the way back to the puzzle in Solved, the board's undo in
    // Editing and the game's in Playing, one action at a time.
    follow_state(undo_action, {State::editing, State::playing});
    follow_state(redo_action, {State::editing, State::playing});
    follow_state(explain_key_action, {State::solved, State::stepping});
    follow_state(find_action, {State::solved, State::stepping});
    // A new puzzle is loaded as a file is.
    follow_state(scene->new_puzzle_action, {State::editing});
    follow_state(scene->new_puzzle_menu->menuAction(), {State::editing});
    // In the step view Escape leaves it, wherever the focus is; two
    // shortcuts of one key would cancel each other.
    follow_state(back_to_board_key, {State::editing, State::solved, State::playing});

    // The step bar: from the solved board every move opens the step view;
    // in it, a move is there while it leads to another step.
    KomunikacniModul::StepBar *bar = scene->step_bar;
    const auto back = [this] { return steps_in_walk() > 0 && (current_state == State::solved || current_step > 1); };
    const auto on = [this] {
        return steps_in_walk() > 0 && (current_state == State::solved || current_step < steps_in_walk());
    };
    follow_state(bar->first_step_action, {State::solved, State::stepping}, back);
    follow_state(bar->previous_step_action, {State::solved, State::stepping}, back);
    follow_state(bar->next_step_action, {State::solved, State::stepping}, on);
    follow_state(bar->last_step_action, {State::solved, State::stepping}, on);
    follow_state(bar->leave_action, {State::stepping});
    follow_state(bar->algorithm_path_action, {State::solved, State::stepping});
    follow_state(bar->person_path_action, {State::solved, State::stepping});
    // The hint is for the board being typed or played, the candidates'
    // toggle for the board being typed.
    follow_state(scene->hint_action, {State::editing, State::playing});
    follow_state(scene->hint_button, {State::editing, State::playing});
    follow_state(scene->candidates_action, {State::editing});

    // A game starts from the board being typed; its button ends it.
    follow_state(scene->play_action, {State::editing});
    follow_state(scene->play_button, {State::editing, State::playing});
    follow_state(scene->end_game_action, {State::playing});
    follow_state(scene->notes_mode_action, {State::playing});
    follow_state(scene->fill_notes_action, {State::playing});
    follow_state(scene->check_action, {State::playing});
}

void MainWindow::enter_state(State next)
{
    current_state = next;
    const bool solved = next == State::solved || next == State::stepping;
    scene->solve_button->setText(solved ? KomunikacniModul::reset_button_text : KomunikacniModul::solve_button_text);
    scene->show_play_button(next == State::playing);
    // In a game the cells take the player's digits through the game.
    for (KomunikacniModul::SudokuCell *cell : scene->text_boxes)
        cell->setReadOnly(next != State::editing);
    show_board_of_state(next);
    update_controls();
    // Whether a cell's digit is the user's or the solver's depends on its
    // read-only flag.
    scene->update_cell_descriptions();
}

void MainWindow::update_controls()
{
    for (const StateRow &row : state_rows) {
        const bool in_state = std::find(row.enabled_in.begin(), row.enabled_in.end(), current_state)
            != row.enabled_in.end();
        row.set_enabled(in_state && (!row.condition || row.condition()));
    }
}

void MainWindow::solution_button_action()
{
    if (is_editing()) {
        if (solve_sudoku())
            show_solved_state();
    } else if (is_playing()) {
        // Solved from the givens, so that the explanations are those of the
        // puzzle; the player's digits are shown against the solution.
        solved_game = std::move(current_game);
        current_game.reset();
        scene->stop_playing();
        scene->load_result(solved_game->givens());
        if (solve_sudoku())
            show_solved_state();
    } else {
        // RESET is a step of the history: Ctrl+Z brings the puzzle back.
        const BazeDat::Board puzzle = solved_puzzle();
        return_to_editing();
        history.record(puzzle, scene->shown_board());
        emit shown_puzzle_changed();
    }
}

void MainWindow::show_solved_state()
{
    person_path.reset();
    enter_state(State::solved);
    // The cells changed on the way to the solution; the puzzle is the one
    // typed, in its place.
    emit shown_puzzle_changed();
    show_solution_notes();
    update_clock();
    focus_board();
}

bool MainWindow::solve_sudoku()
{
    // The cells' validator admits only the ASCII digits 1-9, and the program
    // writes no others; a cell without one counts as empty.
    BazeDat::sudoku = scene->shown_board();

    sudoku.fill_graph_with_given_information();
    if (!sudoku.control_input_data()) {
        show_error_message(KomunikacniModul::error_bad_input);
        return false;
    }
    if (!sudoku.find_solution_of_sudoku()) {
        // Marked while the box is open, so that the user sees what it is
        // about.
        show_blamed_givens(BazeDat::sudoku);
        show_error_message(KomunikacniModul::error_no_solution);
        return false;
    }
    scene->show_result(sudoku.graph);
    return true;
}

void MainWindow::explanation_button_action()
{
    // Explanations are asked of the solved board.
    if (current_state == State::stepping)
        enter_state(State::solved);
    // The text area reports its new cursor while the text is set, so the
    // kind of explanation is known first.
    if (scene->list_widget->currentText() == KomunikacniModul::print_process) {
        show_listed_walk();
    } else {
        const QString coordinates = scene->coordination_list->currentText();
        shown_explanation = Explanation::field;
        scene->explanation_area->setPlainText(VysvetlovaciModul::explain_field(coordinates, sudoku));
        // The board snapshot in words, for a screen reader.
        scene->explanation_area->setAccessibleDescription(VysvetlovaciModul::snapshot_in_words(coordinates, sudoku));
        scene->frame_field(VysvetlovaciModul::coordinates_to_index(coordinates));
    }
}

void MainWindow::reset_play_board()
{
    sudoku.reset_sudoku();
    scene->reset_play_board();
    // A game's solution leaves no player's digit behind.
    scene->stop_playing();
}

void MainWindow::set_status(const QString &message)
{
    status_message->show_note(message);
    set_note(QString());
}

void MainWindow::return_to_editing()
{
    reset_play_board();
    solution_marks = {};
    solved_game.reset();
    person_path.reset();
    enter_state(State::editing);
    shown_explanation = Explanation::none;
    set_status(QString());
    focus_board();
}

BazeDat::Board MainWindow::typed_puzzle() const
{
    if (current_game)
        return current_game->givens();
    return is_editing() ? scene->shown_board() : solved_puzzle();
}

BazeDat::Board MainWindow::solved_puzzle() const
{
    BazeDat::Board puzzle{};
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        const BazeZnalosti::Node &node = sudoku.graph.nodes[static_cast<std::size_t>(i)];
        puzzle[static_cast<std::size_t>(i)] = node.defined ? node.value : 0;
    }
    return puzzle;
}

void MainWindow::show_blamed_givens(const BazeDat::Board &puzzle)
{
    BazeZnalosti::FieldSet blamed;
    if (!ask_with_progress(sudoku, KomunikacniModul::blamed_givens_progress,
                           [&] { blamed = sudoku.givens_to_blame(puzzle); })) {
        set_status(QString());
        set_note(KomunikacniModul::search_cancelled_note);
        return;
    }
    show_blamed_fields(blamed);
    if (blamed.none())
        show_smallest_set_to_blame(puzzle);
}

void MainWindow::show_blamed_fields(const BazeZnalosti::FieldSet &blamed)
{
    scene->mark_fields(blamed, KomunikacniModul::SudokuCell::Mark::blamed);
    std::vector<int> fields;
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i)
        if (blamed[static_cast<std::size_t>(i)])
            fields.push_back(i);
    set_status(fields.empty() ? KomunikacniModul::status_no_blamed_digit
                              : KomunikacniModul::status_blamed_digits(fields));
}

void MainWindow::board_changed_action()
{
    // A game marks its board after each move, all fields at once.
    if (is_playing())
        return;
    // While editing, the status bar can only be explaining marks that this
    // edit takes away; a solve writes its own message after its cells.
    if (is_editing())
        set_status(QString());
    scene->mark_fields(BazeZnalosti::clashing_fields(scene->shown_board()), KomunikacniModul::SudokuCell::Mark::clash);
    if (is_editing()) {
        typed_board_changed();
        emit shown_puzzle_changed();
    }
}

void MainWindow::pick_field_explanation(int index)
{
    scene->list_widget->setCurrentIndex(
        scene->list_widget->findText(KomunikacniModul::print_explanation_of_field_solution));
    scene->comboBoxActivated();
    scene->coordination_list->setCurrentText(KomunikacniModul::get_field_coordinate(index));
}

void MainWindow::cell_clicked_action(int index)
{
    if (is_editing() || is_playing())
        return;
    // As if the user had picked the field mode and the field, then clicked;
    // a field the solver filled shows the step that filled it.
    pick_field_explanation(index);
    if (const int step = step_that_filled(index); step > 0)
        go_to_step(step);
    else
        explanation_button_action();
}

void MainWindow::cell_activated_action(int index)
{
    if (is_editing() || is_playing())
        return;
    // From the keyboard the field is explained on the solved board, which
    // the arrows go on exploring; Alt+Right and the step bar show the steps.
    pick_field_explanation(index);
    explanation_button_action();
}

void MainWindow::explanation_cursor_action()
{
    if (shown_explanation != Explanation::procedure && shown_explanation != Explanation::person_path)
        return;
    // Line k of the procedure, after its heading, is step k of the stack:
    // the board shows that step, and the procedure stays. Any other line
    // shows the solved board.
    const int line = scene->explanation_area->textCursor().block().blockNumber();
    if (line >= 1 && line <= steps_in_walk()) {
        go_to_step(line, true);
        return;
    }
    if (current_state == State::stepping)
        enter_state(State::solved);
    scene->frame_field(-1);
}

void MainWindow::copy_board_action()
{
    QString text;
    for (int digit : scene->shown_board())
        text += QString::number(digit);
    QGuiApplication::clipboard()->setText(text);
}

void MainWindow::back_to_puzzle_action()
{
    if (is_editing() || is_playing())
        return;
    // A game's solution goes back to the game.
    std::optional<Game> game = std::move(solved_game);
    const BazeDat::Board puzzle = solved_puzzle();
    return_to_editing();
    scene->load_result(puzzle);
    if (game)
        enter_game(std::move(*game));
}

} // namespace InferencniModul

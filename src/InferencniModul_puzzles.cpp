// Puzzles for learners and setters, in the window: a new puzzle by level,
// and after a solve the rating and the setter's help, as marks on the board
// and a note at the head of the text area.

#include "InferencniModul.h"
#include "InferencniModul_long_task.h"

#include "BazeZnalosti_techniques.h"

#include <QAction>
#include <QLabel>
#include <QRandomGenerator>
#include <QTextEdit>
#include <QVBoxLayout>

namespace InferencniModul {

using BazeDat::Board;
using BazeZnalosti::Level;
using KomunikacniModul::SudokuCell;

void MainWindow::create_puzzle_controls()
{
    // The SAT solver's rules encoded now, for the solve's questions and the
    // hint's, so that no click pays for it.
    sudoku.prepare_questions();
    hint_solver.prepare_questions();

    // A place of its own above the text area, as wide as the text area,
    // where the note wraps and takes as many lines as it needs: the text
    // area gives up the height, so every word shows at any size and scale.
    // A note that a screen reader announces, as it does the status.
    puzzle_note = new KomunikacniModul::StatusNote(central_widget);
    puzzle_note->setWordWrap(true);
    puzzle_note->setFrameShape(QFrame::StyledPanel);
    puzzle_note->setMargin(puzzle_note->fontMetrics().height() / 4);
    puzzle_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    scene->explanation_layout->insertWidget(scene->explanation_layout->indexOf(scene->explanation_area), puzzle_note);

    addAction(scene->new_puzzle_action);
    connect(scene.get(), &KomunikacniModul::SudokuGUI::new_puzzle_requested, this,
            [this](int level) { new_puzzle_level_chosen(Level(level)); });
    connect(scene->practice_action, &QAction::triggered, this, &MainWindow::practice_asked_action);
}

void MainWindow::set_note(const QString &note)
{
    puzzle_note->show_note(note);
    puzzle_note->setToolTip(note);
}

void MainWindow::new_puzzle_level_chosen(Level level)
{
    // A number people can read out and type, drawn anew each time.
    load_generated_puzzle(level, 1 + QRandomGenerator::global()->bounded(quint32(999999)));
}

void MainWindow::load_generated_puzzle(Level level, quint64 number)
{
    if (!is_editing())
        return;
    LongTask task(this, KomunikacniModul::generating_progress, progress_shown_after_ms);
    const auto puzzle = BazeZnalosti::generate_puzzle(level, number, [&task] { return task.keep_going(); });
    if (!puzzle)
        return;
    // As parse_file loads a file: the board it replaces can be brought back.
    BazeDat::sudoku = *puzzle;
    replace_board(*puzzle);
    set_status(KomunikacniModul::generated_puzzle_status(number, static_cast<int>(level)));
}

bool MainWindow::ask_with_progress(BazeZnalosti::Sudoku &solver, const QString &label,
                                   const std::function<void()> &questions)
{
    LongTask task(this, label, progress_shown_after_ms);
    solver.ask_while([&task] { return task.keep_going(); });
    questions();
    const bool stopped = solver.questions_stopped();
    solver.ask_while({});
    return !stopped;
}

void MainWindow::show_solution_notes()
{
    const Board puzzle = BazeDat::sudoku;
    const Board solution = sudoku.graph.board();
    solution_marks = {};
    // The other solution tells one from several, and shows where they
    // differ.
    std::optional<Board> other;
    BazeZnalosti::FieldSet removable;
    std::vector<BazeZnalosti::Given> givens;
    if (!ask_with_progress(sudoku, KomunikacniModul::solution_notes_progress, [&] {
            other = sudoku.other_solution(puzzle, solution);
            if (other)
                givens = sudoku.givens_for_uniqueness(puzzle, solution);
            else
                removable = sudoku.removable_givens(puzzle, solution);
        })) {
        set_status(QString());
        set_note(KomunikacniModul::search_cancelled_note);
        return;
    }
    set_status(other ? KomunikacniModul::status_several_solutions : KomunikacniModul::status_unique_solution);
    // The person's level, which belongs to the puzzle, not the search's.
    const auto rating = BazeZnalosti::rate_like_a_person(puzzle);
    // The whole list of fields proposed, where the note names only the
    // first few.
    QString proposed_fields;
    QStringList notes;
    if (rating)
        notes << KomunikacniModul::human_rating_note(static_cast<int>(rating->level),
                                                     KomunikacniModul::technique_name(
                                                         static_cast<int>(rating->hardest)),
                                                     rating->hardest == BazeZnalosti::Technique::search);
    if (!other) {
        solution_marks.removable = removable;
        notes << (removable.none() ? KomunikacniModul::minimal_puzzle_note
                                   : KomunikacniModul::removable_givens_note(static_cast<int>(removable.count())));
    } else {
        solution_marks.other_solution = std::make_pair(solution, *other);
        notes << KomunikacniModul::second_solution_note;
        if (givens.size() == 1) {
            notes << KomunikacniModul::single_given_proposal(KomunikacniModul::get_field_coordinate(givens[0].field),
                                                             givens[0].digit);
        } else if (!givens.empty()) {
            QStringList fields;
            for (const BazeZnalosti::Given &given : givens)
                fields << KomunikacniModul::get_field_coordinate(given.field);
            notes << KomunikacniModul::several_givens_proposal(fields);
            proposed_fields = fields.join(QStringLiteral(", "));
        }
    }
    show_solution_marks();
    set_note(notes.join(QLatin1Char(' ')));
    if (!proposed_fields.isEmpty())
        puzzle_note->setToolTip(puzzle_note->text() + QLatin1Char('\n') + proposed_fields);
}

void MainWindow::show_solution_marks()
{
    if (solution_marks.other_solution)
        scene->mark_second_solution(solution_marks.other_solution->first, solution_marks.other_solution->second);
    else
        scene->mark_fields(solution_marks.removable, SudokuCell::Mark::removable);
    show_played_entries();
}

void MainWindow::show_smallest_set_to_blame(const Board &puzzle)
{
    LongTask task(this, KomunikacniModul::smallest_blame_progress, progress_shown_after_ms);
    const auto smallest = sudoku.smallest_set_to_blame(puzzle, [&task] { return task.keep_going(); });
    if (!smallest) {
        set_note(KomunikacniModul::search_cancelled_note);
        return;
    }
    scene->mark_fields(*smallest, SudokuCell::Mark::smallest_blame);
    set_note(KomunikacniModul::smallest_blame_note(static_cast<int>(smallest->count())));
}

} // namespace InferencniModul

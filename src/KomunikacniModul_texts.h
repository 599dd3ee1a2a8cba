#ifndef KOMUNIKACNIMODUL_TEXTS_H
#define KOMUNIKACNIMODUL_TEXTS_H

// The texts of the communication module: every text the user sees and the
// sentence templates of the explanations. They need no widget and no
// application object, so the explanations and the puzzle reader use them
// without a window; KomunikacniModul.h, the module's public face, includes
// this header.

#include <QString>
#include <QStringList>

namespace KomunikacniModul {

// --- Fixed texts ---------------------------------------------------------

extern const QString main_window_title;
extern const QString solve_button_text;
extern const QString reset_button_text;
extern const QString explanation_button_text;
extern const QString print_process;
extern const QString print_explanation_of_field_solution;
extern const QString error_no_solution;
extern const QString error_bad_input;
extern const QString main_window_icon;
extern const QString error_message_box_icon;
extern const QString actual_position;
extern const QString blank_field;
// What a screen reader says a cell holds.
extern const QString cell_given_description;
extern const QString cell_solved_description;
extern const QString cell_empty_description;
// The command line's help: what the program does, and its two options.
extern const QString command_line_description;
extern const QString help_option_description;
extern const QString version_option_description;
// Why the basic edition refuses a file named on its command line.
extern const QString basic_edition_takes_no_file;

#ifdef SUDOKU_FULL_EDITION
extern const QString load;
extern const QString form_device;
extern const QString default_sudoku;
extern const QString invalid_file_format;
// Shown when a chosen puzzle file cannot be opened at all.
extern const QString file_not_readable;
// The puzzle file argument of the command line: its name in the help, what
// it does, and why more than one is refused.
extern const QString puzzle_file_argument;
extern const QString puzzle_file_argument_description;
extern const QString more_than_one_puzzle_file;
#endif

// The board's own messages and entries: the status bar after a solve or a
// failed one, and the cells' context menu.
extern const QString status_unique_solution;
extern const QString status_several_solutions;
extern const QString status_blamed_digits;
extern const QString status_no_blamed_digit;
extern const QString copy_board_text;
extern const QString back_to_puzzle_text;

// Stepping through a solve, candidates, the hint and the rejected digits:
// the step bar's controls and its "Krok 5 z 51", the toggle of the
// candidates, the hint button and its answers, and what a screen reader says
// of a cell's candidates.
extern const QString first_step_text;
extern const QString previous_step_text;
extern const QString next_step_text;
extern const QString last_step_text;
extern const QString leave_step_view_text;
extern const QString candidates_toggle_text;
extern const QString hint_button_text;
extern const QString hint_clash;
extern const QString hint_no_solution;
extern const QString hint_solved;
extern const QString cell_no_candidate_description;

// --- Coordinates and templates -------------------------------------------

// "A0" for field 0, "I8" for field 80.
QString get_field_coordinate(int index);

// Every template ends its text with one line feed. The three "Krok" templates
// take the field as an index; the others take finished texts.
QString possible_only_one_number(int step, int coordinates, int value);
QString possible_more_numbers(int step, int coordinates, const QString &values, int value);
QString possible_more_numbers_some_tested(int step, int coordinates, const QString &values,
                                          const QString &tested_values, int value);
QString value_entered_by_user(const QString &coordinates, int value);
QString sudoku_before_solution(const QString &coordinates, int step);
QString get_explanation_for_no_color(const QString &where);
QString get_explanation_for_one_color(const QString &where, int color);
QString get_explanation_for_more_colors(const QString &where, const QString &colors);
QString one_possible_color(int color);
QString more_possible_colors(const QString &colors);
QString what_algorithm_assigned_simple(int value);
QString what_algorithm_assigned_complicated(int value, const QString &other_values);

// Stepping through a solve and the hint. The fields are indices.
QString step_of_steps(int step, int steps);
QString cell_candidates_description(const QString &digits);
QString cell_rejected_description(const QString &digits);
QString hint_shown_status(int field, int digit);
QString hint_written_status(int field, int digit);

// Why a digit the search rejected fails, one line per digit, after the field
// explanation: "Číslo 3 v poli E4 nevede k řešení: pole F4 by muselo mít
// číslo 7 a pole F5 by pak nemělo žádnou možnou číslici." The reason is made
// of the forced steps (the first one, then the others) and the dead end they
// lead to, joined by why_not_reason; without forced steps the dead end alone.
QString why_not_first_forced_step(int field, int digit);
QString why_not_next_forced_step(int field, int digit);
QString why_not_field_without_candidate(int field, bool after_steps);
QString why_not_digit_without_field(const QString &unit, int digit, bool after_steps);
QString why_not_row(int row);
QString why_not_column(int column);
// The box by its first and last field.
QString why_not_box(int first_field, int last_field);
QString why_not_reason(const QStringList &forced_steps, const QString &dead_end);
QString why_not_line(int digit, int field, const QString &reason);
QString why_not_only_full_search(int digit, int field);

} // namespace KomunikacniModul

#endif // KOMUNIKACNIMODUL_TEXTS_H

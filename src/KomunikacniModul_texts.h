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

// Puzzles for learners and setters: the new puzzle by level, the rating, the
// setter's notes in the status bar, and the command line without a window.
extern const QString new_puzzle_text;
extern const QString minimal_puzzle_note;
extern const QString second_solution_note;
extern const QString search_cancelled_note;
extern const QString generating_progress;
extern const QString smallest_blame_progress;
extern const QString generate_option_description;
extern const QString generate_option_value;
extern const QString count_option_description;
extern const QString count_option_value;
extern const QString seed_option_description;
extern const QString seed_option_value;
extern const QString check_option_description;
extern const QString check_option_value;
extern const QString generate_and_check_together;
extern const QString option_needs_generate;
extern const QString bad_count;
extern const QString batch_takes_no_file;
extern const QString line_not_a_puzzle;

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

// Puzzles for learners and setters. A level is 1 (easy) to 4 (very hard).
// The level as a word, "lehké" to "velmi těžké"; its menu entry, "Lehké" to
// "Velmi těžké"; the level named on the command line by its word or number,
// 0 when it is neither.
QString level_word(int level);
QString level_menu_entry(int level);
int level_from_text(const QString &text);
// "Sudoku č. 123, obtížnost střední."
QString generated_puzzle_status(quint64 number, int level);
// The rating's counts: the steps with several possible digits, and of those
// the steps whose digit is not the first of their list.
QString rating_note(int level, int choice_steps, int wrong_choices);
QString removable_givens_note(int count);
// A single given to add, or several digits of the shown solution to add, by
// their fields' coordinates (the first few of a long list).
QString single_given_proposal(const QString &coordinates, int digit);
QString several_givens_proposal(const QStringList &coordinates);
QString smallest_blame_note(int count);
QString unknown_level(const QString &text);
QString bad_seed(const QString &text);
QString check_file_not_readable(const QString &path);

} // namespace KomunikacniModul

#endif // KOMUNIKACNIMODUL_TEXTS_H

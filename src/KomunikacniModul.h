#ifndef KOMUNIKACNIMODUL_H
#define KOMUNIKACNIMODUL_H

// The communication module: every text the user sees, the sentence templates
// of the explanations, and (further below) the widgets of the window.
// The texts need no widget and no application object.

#include <QString>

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

#ifdef SUDOKU_FULL_EDITION
extern const QString load;
extern const QString form_device;
extern const QString default_sudoku;
extern const QString invalid_file_format;
#endif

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

} // namespace KomunikacniModul

#endif // KOMUNIKACNIMODUL_H

#ifndef KOMUNIKACNIMODUL_TEXTS_H
#define KOMUNIKACNIMODUL_TEXTS_H

// Public face of the communication module (KomunikacniModul.h includes it):
// every text the user sees and the sentence templates of the explanations.
// They need no widget and no application object, so the explanations and the
// puzzle reader use them without a window.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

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

// The board's own messages and entries: the status bar after a solve or a
// failed one, and the cells' context menu.
extern const QString status_unique_solution;
extern const QString status_several_solutions;
extern const QString status_no_blamed_digit;
extern const QString copy_board_text;
extern const QString back_to_puzzle_text;

// A window for everyone: the undo history, pastes that say what they did,
// the marks in words, the names a screen reader reads and the search in the
// explanation.
extern const QString status_undone;
extern const QString status_redone;
extern const QString status_nothing_to_undo;
extern const QString status_nothing_to_redo;
// A cell's state beyond its digit, after cell_given_description and the
// others, for a screen reader.
extern const QString cell_clash_description;
extern const QString cell_blamed_description;
extern const QString cell_explained_description;
extern const QString cell_second_solution_description;
extern const QString cell_removable_description;
extern const QString cell_smallest_blame_description;
extern const QString board_name;
extern const QString mode_box_name;
extern const QString coordinate_box_name;
extern const QString explanation_area_name;
extern const QString find_field_name;
extern const QString find_action_text;
extern const QString undo_action_text;
extern const QString redo_action_text;
extern const QString paste_refused_blank;
extern const QString paste_refused_form;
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
// Learning by playing: the game's controls and options, what a screen reader
// says of an entry and of notes, and the status bar's notes on the game.
extern const QString play_button_text;
extern const QString end_game_text;
extern const QString game_menu_text;
extern const QString notes_mode_text;
extern const QString fill_notes_text;
extern const QString check_game_text;
extern const QString remove_notes_automatically_text;
extern const QString show_errors_at_once_text;
extern const QString show_clock_text;
extern const QString cell_entry_description;
extern const QString cell_wrong_entry_description;
extern const QString cell_notes_without_solution_description;
extern const QString play_refused_clash;
extern const QString play_refused_no_solution;
extern const QString play_refused_several_solutions;
extern const QString game_started_status;
extern const QString game_ended_status;
extern const QString game_resumed_status;
extern const QString game_solved;
// Puzzles for learners and setters: the new puzzle by level, the rating, the
// setter's notes in the status bar, and the command line without a window.
extern const QString new_puzzle_text;
extern const QString minimal_puzzle_note;
extern const QString second_solution_note;
extern const QString search_cancelled_note;
extern const QString generating_progress;
// The cancel button of a long task's progress window.
extern const QString cancel_text;
extern const QString smallest_blame_progress;
// The progress windows of the questions a solve, a failed solve and a hint
// ask.
extern const QString solution_notes_progress;
extern const QString blamed_givens_progress;
extern const QString hint_progress;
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

// The note after a failed solve that names the given digits to blame, by
// their field indices; singular for one, plural for more.
QString status_blamed_digits(const std::vector<int> &fields);
// Why a pasted text filled no cell: too long, holding a character no puzzle
// holds, a line of nine pieces with a piece that is no number 0-9 (the line
// counted from 1), or the wrong number of fields.
QString paste_refused_too_long(qsizetype characters);
QString paste_refused_character(const QString &character);
QString paste_refused_number(int line, const QString &piece);
QString paste_refused_count(int fields);
// A search in the explanation that found nothing.
QString find_not_found(const QString &text);
// A field explanation's board snapshot read out in words, row by row: the
// digits, the empty fields counted, the explained field named.
QString snapshot_row(int row, const QStringList &entries);
QString snapshot_empty_fields(int count);
extern const QString snapshot_explained_field;
QString snapshot_heading(const QString &coordinates);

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
// "v jiném řešení je zde číslice 7", of a field where a second solution
// differs.
QString cell_second_solution_digit_description(int digit);
QString cell_rejected_description(const QString &digits);
QString hint_shown_status(int field, int digit);
QString hint_written_status(int field, int digit);
// Learning by playing. "poznámky 2, 6" of a field's notes; of a field of a
// shown solution where the player's digit was another one; the check's
// counts; "Sudoku je vyřešené." with the time played, and the time alone
// for the status bar ("Čas: 12:05"), both in minutes and seconds (hours
// too from an hour on).
QString cell_notes_description(const QString &digits);
QString cell_corrected_entry_description(int digit);
QString check_result_status(int wrong_entries, int notes_without_solution);
QString game_solved_in(qint64 milliseconds);
QString play_time(qint64 milliseconds);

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
// Puzzles for learners and setters. A level is 1 (easy) to 4 (very hard).
// The level as a word, "lehké" to "velmi těžké"; its menu entry, "Lehké" to
// "Velmi těžké"; the level named on the command line by its word or number,
// 0 when it is neither.
QString level_word(int level);
QString level_menu_entry(int level);
int level_from_text(const QString &text);
// "Sudoku č. 123, obtížnost střední."
QString generated_puzzle_status(quint64 number, int level);
// The person's rating after a solve: the level and the hardest technique
// its path needs, by the technique's name.
QString human_rating_note(int level, const QString &hardest, bool search_needed);
// A printed page's person's path: its heading, and one step of it, "Krok 3:"
// and the step's sentence.
extern const QString person_path_heading;
QString person_path_step(int step, const QString &sentence);
QString removable_givens_note(int count);
// A single given to add, or several digits of the shown solution to add, by
// their fields' coordinates (the first few of a long list).
QString single_given_proposal(const QString &coordinates, int digit);
QString several_givens_proposal(const QStringList &coordinates);
QString smallest_blame_note(int count);
QString unknown_level(const QString &text);
QString bad_seed(const QString &text);
// --seed in range whose count reaches past the largest number: the last
// puzzle's number, in decimal.
QString last_number_too_large(const QString &last_number);
QString check_file_not_readable(const QString &path);
// --check of a device, a FIFO, a folder or a socket.
QString check_file_not_regular(const QString &path);
// Standard output that takes nothing more: a full disk, a closed output.
QString output_not_written(const QString &reason);

// --- A person's techniques and the sentences of their steps --------------

// The Czech name of a technique by its place in the order of
// BazeZnalosti::Technique, from 0 (naked single) to 21 (the search); empty
// for a place outside it.
QString technique_name(int technique);
// "C1 a C5", "1, 3 a 8": items joined by commas and "a" before the last.
QString listed(const QStringList &items);
// Lines in a sentence: "v řádcích 1 a 5", "ve sloupcích B a F".
QString in_rows(const std::vector<int> &rows);
QString in_columns(const std::vector<int> &columns);
// What a step takes away: "2 z pole C3", "4 z polí A4 a H4", each digit
// with its fields (or each field with its digits), and "odebereme" before
// them all.
QString digit_from_fields(int digit, const std::vector<int> &fields);
// "2, 6 a 9 z pole E4": digits listed, from one field.
QString digits_from_field(const QString &digits, int field);
QString removing(const QStringList &digits_from_fields);
// The sentences of the steps; each takes the technique's name, fields as
// indices and units as finished texts ("v řádku 4"), and ends with a full
// stop and no line feed.
QString naked_single_step(const QString &name, int field, int digit);
QString hidden_single_step(const QString &name, const QString &unit, int digit, int field);
// Pointing, claiming and the fish: the digit of where may stand only in
// only, so it leaves the rest of only.
QString locked_step(const QString &name, const QString &where, int digit, const QString &only, const QString &removed);
QString naked_subset_step(const QString &name, const std::vector<int> &fields, const QString &digits,
                          const QString &unit, const QString &removed);
QString hidden_subset_step(const QString &name, const QString &unit, const QString &digits,
                           const std::vector<int> &fields, const QString &removed);
// Two strong links, first a-b in one unit and second c-e in another, with a
// and c in the unit shared.
QString two_links_step(const QString &name, int digit, const QString &first, int a, int b, const QString &second, int c,
                       int e, const QString &shared, const QString &removed);
QString xy_wing_step(const QString &name, int pivot, int a, int b, int x, int y, int z, const QString &removed);
QString xyz_wing_step(const QString &name, int pivot, int a, int b, int x, int y, int z, const QString &removed);
QString w_wing_step(const QString &name, int a, int b, int x, int y, const QString &unit, int p, int q,
                    const QString &removed);
// An X-chain: its start ("nebude-li v poli A1, bude v poli A6"), each
// further pair of links (", pak ne v poli E6, a tak v poli E2"), and its end.
QString x_chain_start(const QString &name, int digit, int start, int first_link);
QString x_chain_link(int without, int with);
QString x_chain_end(int start, int end, const QString &removed);
// An XY-chain: its start, each further field with the digit it then takes,
// and its end.
QString xy_chain_start(const QString &name, int start, int end_digit, int start_digit);
QString xy_chain_link(int field, int digit);
QString xy_chain_end(int end_digit, int start, int end, const QString &removed);
// A contradiction: the digit tried, and the reason as why_not_reason makes it.
QString contradiction_step(const QString &name, int field, int digit, const QString &reason);
QString search_step_text(const QString &name, int fields);
// How a path ends when it cannot teach the whole puzzle.
extern const QString path_without_solution;
extern const QString path_of_several_solutions;
// The command line's --steps and --technique, and why they are refused.
extern const QString steps_option_description;
extern const QString steps_option_value;
extern const QString technique_option_description;
extern const QString technique_option_value;
extern const QString one_batch_option;
extern const QString technique_needs_generate;
QString unknown_technique(const QString &text);
QString technique_above_level(const QString &technique, int level);
QString technique_not_found(const QString &technique, int level);

// --- The hint that teaches, the person's path walked, practice -----------

// The hint's first stage: the technique and where its pattern lives, "%1
// %2." ("Skrytá jednička v řádku 4."), or for the locked candidates, whose
// names say where already, "Zamčené číslo ve čtverci 3x3 D3–F5.". The
// places of the techniques without a unit of their own: a wing around its
// middle field, an XY-chain from its first field, an X-chain by its digit,
// a contradiction in its field.
QString hint_technique(const QString &name, const QString &where);
QString hint_locked_candidate(const QString &where);
QString around_field(int field);
QString from_field(int field);
QString with_digit(int digit);
QString in_field(int field);
// The second stage: "Všimněte si polí C1 a C5."
QString hint_pattern(const std::vector<int> &fields);
// Where no technique goes on; the search's step follows.
extern const QString hint_only_search;
// A wrong digit of the player's, and notes without the solution's digit.
QString hint_wrong_entry(int field, int digit);
QString hint_notes_without_solution(int field);
// The status bar: what the next press does, and what the last one did.
extern const QString hint_next_shows_fields;
extern const QString hint_next_shows_step;
extern const QString hint_next_removes;
QString hint_next_places(int field, int digit);
QString hint_next_erases(int field);
QString hint_next_refills(int field);
QString hint_removed_status(const QStringList &digits_from_fields);
QString hint_erased_status(int field, int digit);
QString hint_refilled_status(int field);
// The step view's two walks, and the person's path in the text area: its
// heading and its line for each step, "Krok  1: " and the step's sentence.
extern const QString algorithm_path_text;
extern const QString person_path_text;
extern const QString human_path_heading;
QString human_path_line(int step, const QString &sentence);
// Practice: the entry of the new puzzle's menu, its dialog, the progress
// while a puzzle is sought, and the status once it is played (the note
// beside it names the puzzle as generated_puzzle_status does).
extern const QString practice_technique_text;
extern const QString practice_dialog_title;
extern const QString practice_dialog_label;
QString practice_progress(const QString &technique);
QString practice_status(const QString &technique);

} // namespace KomunikacniModul

#endif // KOMUNIKACNIMODUL_TEXTS_H

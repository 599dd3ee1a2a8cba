#ifndef KOMUNIKACNIMODUL_LOADING_TEXTS_H
#define KOMUNIKACNIMODUL_LOADING_TEXTS_H

// Public face of the communication module for the full edition only: the
// texts of loading puzzles, collections, saving, printing and PDF. Only the
// full edition's files include it; their definitions are built into the
// full edition alone (KomunikacniModul_loading_texts.cpp).

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace KomunikacniModul {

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

// --- Puzzles in and out: collections, saving, printing and PDF -----------

// The open dialog's second filter.
extern const QString all_files_filter;
// A long read or print: its progress window.
extern const QString reading_file;
extern const QString preparing_document;
// Moving through a collection of puzzles, one to a line.
extern const QString collection_menu;
extern const QString previous_puzzle;
extern const QString next_puzzle;
extern const QString first_puzzle;
extern const QString last_puzzle;
// "Sudoku 3 z 95", and with the puzzle's name "Sudoku 3 z 95 – Easter
// Monster"; "Sudoku – Easter Monster" for the one puzzle of a file.
QString puzzle_position(qint64 position, qint64 count, const QString &name = QString());
QString named_puzzle(const QString &name);
// What became of a collection's lines that hold no puzzle.
QString skipped_line(qint64 line);
QString skipped_lines(qint64 count, qint64 first_line);
extern const QString collection_changed;
// Saving the puzzle, in the nine-row form or on one line.
extern const QString output_menu;
extern const QString save_puzzle;
extern const QString save_dialog_title;
extern const QString rows_filter;
extern const QString one_line_filter;
extern const QString sdk_filter;
// The open dialog's filter of every puzzle file the program reads.
extern const QString puzzle_files_filter;
// A game saved in Playing, and its file's filter.
extern const QString save_game_dialog_title;
extern const QString saved_game_filter;
QString save_failed(const QString &path, const QString &reason);
// Why a save failed when the disk took only part of the file.
extern const QString write_cut_short;
// Why an output is refused before anything is written: the path names the
// file being read, or something that is no regular file; and why a written
// file was not put in place.
QString output_is_input(const QString &path);
QString output_not_regular_file(const QString &path);
extern const QString output_became_special;
// --pdf of many puzzles: how far it has come, as a line, and as a
// percentage on a terminal.
QString pdf_progress(qint64 done, qint64 total);
QString pdf_progress_percent(int percent, qint64 done, qint64 total);
// Printing and PDF.
extern const QString print_puzzle;
extern const QString export_pdf;
extern const QString print_collection;
extern const QString export_collection_pdf;
// A worksheet of new puzzles: its menu entry and the two questions asked.
extern const QString export_new_worksheet;
extern const QString new_worksheet_title;
extern const QString new_worksheet_level;
extern const QString new_worksheet_count;
extern const QString print_field_explanations;
extern const QString print_person_path;
extern const QString pdf_dialog_title;
extern const QString pdf_filter;
QString pdf_failed(const QString &path, const QString &reason);
extern const QString print_failed;
// The printed pages' headings.
extern const QString document_puzzle_heading;
extern const QString document_solution_heading;
extern const QString document_fields_heading;
// A collection's worksheet: each puzzle by its place in the collection and,
// when its line gives one, its name ("Sudoku 3 – Easter Monster").
QString worksheet_puzzle(qint64 number, const QString &name = QString());
QString worksheet_solution(qint64 number);
// A worksheet of new puzzles: the heading's lines, with the level and how a
// puzzle is made again from its number, and each puzzle by its number.
QStringList generated_worksheet_heading(int level);
QString generated_worksheet_puzzle(quint64 number);
QString generated_worksheet_solution(quint64 number);
// The foot of every printed page: "Řešitel sudoku 1.0 · 12. 5. 2025 ·
// strana 2".
QString document_footer(const QString &version, const QDate &date, int page);
// The command line's PDF without a window.
extern const QString pdf_option_description;
extern const QString pdf_option_value;
extern const QString explanations_option_description;
extern const QString person_path_option_description;
extern const QString pdf_needs_puzzle_file;
extern const QString explanations_need_pdf;
extern const QString person_path_needs_pdf;
// The text area's copy that keeps the board snapshots aligned.
extern const QString copy_as_html;

} // namespace KomunikacniModul

#endif // KOMUNIKACNIMODUL_LOADING_TEXTS_H

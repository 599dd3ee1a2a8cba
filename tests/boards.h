#ifndef TESTS_BOARDS_H
#define TESTS_BOARDS_H

// Boards and helpers shared by the tests and the benchmark, built once as a
// small library that both link.

#include "BazeDat.h"
#include "BazeZnalosti.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace Boards {

using BazeDat::Board;

// 81 characters row by row, '0' or '.' for an empty field.
Board parse(const char *text);
QString format(const Board &board);
// "A0" for field 0, written without the communication module.
QString coordinate(int field);
// The board's nine rows as a puzzle file holds them, "5 3 0 0 7 0 0 0 0"
// and so on, each followed by row_suffix and line_end.
QByteArray rows_of(const Board &board, const QByteArray &line_end = "\n", const QByteArray &row_suffix = "");
// Writes content to the file name in folder and returns its path; stops the
// test program when it cannot.
QString write_file(const QString &folder, const QString &name, const QByteArray &content);

// A puzzle file's content read the plain way, apart from the program's
// reader: decoded whole in the platform's default encoding, split at every
// line end and then at every space, and each piece of a nine-piece line read
// as a sign and digits by a pattern and QString::toInt. The content loads
// when those lines give 81 numbers, all 0-9.
//
// Otherwise the content, a byte order mark set aside, is split into lines
// at every line end and each line, taken byte for byte, matched by patterns:
// blank, a comment, or a puzzle line (white space, 81 of 0-9 and ".", then
// nothing or white space and anything). The content then loads as a
// collection when it has a puzzle line, with its first puzzle on the board.
//
// Otherwise content of at most 64 KiB, decoded whole, is cut into lines
// trimmed of white space: an .sdk file when, its blank lines left out and
// the lines beginning with "#" at its start, it is nine rows matched by a
// pattern or sections of them; else a drawn grid when its lines, white
// space taken out, are lines of the grid or nine rows of nine fields with
// bars.
struct PlainReading
{
    bool loads = false;
    Board board{}; // when it loads
    bool nine_rows = false; // loaded as nine rows
    bool sdk = false; // loaded as an .sdk file
    bool drawn_grid = false; // loaded as a drawn grid
    // Every puzzle line's puzzle, in file order, and the lines that are
    // neither blank, comments nor puzzles, counted from 1.
    std::vector<Board> collection;
    std::vector<qint64> skipped_lines;
};
PlainReading read_plainly(const QByteArray &content);

Board sample();
// The fields and digits the search fills the sample with, in order ("E4 5").
QStringList sample_sequence();
Board empty();
// The sample's solved board, and the empty board's.
Board solved_sample();
Board solved_empty();
// Digit 1 in fields 0, 12, 33, 70 and 5 in field 26: box 2 has no place for a 1.
Board no_place_for_one();
// 1-8 in fields 1-8 and 9 in field 9: field 0 has no candidate.
Board field_zero_blocked();
Board four_in_field_zero();
// The empty board's solution with fields 0 and 15 emptied and field 9 set to
// 1; with_six_emptied empties field 6 as well.
Board blocked_solution(bool with_six_emptied);
// 19 digits, no rule broken, no solution.
Board nineteen_digits();

struct NamedBoard
{
    QString name;
    Board board;
};
// The well-known puzzles of tests/data/famous.txt.
std::vector<NamedBoard> famous();
// One of them by name; stops the test program when it is missing.
Board famous_board(const QString &name);

// Boards climbed to be slow for one question a click asks, each named by
// the question and what the board is.
std::vector<NamedBoard> question_climbed_boards();
// Climbed further against the smallest set to blame: puzzles without a
// solution whose smallest set takes the longest proofs, named by its size.
std::vector<NamedBoard> smallest_set_climbed_boards();

// Boards on which the plain search makes from tens of millions to billions
// of forward assignments.
struct TrapBoard
{
    QString name;
    Board board;
    bool solvable;
    std::uint64_t plain_assignments;
};
std::vector<TrapBoard> plain_search_traps();
// Boards on which the exact completion search of ExactCompletionTest takes
// seconds for one question, while the plain search ends within tens of
// millions of forward assignments, two of them within a few hundred.
std::vector<TrapBoard> completion_search_traps();

// Loads the board into the working board and runs fill, check and search.
// Returns the search's result; false also when the check refuses the board.
bool solve(BazeZnalosti::Sudoku &sudoku, const Board &board);
// A solver that has solved the board, or nothing when it has no solution.
std::unique_ptr<BazeZnalosti::Sudoku> solved(const Board &board);
// The solution the search finds for the board; all 0 when it has none.
Board solution_of(const Board &puzzle);
// Empty when the guarded search left what the plain search left (stack,
// nodes, lists, count) with no more forward assignments; else what differs.
QString compare_searches(const BazeZnalosti::Sudoku &guarded, const BazeZnalosti::Sudoku &plain);

// True when two distinct fields share a row, a column or a box.
bool related(int a, int b);
// The digits that no field related to field holds on board, ascending: a
// field's candidates counted by the rules alone, apart from the knowledge
// base. The field's own digit does not count.
std::vector<int> free_digits(const Board &board, int field);

// Random boards for property tests.
Board random_solution(std::mt19937 &random);
Board random_consistent_board(std::mt19937 &random, int digits);
// A random solution with 36 random fields emptied (some twice, so fewer) and
// `wrong` of its givens changed to other digits, each change clashing with
// no given: a dense puzzle whose solution the changes have taken away.
Board mistyped_solution(std::mt19937 &random, int wrong);
// A puzzle with exactly one solution, made by emptying fields of a random
// solution for as long as the solution stays unique.
Board random_unique_puzzle(std::mt19937 &random);
bool has_unique_solution(const Board &board);
// A mixed set: random consistent boards of 14 to 30 digits, then puzzles with
// one solution, each followed by a copy with one given digit changed and a
// copy with one digit added.
std::vector<Board> generated_boards(std::mt19937 &random, int consistent, int puzzles);

} // namespace Boards

#endif // TESTS_BOARDS_H

#ifndef VYSVETLOVACIMODUL_H
#define VYSVETLOVACIMODUL_H

// Public face of the explanation module: turns the solver's stack of step
// records and its graph into Czech explanations. It keeps no state, and only
// reads the solver it explains; the one exception is find_hint, which has
// the first step of a board found on a solver handed to it for that purpose.
//
// A field explanation shows the board as it stood just before the field was
// filled. That snapshot is a separate board of display entries (a digit, the
// blank marker for fields filled later or not yet, "x" for the explained
// field), so the solver is only read; the scans below read the snapshot in
// place of the solver's node values.

#include "BazeDat.h"
#include "BazeZnalosti.h"
#include "BazeZnalosti_techniques.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace VysvetlovaciModul {

// The whole procedure, one sentence per step record; "Bylo zadáno vyřešené
// sudoku." (without a line feed) for an empty stack.
QString explain_solution_procedure(const BazeZnalosti::Stack &stack);

// "1, 2, 5" for [1, 2, 5]; empty for an empty array.
QString get_array_string(const std::vector<int> &array);
// The elements before the first one equal to number, as get_array_string
// writes them; all of them when number does not occur.
QString get_numbers_before(const std::vector<int> &array, int number);

// Why the field with the given coordinate ("C0") holds its digit. Empty when
// the coordinate names no field, or names a field that was neither given nor
// filled by the search.
QString explain_tile_value_choice(const QString &coordinates, const BazeZnalosti::Sudoku &sudoku);

// The board snapshot of a field explanation: the solver's digits, the blank
// marker for the fields filled after the field with the given index, the
// position marker for the field itself.
BazeZnalosti::DisplayBoard board_before_field(const BazeZnalosti::Sudoku &sudoku, int index);

// The board snapshot of the explanation of the field with the given
// coordinate in words, for a screen reader: row by row, the digits, the
// empty fields counted, the explained field named. Empty when the
// explanation has no snapshot.
QString snapshot_in_words(const QString &coordinates, const BazeZnalosti::Sudoku &sudoku);

// "G6" gives 60; the column letter may be lower case and only the first two
// characters are read. -1 when they name no field.
int coordinates_to_index(const QString &coordinates);

// The records after the first record of the field number; empty when it has
// none.
BazeZnalosti::Stack get_array_after(const BazeZnalosti::Stack &array, int number);
// The 1-based position of the first record of the field number; 0 when it
// has none.
int get_step(const BazeZnalosti::Stack &array, int number);

// The reasoning after the snapshot: what the row, the column and the box held,
// which digits that leaves, and which of them the search took.
QString explain_values(const BazeZnalosti::Sudoku &sudoku, const BazeZnalosti::DisplayBoard &snapshot, int index,
                       int index_value);

// One scan over the neighbour positions [index_range.first, index_range.second)
// of the snapshot; removes the digits it finds from all_possible_colors and
// says what it found, prefixed by where.
QString colors_in_row_or_column(const std::vector<int> &neighbours, const BazeZnalosti::DisplayBoard &sudoku,
                                std::vector<int> &all_possible_colors, const QString &where,
                                std::pair<int, int> index_range);
// The same over the fields of the box (grid, the explained field included).
QString colors_in_grid(const std::vector<int> &grid, const BazeZnalosti::DisplayBoard &sudoku,
                       std::vector<int> &all_possible_colors);

// Removes every element of colors from array.
void add_colors(std::vector<int> &array, const std::vector<int> &colors);

// --- A puzzle's whole story, for a printed page (VysvetlovaciModul_puzzle_story.cpp)

// What a printed page says about one puzzle.
struct PuzzleStory
{
    enum class Outcome { solved, rules_broken, no_solution };

    BazeDat::Board puzzle{};
    Outcome outcome = Outcome::no_solution;
    // When solved: the solution, and whether it is the puzzle's only one.
    BazeDat::Board solution{};
    bool unique = false;
    // When solved: explain_solution_procedure's text.
    QString procedure;
    // When solved and asked for: the explanation of every field as
    // explain_field gives it, the given fields in reading order first, then
    // the filled ones in the order of their steps, as the procedure names
    // them.
    std::vector<QString> field_explanations;
    // When solved and asked for: the person's path (BazeZnalosti::human_path),
    // a line a step ("Krok 1: Skrytá jednička: …"), then what the path's end
    // says, when it says anything.
    std::vector<QString> person_path;
};

// The story of a puzzle that sudoku has solved (the search succeeded);
// unique as the caller has counted it.
PuzzleStory explain_solved_puzzle(const BazeZnalosti::Sudoku &sudoku, bool unique, bool with_field_explanations,
                                  bool with_person_path = false);
// --- Stepping through a solve ----------------------------------------------
// Steps are numbered from 1, as the procedure numbers them; the functions
// read a solver after a successful search.

// The board as it stood before step: the given digits and those of steps 1
// to step - 1, every other field 0. Step 1 gives the puzzle, a step past the
// last the solution.
BazeDat::Board board_before_step(const BazeZnalosti::Sudoku &sudoku, int step);

// The procedure's sentence for one record ("Krok  1: Do pole E4 lze doplnit
// pouze číslo 5. …"), as explain_solution_procedure writes it.
QString explain_step(int step, const BazeZnalosti::Step &record);

// The explanation of the field filled at step, as explain_field gives it;
// empty for a step outside the stack.
QString explain_step_field(const BazeZnalosti::Sudoku &sudoku, int step);

// --- Why a rejected digit fails -------------------------------------------

// explain_tile_value_choice, followed, for a field the search filled after
// rejecting smaller digits, by one line per rejected digit that says why it
// leads to no solution.
QString explain_field(const QString &coordinates, const BazeZnalosti::Sudoku &sudoku);

// The lines for the digits the search rejected at step, smallest first;
// empty when it took the first digit of its list.
QString explain_rejected_digits(const BazeZnalosti::Sudoku &sudoku, int step);

// Why digit in field of board leads to no solution: the chain of forced steps
// to a dead end that BazeZnalosti::find_forced_contradiction finds, or, when
// there is none, that only a full search shows it. Expects a board on which
// the digit has been found to lead to no solution.
QString explain_why_not(const BazeDat::Board &board, int field, int digit);
// The reason of such a line: the forced steps and the dead end they reach
// ("pole H0 by muselo mít číslo 9 a pole F0 by pak nemělo žádnou možnou
// číslici"), for a contradiction that find_forced_contradiction found.
QString forced_chain_reason(const BazeZnalosti::ForcedContradiction &found);
// A unit as a sentence names it where something is: "v řádku 4", "ve sloupci
// C", "ve čtverci 3x3 D3–F5".
QString unit_in_sentence(const BazeZnalosti::Unit &unit);

// --- A person's steps (VysvetlovaciModul_human_step.cpp) -------------------

// The Czech sentence of a step of a person's path, which a learner can check
// on the board as it stood before the step: "Skrytá jednička: v řádku 4
// může číslo 5 stát jen v poli B4."
QString explain_human_step(const BazeZnalosti::HumanStep &step);
// What the path's end says beside its steps: why it stops short for a
// puzzle without a solution, that the search filled one of several
// solutions; empty when it needs no note.
QString explain_path_end(const BazeZnalosti::HumanPath &path);
// The hint's first stage for a step: its technique and where to look
// ("Skrytá jednička v řádku 4."), without the pattern's fields or digits.
QString explain_technique_and_place(const BazeZnalosti::HumanStep &step);
// What a step takes away, each digit with its fields or each field with
// its digits, whichever takes fewer words: "2 z pole C3", "7 z pole C8".
QStringList removals_in_words(const BazeZnalosti::HumanStep &step);
// The whole path, as the procedure lists the search's steps: a heading, then
// line k for step k ("Krok  1: Skrytá jednička: …"), then the path's end
// note when it has one; a path without steps gives the procedure's answer
// for a puzzle entered solved.
QString explain_human_path(const BazeZnalosti::HumanPath &path);

// --- A hint for the next step ---------------------------------------------

// What the hint button answers for a board as typed: the first step of the
// procedure that ŘEŠIT would show for it, or why there is none.
struct Hint
{
    enum class Answer { next_step, clash, no_solution, solved };
    Answer answer = Answer::solved;
    // next_step: step 1 of the procedure, its sentence and the explanation
    // of its field.
    BazeZnalosti::Step step;
    QString text;
    // clash: the fields whose digits clash; no_solution: the given digits
    // whose removal alone would leave a solution.
    BazeZnalosti::FieldSet fields;
};

// The first step of the procedure that ŘEŠIT would show for board, found on
// solver without the whole search (Sudoku::solve_first_step). The solver is
// the hint's own: the call resets it and leaves it holding the board with
// that one step; the working board stays as it is. The board holds digits
// 0-9.
Hint find_hint(BazeZnalosti::Sudoku &solver, const BazeDat::Board &board);

// --- The hint that teaches (VysvetlovaciModul_teaching_hint.cpp) -----------

// What the hint that teaches answers for: the board as it stands (givens and
// the player's digits) and the digits a person keeps for each empty field
// (a player's notes where the field has any, else its candidates). In a
// game, also the solution the player's digits are checked against; without
// one no digit counts as the player's.
struct HintQuestion
{
    BazeDat::Board board{};
    BazeZnalosti::CandidateBoard candidates{};
    std::optional<BazeDat::Board> solution;
};

// The first step of a person's path from the board as it stands, given in
// stages, one more with each press of the hint. The last stage applies it.
struct TeachingHint
{
    enum class Answer {
        // A digit of the player's that is not the solution's: said, then
        // taken away.
        wrong_entry,
        // An empty field whose notes lack the solution's digit: said, then
        // its candidates put back as its notes.
        notes_without_solution,
        // A technique's step: the technique and where, the fields of its
        // pattern, what it places or takes away, then applied.
        step,
        // Where no technique goes on: the search's step, as find_hint gives
        // it, then its digit written.
        search,
        // As find_hint answers them; nothing to apply.
        clash,
        no_solution,
        solved,
    };
    Answer answer = Answer::solved;
    // wrong_entry and notes_without_solution: the field; wrong_entry: the
    // player's digit there.
    int field = -1;
    int digit = 0;
    // step: the step, and the grid it was found on (the board and the digits
    // kept, less those the board's rules rule out).
    BazeZnalosti::HumanStep step;
    BazeZnalosti::CandidateGrid grid;
    // search, clash and no_solution: find_hint's answer.
    Hint search;

    // How many presses the hint takes, the last one applying it: 4 for a
    // step, 2 for what the search, a wrong digit or the notes answer, 1 for
    // an answer with nothing to apply.
    int stages() const;
};

// The hint for the question. A wrong digit of the player's comes first (the
// lowest field), then notes without the solution's digit, then the step
// next_human_step finds; where that is the search's, or there is none,
// find_hint answers on solver, the hint's own.
TeachingHint find_teaching_hint(BazeZnalosti::Sudoku &solver, const HintQuestion &question);

// What a stage (1 to hint.stages()) shows: the text area, each stage's line
// after those before it, and the status bar, which says what the next press
// does or, at the last stage, what it did.
struct HintStage
{
    QString text;
    QString status;
};
HintStage explain_hint_stage(const TeachingHint &hint, int stage);

} // namespace VysvetlovaciModul

#endif // VYSVETLOVACIMODUL_H

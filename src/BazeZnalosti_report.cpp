// Everything the knowledge base can say about one puzzle, asked in the order
// the window asks it: the rules, the search, then the questions that apply.

#include "BazeZnalosti_questions.h"

namespace BazeZnalosti {

using BazeDat::Board;

bool solve_apart(Sudoku &sudoku, const Board &puzzle)
{
    sudoku.reset_sudoku();
    for (std::size_t field = 0; field < puzzle.size(); ++field) {
        Node &node = sudoku.graph.nodes[field];
        node.value = puzzle[field];
        node.defined = puzzle[field] != 0;
        sudoku.number_of_filled_fields += node.defined ? 1 : 0;
    }
    return sudoku.control_input_data() && sudoku.find_solution_of_sudoku();
}

PuzzleReport examine_puzzle(Sudoku &sudoku, const Board &puzzle, const KeepGoing &keep_going)
{
    PuzzleReport report;
    report.puzzle = puzzle;
    report.clashes = clashing_fields(puzzle);
    if (report.clashes.any())
        return report;

    if (solve_apart(sudoku, puzzle)) {
        Board solution{};
        for (std::size_t field = 0; field < solution.size(); ++field)
            solution[field] = sudoku.graph.nodes[field].value;
        report.solution = solution;
        report.rating = rate(sudoku.stack);
    }
    sudoku.reset_sudoku();
    if (!report.solution) {
        report.blame = sudoku.givens_to_blame(puzzle);
        if (report.blame->none())
            report.smallest_blame = sudoku.smallest_set_to_blame(puzzle, keep_going);
        return report;
    }

    const Board &solution = *report.solution;
    report.other_solution = sudoku.other_solution(puzzle, solution);
    if (!report.other_solution) {
        report.solutions = 1;
        report.removable = sudoku.removable_givens(puzzle, solution);
        report.minimal = report.removable.none();
    } else {
        report.solutions = 2;
        report.proposal = sudoku.givens_for_uniqueness(puzzle, solution);
    }
    return report;
}

} // namespace BazeZnalosti

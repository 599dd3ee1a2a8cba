#ifndef BENCH_WHOLE_CLICK_H
#define BENCH_WHOLE_CLICK_H

// What the window asks of its solver on a click on ŘEŠIT, replayed without a
// window in the window's order, and the boards the benchmark asks it on. The
// solvers come in the two states a click meets them in: brand-new, as the
// window builds them, and warmed by one earlier click.

#include "BazeDat.h"
#include "BazeZnalosti.h"

#include <QString>

#include <memory>
#include <vector>

namespace WholeClick {

// The check and the search; after a solve the other solution (which tells one
// solution from several), the person's rating and then the removable givens
// or the proposal; after a failed search the givens to blame and, when none
// is, a smallest set of them.
void click(BazeZnalosti::Sudoku &sudoku, const BazeDat::Board &board);

// A solver as the window builds it: its questions prepared, nothing asked
// yet.
std::unique_ptr<BazeZnalosti::Sudoku> brand_new();
// The same after one earlier click, on the sample puzzle the full edition
// starts with.
std::unique_ptr<BazeZnalosti::Sudoku> warmed();

// Solutions with 36 fields emptied and `wrong` givens changed, none of which
// alone is to blame; a smallest set is as large as `wrong` or a little less.
std::vector<BazeDat::Board> mistyped_boards(int wrong, int count);

struct NamedSet
{
    QString name;
    std::vector<BazeDat::Board> boards;
};
// Every board the questions are timed on, by set: the boards climbed against
// single questions and those climbed further against the smallest set to
// blame, the hill-climbed set of the guarded search, the blame
// climber's set, the traps of both exact searches, the famous puzzles and the
// mistyped ones.
std::vector<NamedSet> question_sets();

} // namespace WholeClick

#endif // BENCH_WHOLE_CLICK_H

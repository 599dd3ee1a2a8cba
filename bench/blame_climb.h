#ifndef BENCH_BLAME_CLIMB_H
#define BENCH_BLAME_CLIMB_H

// Boards made to be slow for the click on a puzzle without a solution: the
// search that fails, then the givens to blame. Each climb starts from a
// sparse random board and keeps every change of one given (added, removed or
// changed) that leaves a board without a solution whose click costs more.
// The cost is counted, not timed, in the unit of the guard's cost model (a
// forward assignment of the plain search, about 40 ns): the failed search's
// own figures, and the questions about the givens, each node of the exact
// search with Hall's check and each SAT question and conflict at its price.
// Every board is asked of a new solver, so that its cost does not depend on
// the boards before it; the same seed gives the same boards on every run.

#include "BazeDat.h"

#include <cstdint>
#include <vector>

namespace BlameClimb {

struct ClimbedBoard
{
    BazeDat::Board board;
    std::uint64_t cost;
};

// The counted cost of the click on board with a new solver; 0 for a board
// with a solution or with givens that clash.
std::uint64_t click_cost(const BazeDat::Board &board);

// One board per climb, every climb trying steps changes, costliest first.
std::vector<ClimbedBoard> climb(std::uint32_t seed, int climbs, int steps);

// The climbed boards the benchmark times: 12 climbs of 1,500 steps, seed 17,
// climbed once per run.
const std::vector<ClimbedBoard> &benchmark_boards();

} // namespace BlameClimb

#endif // BENCH_BLAME_CLIMB_H

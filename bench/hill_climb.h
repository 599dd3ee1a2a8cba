#ifndef BENCH_HILL_CLIMB_H
#define BENCH_HILL_CLIMB_H

// Boards made to be slow for the guarded search: each climb starts from a
// sparse random board and keeps every change of one given (added, removed or
// changed) that makes the solve cost more. The cost is counted, not timed
// (forward assignments plus what the completion questions cost, in the same
// unit), and every board is solved by a new solver, so that the cost of a
// board does not depend on what was solved before it; the same seed gives
// the same boards on every run.

#include "BazeDat.h"

#include <cstdint>
#include <vector>

namespace HillClimb {

struct ClimbedBoard
{
    BazeDat::Board board;
    std::uint64_t cost;
};

// The guarded solve's counted cost of board, with a new solver.
std::uint64_t solve_cost(const BazeDat::Board &board);

// One board per climb; every climb tries steps changes.
std::vector<ClimbedBoard> climb(std::uint32_t seed, int climbs, int steps);

// The climbed set the benchmark times: 20 climbs of 3,000 steps, seed 8,
// climbed once per run.
const std::vector<BazeDat::Board> &benchmark_boards();

} // namespace HillClimb

#endif // BENCH_HILL_CLIMB_H

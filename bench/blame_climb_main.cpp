// Prints the boards climbed to be slow for the click on a puzzle without a
// solution, costliest first, each with its counted cost:
//   build/bench/blame_climb [seed] [climbs] [steps]

#include "blame_climb.h"

#include "boards.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const auto seed = static_cast<std::uint32_t>(argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 17);
    const int climbs = argc > 2 ? std::atoi(argv[2]) : 12;
    const int steps = argc > 3 ? std::atoi(argv[3]) : 1500;
    for (const auto &climbed : BlameClimb::climb(seed, climbs, steps))
        std::printf("%s %llu\n", qPrintable(Boards::format(climbed.board)),
                    static_cast<unsigned long long>(climbed.cost));
    return 0;
}

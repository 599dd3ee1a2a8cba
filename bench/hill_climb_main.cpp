// Prints the hill-climbed boards, one per line with its counted cost:
//   build/bench/hill_climb [seed] [climbs] [steps]

#include "hill_climb.h"

#include "boards.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const auto seed = static_cast<std::uint32_t>(argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 8);
    const int climbs = argc > 2 ? std::atoi(argv[2]) : 16;
    const int steps = argc > 3 ? std::atoi(argv[3]) : 200;
    for (const auto &climbed : HillClimb::climb(seed, climbs, steps))
        std::printf("%s %llu\n", qPrintable(Boards::format(climbed.board)),
                    static_cast<unsigned long long>(climbed.cost));
    return 0;
}

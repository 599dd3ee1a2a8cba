// The rating of a puzzle, read off the procedure that the search leaves and
// the user can read step by step.

#include "BazeZnalosti.h"

namespace BazeZnalosti {

Level level_of(int wrong_choices, int choice_steps)
{
    if (wrong_choices >= 4)
        return Level::very_hard;
    if (wrong_choices >= 1)
        return Level::hard;
    return choice_steps > 0 ? Level::medium : Level::easy;
}

Rating rate(const Stack &stack)
{
    Rating rating;
    for (const Step &step : stack) {
        if (step.possible_colors.size() <= 1) {
            ++rating.single_steps;
            continue;
        }
        ++rating.choice_steps;
        if (step.value != step.possible_colors.front())
            ++rating.wrong_choices;
    }
    rating.level = level_of(rating.wrong_choices, rating.choice_steps);
    return rating;
}

} // namespace BazeZnalosti

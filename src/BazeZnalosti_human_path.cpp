// A person's path through a puzzle and the rating that belongs to the
// puzzle, both made of the finders of BazeZnalosti_technique_*.cpp.
//
// The path takes one step at a time: the first technique, in the order of
// Technique, that finds anything, and of its instances the one whose
// pattern starts at the lowest field (for chains, the shortest first). The
// rating goes by rounds instead: the first technique that finds anything,
// and every instance of it applied at once. A round's instances are the same
// for a turned, mirrored or renamed puzzle, so the rating is too. Since a
// pattern stays one when candidates go, both stop climbing at the same
// technique: where the path needs technique T, no technique before T
// finishes the grid, and the rounds find the same.
//
// The solver is asked only when the techniques cannot go on by themselves:
// before the first contradiction, since a puzzle without a solution has
// contradictions everywhere and none of them teaches anything, and where
// nothing applies, to finish with the search.

#include "BazeZnalosti_private.h"
#include "BazeZnalosti_technique_grid.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace BazeZnalosti {

using BazeDat::Board;
using techniques::board_of;
using techniques::Grid;

namespace {

struct TechniqueRow
{
    Technique technique;
    int tier;
    std::string_view id;
};

// One row per technique, in the order of Technique.
constexpr std::array<TechniqueRow, NUMBER_OF_TECHNIQUES> technique_table = {{
    {Technique::naked_single, 1, "naked_single"},
    {Technique::hidden_single, 1, "hidden_single"},
    {Technique::pointing, 2, "pointing"},
    {Technique::claiming, 2, "claiming"},
    {Technique::naked_pair, 2, "naked_pair"},
    {Technique::naked_triple, 2, "naked_triple"},
    {Technique::hidden_pair, 2, "hidden_pair"},
    {Technique::hidden_triple, 2, "hidden_triple"},
    {Technique::x_wing, 3, "x_wing"},
    {Technique::skyscraper, 3, "skyscraper"},
    {Technique::two_string_kite, 3, "two_string_kite"},
    {Technique::xy_wing, 3, "xy_wing"},
    {Technique::w_wing, 3, "w_wing"},
    {Technique::xyz_wing, 3, "xyz_wing"},
    {Technique::swordfish, 3, "swordfish"},
    {Technique::naked_quad, 3, "naked_quad"},
    {Technique::jellyfish, 3, "jellyfish"},
    {Technique::hidden_quad, 3, "hidden_quad"},
    {Technique::x_chain, 4, "x_chain"},
    {Technique::xy_chain, 4, "xy_chain"},
    {Technique::contradiction, 4, "contradiction"},
    {Technique::search, 4, "search"},
}};

const TechniqueRow &row_of(Technique technique) { return technique_table[static_cast<std::size_t>(technique)]; }

constexpr int MOST_ROUNDS_COUNTED = 99;
constexpr int SCORE_PER_PLACE = 100;

bool is_chain(Technique technique) { return technique == Technique::x_chain || technique == Technique::xy_chain; }

// Which of two instances of one technique the path shows first.
bool shown_before(const HumanStep &a, const HumanStep &b)
{
    const auto key = [](const HumanStep &step) {
        std::vector<int> fields = step.pattern;
        std::sort(fields.begin(), fields.end());
        const std::size_t length = is_chain(step.technique) ? step.pattern.size() : 0;
        return std::make_tuple(length, fields, step.digits, step.pattern);
    };
    return key(a) < key(b);
}

// How many solutions a board has (0, 1, or 2 for more), and one of them.
struct Solutions
{
    int count = 0;
    Board solution{};
};

Solutions solutions_of(const Board &board)
{
    SatCompletionTest sat;
    Solutions solutions;
    const auto first = sat.find(board);
    if (!first)
        return solutions;
    solutions.solution = *first;
    solutions.count = sat.find_other(board, *first) ? 2 : 1;
    return solutions;
}

// The digits that lead to a dead end on the last board asked about: they
// depend on the board's digits alone, and a path asks again after every
// elimination.
class DeadEndMemo
{
public:
    const std::vector<Placement> &digits_of(const Board &board)
    {
        if (!known || board != asked) {
            asked = board;
            digits = digits_leading_to_dead_end(board);
            known = true;
        }
        return digits;
    }

private:
    bool known = false;
    Board asked{};
    std::vector<Placement> digits;
};

// The instances of the first technique from first to last, in the order,
// that finds anything on the grid; none when none does.
std::vector<HumanStep> first_finding(const Grid &grid, DeadEndMemo &memo, Technique first, Technique last)
{
    std::vector<HumanStep> found;
    for (const TechniqueRow &row : technique_table) {
        if (row.technique < first)
            continue;
        if (row.technique > last)
            break;
        if (row.technique == Technique::contradiction)
            techniques::add_contradictions(grid, memo.digits_of(board_of(grid)), found);
        else if (const auto finder = techniques::finder_of(row.technique))
            finder(grid, found);
        if (!found.empty())
            break;
    }
    return found;
}

// The search's step from a board that has a solution: every empty field
// with the digit the search gives it, in the order it fills them.
HumanStep search_step(const Board &board)
{
    HumanStep step;
    step.technique = Technique::search;
    Sudoku sudoku;
    if (sudoku.solve(board) == Sudoku::Outcome::solved)
        for (const Step &record : sudoku.stack)
            step.placements.push_back({record.field, record.value});
    return step;
}

// The step to show from the instances of one technique: the first, with
// the shortest chain of forced fields for a contradiction.
HumanStep shown_step(const Grid &grid, std::vector<HumanStep> &found)
{
    HumanStep step = *std::min_element(found.begin(), found.end(), shown_before);
    if (step.technique == Technique::contradiction)
        step.contradiction = find_forced_contradiction(board_of(grid), step.pattern.front(), step.digits.front());
    return step;
}

// The empty fields of the grid without the solution's digit.
FieldSet lacking_solution_digit(const Grid &grid, const Board &solution)
{
    FieldSet fields;
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field)
        if (grid.values[static_cast<std::size_t>(field)] == 0
            && !techniques::has(grid, field, solution[static_cast<std::size_t>(field)]))
            fields.set(static_cast<std::size_t>(field));
    return fields;
}

bool step_is_true(const HumanStep &step, const Board &solution)
{
    return std::all_of(step.placements.begin(), step.placements.end(),
                       [&](const Placement &placement) {
                           return solution[static_cast<std::size_t>(placement.field)] == placement.digit;
                       })
        && std::none_of(step.eliminations.begin(), step.eliminations.end(), [&](const Placement &elimination) {
               return solution[static_cast<std::size_t>(elimination.field)] == elimination.digit;
           });
}

} // namespace

namespace techniques {

// The rating by rounds of a grid whose board has a solution.
HumanRating rate_by_rounds(Grid grid, bool *filled)
{
    std::array<int, NUMBER_OF_LEVELS + 1> rounds_of_tier{};
    Technique hardest = Technique::naked_single;
    const auto count = [&](Technique technique) {
        hardest = std::max(hardest, technique);
        ++rounds_of_tier[static_cast<std::size_t>(tier_of(technique))];
    };
    DeadEndMemo memo;
    while (!full(grid) && !dead_end(grid)) {
        const std::vector<HumanStep> found = first_finding(grid, memo, Technique::naked_single,
                                                           Technique::contradiction);
        if (found.empty()) {
            count(Technique::search);
            break;
        }
        count(found.front().technique);
        std::vector<Placement> placements, eliminations;
        for (const HumanStep &step : found) {
            placements.insert(placements.end(), step.placements.begin(), step.placements.end());
            eliminations.insert(eliminations.end(), step.eliminations.begin(), step.eliminations.end());
        }
        apply(grid, placements, eliminations);
    }
    // All at once, two singles could put one digit twice into a unit.
    if (filled)
        *filled = full(grid) && !dead_end(grid);
    HumanRating rating;
    rating.hardest = hardest;
    rating.level = static_cast<Level>(tier_of(hardest));
    rating.score = SCORE_PER_PLACE * (static_cast<int>(hardest) + 1)
        + std::min(MOST_ROUNDS_COUNTED, rounds_of_tier[static_cast<std::size_t>(tier_of(hardest))]);
    return rating;
}

} // namespace techniques

int tier_of(Technique technique) { return row_of(technique).tier; }

std::string_view technique_id(Technique technique) { return row_of(technique).id; }

std::optional<Technique> technique_from_id(std::string_view id)
{
    for (const TechniqueRow &row : technique_table)
        if (row.id == id)
            return row.technique;
    return std::nullopt;
}

HumanPath human_path(const Board &puzzle)
{
    HumanPath path;
    if (clashing_fields(puzzle).any()) {
        path.end = HumanPath::End::rules_broken;
        return path;
    }
    const Grid start = techniques::grid_of(puzzle);
    Grid grid = start;
    std::optional<Solutions> solutions;
    DeadEndMemo memo;
    const auto known_solutions = [&]() -> const Solutions & {
        if (!solutions)
            solutions = solutions_of(puzzle);
        return *solutions;
    };
    for (;;) {
        if (techniques::full(grid)) {
            // Sound steps filled every field without a clash: that is the
            // one solution.
            path.end = HumanPath::End::solved;
            path.solutions = 1;
            break;
        }
        if (techniques::dead_end(grid)) {
            path.end = HumanPath::End::no_solution;
            break;
        }
        std::vector<HumanStep> found = first_finding(grid, memo, Technique::naked_single, Technique::xy_chain);
        if (found.empty() && known_solutions().count > 0)
            found = first_finding(grid, memo, Technique::contradiction, Technique::contradiction);
        if (found.empty()) {
            if (known_solutions().count == 0) {
                path.end = HumanPath::End::no_solution;
                break;
            }
            path.steps.push_back(search_step(board_of(grid)));
            path.end = HumanPath::End::searched;
            break;
        }
        path.steps.push_back(shown_step(grid, found));
        techniques::apply(grid, path.steps.back());
    }
    if (path.end == HumanPath::End::no_solution)
        return path;
    if (path.end == HumanPath::End::searched)
        path.solutions = known_solutions().count;
    path.rating = techniques::rate_by_rounds(start);
    return path;
}

std::optional<HumanRating> rate_like_a_person(const Board &puzzle)
{
    if (clashing_fields(puzzle).any())
        return std::nullopt;
    // Rounds that fill the board prove its one solution; the solver is
    // asked only where they stop short.
    bool filled = false;
    const HumanRating rating = techniques::rate_by_rounds(techniques::grid_of(puzzle), &filled);
    if (!filled && solutions_of(puzzle).count == 0)
        return std::nullopt;
    return rating;
}

std::optional<HumanStep> next_human_step(const Board &board, const CandidateBoard &candidates)
{
    if (clashing_fields(board).any())
        return std::nullopt;
    const Grid grid = techniques::grid_of(board, candidates);
    if (techniques::full(grid))
        return std::nullopt;
    const Solutions solutions = solutions_of(board);
    if (solutions.count == 0 || lacking_solution_digit(grid, solutions.solution).any())
        return std::nullopt;
    DeadEndMemo memo;
    std::vector<HumanStep> found = first_finding(grid, memo, Technique::naked_single, Technique::contradiction);
    const HumanStep step = found.empty() ? search_step(board) : shown_step(grid, found);
    if (!step_is_true(step, solutions.solution))
        return std::nullopt;
    return step;
}

FieldSet fields_without_solution_digit(const Board &board, const CandidateBoard &candidates)
{
    if (clashing_fields(board).any())
        return {};
    const Solutions solutions = solutions_of(board);
    if (solutions.count != 1)
        return {};
    return lacking_solution_digit(techniques::grid_of(board, candidates), solutions.solution);
}

} // namespace BazeZnalosti
